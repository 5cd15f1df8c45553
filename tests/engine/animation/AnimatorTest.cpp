/*
 * Runs a two-state controller on a small figure and compares pose, state and root motion after a
 * known number of frames. Move blends two one-key clips by Pace, Wave slides the arm once from x =
 * 0 to 2, and Greet switches between them. The numbers assume frames of 1/60 s and a Wave of one
 * second.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

std::shared_ptr<AnimationClip> ArmClip(std::vector<Vec3> positions, bool loop = true, float speed = 0.f) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Loop = loop;
    clip->Tracks = {{.Path = "Arm", .Positions = std::move(positions)}};
    clip->RootVelocity = Vec3::Forward * speed;
    return clip;
}

class Animators : public EngineTest {
protected:
    SceneObject& figure = SceneObject::Create("Figure");
    Transform& arm = figure.CreateChild("Arm").GetTransform();
    Animator& animator = figure.AddComponent<Animator>();

    Animators() {
        auto controller = std::make_shared<AnimatorController>();
        controller->States = {
            {"Move", {{ArmClip({{0, 1, 0}}), 0.f}, {ArmClip({{0, 3, 0}}, true, 4.f), 1.f}}, "Pace"},
            {"Wave", {{ArmClip({{0, 0, 0}, {2, 0, 0}}, false)}}},
        };
        controller->Transitions = {{"Move", "Wave", {{"Greet", true}}, 0.2f},
                                   {"Wave", "Move", {{"Greet", false}}, 0.f, 1.f}};
        animator.SetEnabled(false);
        animator.Controller = controller;
        animator.SetEnabled(true);
    }
};

TEST_F(Animators, ATransitionFadesOverAndWaitsForItsExitTime) {
    animator.SetBool("Greet", true);
    // Six frames are 0.1 s, half of the 0.2 s fade. Wave alone would give x = 0.2 and Move y = 1,
    // so the even mix is (0.1, 0.5, 0).
    RunFrames(6);
    EXPECT_TRUE(animator.CurrentState().IsName("Wave"));
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(0.1f, 0.5f, 0), 0.01f));

    animator.SetBool(Animator::StringToHash("Greet"), false);
    // Greet is already false, but the way back waits for exit time 1, which the further 0.6 s
    // pass.
    RunFrames(24);
    EXPECT_NEAR(animator.CurrentState().NormalizedTime, 0.5f, 0.01f);
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(1, 0, 0), 0.01f));
    RunSeconds(0.6f);
    EXPECT_TRUE(animator.CurrentState().IsName("Move"));
}

TEST_F(Animators, BlendedRootMotionMovesTheObjectUnlessSomebodyTakesIt) {
    animator.ApplyRootMotion = true;
    // Halfway between the clips the arm height is 2 and the speed 2. The yaw of 90 turns forward
    // into +X, so one second leads to x = 2.
    animator.SetFloat("Pace", 0.5f);
    figure.GetTransform().SetEulerAngles({0, 90, 0});
    RunSeconds(1.f);
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(0, 2, 0)));
    EXPECT_THAT(figure.GetTransform().Position(), IsNear(Vec3(2, 0, 0), 0.05f));

    Vec3 taken;
    // A subscriber receives the motion instead of the figure, here at twice the speed.
    animator.RootMotion.Subscribe(this, [&](Vec3 motion) { taken += motion; });
    animator.Speed = 2.f;
    RunSeconds(1.f);
    EXPECT_THAT(taken, IsNear(Vec3(4, 0, 0), 0.1f));
    EXPECT_THAT(figure.GetTransform().Position(), IsNear(Vec3(2, 0, 0), 0.05f));
}

TEST_F(Animators, EnablingItPutsMovedBonesBack) {
    animator.SetEnabled(false);
    arm.SetLocalPosition({5, 5, 5});
    RunFrames(2);
    EXPECT_EQ(arm.LocalPosition(), Vec3(5, 5, 5));
    animator.SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(Animators, ADampedParameterApproachesItsValue) {
    // The step of 0.02 is a fifth of the damping time, so the first call covers roughly a fifth of
    // the way.
    animator.SetFloat("Pace", 1.f, 0.1f, 0.02f);
    EXPECT_THAT(animator.GetFloat("Pace"), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.3f)));
    for (int i = 0; i < 30; ++i) animator.SetFloat("Pace", 1.f, 0.1f, 0.02f);
    EXPECT_NEAR(animator.GetFloat("Pace"), 1.f, 0.01f);
}

} // namespace
