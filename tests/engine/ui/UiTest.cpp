/*
 * Builds small screens out of widgets, drives them with taps, drags, keys and window sizes, and
 * checks what they report and draw. The fixture gives each test an event system and a canvas.
 * Callbacks mostly append to one shared list of strings, so a single comparison covers both which
 * events came and in what order. Where the drawn result matters, tests count the pixels of one
 * colour in a screenshot, and a mobile variant of the fixture serves the test with two fingers.
 */
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/WorldText.h"
#include "support/GameTest.h"
#include "world/kit/UiKit.h"

using namespace UiKit;
using testing::ElementsAre;

namespace {

// Turns the pointer events that reach its object into text, such as "0 down left" for pointer 0
// pressing the object named left. Two diaries may share one list, which then shows the order
// across both objects.
class PointerDiary : public Component,
                     public IPointerEnterHandler,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler {
    DECLARE_TYPE(PointerDiary, Component)

public:
    // Not owned. Set it before the first event, since Note writes through it unchecked.
    std::vector<std::string>* Lines = nullptr;

    void OnPointerEnter(PointerEventData& event) override { Note("enter", event); }
    void OnPointerDown(PointerEventData& event) override { Note("down", event); }
    void OnDrag(PointerEventData& event) override { Note("drag", event); }
    void OnPointerUp(PointerEventData& event) override { Note("up", event); }
    void OnPointerExit(PointerEventData& event) override { Note("exit", event); }

private:
    void Note(std::string_view what, const PointerEventData& event) {
        Lines->push_back(fmt::format("{} {} {}", event.PointerId, what, Object().Name));
    }
};
DEFINE_TYPE(PointerDiary) {}

class Ui : public GameTest {
protected:
    explicit Ui(RuntimeOptions options = {}) : GameTest(options) { AddEventSystem(); }

    // The content grows with its 20 rows of 60, about 1200 units, so a low viewport has something
    // to scroll. Object name and label are the same text.
    ScrollView& AddList(Component& parent, const Place& place) {
        ScrollView& list = AddScrollView(parent, "List", place);
        MakeColumn(*list.Content).FitHeight = true;
        for (int row = 0; row < 20; ++row) {
            const std::string name = fmt::format("Row {}", row);
            // Captures the name by value, because the loop's string is gone by the time a click
            // comes.
            AddButton(*list.Content, name, {name}, Sized(0.f, 60.f)).OnClick.Subscribe(this, [=, this] {
                clicks.push_back(name);
            });
        }
        return list;
    }

    Canvas& canvas = AddCanvas("Screen");
    std::vector<std::string> clicks;
};

class TouchUi : public Ui {
protected:
    TouchUi() : Ui({.Mobile = true}) {}
};

// Compares the stored colours exactly, so a pixel blended at the edge of a glyph or shape does not
// count.
int CountPixels(const Texture2D& picture, Color color) {
    return int(std::ranges::count(picture.Pixels(), Color32(color)));
}

} // namespace

TEST_F(Ui, RectanglesFollowTheirAnchorsWhenTheWindowIsResized) {
    RectTransform& corner = AddRect(canvas, "Corner", At(TopRight, {-20.f, -20.f}, {100.f, 50.f}));
    RectTransform& inner = AddRect(corner, "Inner", Fill(10.f));
    Screen::SetSize(2400, 1080);
    game.RunFrames();
    // Sizes are scaled by 1.5 at this window size. The corner's left edge is 20 + 100 = 120 from
    // the right side, and the inset of 10 makes that 110, so x is 2400 - 165 = 2235. Its bottom is
    // 20 + 50 - 10 = 60 below the top, so y is 1080 - 90 = 990.
    EXPECT_THAT(inner.WorldCorners()[0], IsNear(Vec3(2400.f - 110.f * 1.5f, 1080.f - 60.f * 1.5f, 0.f)));
    EXPECT_THAT(inner.WorldCorners()[2], IsNear(Vec3(2400.f - 30.f * 1.5f, 1080.f - 30.f * 1.5f, 0.f)));

    Screen::SetSize(0, 0);
    game.Screenshot("ui-minimised");
}

TEST_F(TouchUi, EachFingerHasItsOwnEventsAndKeepsWhatItPressed) {
    AddPanel(canvas, "left", At(Left, {}, {300.f, 300.f})).Object().AddComponent<PointerDiary>().Lines = &clicks;
    AddPanel(canvas, "right", At(Right, {}, {300.f, 300.f})).Object().AddComponent<PointerDiary>().Lines = &clicks;

    game.Press("left", 0);
    game.Press("right", 1);
    // The middle of the screen lies between the panels, so finger 0 leaves the left one while
    // pressing it. Its drag and release still go to that panel, and no second exit follows. Finger
    // 1 stays on its panel, so its exit comes with the release.
    game.MoveTo({640.f, 360.f}, 0);
    game.Release(1);
    game.Release(0);
    EXPECT_THAT(clicks, ElementsAre("0 enter left", "0 down left", "1 enter right", "1 down right", "0 exit left",
                                    "0 drag left", "1 up right", "1 exit right", "0 up left"));
}

