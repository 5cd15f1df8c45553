/*
 * Drives each kind of on-screen joystick with simulated presses and checks the direction it
 * reports and where its ring ends up. The fixture builds a canvas with an event system, and each
 * test adds its joystick to it. The last test puts a joystick behind the desktop input service,
 * which also listens to keys.
 */
#include "shell/config/LayersData.h"
#include "shell/input/StandaloneInputService.h"
#include "shell/input/joystick/DynamicJoystick.h"
#include "shell/input/joystick/FixedJoystick.h"
#include "shell/input/joystick/FloatingJoystick.h"
#include "shell/input/joystick/VariableJoystick.h"
#include "support/GameTest.h"
#include "world/kit/UiKit.h"

using namespace UiKit;

namespace {

constexpr Vec2 Middle{640.f, 360.f};
constexpr float Radius = 100.f;

class Joysticks : public GameTest {
protected:
    Joysticks() { AddEventSystem(); }

    template <class Kind> Kind& AddJoystick() {
        Kind& joystick = AddShade(canvas, "Stick", Color::Clear).Object().AddComponent<Kind>();
        // Ring and knob are assigned before any frame runs with the joystick, so its first update
        // already finds them.
        joystick.background = &AddRect(joystick, "Ring", Sized(2.f * Radius, 2.f * Radius));
        joystick.handle = &AddRect(*joystick.background, "Knob", Sized(40.f, 40.f));
        game.RunFrames();
        return joystick;
    }

    Canvas& canvas = AddCanvas("Screen");
};

TEST_F(Joysticks, AFixedOneMeasuresFromItsRingAndSnapsToEightWays) {
    auto& joystick = AddJoystick<FixedJoystick>();
    game.PressAt(Middle + Vec2{50.f, 0.f});
    // 50 px of the 100 px radius give 0.5.
    EXPECT_THAT(joystick.Direction(), IsNear(Vec2{0.5f, 0.f}));

    joystick.snapX = joystick.snapY = true;
    // Degrees run clockwise from up, hence sine for x and cosine for y. At 10 only the vertical
    // axis is set, at 30 both are, at 80 only the horizontal one.
    const std::pair<float, Vec2> fromUp[] = {
        {10.f, {0.f, 1.f}}, {30.f, {1.f, 1.f}}, {80.f, {1.f, 0.f}}, {-150.f, {-1.f, -1.f}}, {170.f, {0.f, -1.f}}};
    for (const auto& [degrees, snapped] : fromUp) {
        game.MoveTo(Middle + Vec2{std::sin(degrees * Math::DegToRad), std::cos(degrees * Math::DegToRad)} * 60.f);
        EXPECT_THAT(joystick.Direction(), IsNear(snapped)) << degrees;
    }
    game.Release();
    EXPECT_EQ(joystick.Direction(), Vec2::Zero);
}

TEST_F(Joysticks, OnlyTheDynamicKindsPullTheirRingAlong) {
    // The finger ends 250 px from the press, 150 px beyond the radius. A ring that follows moves
    // by that excess, from 200 to 350, while the other stays at 200. The direction is capped at
    // length 1 either way.
    const auto expectRingAfterALongDrag = [this](Joystick& joystick, float ringX) {
        game.PressAt({200.f, 200.f});
        game.MoveTo({450.f, 200.f});
        EXPECT_THAT(joystick.Direction(), IsNear(Vec2::Right));
        EXPECT_THAT(joystick.background->Position().XY(), IsNear(Vec2{ringX, 200.f}, 0.1f));
        game.Release();
        EXPECT_FALSE(joystick.background->Object().ActiveSelf());
    };
    expectRingAfterALongDrag(AddJoystick<DynamicJoystick>(), 350.f);
    expectRingAfterALongDrag(AddJoystick<FloatingJoystick>(), 200.f);

    auto& variable = AddJoystick<VariableJoystick>();
    variable.SetMode(JoystickType::Dynamic);
    expectRingAfterALongDrag(variable, 350.f);
    variable.SetMode(JoystickType::Fixed);
    EXPECT_THAT(variable.background->Position().XY(), IsNear(Middle, 0.1f));
}

TEST_F(Joysticks, APressOverAWorldButtonIsIgnoredAndHidingLetsGo) {
    AddPanel(canvas, "WorldButton", Sized(100.f, 100.f)).Object().SetLayer(LayersData::WorldUI);
    auto& joystick = AddJoystick<DynamicJoystick>();
    game.PressAt(Middle);
    EXPECT_FALSE(joystick.Dragging());
    game.Release();

    game.PressAt({200.f, 200.f});
    game.MoveTo({260.f, 200.f});
    EXPECT_TRUE(joystick.Dragging());
    // No release is sent, so hiding alone must end the drag and clear the direction.
    canvas.Object().SetActive(false);
    EXPECT_EQ(joystick.Direction(), Vec2::Zero);
}

TEST_F(Joysticks, OnADesktopTheKeysGoBeforeTheStick) {
    Code::Services::Input::StandaloneInputService input(AddJoystick<FixedJoystick>());
    const auto axes = [&input] {
        input.TickUpdate();
        return Vec2{input.HorizontalAxis(), input.VerticalAxis()};
    };
    game.PressAt(Middle + Vec2{50.f, 0.f});
    game.KeyDown(KeyCode::W);
    EXPECT_EQ(axes(), Vec2::Up);
    // W and S cancel out, which lets the half-pushed stick through again.
    game.KeyDown(KeyCode::S);
    EXPECT_THAT(axes(), IsNear(Vec2{0.5f, 0.f}));
}

} // namespace
