/*
 * Counts frames until UpdateTime has passed, then writes their rate to the label and starts again.
 */
#include "shell/tools/development/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

DEFINE_TYPE(FPSCounter) { FIELDS(UpdateTime); }

void FPSCounter::OnCreate() { _label = GetComponent<Text>(); }

void FPSCounter::OnFrame() {
    ++_frames;
    _elapsed += Time::Delta();
    if (_elapsed < UpdateTime) return;
    // At a time scale of 1, 18 frames in 0.3 s show 60.
    _label->Content = std::to_string(Math::RoundToInt(Time::Scale() * float(_frames) / _elapsed));
    _frames = 0;
    _elapsed = 0.f;
}
