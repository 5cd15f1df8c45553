/*
 * Feeds the game random input for a set time in each of several places. Arrive opens the map or
 * scene, then Act is repeated, each time doing one thing and running a few frames or none. Fingers
 * and keys may stay down from one action to the next, so actions overlap in ways that no scripted
 * test would try. One seeded source makes all the choices, but the clock decides how many there
 * are.
 */
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "support/MapTest.h"

namespace {

struct Outing {
    std::string Name;
    std::string Mode;  ///< A tab of the menu, or empty to start in the scene itself.
    std::string Place; ///< The map or the scene.
    bool Mobile = false;
};

// GoogleTest finds this by the argument's type and uses it for the test's name, so Name must be
// unique and free of spaces.
void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.Name; }

// An unset variable gives the fallback, but text that is not a number reads as 0.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

/// Plays at random, and leaves whatever it is doing at any moment. It passes when nothing crashes, hangs or logs an
/// error; a pose or a force that is not finite is an error. CRUMPLE_MONKEY_SECONDS and CRUMPLE_MONKEY_SEED make
/// longer and other runs.
class Monkey : public MapTest, public testing::WithParamInterface<Outing> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here.
    Monkey() : MapTest({.Width = 960, .Height = 540, .Mobile = GetParam().Mobile}) {}

    void Arrive() {
        const Outing& outing = GetParam();
        if (outing.Mode.empty()) return game.LoadScene(outing.Place);
        OpenMap(outing.Mode, outing.Place);
        if (outing.Mode == "Sandbox") return;
        // A point 24 units in front of the camera, brought down to the ground. The five objects
        // stand across it at -7, -2, 3, 8 and 13.
        const Vec3 ahead = Camera::Main()->GetTransform().TransformPoint({0.f, 0.f, 24.f}).WithY(0.f);
        float x = -12.f;
        for (const char* id : {"ramp", "hammer", "hatchback_bot", "crash_doll", "crate"})
            Spawn(id, ahead + Vec3::Right * (x += 5.f));
    }

    void Act() {
        // Out of 100 rolls, 35 tap a control, 15 tap anywhere, 15 drag, 25 work a key, 4 scroll, 5
        // type and 1 takes the focus away.
        const int roll = _dice.Range(0, 100);
        if (roll < 35) TapAControl();
        else if (roll < 50) game.TapAt(AnyPoint());
        else if (roll < 65) DragAFinger();
        else if (roll < 90) WorkAKey();
        else if (roll < 94) game.Scroll(_dice.Range(-3.f, 3.f));
        else if (roll < 99) game.Type(Pick<std::string>({"a", "Map", "ß", " "}));
        else LoseFocus();
        // One time in four the game runs on for 10 to 39 frames. Otherwise it gets 0 to 2, and
        // with 0 the next action follows at once.
        game.RunFrames(_dice.Range(0, 4) == 0 ? _dice.Range(10, 40) : _dice.Range(0, 3));
    }

    RandomSource _dice{uint64_t(Setting("CRUMPLE_MONKEY_SEED", 1))};

private:
    // The list must not be empty, since the index is rolled from 0 up to its size.
    template <class T> T Pick(const std::vector<T>& choices) {
        return choices[size_t(_dice.Range(0, int(choices.size())))];
    }

    Vec2 AnyPoint() { return Scale(Screen::Size(), {_dice.Value(), _dice.Value()}); }

    // Aims at a control even if something else covers it. The point lies on the diagonal, between
    // 20 and 80 percent of the way, and so keeps off the edges.
    void TapAControl() {
        const std::vector<Selectable*> controls = Scenes::FindAll<Selectable>();
        if (controls.empty()) return;
        const Selectable& control = *Pick(controls);
        const std::array<Vec3, 4> corners = RectTransform::Of(control).WorldCorners();
        const Camera* camera = control.GetComponentInParent<Canvas>()->EventCamera();
        game.TapAt(RectTransform::WorldToScreenPoint(camera, Lerp(corners[0], corners[2], _dice.Range(0.2f, 0.8f))));
    }

    // The finger often stays down, so that the next action interrupts its drag.
    void DragAFinger() {
        // Rolls of 0 and 1 give finger 0 and a roll of 2 gives finger 1, so the first is used
        // twice as often.
        const int finger = _dice.Range(0, 3) / 2;
        const Vec2 from = AnyPoint(), to = AnyPoint();
        // An earlier drag may have left this finger down.
        game.Release(finger);
        game.PressAt(from, finger);
        for (float share : {0.1f, 0.4f, 1.f}) game.MoveTo(Lerp(from, to, share), finger);
        if (_dice.Value() < 0.7f) game.Release(finger);
    }

    void WorkAKey() {
        using enum KeyCode;
        // W fills three of the twelve places and is pressed in 80 percent of its turns, the others
        // in 35. The remaining turns let the key go, so W is mostly held and the car keeps moving.
        const KeyCode held = Pick<KeyCode>({W, W, W, A, S, D, Space, LeftAlt, LeftShift, LeftControl, Mouse1, Mouse2});
        const KeyCode tapped = Pick<KeyCode>(
            {C, E, F, G, K, L, N, Q, R, T, X, Y, Z, F2, F3, F5, Minus, Equals, Delete, Return, Backspace, Escape});
        if (_dice.Value() < 0.5f) game.PressKey(tapped);
        else InputFeed::Key(held, _dice.Value() < (held == W ? 0.8f : 0.35f));
    }

    // Held keys and fingers are not released first, so the focus can go in the middle of a drag.
    void LoseFocus() {
        Application::SetFocused(false);
        game.RunFrames();
        Application::SetFocused(true);
    }
};

TEST_P(Monkey, BreaksNothing) {
    Arrive();
    // Each outing gets the full time, so by default the seven take about seven minutes.
    const double end = Time::Real() + Setting("CRUMPLE_MONKEY_SECONDS", 60);
    while (Time::Real() < end) Act();
}

INSTANTIATE_TEST_SUITE_P(
    , Monkey,
    testing::Values(Outing{"Sandbox", "Sandbox", "Experiments"}, Outing{"SandboxByTouch", "Sandbox", "Hill", true},
                    Outing{"MapEditor", "Map editor", "Plane"}, Outing{"Scenarios", "Scenarios", "Plane", true},
                    Outing{"EditorDemo", "", "EditorDemo"}, Outing{"EditorDemoTouch", "", "EditorDemoTouch", true},
                    Outing{"Showcase", "", "VehicleShowcase"}),
    testing::PrintToStringParamName());

} // namespace
