#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct AnimatorController;

/// What a figure's model and its clips agree on.
namespace Skeleton {

enum Bone {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    RightThigh,
    RightShin,
    BoneCount
};

struct Joint {
    const char* Name;
    Bone Parent;   ///< The hips are their own.
    Vec3 Position; ///< At rest, from between the feet.
};

inline constexpr std::array<Joint, BoneCount> Joints{{
    {"Hips", Hips, {0.f, 0.88f, 0.f}},
    {"Chest", Hips, {0.f, 0.98f, 0.f}},
    {"Head", Chest, {0.f, 1.42f, 0.f}},
    {"Left arm", Chest, {-0.28f, 1.34f, 0.f}},
    {"Left forearm", LeftArm, {-0.3f, 1.07f, 0.f}},
    {"Right arm", Chest, {0.28f, 1.34f, 0.f}},
    {"Right forearm", RightArm, {0.3f, 1.07f, 0.f}},
    {"Left thigh", Hips, {-0.11f, 0.84f, 0.f}},
    {"Left shin", LeftThigh, {-0.11f, 0.46f, 0.f}},
    {"Right thigh", Hips, {0.11f, 0.84f, 0.f}},
    {"Right shin", RightThigh, {0.11f, 0.46f, 0.f}},
}};

inline std::string PathOf(Bone bone) {
    return bone == Hips ? Joints[bone].Name : PathOf(Joints[bone].Parent) + "/" + Joints[bone].Name;
}

/// Idle, walk, run, crouch and jump, shared by all figures.
std::shared_ptr<AnimatorController> Gaits();

} // namespace Skeleton
