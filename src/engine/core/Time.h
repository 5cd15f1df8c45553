#pragma once

#include <cstdint>

/// The one source of time. Tests replace it, to run minutes of play in a moment.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the start.
    virtual double Seconds() const = 0;
    /// Called once before each frame. A real clock sleeps until the frame is due.
    virtual void AwaitFrame(double frameSeconds) = 0;
};

/// A clock on which every frame takes exactly the same time.
class SteppedClock : public Clock {
public:
    double FrameSeconds = 1.0 / 60.0;

    double Seconds() const override { return _seconds; }
    void AwaitFrame(double) override { _seconds += FrameSeconds; }

private:
    double _seconds = 0.0;
};

/// All times are in seconds. Inside a physics step, `Now` and `Delta` are the step's.
class Time {
public:
    /// The game time that one physics step covers.
    static constexpr float Step = 0.02f;
    /// A longer frame counts as this long, so that physics steps cannot pile up.
    static constexpr float MaxDelta = 0.1f;

    /// Game time: it follows the time scale.
    static float Now() { return float(_inStep ? _stepTime : _gameTime); }
    static double PreciseNow() { return _inStep ? _stepTime : _gameTime; }
    static float Delta() { return _inStep ? Step : _delta; }
    /// Real time at the start of this frame.
    static float UnscaledNow() { return float(_frameStart); }
    static float UnscaledDelta() { return _inStep ? Step : _unscaledDelta; }
    /// Real time since the start, at this very moment.
    static double Real() { return _clock ? _clock->Seconds() : 0.0; }
    static int64_t FrameCount() { return _frameCount; }
    static bool InPhysicsStep() { return _inStep; }
    /// How far this frame lies past the last physics step, from 0 to 1.
    static float StepFraction();

    static float Scale() { return _scale; }
    static void SetScale(float scale);

private:
    friend class Runtime;
    static void Reset(const Clock* clock);
    static void BeginFrame();
    /// Enters the next physics step if one is due.
    static bool BeginStep();
    static void EndStep() { _inStep = false; }

    static inline const Clock* _clock = nullptr;
    static inline double _frameStart = 0, _gameTime = 0, _stepTime = 0;
    static inline float _delta = 0, _unscaledDelta = 0, _scale = 1;
    static inline int64_t _frameCount = 0;
    static inline bool _inStep = false;
};
