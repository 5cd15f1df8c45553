/*
 * Lays out the demo editor's controls and stores pointers to them in the DemoEditor, which
 * supplies the behaviour; apart from starting states, the code here only places things.
 * AddEditorScreen comes first, because it creates the Controls rect and publishes it as m_ui. The
 * projection button, the desktop hints and the sensitivity slider are separate calls, which a
 * scene makes afterwards with a parent of its choice.
 */
#include "world/editor/EditorScreen.h"

#include "editor/demo/toolbar/DemoEditor.h"
#include "editor/demo/toolbar/SensitivitySlider.h"
#include "editor/scene/spawning/TemplateSpawnPoint.h"
#include "editor/scene/touch/MobileSceneInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "world/editor/SpawnTemplates.h"
#include "world/kit/UiKit.h"

using namespace Quorvex::Gripworks;
using namespace UiKit;

namespace {

constexpr float Edge = 16.f, Inset = 6.f, ControlSize = 58.f;
// 58 for a control plus 6 above and below gives a bar of 70.
constexpr float BarHeight = ControlSize + 2.f * Inset;
constexpr Place Square = Sized(ControlSize, ControlSize), Wide = Sized(148.f, ControlSize);

/// A panel as wide as the controls in it.
Image& AddGroup(Component& bar, std::string name) {
    // The width starts at 0 and FitWidth derives it from the controls, so a group can gain a
    // button without any number changing here.
    Image& group = AddPanel(bar, std::move(name), Sized(0.f, BarHeight));
    LinearLayout& row = MakeRow(group, Inset);
    row.Padding = Padding::All(Inset);
    row.FitWidth = true;
    return group;
}

void AddTools(Component& bar, Demo::DemoEditor& editor) {
    Image& tools = AddGroup(bar, "Tools");
    auto& group = tools.Object().AddComponent<ToggleGroup>();
    // Allows a state in which no tool's toggle is on.
    group.AllowSwitchOff = true;
    const auto add = [&](const char* name, const char* icon) {
        Toggle& toggle = AddToggle(tools, name, {.Icon = icon}, Square);
        toggle.Group = &group;
        return &toggle;
    };
    editor.m_viewToggle = add("View", "pan_tool");
    editor.m_positionToggle = add("Move", "open_with");
    editor.m_rotationToggle = add("Rotate", "rotate_right");
    editor.m_scaleToggle = add("Scale", "zoom_out_map");
    editor.m_rectToggle = add("Rect", "crop");
    // Matches the Move tool that the editor's root makes current; change both together. It comes
    // after the toggle has joined its group.
    editor.m_positionToggle->SetIsOn(true);
}

void AddPivotSettings(Component& bar, Demo::DemoEditor& editor) {
    Image& settings = AddGroup(bar, "Pivot settings");
    editor.m_pivotModeToggle = &AddToggle(settings, "Pivot mode", {"Center (Z)"}, Wide);
    // This toggle starts on and the rotation toggle keeps its default, so the two captions
    // describe different starting states.
    editor.m_pivotModeToggle->SetIsOn(true);
    editor.m_pivotRotationToggle = &AddToggle(settings, "Pivot rotation", {"Local (X)"}, Wide);
}

void AddActions(Component& bar, Demo::DemoEditor& editor) {
    Image& actions = AddGroup(bar, "Actions");
    // At first there is nothing for any of them to act on.
    const auto add = [&](const char* name, const char* icon) {
        Button& button = AddButton(actions, name, {.Icon = icon}, Square);
        button.Interactable = false;
        return &button;
    };
    editor.m_undoButton = add("Undo", "undo");
    editor.m_redoButton = add("Redo", "redo");
    editor.m_focusButton = add("Focus selection", "center_focus_strong");
    editor.m_deleteButton = add("Delete", "delete");
}

void AddToolbar(Component& screen, Demo::DemoEditor& editor) {
    RectTransform& bar = AddRect(screen, "Toolbar", TopStrip(BarHeight, Edge, Edge));
    MakeRow(bar);
    AddTools(bar, editor);
    AddPivotSettings(bar, editor);
    AddActions(bar, editor);
    // Play stands in the bar itself and not in a group, so nothing pads it and it takes the full
    // 70 of height, not 58.
    editor.m_play = &AddButton(bar, "Play", {"Play", "play_arrow", ButtonStyle::Primary}, Sized(136.f, BarHeight));
}

SceneObject& AddSpawnPanel(Component& screen) {
    constexpr float width = 108.f, cellHeight = 92.f, nameHeight = 24.f;
    // The panel hangs below the toolbar: 16 of edge and 70 of bar put its top 86 plus one gap
    // under the top of the screen. Its height of 0 is replaced by FitHeight as cells are added.
    Image& panel = AddPanel(screen, "Spawn panel", At(TopLeft, {Edge, -Edge - BarHeight - Gap}, {width, 0.f}));
    LinearLayout& column = MakeColumn(panel, Inset);
    column.Padding = Padding::All(Inset);
    column.FitHeight = true;
    // One cell for each registered template, in the order of their table. The templates must be
    // registered before this runs.
    for (SceneObject* original : SpawnTemplates()) {
        Image& cell =
            AddPanel(panel, "Spawn " + original->Name, Sized(0.f, cellHeight), Colors::Surface, ControlRadius);
        auto& point = cell.Object().AddComponent<TemplateSpawnPoint>();
        point.m_template = original;
        // The picture and the name start blank. Of the cell's 92, the name strip takes 24 and the
        // inset 6, which leaves 62 for the picture.
        point.m_preview = &AddImage(cell, "Preview", nullptr, Fill(0.f, 0.f, Inset, nameHeight), Color::Clear);
        point.m_templateName = &AddLabel(cell, "Name", "", BottomStrip(nameHeight, 2.f), {.Size = 17.f});
    }
    return panel.Object();
}

} // namespace

