/*
 * Carries an object through selection: Select and Deselect change the outline, the move handle and
 * the popup together, and subclasses override the parts that differ. OnCreate begins deselected,
 * and through the virtual calls this also gives a loose item its first standing place. From then
 * on a loose item stores its pose whenever its handle is hidden or a scenario starts, and
 * ReturnToStandingPlace puts it back there.
 */
#include "content/selection/InteractableCore.h"

#include <algorithm>

#include "editor/handles/move/PositionHandle.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Outline.h"

DEFINE_TYPE(InteractableCore) { FIELDS(_outline, _targetDistance, _propertiesType); }
DEFINE_TYPE(InteractableCustomizableObject) {}
DEFINE_TYPE(InteractableInventoryObject) {}
DEFINE_TYPE(InteractableLooseObject) {}

void InteractableCore::OnCreate() {
    // Looked up before Deselect, which has to switch the handle off.
    _myHandle = GetComponent<Quorvex::Gripworks::PositionHandle>();
    Deselect();
}

void InteractableCore::Select() {
    MarkSelected(true);
    if (PropertiesPopup* popup = Popup()) popup->Show(_propertiesType, Object());
    ShowHandle();
    Interact();
}

void InteractableCore::Deselect() {
    MarkSelected(false);
    // The popup is shared by all objects, so the old one must be deselected before the new one is
    // selected, as InteractionCamera does. The other order would close the new object's popup.
    if (PropertiesPopup* popup = Popup()) popup->Hide();
    HideHandle();
}

void InteractableCore::ShowHandle() {
    if (_myHandle) _myHandle->SetEnabled(true);
}

void InteractableCore::HideHandle() {
    if (_myHandle) _myHandle->SetEnabled(false);
}

// The flag is set even without an outline, since InteractionCamera reads it after Select to learn
// whether the selection took.
void InteractableCore::MarkSelected(bool selected) {
    if (_outline) _outline->SetEnabled(selected);
    Selected = selected;
}

// Null for None, so that an object without properties neither opens the popup nor closes it.
PropertiesPopup* InteractableCore::Popup() const {
    return _propertiesType != PropertiesPopup::PropertiesType::None ? PropertiesPopup::Instance() : nullptr;
}

void InteractableInventoryObject::Select() {
    MarkSelected(true);
    ShowHandle();
}

void InteractableInventoryObject::Deselect() {
    MarkSelected(false);
    HideHandle();
}

void InteractableLooseObject::ShowHandle() {
    InteractableInventoryObject::ShowHandle();
    if (auto* body = GetComponent<RigidBody>()) body->SetIsKinematic(true);
}

void InteractableLooseObject::HideHandle() {
    InteractableInventoryObject::HideHandle();
    if (auto* body = GetComponent<RigidBody>()) body->SetIsKinematic(false);
    // The player has let go of it here.
    KeepStandingPlace();
}

void InteractableLooseObject::KeepStandingPlace() {
    _standingPosition = GetTransform().Position();
    _standingRotation = GetTransform().Rotation();
}

void InteractableLooseObject::ReturnToStandingPlace() {
    GetTransform().SetPose(_standingPosition, _standingRotation);
    // Without this an item struck just before the stop would fly on from its restored place. A
    // kinematic body is left out.
    if (auto* body = GetComponent<RigidBody>(); body && !body->IsKinematic()) {
        body->SetVelocity(Vec3::Zero);
        body->SetAngularVelocity(Vec3::Zero);
    }
}

// With a crate and the ground below it the answer is false; with only the crate it is true. An
// item without a body cannot fall and counts as still in the world.
bool InteractableLooseObject::HasLeftTheWorld() const {
    const auto* body = GetComponent<RigidBody>();
    if (!body) return false;
    // From inside itself, so that the ray passes over its own colliders and finds what it stands on.
    const auto hits =
        Physics::RaycastAll({body->WorldCenterOfMass(), Vec3::Down}, Math::Infinity, Layers::All, Triggers::Ignore);
    // Other loose things and vehicles may lie under it, but only the ground and what is built on it can hold it.
    return std::ranges::none_of(hits,
                                [](const RaycastHit& hit) { return hit.Collider && !hit.Collider->AttachedBody(); });
}
