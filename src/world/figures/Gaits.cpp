/*
 * Computes the figure's animation clips from a few numbers per gait and joins them into one shared
 * controller. AnglesOf gives a bone's rotation at a phase of the cycle, ClipOf samples it into a
 * track per bone, and Gaits blends the clips within states and links the states by the animator's
 * parameters. The clips address bones by PathOf, so they fit the hierarchy that the figure's
 * builder makes from the same table.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Resources.h"
#include "world/figures/Figure.h"
#include "world/figures/Skeleton.h"

namespace Skeleton {

namespace {

// A key each 22.5 degrees. As a multiple of 4, it puts keys exactly on the extremes of sine and
// cosine.
constexpr int KeysPerCycle = 16;

/// One looping way of holding and swinging the limbs. Angles are in degrees.
struct Gait {
    float Seconds = 1.f;
    float Speed = 0.f; ///< m/s.
    float Sink = 0.f;  ///< Metres by which the hips are lowered.
    float Bob = 0.f;   ///< Metres by which they dip at each step.
    float Lean = 0.f;
    float LegsRaised = 0.f;
    float Stride = 0.f;
    float KneesBent = 0.f;
    float KneeLift = 0.f; ///< Added while a leg swings forwards.
    float ArmSwing = 0.f;
    float ArmsSpread = 5.f;
    float ElbowsBent = 12.f;
};

// The sides run half a cycle apart through the sign of side. At a quarter cycle of Walk the right
// thigh is at -6 - 30 = -36 degrees, which is forwards, the left at 24, and the right arm swings
// back at 26. The head undoes the chest's twist and 70 percent of its lean.
Vec3 AnglesOf(Bone bone, const Gait& gait, float radians) {
    const bool left = bone == LeftArm || bone == LeftForearm || bone == LeftThigh || bone == LeftShin;
    const float side = left ? -1.f : 1.f;
    const float swing = side * std::sin(radians);
    const float twist = gait.ArmSwing * 0.15f * std::sin(radians);
    switch (bone) {
    case Chest: return {gait.Lean, twist, 0.f};
    case Head: return {-gait.Lean * 0.7f, -twist, 0.f};
    case LeftArm:
    case RightArm: return {gait.ArmSwing * swing, 0.f, side * gait.ArmsSpread};
    case LeftForearm:
    case RightForearm: return {-gait.ElbowsBent, 0.f, 0.f};
    case LeftThigh:
    case RightThigh: return {-gait.LegsRaised - gait.Stride * swing, 0.f, 0.f};
    case LeftShin:
    // The cosine is positive while the right thigh moves forwards, so a knee gets its extra bend
    // just in the swing. In Walk it peaks at 8 + 48 = 56 degrees.
    case RightShin: return {gait.KneesBent + gait.KneeLift * Math::Max(0.f, side * std::cos(radians)), 0.f, 0.f};
    default: return {};
    }
}

std::shared_ptr<AnimationClip> ClipOf(std::string name, const Gait& gait) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = gait.Seconds;
    clip->RootVelocity = Vec3::Forward * gait.Speed;
    for (int bone = 0; bone < BoneCount; ++bone) {
        AnimationTrack& track = clip->Tracks.emplace_back(AnimationTrack{PathOf(Bone(bone))});
        // Runs to KeysPerCycle inclusive: the 17th key repeats the first pose, which closes the
        // loop without a jump.
        for (int key = 0; key <= KeysPerCycle; ++key) {
            const float radians = 2.f * Math::Pi * float(key) / KeysPerCycle;
            track.Rotations.push_back(Quat::Euler(AnglesOf(Bone(bone), gait, radians)));
            // The squared sine peaks twice a cycle, once for each step, when the legs are furthest
            // apart. The other bones hang below the hips and sink with them, so they need no
            // positions.
            const float dip = gait.Sink + gait.Bob * std::sin(radians) * std::sin(radians);
            if (bone == Hips) track.Positions.push_back(Joints[Hips].Position + Vec3::Down * dip);
        }
    }
    return clip;
}

// clang-format off
constexpr Gait Idle{.Seconds = 3.f, .Bob = 0.012f, .ArmSwing = 2.f};
// A cycle covers 2.2 x 0.8 = 1.76 m, and legs of 0.84 m swinging 30 degrees either way reach about
// 4 x 0.84 x sin 30 = 1.68 m, so the feet slide little. Change Speed, Seconds and Stride together.
constexpr Gait Walk{.Seconds = 0.8f, .Speed = FigureRunSpeed / 2, .Bob = 0.06f, .Lean = 4, .LegsRaised = 6, .Stride = 30,
                    .KneesBent = 8, .KneeLift = 48, .ArmSwing = 26, .ElbowsBent = 25};
constexpr Gait Run{.Seconds = 0.6f, .Speed = FigureRunSpeed, .Sink = 0.02f, .Bob = 0.06f, .Lean = 14, .LegsRaised = 14,
                   .Stride = 44, .KneesBent = 22, .KneeLift = 80, .ArmSwing = 48, .ArmsSpread = 9, .ElbowsBent = 85};
// Sink has to match the bent legs: 0.38 x cos 72 + 0.46 x cos 48 is about 0.43 m instead of 0.84,
// so the hips must come down by some 0.41 for the feet to stay on the ground.
constexpr Gait Crouch{.Seconds = 3.f, .Sink = 0.42f, .Lean = 38, .LegsRaised = 72, .KneesBent = 120, .ElbowsBent = 80};
constexpr Gait Sneak{.Seconds = 1.f, .Speed = 1.f, .Sink = 0.4f, .Lean = 40, .LegsRaised = 68, .Stride = 22,
                     .KneesBent = 108, .KneeLift = 20, .ArmSwing = 14, .ElbowsBent = 80};
constexpr Gait Leap{.Lean = 8, .LegsRaised = 45, .Stride = 12, .KneesBent = 85, .ArmsSpread = 50, .ElbowsBent = 55};
constexpr Gait Fall{.Seconds = 0.6f, .LegsRaised = 12, .Stride = 18, .KneesBent = 25, .ArmSwing = 20, .ArmsSpread = 115};
// clang-format on

} // namespace

std::shared_ptr<AnimatorController> Gaits() {
    return Resources::Shared("Animations/Figure", [] {
        constexpr float Fade = 0.15f;
        auto controller = std::make_shared<AnimatorController>();
        // The numbers are the parameter values at which a clip plays alone. Between them clips
        // mix: a "Jump" of -2.5 is halfway between Fall and Leap.
        controller->States = {
            {"Grounded",
             {{ClipOf("Idle", Idle), 0.f}, {ClipOf("Walk", Walk), 0.5f}, {ClipOf("Run", Run), 1.f}},
             "Forward"},
            {"Crouching", {{ClipOf("Crouch", Crouch), 0.f}, {ClipOf("Sneak", Sneak), 1.f}}, "Forward"},
            {"Airborne", {{ClipOf("Fall", Fall), -7.f}, {ClipOf("Jump", Leap), 2.f}}, "Jump"},
        };
        // Landing leads to "Grounded" even with "Crouch" held; the crouch follows from there.
        controller->Transitions = {
            {"Grounded", "Airborne", {{"OnGround", false}}, Fade},
            {"Grounded", "Crouching", {{"Crouch", true}}, Fade},
            {"Crouching", "Airborne", {{"OnGround", false}}, Fade},
            {"Crouching", "Grounded", {{"Crouch", false}}, Fade},
            {"Airborne", "Grounded", {{"OnGround", true}}, Fade},
        };
        return controller;
    });
}

} // namespace Skeleton
