/*
 * Eases the camera's yaw and height towards the target's, then sets it at the fixed distance
 * behind that yaw and aims it.
 */
#include "editor/demo/rescue/GameCameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Blockling {

DEFINE_TYPE(GameCameraFollow) { FIELDS(target, distance, height, rotationDamping, heightDamping); }

void GameCameraFollow::Follow() {
    if (!target) return;
    Transform& own = GetTransform();
    // The factor is the share of the gap closed per call: 12 * 0.02 s closes 24 percent.
    const float yaw = Math::LerpAngle(own.EulerAngles().y, target->EulerAngles().y, rotationDamping * Time::Delta());
    const float y = Math::Lerp(own.Position().y, target->Position().y + height, heightDamping * Time::Delta());
    own.SetPosition((target->Position() - Quat::Euler(0.f, yaw, 0.f) * Vec3::Forward * distance).WithY(y));
    own.LookAt(target->Position());
}

} // namespace Quorvex::Blockling
