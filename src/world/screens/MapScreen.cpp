/*
 * Builds the interface over a map and wires it by filling the public fields of the shell's
 * components with the buttons, texts and objects made here. AddMapScreen creates the layers in
 * drawing order and returns the parts that others need. The top buttons come last because they
 * write into the settings and save panels, which must exist by then. Popups are siblings of the
 * panels that use them, not children, so switching a panel off does not switch off its popup.
 */
#include "world/screens/MapScreen.h"

#include "content/inventory/InventoryActionsUI.h"
#include "content/scenarios/ScenarioPlayPanel.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "shell/config/CurrentMapData.h"
#include "shell/screen/ButtonTutorial.h"
#include "shell/screen/ConfirmationPopup.h"
#include "shell/screen/MapMainUI.h"
#include "shell/screen/OpenWindowButton.h"
#include "shell/screen/RestoreCarButton.h"
#include "shell/screen/SaveButton.h"
#include "shell/screen/SaveMapPanel.h"
#include "shell/screen/ScaledLoopButton.h"
#include "shell/screen/SettingsPanel.h"
#include "shell/windows/Crosshair.h"
#include "world/inventory/BuildingScreens.h"
#include "world/screens/Dialog.h"
#include "world/screens/MapControls.h"

using namespace UiKit;
using Code::UI::ScalingPopup;
using Code::UI::Services::Windows::WindowId;

