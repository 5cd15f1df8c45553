/*
 * Switches a doll between one standing body and a ragdoll. Activate stores the pose and lets
 * physics move the body; the first contact off the ground layer then detaches the ragdoll, and
 * from there on the doll's transform follows its hips. `_ragdollEnabled` guards both directions of
 * the switch, so repeating either does nothing.
 */
#include "content/activators/Doll.h"

#include "content/activators/ObjectActivatorBase.h"
#include "content/activators/Ragdoll.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "shell/config/LayersData.h"
#include "shell/logging/LoggerHelper.h"

using Code::Helpers::LoggerHelper;

DEFINE_TYPE(Doll) { FIELDS(_ragdoll, _collider, _ragdollBody, _ragdollBodyParent); }

void Doll::Initialize() {
    if (RunsByItself(this)) Activate();
}

void Doll::OnFrame() {
    CustomizableBuilding::OnFrame();
    if (_ragdollEnabled) GetTransform().SetPosition(_ragdoll->Hips().Position() + _hipsOffset);
}

void Doll::OnContactStart(const Collision& collision) {
    if (!_active) return;
    if (collision.Object->Layer() == LayersData::Ground)
        return LoggerHelper::Log("Doll collided with " + collision.Object->Name + ". Return;");
    EnableRagdoll();
}

void Doll::EnableRagdoll() {
    if (_ragdollEnabled) return;
    // OnFrame moves the doll after the hips, and a ragdoll still attached to it would be dragged
    // along.
    _ragdollBody->SetParent(nullptr);
    // Taken at the moment of the fall, so that following the hips starts without a jump.
    _hipsOffset = GetTransform().Position() - _ragdoll->Hips().Position();
    _collider->SetEnabled(false);
    _ragdoll->Enable();
    _ragdollEnabled = true;
    // With nothing left to stand on, the doll's own body would fall for ever.
    SetFree(false);
}

void Doll::DisableRagdoll() {
    if (!_ragdollEnabled) return;
    // Without a body there is nothing to put back, but the doll's own state is still restored.
    if (_ragdollBody) {
        _ragdollBody->SetParent(_ragdollBodyParent);
        _ragdollBody->SetLocalPose(Vec3::Zero, Quat::Identity);
        _ragdoll->Disable();
    }
    _ragdollEnabled = false;
    _collider->SetEnabled(true);
}

void Doll::Activate() {
    LoggerHelper::Log("[Doll] Activate()");
    DisableRagdoll();
    // DisableRagdoll returns early for a doll that has not fallen, so the collider is switched on
    // here too.
    _collider->SetEnabled(true);
    _startPosition = GetTransform().Position();
    _startRotation = GetTransform().Rotation();
    _active = true;
    SetFree(true);
}

void Doll::ActivateLooped() {
    Activate();
    LoggerHelper::Log(Object().Name + " ActivateLooped()");
}

void Doll::Deactivate() {
    LoggerHelper::Log("[Doll] Deactivate()");
    DisableRagdoll();
    SetFree(false);
    ResetToDefault();
}

void Doll::ResetToDefault() {
    Object().SetActive(false);
    DisableRagdoll();
    GetTransform().SetPose(_startPosition, _startRotation);
    _active = false;
    Object().SetActive(true);
}

void Doll::SetFree(bool free) {
    _rigidbody->SetIsKinematic(!free);
    _rigidbody->SetUseGravity(free);
}

void Doll::Remove() {
    _active = false;
    DisableRagdoll();
    CustomizableBuilding::Remove();
}

void Doll::OnDestroy() {
    // A fallen ragdoll has no parent, so it would outlive the doll.
    if (_ragdollEnabled && _ragdollBody) Destroy(&_ragdollBody->Object());
}
