#pragma once

namespace Zelvan {

/// What a car reads from its driver, whether the player or an AI.
class ICarControl {
public:
    virtual ~ICarControl() = default;

    /// The throttle, 0 to 1.
    virtual float Acceleration() const = 0;
    /// The brake or reverse pedal, 0 to 1.
    virtual float BrakeReverse() const = 0;
    /// Steering, from -1 (left) to +1 (right).
    virtual float Horizontal() const = 0;
    /// A rider's lean, from -1 (back) to +1 (forwards).
    virtual float Pitch() const = 0;
    virtual bool HandBrake() const = 0;
    virtual bool Boost() const = 0;
};

} // namespace Zelvan
