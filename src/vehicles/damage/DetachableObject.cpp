/*
 * Takes a panel from attached to loose to detached, and back again. SetDamageForce wears it down
 * until SetAsLoose gives it a body and, where possible, a hinge; OnFrame then watches the hinge
 * and the wind until OnJointBreak lets it go. RestoreObject undoes all of this from the state that
 * RecordAttachedState took before the first change.
 */
#include "vehicles/damage/DetachableObject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/damage/VehicleDamageController.h"

namespace Zelvan {
namespace {

constexpr float LargestHingeDrift = 0.5f; ///< Metres.
constexpr float VelocityKeptWhenTornOff = 0.5f;

RigidBody* TopmostBodyAbove(const Transform& part) {
    RigidBody* topmost = nullptr;
    // The walk goes on to the root and keeps the last body found, so a body nested further down is
    // passed over.
    for (const Transform* above = part.Parent(); above; above = above->Parent())
        if (auto* body = above->GetComponent<RigidBody>()) topmost = body;
    return topmost;
}

} // namespace

DEFINE_TYPE(DetachableObject) {
    FIELDS(Mass, Drag, AngularDrag, LooseForce, BreakForce, Joints, DamageCheckPoints, UseLoseHealth);
    FIELDS(DisableCollidersBeetwenLoseAndDetach, ChildsIsDestroyed);
}

void DetachableObject::OnStart() {
    RecordAttachedState();
    if (LooseForce == 0.f) SetAsLoose();
}

// A vehicle can be hit or repaired before its parts have started, so whatever needs the record asks for it.
void DetachableObject::RecordAttachedState() {
    if (std::exchange(_recorded, true)) return;
    for (DamageableObject* part : GetComponentsInChildren<DamageableObject>()) _destroyableChilds.push_back(part);
    for (Collider* collider : GetComponentsInChildren<Collider>(Inactive::Include))
        _collidersWithState.push_back({collider, collider->Enabled()});

    _parentBody = TopmostBodyAbove(GetTransform());
    _damageController = GetComponentInParent<VehicleDamageController>();
    if (_damageController) _vehicle = _damageController->GetComponent<VehicleController>();
    _initialPos = GetTransform().LocalPosition();
    _initialRot = GetTransform().LocalRotation();
    _initialParent = GetTransform().Parent();
    LooseHealth = LooseForce;
}

void DetachableObject::SetDamageForce(float force) {
    // A negative LooseForce keeps the part on: damage stops here, and OnStart loosens only at
    // exactly 0.
    if (IsLoose || LooseForce <= 0.f) return;
    RecordAttachedState();
    if (UseLoseHealth) LooseHealth -= force;
    // With a LooseForce of 10, three hits of 4 leave 6, 2 and -2, so the third loosens the part.
    // Without UseLoseHealth one hit must reach 10 by itself.
    if (UseLoseHealth ? LooseHealth <= 0.f : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    if (std::exchange(IsLoose, true)) return;
    RecordAttachedState();
    RB = &Object().GetOrAddComponent<RigidBody>();
    RB->SetMass(Mass);
    RB->SetDrag(Drag);
    RB->SetAngularDrag(AngularDrag);
    if (DisableCollidersBeetwenLoseAndDetach) SetCollidersEnabled(false);
    // With no body to hang from, the part gets no hinge, and the next OnFrame completes the
    // detachment.
    if (!_parentBody) return GetTransform().SetParent(nullptr);

    // The mass moves over to the part: 1000 kg losing a 20 kg panel leaves 980.
    _parentBody->SetMass(_parentBody->Mass() - Mass);
    // The new body starts with the motion of the vehicle at this point, spin included, or it would
    // be left behind at once.
    RB->SetVelocity(_parentBody->PointVelocity(GetTransform().Position()));
    RB->SetAngularVelocity(_parentBody->AngularVelocity());
    if (!Joints.empty()) HangOnHinge();
}

void DetachableObject::HangOnHinge() {
    _chosenJoint = Joints[size_t(Random::Range(0, int(Joints.size())))];
    const PartJoint& joint = _chosenJoint;
    Hinge = &Object().AddComponent<HingeJoint>();
    Hinge->AutoConnectedAnchor = false;
    Hinge->Anchor = joint.hingeAnchor;
    Hinge->Axis = joint.hingeAxis;
    // Adding the two without a rotation gives a point in the vehicle's space only because the part
    // is an unrotated direct child. A part at (0, 1, 2) with its anchor at (0.5, 0, 0) hangs at
    // (0.5, 1, 2).
    Hinge->ConnectedAnchor = _initialPos + joint.hingeAnchor;
    Hinge->UseLimits = joint.useLimits;
    Hinge->Limits = {joint.minLimit, joint.maxLimit, joint.bounciness};
    Hinge->UseSpring = joint.useSpring;
    Hinge->Spring = {joint.springForce, joint.springDamper, joint.springTargetPosition};
    Hinge->BreakForce = BreakForce;
    Hinge->SetConnectedBody(_parentBody);
    if (const Transform* parent = GetTransform().Parent())
        _onStartJointPos = parent->InverseTransformPoint(GetTransform().TransformPoint(joint.hingeAnchor));
}

void DetachableObject::SetCollidersEnabled(bool enabled) {
    for (const ColliderState& state : _collidersWithState)
        if (state.Collider) state.Collider->SetEnabled(enabled);
}

void DetachableObject::OnContactStart(const Collision& collision) {
    // A loose part has its own body, so its contacts are passed on to the vehicle from here until
    // it detaches.
    if (!IsLoose || IsDetached) return;
    if (_damageController) _damageController->OnCollision(collision, false);
    if (_vehicle) _vehicle->OnContactStart(collision);
}

void DetachableObject::OnFrame() {
    if (!IsLoose) return;
    if (!ChildsIsDestroyed) BreakChildren();
    // The order matters: PullInTheWind uses Hinge unchecked, and HasLeftItsHinge has already
    // returned true if there is none.
    if (HasLeftItsHinge() || PullInTheWind()) OnJointBreak(0.f);
}

void DetachableObject::BreakChildren() {
    for (DamageableObject* part : _destroyableChilds)
        if (part) part->Kill();
    ChildsIsDestroyed = true;
}

bool DetachableObject::HasLeftItsHinge() const {
    if (!Hinge) return true;
    const Transform* parent = GetTransform().Parent();
    return parent && Distance(parent->TransformPoint(_onStartJointPos),
                              GetTransform().TransformPoint(_chosenJoint.hingeAnchor)) > LargestHingeDrift;
}

bool DetachableObject::PullInTheWind() {
    const PartJoint& joint = _chosenJoint;
    if (!joint.UseDetachSpeed || !_vehicle) return false;
    const float speed = _vehicle->CurrentSpeed;
    // A product of 0 also counts as into the wind.
    const bool intoTheWind = joint.carDirection * _vehicle->VehicleDirection() >= 0;
    // The spring stiffens with speed: from 10 to 50, half of maxDetachSpeed gives 30.
    const float strength =
        Math::Lerp(joint.springForce, joint.springForceMaxSpeed, Math::InverseLerp(0.f, joint.maxDetachSpeed, speed));
    const float target = intoTheWind ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition;
    Hinge->Spring = {strength, Hinge->Spring.Damper, target};
    Hinge->UseSpring = true;

    const bool tearing = intoTheWind && speed > joint.maxDetachSpeed;
    // The time must be unbroken. With a DetachTime of 2, a dip to the limit after 1.5 seconds
    // starts the count again from 0.
    _detachTimer = tearing ? _detachTimer + Time::Delta() : 0.f;
    return tearing && _detachTimer >= joint.DetachTime;
}

void DetachableObject::OnJointBreak(float) {
    // Disabling the component ends the checks in OnFrame, which also call this method themselves.
    SetEnabled(false);
    IsDetached = true;
    if (Hinge) {
        Destroy(Hinge);
        RB->SetVelocity(RB->Velocity() * VelocityKeptWhenTornOff);
    }
    // They may have been off since the part came loose, and a fallen part needs them to land on
    // anything.
    SetCollidersEnabled(true);
    GetTransform().SetParent(nullptr);
}

void DetachableObject::RestoreObject() {
    RecordAttachedState();
    // Removed at once, not later, because SetAsLoose below may add a new hinge within this same
    // call.
    DestroyImmediate(Hinge);
    if (LooseForce > 0.f) DestroyImmediate(RB);
    SetEnabled(true);
    // Must be cleared before SetAsLoose below, which returns early for a part that is already
    // loose.
    IsLoose = IsDetached = ChildsIsDestroyed = false;
    _detachTimer = 0.f;

    // The parent comes first, as the recorded pose is local to it.
    if (GetTransform().Parent() != _initialParent.Get()) GetTransform().SetParent(_initialParent);
    GetTransform().SetLocalPose(_initialPos, _initialRot);
    for (const ColliderState& state : _collidersWithState)
        if (state.Collider) state.Collider->SetEnabled(state.WasEnabled);

    LooseHealth = LooseForce;
    if (LooseForce == 0.f) SetAsLoose();
}

} // namespace Zelvan
