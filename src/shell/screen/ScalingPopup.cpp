/*
 * Shows and hides a panel with its optional shade; Shown makes a repeated call do nothing, so a
 * second Show does not restart the bounce.
 */
#include "shell/screen/ScalingPopup.h"

#include "engine/animation/Tween.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Code::UI {

constexpr float StartScale = 0.82f;
constexpr float PopSeconds = 0.3f;

DEFINE_TYPE(ScalingPopup) { FIELDS(_pan, _bg); }

void ScalingPopup::Show() {
    if (Shown) return;
    Shown = true;
    if (_bg) _bg->Object().SetActive(true);
    Tween::Kill(_pan);
    // The small scale is set before the panel becomes active, so it does not flash at its old
    // size.
    _pan->SetLocalScale(Vec3::One * StartScale);
    _pan->Object().SetActive(true);
    Tween::Scale(*_pan, Vec3::One, PopSeconds).SetEase(Ease::OutBack);
    Object().SetActive(true);
}

void ScalingPopup::Hide() {
    if (!Shown) return;
    if (_bg) _bg->Object().SetActive(false);
    Shown = false;
    _pan->Object().SetActive(false);
}

} // namespace Code::UI