TEST_F(Ui, CoveredLockedAndFadedButtonsCannotBeTapped) {
    auto& group = AddRect(canvas, "Group").Object().AddComponent<CanvasGroup>();
    AddButton(group, "Go", {"Go"}, Sized(200.f, 72.f)).OnClick.Subscribe(this, [this] { clicks.push_back("Go"); });
    game.Tap("Go");

    Image& shade = AddShade(AddCanvas("In front", 1));
    // Tap refuses a widget that is covered, while TapAt presses the point regardless and so shows
    // that the shade really stops the event.
    EXPECT_THROW(game.Tap("Go"), std::runtime_error);
    game.TapAt(game.PointOf("Go"));
    shade.Object().SetActive(false);

    group.Interactable = false;
    game.TapAt(game.PointOf("Go"));
    group.SetAlpha(0.f);
    EXPECT_FALSE(game.IsShown("Go"));
    EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(Ui, AListClipsItsRowsAndADragScrollsWithoutClicking) {
    ScrollView& list = AddList(canvas, Sized(300.f, 200.f));
    // Row 4 starts at least 4 * 60 = 240 down, outside the viewport of 200, so a press there must
    // not reach the clipped button.
    game.TapAt(game.PointOf("Row 4"));
    game.Drag(game.PointOf("Row 2"), game.PointOf("Row 0"));
    EXPECT_LT(list.NormalizedPosition().y, 1.f);
    // Row 19 starts 1140 down or lower, so the tap lands only once the list has been scrolled to
    // it. Its single click also shows that the clipped press and the drag clicked nothing.
    game.Tap("Row 19");
    EXPECT_THAT(clicks, ElementsAre("Row 19"));

    game.Scroll(100.f);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1.f);
}

TEST_F(Ui, AGroupSwitchesTheOldToggleOffBeforeTheNewOneReports) {
    auto& group = AddRect(canvas, "Tools").Object().AddComponent<ToggleGroup>();
    group.Object().SetActive(false);
    MakeRow(group);
    for (std::string name : {"A", "B"}) {
        Toggle& toggle = AddToggle(group, name, {name}, Sized(72.f, 72.f));
        toggle.Group = &group;
        toggle.OnValueChanged.Subscribe(this, [=, this](bool on) { clicks.push_back(name + (on ? " on" : " off")); });
    }
    group.Object().SetActive(true);
    // The second tap on B changes nothing, so no "B off" follows. "A off" comes before "B on", so
    // a listener does not see two toggles on at once.
    for (const char* name : {"A", "B", "B"}) game.Tap(name);
    EXPECT_THAT(clicks, ElementsAre("A on", "A off", "B on"));
}

TEST_F(Ui, SlidersAndDropdownsReportTheirValues) {
    Slider& slider = AddSlider(canvas, "Slider", Sized(400.f, 56.f));
    slider.SetMaxValue(200.f);
    slider.WholeNumbers = true;
    // Replaces the list instead of adding to it, since a slide may report several values and the
    // last one counts.
    slider.OnValueChanged.Subscribe(this, [this](float value) { clicks = {fmt::format("{}", value)}; });
    // A quarter of the way to 200 is 50. Lowering the maximum to 30 then pulls the value down, and
    // that change is reported too.
    game.Slide("Slider", 0.25f);
    EXPECT_THAT(clicks, ElementsAre("50"));
    slider.SetMaxValue(30.f);
    EXPECT_THAT(clicks, ElementsAre("30"));

    Dropdown& dropdown = AddDropdown(canvas, "Pad", {"One", "Two", "Three"}, At(Bottom, {}, {300.f, 64.f}));
    game.Tap("Pad");
    game.Tap("Three");
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(Ui, AFieldEditsWholeCharactersUpToItsLimit) {
    InputField& field = AddInputField(canvas, "Name", "Name", Sized(400.f, 64.f));
    field.CharacterLimit = 6;
    game.Type("ignored");
    game.Tap("Name");
    // The line break is dropped, which leaves three characters. The caret then steps back over the
    // emoji, and Backspace takes the whole é, though it is two bytes long.
    game.Type("Жé\n😀");
    game.PressKey(KeyCode::LeftArrow);
    game.PressKey(KeyCode::Backspace);
    // Four of the six places are free. The three characters of the bold tag and the replacement
    // for the stray byte fill them, before the emoji, and the rest is turned away.
    game.Type("<b>\xFFtoo much");
    EXPECT_EQ(field.Value(), "Ж<b>\uFFFD😀");
    game.PressKey(KeyCode::Return);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Ui, BrokenTextStillDraws) {
    Text& label = AddLabel(canvas, "Label", "", Sized(300.f, 200.f), {.Size = 80.f, .Overflow = TextOverflow::Wrap});
    // What cannot be read as a tag stays in the text: the unknown i, and a size that is no number.
    // A stray closing tag vanishes, and a lone lead byte becomes the replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"</b><color=#FF0000>I<size=1e30>", "I"},
        {"<color=red><i>a < b<size=x>", "<i>a < b<size=x>"},
        {"<color=#F00>\xC3(\U0010FFFF I", "\uFFFD(\U0010FFFF I"},
    };
    for (const auto& [content, plain] : cases) {
        label.Content = content;
        EXPECT_EQ(label.PlainText(), plain);
        EXPECT_LE(label.PreferredSize().x, 300.f);
        EXPECT_GT(CountPixels(*game.Screenshot("ui-text"), Color::Red), 100) << plain;
    }
}

