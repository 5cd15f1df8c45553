/*
 * Plays the game the way a person would, by finding widgets by name or label and feeding mouse,
 * finger and key input. A tap looks the widget up among all canvases, waits and scrolls until a
 * finger could reach it, turns it into a screen point, and presses and releases there. Each input
 * is followed by frames, so the game has reacted when the call returns. What cannot be found or
 * reached throws with the reason, which ends the test at the step that went wrong.
 */
#include "support/GameDriver.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "world/World.h"

namespace {

constexpr float ReachSeconds = 5.f;
constexpr int MaxScrollDrags = 40;
// Widgets at or below this opacity count as hidden.
constexpr float FaintestAlpha = 0.05f;
constexpr Vec2 Middle{0.5f, 0.5f};

template <class... Args> [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Instances made from a template carry "(Clone)" behind its name, so both forms match.
bool IsNamed(const SceneObject& object, std::string_view name) {
    return object.Name == name || object.Name == std::string(name) + "(Clone)";
}

// The parts of the path must appear in order among the ancestors, but others may lie between them:
// "Shop/List" fits a widget in Shop/Panel/List/Row. If one ancestor fits the last part but not the
// rest, the search goes on further up.
bool LiesBelow(const Transform& transform, std::string_view path) {
    if (path.empty()) return true;
    const size_t slash = path.rfind('/');
    const std::string_view outerPath = slash == path.npos ? "" : path.substr(0, slash);
    for (const Transform* above = transform.Parent(); above; above = above->Parent())
        if (IsNamed(above->Object(), path.substr(slash + 1)) && LiesBelow(*above, outerPath)) return true;
    return false;
}

/// Those with that name first, then those with that label.
std::vector<SceneObject*> Matches(std::string_view widget) {
    const size_t slash = widget.rfind('/');
    const std::string_view name = widget.substr(slash + 1), path = slash == widget.npos ? "" : widget.substr(0, slash);
    std::vector<SceneObject*> named, labelled;
    for (const Canvas* canvas : Scenes::FindAll<Canvas>()) {
        // A nested canvas is skipped because the search below its root already covers it; its
        // widgets would otherwise be listed twice.
        if (!canvas->IsRootCanvas() || !canvas->Enabled()) continue;
        for (const RectTransform* rect : canvas->GetComponentsInChildren<RectTransform>()) {
            const Text* label = rect->GetComponent<Text>();
            const std::string text = label && label->Enabled() ? label->PlainText() : "";
            if (IsNamed(rect->Object(), name) && LiesBelow(*rect, path)) named.push_back(&rect->Object());
            else if (text == widget || (text == name && LiesBelow(*rect, path))) labelled.push_back(&rect->Object());
        }
    }
    named.insert(named.end(), labelled.begin(), labelled.end());
    return named;
}

// The share runs from the lower corner of the rectangle, (0, 0), to the opposite one, (1, 1). It
// is applied in local space, so that scale and rotation are taken into account by the transform.
Vec2 ScreenPoint(const SceneObject& widget, Vec2 share = Middle) {
    const RectTransform& rect = RectTransform::Of(widget.GetTransform());
    const Vec3 world = rect.TransformPoint(Vec3(rect.LocalRect().Min() + Scale(rect.Size(), share)));
    return RectTransform::WorldToScreenPoint(widget.GetComponentInParent<Canvas>()->EventCamera(), world);
}

// The centre decides, as taps go there: a widget cut off at the edge still counts as shown while
// its centre is inside the clip.
bool IsClippedAway(const SceneObject& widget) {
    const CanvasWalk walk(*widget.GetComponentInParent<Canvas>());
    const std::optional<Rect> clip = walk.StateOf(widget).Clip;
    return clip && !clip->Contains(walk.BoxOf(RectTransform::Of(widget.GetTransform())).Center());
}

bool IsVisible(const SceneObject& widget) {
    return CanvasWalk(*widget.GetComponentInParent<Canvas>()).StateOf(widget).Alpha > FaintestAlpha &&
           !IsClippedAway(widget) && Rect::FromMinMax({}, Screen::Size()).Contains(ScreenPoint(widget));
}

/// What keeps a finger from the widget; empty when nothing does.
std::string Obstacle(const SceneObject& widget) {
    if (!IsVisible(widget)) return "it is hidden";
    if (!EventSystem::Current()) return "there is no event system";
    // The same ray cast that the game's own input uses tells what a finger would meet, with the
    // front object first.
    const std::vector<RaycastResult> hits = EventSystem::Current()->RaycastAll(ScreenPoint(widget));
    if (hits.empty()) return "it takes no taps";
    const Transform& hit = hits.front().Object->GetTransform();
    const Selectable* control = widget.GetComponentInParent<Selectable>();
    // A label inside a button stands for the whole button, so a hit on any part of that button
    // will do.
    const Transform& own = control ? control->GetTransform() : widget.GetTransform();
    // A hit on the direct parent is accepted too, for a widget that leaves its taps to the object
    // around it.
    if (!hit.IsChildOf(own) && own.Parent() != &hit) return "it is covered by " + hit.Object().DebugName();
    return control && !control->IsInteractable() ? "it is locked" : "";
}

// On a desktop finger 0 is the mouse; further fingers are touches everywhere.
bool UsesMouse(int finger) { return finger == 0 && !Application::IsMobile(); }

} // namespace

GameDriver::GameDriver(RuntimeOptions options) : TestRuntime(std::move(options)) { RegisterWorld(); }

void GameDriver::Boot() { LoadScene(FirstSceneName); }

void GameDriver::LoadScene(std::string_view name) {
    const std::shared_ptr<const SceneLoad> load = Scenes::Load(name);
    // If the load could not start, the pointer is null and the wait ends in its timeout error.
    Await(fmt::format("the scene {}", name), [&] { return load && load->IsDone; });
    RunFrames();
}

void GameDriver::Relaunch() {
    Restart();
    // The restart calls for the same registration as the constructor, and it must come before the
    // first scene loads.
    RegisterWorld();
    Boot();
}

void GameDriver::Await(std::string_view what, const std::function<bool()>& condition, float timeoutSeconds) {
    if (!RunUntil(condition, timeoutSeconds)) Fail("Waited in vain for {}", what);
}

void GameDriver::AwaitCurtain() {
    // A curtain that the last action calls for needs these frames to appear; without them the wait
    // could end before it is there.
    RunFrames();
    Await("the curtain to lift", [] { return !Scenes::FindByName("LoadingCurtain"); });
}

SceneObject* GameDriver::FindWidget(std::string_view widget) const {
    // Brings the layout up to date first, because widgets may have changed since the last frame.
    Canvas::ForceUpdateCanvases();
    const std::vector<SceneObject*> matches = Matches(widget);
    // Tuples compare from left to right: a control that can be tapped beats anything else that
    // can, which beats what is merely visible. A "Play" in a closed window thus loses to one on
    // screen.
    const auto rank = [](const SceneObject& match) {
        const bool isControl = match.GetComponentInParent<Selectable>();
        return std::tuple(Obstacle(match).empty() && isControl, Obstacle(match).empty(), IsVisible(match));
    };
    SceneObject* best = nullptr;
    for (SceneObject* match : matches)
        if (!best || rank(*match) > rank(*best)) best = match;
    return best;
}

// The index counts all matches, hidden ones included, with names before labels and no ranking.
SceneObject* GameDriver::FindWidget(std::string_view widget, size_t index) const {
    Canvas::ForceUpdateCanvases();
    const std::vector<SceneObject*> matches = Matches(widget);
    return index < matches.size() ? matches[index] : nullptr;
}

bool GameDriver::IsShown(std::string_view widget) const {
    const SceneObject* found = FindWidget(widget);
    return found && IsVisible(*found);
}

bool GameDriver::CanTap(std::string_view widget) const {
    const SceneObject* found = FindWidget(widget);
    return found && Obstacle(*found).empty();
}

std::string GameDriver::TextOf(std::string_view widget) const {
    const SceneObject* found = FindWidget(widget);
    const Text* label = found ? found->GetComponentInChildren<Text>() : nullptr;
    if (!label) Fail("There is no label \"{}\"", widget);
    return label->PlainText();
}

Vec2 GameDriver::PointOf(std::string_view widget, Vec2 share) const {
    const SceneObject* found = FindWidget(widget);
    if (!found) Fail("There is no widget \"{}\"", widget);
    return ScreenPoint(*found, share);
}

Vec2 GameDriver::PointOf(Vec3 world) const {
    if (!Camera::Main()) Fail("There is no main camera");
    return Camera::Main()->WorldToScreenPoint(world).XY();
}

Vec2 GameDriver::Reach(std::string_view widget) {
    return Reach([this, widget] { return FindWidget(widget); }, widget);
}

// Looks the widget up again at every step, since the frames in between may rebuild the screen. It
// first waits up to 5 s, then scrolls if the widget is clipped, and checks for obstacles once more
// at the end.
Vec2 GameDriver::Reach(const std::function<SceneObject*()>& find, std::string_view what) {
    const auto scrolledAway = [&] {
        const SceneObject* found = find();
        return found && IsClippedAway(*found) && found->GetComponentInParent<ScrollView>();
    };
    const auto withinReach = [&] {
        const SceneObject* found = find();
        // For a widget that is scrolled out of sight it is enough that its list can be reached;
        // the drags below bring the widget in.
        const ScrollView* view = scrolledAway() ? found->GetComponentInParent<ScrollView>() : nullptr;
        return found && Obstacle(view ? view->Object() : *found).empty();
    };
    RunUntil(withinReach, ReachSeconds);
    // The limit ends the loop for a list that will not bring the widget into view.
    for (int drag = 0; drag < MaxScrollDrags && scrolledAway(); ++drag) ScrollTowards(*find());
    const SceneObject* found = find();
    if (!found) Fail("There is no widget \"{}\"", what);
    if (const std::string obstacle = Obstacle(*found); !obstacle.empty())
        Fail("\"{}\" cannot be tapped: {}", what, obstacle);
    return ScreenPoint(*found);
}

void GameDriver::ScrollTowards(SceneObject& widget) {
    const ScrollView& view = *widget.GetComponentInParent<ScrollView>();
    const int axis = view.Vertical ? 1 : 0;
    const Vec2 from = ScreenPoint(view.Object());
    Vec2 edge = Middle;
    // The content follows the finger, so the drag goes away from the widget: with the list's
    // centre at 300 and the widget at 700, the finger moves towards the low edge. One drag covers
    // half the view.
    edge[axis] = ScreenPoint(widget)[axis] > from[axis] ? 0.f : 1.f;
    const Vec2 to = ScreenPoint(view.Object(), edge);
    PressAt(from);
    MoveTo(to);
    // The finger rests before it lifts, so that the list does not glide on.
    RunSeconds(0.4f);
    Release();
}

void GameDriver::Tap(std::string_view widget) { TapAt(Reach(widget)); }

void GameDriver::Tap(std::string_view widget, size_t index) {
    TapAt(Reach([this, widget, index] { return FindWidget(widget, index); }, fmt::format("{} #{}", widget, index)));
}

void GameDriver::Press(std::string_view widget, int finger) { PressAt(Reach(widget), finger); }

void GameDriver::Slide(std::string_view widget, float share) {
    Reach(widget);
    const Ref<Slider> slider = FindWidget(widget)->GetComponentInChildren<Slider>();
    const RectTransform& handle = *slider->HandleRect;
    // The share is measured along the handle's parent, the area it slides in: 0.25 drops it a
    // quarter of the way along.
    Drag(ScreenPoint(handle.Object()), ScreenPoint(handle.Parent()->Object(), {share, 0.5f}));
}

void GameDriver::Type(std::string text) {
    InputFeed::Text(std::move(text));
    RunFrames();
}

void GameDriver::TapAt(Vec2 point) {
    PressAt(point);
    Release();
    RunFrames();
}

void GameDriver::PressAt(Vec2 point, int finger) {
    if (UsesMouse(finger)) {
        // A button press carries no position, so the mouse has to be there before it goes down.
        MoveTo(point);
        InputFeed::Key(KeyCode::Mouse0, true);
    } else {
        InputFeed::FingerDown(finger, point);
    }
    RunFrames();
}

void GameDriver::MoveTo(Vec2 point, int finger) {
    if (UsesMouse(finger)) InputFeed::MouseMove(point);
    else InputFeed::FingerMove(finger, point);
    RunFrames();
}

void GameDriver::Release(int finger) {
    if (UsesMouse(finger)) InputFeed::Key(KeyCode::Mouse0, false);
    else InputFeed::FingerUp(finger);
    RunFrames();
}

void GameDriver::Drag(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    // Starts at 1 because the press already stands at the first point; with 4 frames the stops lie
    // at 1/4, 1/2, 3/4 and exactly at the end.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, float(frame) / float(frames)));
    Release();
    RunFrames();
}

void GameDriver::Scroll(float notches) {
    InputFeed::MouseWheel({0.f, notches});
    RunFrames();
}

void GameDriver::KeyDown(KeyCode key) {
    InputFeed::Key(key, true);
    RunFrames();
}

void GameDriver::KeyUp(KeyCode key) {
    InputFeed::Key(key, false);
    RunFrames();
}

void GameDriver::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void GameDriver::HoldKey(KeyCode key, float seconds) {
    KeyDown(key);
    RunSeconds(seconds);
    KeyUp(key);
}

// Feeds all changes before any frame runs, unlike KeyDown and KeyUp, which run frames after each.
// As many frames follow as there were changes, two for a press and its release.
void GameDriver::KeysWithinOneFrame(std::initializer_list<std::pair<KeyCode, bool>> changes) {
    for (const auto& [key, down] : changes) InputFeed::Key(key, down);
    RunFrames(int(changes.size()));
}

std::shared_ptr<Texture2D> GameDriver::Screenshot(std::string_view name) {
    // Pictures go beside the running test program, whatever the working directory is; the /proc
    // path exists on Linux.
    const std::filesystem::path buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::shared_ptr<Texture2D> picture = Graphics::CaptureScreen();
    Png::Save(*picture, buildFolder / "screenshots" / fmt::format("{}.png", name));
    return picture;
}