// The toolbar sits in its own Controls rect, while the spawn panel and Stop are children of the
// canvas. Hiding m_ui therefore hides the toolbar and whatever was added below it later, but
// leaves Stop on the screen.
void AddEditorScreen(Demo::DemoEditor& editor) {
    constexpr int aboveRubberBand = 3;
    Canvas& screen = AddCanvas("Editor screen", aboveRubberBand, &editor.GetTransform());
    RectTransform& controls = AddRect(screen, "Controls");
    AddToolbar(controls, editor);
    editor.m_ui = &controls.Object();
    editor.m_templateSpawnPoints = &AddSpawnPanel(screen);
    editor.m_stop = &AddButton(screen, "Stop", {"Stop", "stop", ButtonStyle::Danger},
                               At(TopRight, {-Margin, -Margin}, {150.f, TouchSize}));
}

Button& AddProjectionButton(Component& screen) {
    constexpr float belowGizmo = 112.f;
    Button& button = AddButton(screen, "Projection", {"Persp", "", ButtonStyle::Glass},
                               At(TopRight, {-Inset, -belowGizmo}, {84.f, 40.f}));
    button.GetComponentInChildren<Text>()->FontSize = SmallSize;
    return button;
}

void AddDesktopHints(Component& screen) {
    Image& strip = AddPanel(screen, "Hints", At(Bottom, {62.f, Edge}, {1010.f, 38.f}), Colors::Glass, ControlRadius);
    // The strip is only for reading, so it must not catch the pointer: clicks on it should reach
    // the scene window underneath.
    strip.RaycastTarget = false;
    AddLabel(strip, "Text",
             "<b>Drag</b> an item in      <b>Alt + drag</b> orbit      <b>Middle drag</b> pan      <b>Right drag + "
             "WASD</b> fly      "
             "<b>F</b> focus      <b>Q W E R T</b> tools",
             {}, {.Size = 17.f});
}

void AddSensitivitySlider(Component& screen, MobileSceneInput& input) {
    constexpr float labelWidth = 130.f;
    Image& panel = AddPanel(screen, "Touch settings", At(BottomLeft, {136.f, Edge}, {380.f, ControlSize}));
    AddLabel(panel, "Caption", "Sensitivity", At(Left, {Gap, 0.f}, {labelWidth - Gap, ControlSize}),
             {.Size = SmallSize});
    // The slider begins at 130, exactly where the caption's box ends, since that box starts one
    // gap in and is one gap narrower.
    Slider& slider = AddSlider(panel, "Sensitivity", Fill(labelWidth, Gap, 0.f, 0.f));
    slider.SetMaxValue(2.f);
    slider.SetMinValue(0.25f);
    // Set last, when the range already runs from 0.25 to 2 and holds the neutral value 1.
    slider.SetValue(1.f);
    auto& scaler = panel.Object().AddComponent<Demo::SensitivitySlider>();
    scaler.m_mobileInput = &input;
    scaler.m_sensitivity = &slider;
}
