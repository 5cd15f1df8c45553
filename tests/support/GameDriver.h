#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "support/TestRuntime.h"

class Texture2D;

/// Plays the real program as a player does, through injected mouse, touch and key events only. Frames are not drawn
/// unless `SetDrawing` says so. What a player could not do throws std::runtime_error, which fails the test.
///
/// A widget is found among the active objects of all canvases: by its object's name, else by the text of a label,
/// without tags. "Window/Close" finds "Close" somewhere below "Window". Of several, one that can be tapped wins.
class GameDriver : public TestRuntime {
public:
    /// Registers the world; no scene is loaded yet.
    explicit GameDriver(RuntimeOptions options = {});

    /// Starts as the program does, in its first scene.
    void Boot();
    /// Loads a scene and runs until it is there.
    void LoadScene(std::string_view name);
    /// Quits, and boots again on the same data folder.
    void Relaunch();
    /// Runs until the condition holds; throws, naming `what`, when it does not in time.
    void Await(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds = 10.f);
    /// Runs until the loading curtain has lifted.
    void AwaitCurtain();

    /// Null when there is none.
    SceneObject* FindWidget(std::string_view widget) const;
    /// Of several that go by one name or label, such as two maps of one name, the one at that index, counted from 0 in
    /// the order in which their canvases lay them out. Null when there are not so many.
    SceneObject* FindWidget(std::string_view widget, size_t index) const;
    /// Active, on the screen, not clipped away and not faded out.
    bool IsShown(std::string_view widget) const;
    /// Shown, not covered, and not locked.
    bool CanTap(std::string_view widget) const;
    /// The text of the first label on or below the widget, without tags.
    std::string TextOf(std::string_view widget) const;
    /// A point of the widget on the screen, given as shares of its rectangle.
    Vec2 PointOf(std::string_view widget, Vec2 share = {0.5f, 0.5f}) const;
    /// Where the main camera shows a point of the world.
    Vec2 PointOf(Vec3 world) const;

    /// Waits a few seconds at most for the widget to be within reach, scrolling to it if need be, and taps it.
    void Tap(std::string_view widget);
    /// The one at that index of several that go by one name or label, as `FindWidget` counts them.
    void Tap(std::string_view widget, size_t index);
    /// The same, but the finger stays down until `Release`.
    void Press(std::string_view widget, int finger = 0);
    /// Drags a slider's handle to a share of its track.
    void Slide(std::string_view slider, float share);
    /// Types into the focused field.
    void Type(std::string text);

    // Each of these runs at least one frame. On a desktop, finger 0 is the left mouse button.
    void TapAt(Vec2 point);
    void PressAt(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Scroll(float notches);
    /// Also for mouse buttons.
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void PressKey(KeyCode key);
    void HoldKey(KeyCode key, float seconds);
    /// Key changes, true for down, that all come before one frame, as while a slow frame is drawn. It runs a frame for
    /// each, so that all have come through.
    void KeysWithinOneFrame(std::initializer_list<std::pair<KeyCode, bool>> changes);

    /// Draws the screen now and saves it as <build folder>/screenshots/<name>.png.
    std::shared_ptr<Texture2D> Screenshot(std::string_view name);

private:
    Vec2 Reach(std::string_view widget);
    /// `find` gives the widget, or null when there is none yet; `what` names it in a failure.
    Vec2 Reach(const std::function<SceneObject*()>& find, std::string_view what);
    void ScrollTowards(SceneObject& widget);
};
