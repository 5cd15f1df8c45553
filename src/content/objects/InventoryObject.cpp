/*
 * Ties together a placed object's saved data, removal, tint and carrying. OnCreate builds the
 * movable service from the object's own parts, and OnFrame ticks it from then on, which has no
 * effect until a move starts. Removal is a one-way flag: once it is set, the object hands out no
 * scene object or transform and ignores requests to select or deselect it.
 */
#include "content/objects/InventoryObject.h"

#include <algorithm>

#include "content/objects/ObjectSelectionSkin.h"
#include "content/selection/InteractableCore.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "shell/logging/LoggerHelper.h"

DEFINE_TYPE(InventoryObject) { FIELDS(_boxCollider, _selectionSkin, _rigidbody); }
DEFINE_TYPE(Code::Logic::Buildings::Building) {}

namespace {

constexpr float ThrowForceMultiplier = 1.f;

} // namespace

::SceneObject* InventoryObject::SceneObject() const {
    if (!_markedAsRemoved) return &Object();
    Code::Helpers::LoggerHelper::Log(Object().Name + " is marked as removed");
    return nullptr;
}

// Replaces the whole list, then lets a subclass read it through the hook. UpdatePropertyValue does
// not call that hook.
void InventoryObject::SetProperties(std::vector<ObjectPropertyData> properties) {
    _propertiesData = std::move(properties);
    UpdateLoadedProperties();
}

void InventoryObject::ReturnIfFallenOut() {
    auto* loose = GetComponent<InteractableLooseObject>();
    if (!loose || !loose->HasLeftTheWorld()) return;
    Code::Helpers::LoggerHelper::Log(_id + " has fallen out of the world, and goes back to where it stood");
    loose->ReturnToStandingPlace();
}

void InventoryObject::UpdatePropertyValue(ObjectPropertyType type, std::string value) {
    const auto entry = std::ranges::find(_propertiesData, type, &ObjectPropertyData::ObjectPropertyType);
    if (entry != _propertiesData.end()) entry->Value = std::move(value);
    else _propertiesData.push_back({type, std::move(value)});
}

void InventoryObject::SetupPreview() {
    // These colliders are not noted in _colliders, so EnableColliders does not bring them back.
    for (Collider* collider : GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    // With nothing to stand on, a loose item would fall away from under the crosshair.
    for (RigidBody* body : GetComponentsInChildren<RigidBody>()) body->SetIsKinematic(true);
}

void InventoryObject::DisableColliders() {
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        // Colliders that were already off are left out, so EnableColliders will not switch them
        // on. A second call in a row finds nothing to add.
        if (!collider->Enabled()) continue;
        _colliders.push_back(collider);
        collider->SetEnabled(false);
    }
}

void InventoryObject::EnableColliders() {
    // The list is emptied as it is read, so the next DisableColliders starts afresh.
    for (Collider* collider : std::exchange(_colliders, {}))
        if (collider) collider->SetEnabled(true);
}

void InventoryObject::Remove() {
    _markedAsRemoved = true;
    // Raised after the flag is set, so that handlers see the object as removed, and before
    // Destroy, while they can still use it.
    OnRemoved.Raise(*this);
    Destroy(&Object());
}

void InventoryObject::SelectRemovable() {
    if (!_markedAsRemoved) _selectionSkin->ChangeSkinToRed();
}

void InventoryObject::DeselectRemovable() {
    if (!_markedAsRemoved) _selectionSkin->ChangeSkinToDefault();
}

Code::Logic::ObjectMoving::IMovableObjectService* InventoryObject::MovableObjectService() {
    return _movableObjectService ? &*_movableObjectService : nullptr;
}

void InventoryObject::OnCreate() {
    _movableObjectService.emplace(_rigidbody, GetTransform(), _boxCollider.Get(), ThrowForceMultiplier);
}

void InventoryObject::OnFrame() {
    if (_movableObjectService) _movableObjectService->Tick();
}
