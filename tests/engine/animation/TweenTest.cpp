/*
 * Steps tweens through simulated time and checks where the target stands partway, at the end and
 * after an early stop. Linear easing keeps the expected positions plain fractions of the path. The
 * completion callbacks count or fail, which shows whether a tween finished.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

using Tweens = EngineTest;

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndYoYoBackOnAnInactiveTarget) {
    Transform& target = SceneObject::Create("Target").GetTransform();
    target.Object().SetActive(false);
    int completions = 0;
    Tween::LocalMove(target, {10, 0, 0}, 1.f)
        .SetEase(Ease::Linear)
        .SetDelay(1.f)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [&] { ++completions; });
    RunSeconds(0.5f);
    // Moved during the delay, so the tween runs from x = 2 to 10 and is halfway, at 6, after 1.5
    // s. Both loops end at 3 s with a single completion.
    target.SetLocalPosition({2, 0, 0});
    RunSeconds(1.f);
    EXPECT_THAT(target.LocalPosition(), IsNear(Vec3(6, 0, 0)));
    RunSeconds(3.f);
    EXPECT_EQ(target.LocalPosition(), Vec3(2, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndWithoutCompletingWhenKilledOrWhenTheTargetDies) {
    Transform &killed = SceneObject::Create("Killed").GetTransform(),
              &dead = SceneObject::Create("Dead").GetTransform();
    for (Transform* target : {&killed, &dead})
        Tween::LocalRotateBy(*target, {0, 360, 0}, 1.f).SetEase(Ease::Linear).OnComplete(this, [] { ADD_FAILURE(); });
    // A quarter of the full turn is 90 degrees, and Kill leaves the target there.
    RunSeconds(0.25f);
    Tween::Kill(&killed);
    Destroy(&dead.Object());
    RunSeconds(1.f);
    EXPECT_THAT(killed.Rotation(), IsNear(Quat::Euler(0, 90, 0)));
}

TEST_F(Tweens, CountGameTimeUnlessToldToCountRealTime) {
    Transform &game = SceneObject::Create("Game").GetTransform(), &real = SceneObject::Create("Real").GetTransform();
    Tween::LocalMove(game, {10, 0, 0}, 1.f).SetEase(Ease::Linear);
    Tween::LocalMove(real, {10, 0, 0}, 1.f).SetEase(Ease::Linear).SetRealTime();
    Time::SetScale(0.25f);
    // Half a second at scale 0.25 is 0.125 s of game time, so 1.25 of the 10 units.
    RunSeconds(0.5f);
    EXPECT_THAT(game.LocalPosition(), IsNear(Vec3(1.25f, 0, 0), 0.2f));
    EXPECT_THAT(real.LocalPosition(), IsNear(Vec3(5, 0, 0), 0.2f));
}

} // namespace