namespace {

constexpr Vec2 TopButtonSize{84.f, 76.f};
constexpr Vec2 MessageSize = Dialog::MessageSize;
constexpr int LongestMapName = 40;

constexpr std::pair<const char*, const char*> DrivingKeys[] = {
    {"Drive and steer", "W A S D or arrows"},
    {"Hand brake", "Space"},
    {"Boost", "Left Alt"},
    {"Back on the wheels", "R"},
    {"Repair the car", "F2"},
    {"Change the view", "C"},
    {"Lights", "L"},
    {"Couple a trailer", "T"},
};
constexpr float KeyRowHeight = 30.f;
// Eight rows of 30 make 240, plus one Gap above the first row and one below the last; a new entry
// in DrivingKeys makes the list and the menu taller by itself.
constexpr float KeyListHeight = std::size(DrivingKeys) * KeyRowHeight + 2.f * Gap;

// Gives the component an object of its own, so that each panel or popup can be layered and
// switched separately.
template <class T> T& AddLayer(Component& screen, std::string name) {
    return AddRect(screen, std::move(name)).Object().AddComponent<T>();
}

// The caption goes in as the object's name and is drawn by a separate label, which lets the icon
// sit above it. The icon spans 9 to 47 units from the top and the label 48 to 70, within a height
// of 76.
Button& AddTopButton(Component& row, const std::string& caption, std::string_view icon) {
    Button& button = AddButton(row, caption, {.Style = ButtonStyle::Glass}, Sized(TopButtonSize.x, TopButtonSize.y));
    AddIcon(button, icon, At(Top, {0.f, -9.f}, {38.f, 38.f}));
    AddLabel(button, "Label", caption, BottomStrip(22.f, 6.f), {.Size = 15.f, .Bold = true});
    return button;
}

// Adds the opener to the button's own object; which window it concerns is told by the id alone, so
// the window need not exist yet.
OpenWindowButton& MakeWindowButton(Button& button, WindowId window) {
    auto& opener = button.Object().AddComponent<OpenWindowButton>();
    opener._button = &button;
    opener._windowId = window;
    return opener;
}

// Hands the button, a glowing frame and a finger to the tutorial component. The finger carries its
// own pulse, which scales the finger's transform and leaves the button's size alone.
void AddFirstUseHint(Button& button, std::string name) {
    auto& hint = button.Object().AddComponent<ButtonTutorial>();
    hint._button = &button;
    hint._tutorName = std::move(name);
    hint._glow = &AddFrame(button, "Glow").Object();
    Image& finger = AddIcon(button, "touch_app", At(Center, {0.f, -72.f}, {52.f, 52.f}), Colors::Accent);
    hint._finger = &finger.Object();
    auto& pulse = finger.Object().AddComponent<ScaledLoopButton>();
    pulse._itemScaledContent = &finger.GetTransform();
    pulse._itemMaxScale = 1.25f;
    pulse._timeToScale = 0.6f;
}

// Fills fields in three components: the row is shared by the main interface and the settings, and
// the save button by the main interface and the save panel.
void AddTopButtons(MapMainUI& ui, SettingsPanel& settings, SaveMapPanel& savePanel) {
    // Five buttons of 84 take 420 of the 480 units, which leaves 60 for the four gaps between
    // them.
    RectTransform& row = AddRect(ui, "TopButtons", At(TopLeft, {Margin, -Margin}, {480.f, TopButtonSize.y}));
    // Behind every window and panel.
    row.SetAsFirstSibling();
    MakeRow(row);
    ui._topButtonsCont = settings._topButtonsCont = &row.Object();

    settings._settingsButton = &AddTopButton(row, "Menu", "settings");
    Button& inventory = AddTopButton(row, "Objects", "category");
    ui._inventoryButton = &MakeWindowButton(inventory, WindowId::Inventory);
    AddFirstUseHint(inventory, "Inventory");
    ui._vehicleSelectionButton =
        &MakeWindowButton(AddTopButton(row, "Vehicles", "directions_car"), WindowId::VehiclesSelection);

    Button& repair = AddTopButton(row, "Repair", "build");
    ui._restoreCarButton = &repair.Object().AddComponent<RestoreCarButton>();
    ui._restoreCarButton->_button = &repair;

    // One button serves two owners: the save panel keeps the button itself, and the main interface
    // keeps the SaveButton component added to the same object.
    savePanel._saveMapOpenButton = &AddTopButton(row, "Save", "save");
    ui._saveButton = &savePanel._saveMapOpenButton->Object().AddComponent<SaveButton>();
}

ConfirmationPopup& AddRestartPopup(Component& screen) {
    auto& popup = AddLayer<ConfirmationPopup>(screen, "RestartPopup");
    const Dialog dialog = Dialog::AddTo(popup, "Restart the map?", MessageSize);
    dialog.AddMessage("The map starts afresh, and whatever you have not saved is lost.");
    // What remains of the width after both margins and the gap is halved, so the two answers fill
    // the row exactly without touching.
    constexpr Vec2 answerSize{(MessageSize.x - 2.f * Margin - Gap) / 2.f, TouchSize};
    popup._noButton = &AddButton(dialog.Panel, "No", {"Cancel"}, At(BottomLeft, {Margin, Margin}, answerSize));
    popup._yesButton = &AddButton(dialog.Panel, "Yes", {"Restart", "", ButtonStyle::Danger},
                                  At(BottomRight, {-Margin, Margin}, answerSize));
    popup._closeButton = &dialog.Close;
    return popup;
}

void AddKeyList(Component& panel) {
    Image& list =
        AddPanel(panel, "Keys", TopStrip(KeyListHeight, Dialog::TitleHeight, Margin), Colors::Well, ControlRadius);
    float offset = Gap;
    // Both labels take the whole row and are aligned to opposite ends, so no column width has to
    // be kept; a long action and a long key text could meet in the middle.
    for (const auto& [action, keys] : DrivingKeys) {
        const Place row = TopStrip(KeyRowHeight, offset, Margin);
        AddLabel(list, "Action", action, row,
                 {.Size = SmallSize, .Align = Alignment::MiddleLeft, .Color = Colors::Muted});
        AddLabel(list, "Key", keys, row, {.Size = SmallSize, .Align = Alignment::MiddleRight, .Bold = true});
        offset += KeyRowHeight;
    }
}

SettingsPanel& AddSettingsPanel(Component& screen) {
    auto& settings = AddLayer<SettingsPanel>(screen, "SettingsPanel");
    RectTransform& content = AddRect(settings, "Content");
    settings._content = &content.Object();
    // Read once, when the screen is built, so CurrentMapData must be set before that. The height
    // and the list below both depend on this one value and have to agree.
    const bool listsKeys = !Application::IsMobile() && CurrentMapData::MapModeType == MapModeType::Sandbox;
    // The sum mirrors the layout from top to bottom: title, key list with a margin, two buttons
    // with a gap between them, and the bottom margin. Anything added to the panel has to be added
    // here too.
    const float height =
        Dialog::TitleHeight + (listsKeys ? KeyListHeight + Margin : 0.f) + 2.f * TouchSize + Gap + Margin;
    // The settings component holds the whole content object, so the plain Add is used and the
    // shade and panel stay active within it.
    const Dialog dialog = Dialog::Add(content, "Menu", {480.f, height});
    if (listsKeys) AddKeyList(dialog.Panel);
    settings._closeButton = &dialog.Close;
    // Stands one button and one gap above the main menu button, which takes the lowest place.
    settings._restartButton = &AddButton(dialog.Panel, "RestartMap", {"Restart map", "replay"},
                                         BottomStrip(TouchSize, Margin + TouchSize + Gap, Margin));
    settings._menuButton =
        &AddButton(dialog.Panel, "MainMenu", {"Main menu", "home"}, BottomStrip(TouchSize, Margin, Margin));
    settings._restartScenePopup = &AddRestartPopup(screen);
    return settings;
}

// Creates the name dialog and the two notes for its outcomes, and gives the panel each button that
// closes one of them.
SaveMapPanel& AddSavePanel(Component& screen) {
    auto& panel = AddLayer<SaveMapPanel>(screen, "SavePanel");
    const Dialog dialog = Dialog::AddTo(panel, "Save map", MessageSize);
    panel._closeMapButton = &dialog.Close;
    panel._mapNameField =
        &AddInputField(dialog.Panel, "MapName", "Name your map", TopStrip(TouchSize, Dialog::TitleHeight, Margin));
    // Caps the name at 40 characters while it is typed.
    panel._mapNameField->CharacterLimit = LongestMapName;

    // Its label and its image take the same colour, so the image is an outline.
    panel._saveButton = &AddButton(dialog.Panel, "SaveMap", {}, BottomStrip(TouchSize, Margin, Margin));
    panel._buttonImage = &AddFrame(*panel._saveButton, "Outline");
    panel._saveText = &AddLabel(*panel._saveButton, "Label", "Save", Fill(), {.Bold = true});
    panel._enabledColor = Colors::Accent;
    panel._disabledColor = Colors::Muted;

    panel._savedPopup = &AddLayer<ScalingPopup>(screen, "SavedPopup");
    // The Note is a temporary, but its Ok is a reference, so the address taken is that of the
    // button in the scene and stays valid after this statement.
    panel._closeSavedPopupButton =
        &Dialog::AddNoteTo(*panel._savedPopup, "Map saved", "You will find it in the main menu, under every mode.").Ok;
    panel._failedSavePopup = &AddLayer<ScalingPopup>(screen, "FailedSavePopup");
    panel._closeFailedPopupButton =
        &Dialog::AddNoteTo(*panel._failedSavePopup, "The map was not saved",
                           "Try a name without slashes, and check that there is free space.")
             .Ok;
    return panel;
}

ScenarioPlayPanel& AddPlayPanel(Component& screen) {
    Button& button = AddButton(screen, "PlayScenario", {.Style = ButtonStyle::Glass},
                               At(Bottom, {0.f, Margin}, {168.f, TopButtonSize.y}));
    // Both faces fill the same button and are left active here; the panel receives their objects
    // so that it can tell them apart. The icon spans 20 to 72 units from the left, and the label
    // starts at 80.
    const auto addFace = [&button](const std::string& label, std::string_view icon, Color color) {
        RectTransform& face = AddRect(button, label + "Face");
        AddIcon(face, icon, At(Left, {20.f, 0.f}, {52.f, 52.f}), color);
        AddLabel(face, "Label", label, Fill(80.f, 0.f, 0.f, 0.f), {.Align = Alignment::MiddleLeft, .Bold = true});
        return &face.Object();
    };
    auto& panel = button.Object().AddComponent<ScenarioPlayPanel>();
    panel._playIcon = addFace("Play", "play_arrow", Colors::Success);
    panel._stopIcon = addFace("Stop", "stop", Colors::Danger);
    // The handler is given by name, so this string has to change together with the method.
    button.OnClick.Bind(&panel, "Click");
    return panel;
}

} // namespace

// From back to front.
MapScreen AddMapScreen() {
    auto& ui = AddCanvas("MapScreen").Object().AddComponent<MapMainUI>();
    // The fields not named here start as null and are filled below; a new field in MapScreen needs
    // its own assignment.
    MapScreen screen{.MainUI = &ui};
    ui._crosshair = &AddCrosshair(ui);
    screen.PlayPanel = &AddPlayPanel(ui);
    screen.Properties = &AddPropertiesPopup(ui);
    // An empty place that fixes the depth of the window put into it: above the properties popup
    // and below the save and settings panels.
    screen.InventoryWindowRoot = &AddRect(ui, "InventoryWindowRoot");
    ui._inventoryActionsUI = &AddInventoryActions(ui);
    screen.VehicleWindowRoot = &AddRect(ui, "VehicleWindowRoot");
    screen.SavePanel = &AddSavePanel(ui);
    ui._settingsPanel = &AddSettingsPanel(ui);
    // Made last for the sake of its arguments, yet drawn behind the rest, since the row moves
    // itself to the front of the sibling order.
    AddTopButtons(ui, *ui._settingsPanel, *screen.SavePanel);
    return screen;
}
