/*
 * Shrinks the button on a press, grows it back on a release and passes both on to the callbacks.
 * Each new scaling first kills the one that runs on the transform, so that two never pull at the
 * scale together.
 */
#include "shell/screen/ButtonExtended.h"

#include "engine/animation/Tween.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float ScaleDownSeconds = 0.15f;

Tween& ScaleAnew(Transform& target, Vec3 scale, float seconds) {
    Tween::Kill(&target);
    return Tween::Scale(target, scale, seconds);
}

} // namespace

DEFINE_TYPE(ButtonExtended) { FIELDS(_scaleMin, _scaleUpDuration, _customScaleUp, _scaleByDefault); }

void ButtonExtended::AddListeners(std::function<void()> onPointerDown, std::function<void()> onPointerUp) {
    OnPointerDownCallback = std::move(onPointerDown);
    OnPointerUpCallback = std::move(onPointerUp);
}

void ButtonExtended::SetCustomScaleUpTime(float seconds) {
    _customScaleUp = true;
    _scaleUpDuration = seconds;
}

void ButtonExtended::ScaleDownUp() {
    // Two yoyo loops go down and back, 0.15 seconds each. They return to the scale they began at,
    // which may be a half-shrunk one, so ScaleBack finishes the way to full size.
    ScaleAnew(GetTransform(), _scaleMin, ScaleDownSeconds).SetLoops(2, LoopType::Yoyo).OnComplete(this, [this] {
        ScaleBack();
    });
}

void ButtonExtended::OnPointerDown(PointerEventData& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable()) return;
    if (_scaleByDefault) ScaleAnew(GetTransform(), _scaleMin, ScaleDownSeconds);
    if (OnPointerDownCallback) OnPointerDownCallback();
}

void ButtonExtended::OnPointerUp(PointerEventData& event) {
    Button::OnPointerUp(event);
    // Unlike the press, the release does not ask whether the button is interactable, so one that
    // is locked while held still grows back.
    if (_scaleByDefault) ScaleBack();
    if (OnPointerUpCallback) OnPointerUpCallback();
}

void ButtonExtended::ScaleBack() {
    // A release can come before the press has shrunk anything; that shrinking must still be called off.
    Tween::Kill(&GetTransform());
    if (!Nearly(GetTransform().LocalScale(), Vec3::One)) Tween::Scale(GetTransform(), Vec3::One, _scaleUpDuration);
}
