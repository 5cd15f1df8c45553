#pragma once

#include <array>
#include <bitset>
#include <map>

#include "engine/input/Input.h"

/// What `InputFeed` writes and `Input` reads.
struct InputState {
    struct Keys {
        using Bits = std::bitset<size_t(KeyCode::Count)>;
        Bits Held, Pressed, Released;
    };
    struct Axis {
        AxisBinding Binding;
        float Smoothed = 0.f;
    };

    static InputState& Get();

    bool Mobile = false;
    bool FingerSeen = false;
    /// Mouse buttons here include the fingers that act as them.
    Keys Buttons;
    std::string TypedText;
    std::vector<KeyCode> TypedKeys;
    Vec2 Pointer, PointerTravel, Scroll;
    std::vector<Touch> Touches;
    std::array<float, size_t(PadAxis::Count)> Pad{};
    Vec3 Acceleration;
    std::map<std::string, Axis, std::less<>> Axes;

    /// -1, 0 or 1.
    float KeyDirection(const AxisBinding& binding) const;
};
