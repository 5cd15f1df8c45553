/*
 * Moves a hand after the pointer and plays a short pose change when the left mouse button goes
 * down or up.
 */
#include "shell/tools/CreativeHand.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Ostrel::Creative {

constexpr float FollowSpeed = 800.f; ///< Pixels per second.
constexpr float TapSeconds = 0.1f;
constexpr float PressedScale = 0.8f;
constexpr Vec3 PressedAngles{15.f, 15.f, 35.f};

DEFINE_TYPE(CreativeHand) {}

void CreativeHand::Launch() {
    // Without a canvas in the scene, nothing is created.
    if (Canvas* canvas = Scenes::Find<Canvas>())
        Instantiate(*Resources::LoadTemplate(TemplatePath), &canvas->GetTransform());
}

void CreativeHand::OnFrame() {
    Transform& hand = GetTransform();
    // The speed is capped, so the hand trails a fast pointer: at 60 frames per second it covers at
    // most about 13 pixels a frame.
    hand.SetPosition(MoveTowards(hand.Position(), Vec3(Input::MousePosition()), FollowSpeed * Time::Delta()));
    if (Input::GetMouseButtonDown(0)) Pose(PressedScale, PressedAngles);
    if (Input::GetMouseButtonUp(0)) Pose(1.f, RaisedAngles);
}

void CreativeHand::Pose(float scale, Vec3 angles) {
    Transform& hand = GetTransform();
    Tween::Scale(hand, Vec3::One * scale, TapSeconds);
    // The scale goes to the hand itself but the turn to its first child, which the template must
    // therefore have. The angles are added to the hand's own rotation, so repeated taps do not add
    // up.
    Tween::Rotate(hand.Child(0), hand.Rotation() * Quat::Euler(angles), TapSeconds);
}

} // namespace Ostrel::Creative
