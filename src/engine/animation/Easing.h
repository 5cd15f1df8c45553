#pragma once

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
};
// clang-format on

/// Maps progress from 0..1. The "back" curves leave that range on the way.
float Eased(Ease ease, float progress);
