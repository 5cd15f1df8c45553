/*
 * Describes the vehicle window and its items as two templates, registered under the paths by which
 * they are asked for. The window places a list of two columns beside a stage with the preview, the
 * name and the button that confirms. The list is left empty here, and the window component
 * receives its parent, the texts and the buttons through fields.
 */
#include "world/screens/VehicleWindow.h"

#include "shell/assets/AssetPath.h"
#include "shell/windows/VehicleItemUI.h"
#include "shell/windows/VehicleSelectionWindow.h"
#include "world/screens/Dialog.h"

using namespace UiKit;
using Code::UI::VehicleSelection::VehicleSelectionWindow;

namespace {

constexpr Vec2 WindowSize{1080.f, 580.f};
constexpr Vec2 ItemSize{212.f, 142.f};
constexpr float ListWidth = 2.f * ItemSize.x + Gap;

void BuildItem(RectTransform& root) {
    auto& item = root.Object().AddComponent<VehicleItemUI>();
    Dress(root.Object().AddComponent<Button>(), {});
    item._icon = &AddImage(root, "Icon", nullptr, Fill(Gap));
    SceneObject& frame = AddFrame(root, "Selected").Object();
    // Hidden until the item counts as selected; the item keeps the frame in a list.
    frame.SetActive(false);
    item._selectedUI = {&frame};
}

void BuildWindow(RectTransform& root) {
    // A template's root has no set size, so it is made to fill whatever it is put into.
    root.Stretch();
    auto& window = root.Object().AddComponent<VehicleSelectionWindow>();
    window._windowId = VehicleSelectionWindow::WindowId::VehiclesSelection;
    RectTransform& content = AddRect(root, "VehicleWindow");
    // Only the content is switched off, so the window component above it remains active.
    content.Object().SetActive(false);
    window._content = &content.Object();

    const Dialog dialog = Dialog::Add(content, "Vehicles", WindowSize);
    window._closeButton = &dialog.Close;
    // The right inset is what is left of 1080 after the margin and the list, which makes the area
    // exactly ListWidth wide.
    window._itemsParent =
        &AddRect(dialog.Panel, "Items", Fill(Margin, WindowSize.x - Margin - ListWidth, Dialog::TitleHeight, Margin));
    MakeGrid(*window._itemsParent, ItemSize).Columns = 2;

    // Starts one margin to the right of the list's end.
    Image& stage = AddPanel(dialog.Panel, "Stage", Fill(2.f * Margin + ListWidth, Margin, Dialog::TitleHeight, Margin),
                            Colors::Surface.WithAlpha(0.55f), ControlRadius);
    // The bottom inset keeps the picture half a margin above the row that holds the name and the
    // button.
    window._previewImage = &AddImage(stage, "Preview", nullptr, Fill(Margin, Margin, Gap, TouchSize + 1.5f * Margin));
    window._nameText = &AddLabel(stage, "VehicleName", "", At(BottomLeft, {Margin, Margin}, {300.f, TouchSize}),
                                 {.Size = TitleSize, .Align = Alignment::MiddleLeft, .Bold = true});
    window._applyVehicleButton = &AddButton(stage, "Drive", {"Drive", "check", ButtonStyle::Primary},
                                            At(BottomRight, {-Margin, Margin}, {200.f, TouchSize}));
}

} // namespace

void RegisterVehicleWindow() {
    RegisterTemplate(Code::Infrastructure::AssetManagement::AssetPath::VehicleItemPath, BuildItem);
    RegisterTemplate(VehicleWindowPath, BuildWindow);
}
