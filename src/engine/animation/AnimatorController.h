#pragma once

#include <optional>

#include "engine/animation/AnimationClip.h"

/// A clip, and the value of the state's blend parameter at which it alone is played.
struct BlendedClip {
    std::shared_ptr<AnimationClip> Clip;
    float Threshold = 0.f;
};

struct AnimatorState {
    std::string Name;
    /// By rising threshold. Neighbours are blended, in step with each other.
    std::vector<BlendedClip> Clips;
    std::string BlendParameter;
};

/// Holds when a bool parameter has this value.
struct AnimatorCondition {
    std::string Parameter;
    bool Value = true;
};

struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    float FadeSeconds = 0.f;
    /// The normalised time that the state must have reached.
    std::optional<float> ExitTime;
};

/// The states of an `Animator`. It starts in the first, and takes the first transition that is open.
struct AnimatorController : Asset {
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
};