TEST_F(Ui, WorldCanvasesAndWorldTextAreSeenAndHitThroughTheCamera) {
    SceneObject& eye = SceneObject::Create("Eye");
    eye.Tag = "MainCamera";
    eye.AddComponent<Camera>().Clear = CameraClear::SolidColor;
    canvas.Mode = CanvasMode::World;
    canvas.GetTransform().SetPose({1.f, 0.f, 5.f}, Quat::Euler(0.f, 30.f, 0.f));
    // One canvas unit becomes a hundredth of a world unit, so the button of 200 by 72 measures 2
    // by 0.72.
    canvas.GetTransform().SetLocalScale(Vec3::One * 0.01f);
    Button& button = AddButton(canvas, "Go", {"Go"}, Sized(200.f, 72.f));
    button.TargetGraphic->Color = Color::Green;
    button.OnClick.Subscribe(this, [this] { clicks.push_back("Go"); });
    auto& sign = SceneObject::Create("Sign").AddComponent<WorldText>();
    sign.GetTransform().SetPosition({-2.f, 0.f, 5.f});
    sign.Content = "Exit";
    sign.Color = Color::Red;

    game.Tap("Go");
    EXPECT_THAT(clicks, ElementsAre("Go"));
    const auto picture = game.Screenshot("ui-world");
    EXPECT_GT(CountPixels(*picture, Color::Green), 1000);
    EXPECT_GT(CountPixels(*picture, Color::Red), 1000);
}

TEST_F(Ui, AScreenOfAllWidgetsDoesNoWorkWhileItIsUnchanged) {
    AddShade(canvas, "Sky", Color::Hex(0x7FA6CC));
    Image& panel = AddPanel(canvas, "Panel", Fill(Margin, 420.f, Margin, Margin));
    MakeColumn(panel, 20.f).Padding = Padding::All(Margin);
    AddLabel(panel, "Title", "Widgets <size=22><color=#FFEC13><b>rich</b></color> Пример</size>", Sized(0.f, 44.f),
             {.Size = TitleSize, .Align = Alignment::MiddleLeft});
    RectTransform& row = AddRect(panel, "Buttons", Sized(0.f, TouchSize));
    MakeRow(row);
    AddButton(row, "Save", {"Save", "save", ButtonStyle::Primary}, Sized(180.f, TouchSize));
    AddButton(row, "Delete", {"Delete", "delete", ButtonStyle::Danger}, Sized(180.f, TouchSize));
    AddButton(row, "Locked", {"Locked"}, Sized(160.f, TouchSize)).Interactable = false;
    AddButton(row, "Settings", {.Icon = "settings"}, Sized(TouchSize, TouchSize));
    AddToggle(row, "Move", {.Icon = "open_with"}, Sized(TouchSize, TouchSize)).SetIsOn(true);
    AddSlider(panel, "Slider", Sized(0.f, 56.f)).SetValue(0.4f);
    AddInputField(panel, "Field", "Map name", Sized(0.f, 64.f));
    AddDropdown(panel, "Choice", {"Keyboard", "Game pad"}, Sized(0.f, 64.f));
    Image& dial = AddImage(panel, "Dial", RingSprite(0.2f), Sized(0.f, 150.f), Colors::Accent);
    dial.Type = ImageType::Filled;
    dial.FillMethod = FillMethod::Radial360;
    dial.FillStartAngle = 225.f;
    dial.FillAmount = 0.6f;
    AddList(AddPanel(canvas, "Side", {BottomRight, TopRight, Right, {-Margin, 0.f}, {380.f, -2.f * Margin}}),
            Fill(Margin));

    for (const auto& [width, height] : {std::pair(960, 540), std::pair(2400, 1080)}) {
        Screen::SetSize(width, height);
        game.RunFrames(2);
        game.Screenshot(fmt::format("ui-widgets-{}", width));
    }
    const UiWorld& world = UiWorld::Get();
    // Copies the counters, while world stays a reference, so the comparison at the end reads them
    // anew. The frames before this have settled the layout.
    const std::pair before(world.LayoutsArranged, world.TextsShaped);
    game.SetDrawing(true);
    game.RunFrames(2);
    EXPECT_EQ(std::pair(world.LayoutsArranged, world.TextsShaped), before);
}
