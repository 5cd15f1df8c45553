/*
 * Exercises the editor's small helpers one by one: service registration, axis locks, animation,
 * curves, bounds, names and units, texture scaling, XML, stored event calls and work posted
 * between threads. The tests share no state beyond the started editor of their fixture. Where
 * timing matters, they advance frames or seconds themselves and check the result before and after.
 */
#include <thread>

#include "editor/core/EditorTest.h"
#include "editor/core/animation/Run.h"
#include "editor/core/geometry/MathHelper.h"
#include "editor/core/geometry/TransformExtensions.h"
#include "editor/core/geometry/UnitsConverter.h"
#include "editor/core/objects/PathHelper.h"
#include "editor/core/reflection/Markers.h"
#include "editor/core/reflection/PersistentCall.h"
#include "editor/core/reflection/XmlUtility.h"
#include "editor/core/textures/TextureScale.h"
#include "editor/core/threading/Dispatcher.h"
#include "editor/core/threading/Lock.h"
#include "editor/core/tools/LockAxes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Texture.h"

using namespace Quorvex::Vircom;
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::FloatNear, testing::IsEmpty,
    testing::Pointwise, testing::SizeIs;

namespace {

using EditorUtilities = EditorTest;

// A record for the XML round trip: text, a list of vectors, and a field marked to be left out.
struct Recipe {
    DECLARE_RECORD(Recipe)
    std::string Name;
    std::vector<Vec3> Points;
    int Cache = 0;
};

DEFINE_TYPE(Recipe) {
    FIELDS(Name, Points, Cache);
    type.Attribute("Cache", SerializeIgnore{});
}

TEST_F(EditorUtilities, AContainerPrefersTheLatestRegistrationToItsFallback) {
    IOCContainer container;
    Tracked fallback, first, second;
    container.RegisterFallback(&fallback);
    container.Register(&first);
    container.Register(&second);
    // Removes a registration that has already been replaced; the later one must stay in force.
    container.Unregister(&first);
    EXPECT_THAT(TakeWarnings(), ElementsAre("type Tracked already registered."));
    EXPECT_EQ(container.Resolve<Tracked>(), &second);
    // The fallback was registered without a name, and a named lookup does not fall back to it.
    EXPECT_EQ(container.Resolve<Tracked>("named"), nullptr);
    container.Unregister(&second);
    // With the last registration gone, the fallback answers again.
    EXPECT_EQ(container.Resolve<Tracked>(), &fallback);
    EXPECT_THROW(container.Register(static_cast<Tracked*>(nullptr)), std::invalid_argument);
}

TEST_F(EditorUtilities, LocksAddUpAndPivotOverridesMustAgree) {
    auto &one = AddCube("One").AddComponent<LockAxes>(), &other = AddCube("Other").AddComponent<LockAxes>();
    one.PositionX = other.PositionY = one.PivotMode = true;
    one.PivotModeValue = RuntimePivotMode::Pivot;
    EXPECT_EQ(LockAxes::Eval({&one}).PivotMode, RuntimePivotMode::Pivot);

    // One side overrides the pivot mode and the other does not, so no override survives. The locks
    // on X and Y add up, but Z is still free, so the position does not yet count as locked. The
    // null entry is skipped.
    LockObject lock = LockAxes::Eval({&one, nullptr, &other});
    EXPECT_FALSE(lock.PivotMode || lock.IsPositionLocked());
    lock.SetGlobalLock(std::make_shared<LockObject>([] {
        LockObject global;
        // Supplies the missing Z lock from the global object, completing the three axes.
        global.Own.PositionZ = true;
        return global;
    }()));
    EXPECT_TRUE(lock.IsPositionLocked());
}

TEST_F(EditorUtilities, AnAnimationWaitsRunsAndMayStartAnotherWhenItEnds) {
    auto& runner = SceneObject::Create("Runner").AddComponent<Quorvex::Vircom::Run>();
    std::vector<float> values;
    const auto note = [&](Tracked*, float value, float, bool) { values.push_back(value); };
    const auto first = std::make_shared<FloatAnimationInfo>(
        0.f, 10.f, 0.5f, AnimationEasing::EaseInOutCubic, [&](Tracked*, float, float, bool completed) {
            // Starts the second animation from within the first one's final callback, so the
            // runner has to accept a new entry while it is finishing another.
            if (completed)
                runner.Animation(
                    std::make_shared<FloatAnimationInfo>(10.f, 20.f, 0.1f, AnimationEasing::EaseLinear, note));
        });
    first->Delay = 1.f;
    runner.Animation(first);
    // Handing over the same animation twice must not run it twice, or the follow-up would start
    // twice and 20 would be logged more than once.
    runner.Animation(first);
    // The delay of 1 s and the duration of 0.5 s end at 1.5 s, so nothing is logged at 1.4 s. The
    // follow-up takes 0.1 s more and is over well before 1.9 s.
    RunSeconds(1.4f);
    EXPECT_THAT(values, IsEmpty());
    RunSeconds(0.5f);
    EXPECT_THAT(values, Contains(20.f).Times(1));
}

TEST_F(EditorUtilities, CubicsAndSplinesHaveTheirRoots) {
    // Coefficients run from the cube down to the constant. The first case is (x + 2)(x - 1)², with
    // a double root, the second (x - 1)³, the third has the roots 1, 2 and 3. Roots are compared
    // in the order the solver returns them, not sorted.
    const std::pair<std::array<float, 4>, std::array<float, 3>> cases[] = {
        {{1, 0, -3, 2}, {-2, 1, 1}}, {{1, -3, 3, -1}, {1, 1, 1}}, {{1, -6, 11, -6}, {3, 1, 2}}};
    for (const auto& [cubic, expected] : cases) {
        int count = 0;
        std::array<float, 3> roots;
        MathHelper::SolveCubic(count, roots[0], roots[1], roots[2], cubic[0], cubic[1], cubic[2], cubic[3]);
        EXPECT_THAT(roots, Pointwise(FloatNear(1e-4f), expected));
    }
    const Vec2 points[] = {{0, 0}, {1, 2}, {3, -1}, {4, 3}, {7, 0}}, line[] = {{0, 0.5f}, {1, 0.5f}};
    const auto crossings = MathHelper::GetLineSplineIntersections(line, points);
    EXPECT_THAT(crossings, SizeIs(2));
    // Feeds each fraction back into the spline, where it must land on the line's height of 0.5.
    for (float fraction : crossings) EXPECT_NEAR(MathHelper::GetPointOnSpline(fraction, points).y, 0.5f, 1e-3f);
}

TEST_F(EditorUtilities, BoundsLeaveOutWhatIsMaskedOrInactive) {
    SceneObject& root = AddCube("Root");
    SceneObject& far = AddCube("Far", &root);
    far.GetTransform().SetPosition({4.f, 0.f, 0.f});
    // Unit cubes at x = 0 and x = 4 reach from -0.5 to 4.5, hence a width of 5.
    EXPECT_THAT(TransformUtility::CalculateBounds(root.GetTransform()).Size(), IsNear(Vec3(5, 1, 1)));
    far.SetActive(false);
    EXPECT_THAT(TransformUtility::CalculateBounds(root.GetTransform()).Size(), IsNear(Vec3::One));
    // The cubes are not on layer 3, so the mask leaves nothing and the size is zero.
    EXPECT_THAT(TransformUtility::CalculateBounds(root.GetTransform(), Layers::Bit(3)).Size(), IsNear(Vec3::Zero));
    // The variant in TransformExtensions still counts the inactive cube, so the width is 5 again.
    EXPECT_THAT(TransformExtensions::CalculateBounds(root.GetTransform()).Size(), IsNear(Vec3(5, 1, 1)));
}

TEST_F(EditorUtilities, NamesAndLengthsRead) {
    // Names are compared without regard to case, and a number already at the end is counted up
    // instead of having another added.
    EXPECT_EQ(PathHelper::GetUniqueName("Cube 2", {"cube 2"}), "Cube 3");
    // The last argument drops the space, and "mymap1.map" already takes number 1, so the result
    // ends in 2.
    EXPECT_EQ(PathHelper::GetUniqueName("My map", ".MAP", {"my map.map", "mymap1.map"}, true), "Mymap2");
    EXPECT_EQ(PathHelper::GetRelativePath("/maps/old/a.map", "/maps/new"), "../old/a.map");
    // One metre is about 39.4 inches, or 3 feet and 3 inches; the sign is dropped.
    EXPECT_EQ(UnitsConverter::MetersToFeetInches(-1.f), "3′ 03″");
}

TEST_F(EditorUtilities, ASinglePixelScalesUpButNothingScalesToNothing) {
    Texture2D texture(1, 1, Color32(Color::Red));
    // A single pixel has no neighbour to blend with, so the 3 × 20 = 60 results must repeat its
    // colour.
    TextureScale::Bilinear(texture, 3, 20);
    EXPECT_THAT(texture.Pixels(), AllOf(SizeIs(60), Each(Color32(Color::Red))));
    EXPECT_THROW(TextureScale::Point(texture, 0, 4), std::out_of_range);
}

TEST_F(EditorUtilities, ARecordSurvivesXmlWithoutItsIgnoredFields) {
    // The name contains characters that XML reserves, so it survives only if they are escaped. The
    // Cache of 7 is not written, and the copy keeps its default of 0.
    Recipe written{"<Salt & pepper>", {{1, 2, 3}, {0.25f, 0, -1}}, 7}, read;
    const XmlSerializer& xml = XmlUtility::GetValue(TypeOf<Recipe>());
    xml.Deserialize(xml.Serialize(Typed(written)), Typed(read));
    EXPECT_EQ(std::tie(read.Name, read.Points), std::tie(written.Name, written.Points));
    EXPECT_EQ(read.Cache, 0);
    EXPECT_THROW(xml.Deserialize("<Recipe><Points><Item>no</Item></Points></Recipe>", Typed(read)),
                 std::invalid_argument);
}

TEST_F(EditorUtilities, AnAddedPersistentCallRuns) {
    PersistentCall call = PersistentCall::CreateNew();
    call.SetTarget(editor.Root().GetComponent<VireBase>());
    call.SetMethodName("SetIsPlaying");
    call.Mode = CallMode::Bool;
    // In Bool mode this cached value becomes the argument, so raising the event amounts to
    // SetIsPlaying(true).
    call.ArgumentsCache.Bool = true;
    AuthoredEvent<> event;
    EngineEventBaseExtensions::AddPersistentCall(event, call);
    event.Raise();
    EXPECT_TRUE(editor.IsPlaying());
    // The event holds a single call at index 0, so index 1 is out of range.
    EXPECT_THROW(EngineEventBaseExtensions::RemovePersistentCall(event, 1), std::out_of_range);
}

TEST_F(EditorUtilities, PostedActionsWaitForTheFrameAndLockWaitersForTheirTurn) {
    SceneObject::Create("Dispatcher").AddComponent<Dispatcher>();
    Lock lock;
    std::stop_source impatience;
    // The holder gets the lock at once, and the other two queue behind it in this order.
    const auto holder = lock.Wait(), quitter = lock.Wait({}, {}, impatience.get_token()), next = lock.Wait();
    // The quitter gives up while still queued, so the next waiter must not be held up behind it.
    impatience.request_stop();
    // The thread is joined before the check, so the release has certainly been posted; the lock is
    // still held because posted actions wait for a frame.
    std::jthread([&] { Dispatcher::BeginInvoke([&] { holder->Dispose(); }); }).join();
    EXPECT_FALSE(next->Acquired.IsCompleted());
    RunFrames();
    EXPECT_TRUE(next->Acquired.IsCompleted());
    EXPECT_THROW(quitter->Acquired.RethrowFailure(), std::runtime_error);
}

} // namespace
