/*
 * Advances game time frame by frame and splits it into fixed physics steps: `BeginFrame` adds the
 * scaled frame, then `BeginStep` returns true for each whole step that still fits.
 */
#include "engine/core/Time.h"

#include "engine/math/Math.h"

namespace {

// `Time::Step` without its float rounding, which would add up.
constexpr double PreciseStep = 0.02;
constexpr double RoundingSlack = 1e-9;

} // namespace

// With game time at 0.05 and the last step at 0.04, this gives 0.5.
float Time::StepFraction() { return Math::Clamp01(float((_gameTime - _stepTime) / PreciseStep)); }

void Time::SetScale(float scale) {
    if (std::isfinite(scale)) _scale = Math::Clamp(scale, 0.f, 100.f);
}

void Time::Reset(const Clock* clock) {
    _clock = clock;
    _frameStart = Real();
    _gameTime = _stepTime = 0.0;
    _delta = _unscaledDelta = 0.f;
    _scale = 1.f;
    _frameCount = 0;
    _inStep = false;
}

void Time::BeginFrame() {
    const double now = Real();
    // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 0.2 s, which is ten steps.
    const double delta = Math::Min<double>(now - _frameStart, MaxDelta) * _scale;
    _unscaledDelta = float(now - _frameStart);
    _frameStart = now;
    _delta = float(delta);
    _gameTime += delta;
    ++_frameCount;
}

bool Time::BeginStep() {
    _inStep = _stepTime + PreciseStep <= _gameTime + RoundingSlack;
    if (_inStep) _stepTime += PreciseStep;
    return _inStep;
}
