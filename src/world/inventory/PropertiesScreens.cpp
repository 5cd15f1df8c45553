/*
 * Builds the properties popup and registers the builders of the parts that go in it.
 * `AddPropertiesPopup` makes a hidden panel with an empty column, while
 * `RegisterPropertiesScreens` ties each module, block and swatch builder to a template path. A
 * builder gets a bare rect, gives it a size and a component, then creates the widgets, stores
 * pointers to them in the component and binds their events to its methods.
 */
#include "content/popup/ColorPropertyButton.h"
#include "content/popup/PropertiesModule_CarPathPoint.h"
#include "content/popup/PropertiesModule_CustomizableObject.h"
#include "content/popup/PropertiesModule_NPCCar.h"
#include "content/popup/PropertiesPopup.h"
#include "content/popup/PropertyBlock_ColorType.h"
#include "content/popup/PropertyBlock_Slider.h"
#include "engine/ui/Slider.h"
#include "shell/assets/AssetPath.h"
#include "world/inventory/BuildingScreens.h"
#include "world/kit/UiKit.h"

using namespace UiKit;
using PropertiesType = PropertiesPopup::PropertiesType;
namespace AssetPath = Code::Infrastructure::AssetManagement::AssetPath;

namespace {

// The padding is used twice, for the column and for the width of the path point's buttons, so both
// follow a change here.
constexpr float PopupWidth = 348.f, PopupPadding = 20.f;
constexpr float HeadingHeight = 36.f, TitleHeight = 32.f, SliderHeight = 56.f, Swatch = 68.f;

/// The popup's column sets the width.
template <class T> T& MakePart(RectTransform& root, float height) {
    // The height still counts: it has to hold the strips that the caller lays out from the top and
    // the bottom.
    Put(root, Sized(PopupWidth, height));
    return root.Object().AddComponent<T>();
}

void AddHeading(RectTransform& module, std::string text) {
    AddLabel(module, "Heading", std::move(text), TopStrip(HeadingHeight),
             {.Size = BodySize + 2.f, .Align = Alignment::MiddleLeft, .Bold = true});
}

// The offset is measured down from the part's top, for a title that sits below a heading.
Text& AddTitle(RectTransform& part, std::string text, float offset = 0.f) {
    return AddLabel(part, "Title", std::move(text), TopStrip(TitleHeight, offset),
                    {.Size = SmallSize + 2.f, .Align = Alignment::MiddleLeft, .Color = Colors::Muted});
}

void BuildCustomizableModule(RectTransform& root) {
    MakePart<PropertiesModule_CustomizableObject>(root, HeadingHeight);
    AddHeading(root, "Properties");
}

void BuildCarModule(RectTransform& root) {
    // The height is the sum of the rows, so the button's strip at the bottom ends one `Gap` below
    // the heading.
    auto& module = MakePart<PropertiesModule_NPCCar>(root, HeadingHeight + Gap + TouchSize);
    AddHeading(root, "Bot car");
    const Face face{"Add path point", "add_location", ButtonStyle::Primary};
    // The method is bound by its name as text, so renaming it in the module means changing the
    // string too. The same goes for the other bindings here.
    AddButton(root, "Add path point", face, BottomStrip(TouchSize)).OnClick.Bind(&module, "AddPathPoint");
}

void BuildPathPointModule(RectTransform& root) {
    // The rows are stacked from the top, each starting where the one before ends. The module's
    // height below repeats this sum and adds the button row, so a new row has to be counted in
    // both.
    constexpr float titleTop = HeadingHeight + Gap, sliderTop = titleTop + TitleHeight;
    // Two buttons and the gap between them fill the width inside the padding: 348 - 40 = 308, less
    // `Gap`, then halved.
    constexpr Vec2 buttonSize{(PopupWidth - 2.f * PopupPadding - Gap) / 2.f, TouchSize};
    auto& module = MakePart<PropertiesModule_CarPathPoint>(root, sliderTop + SliderHeight + Gap + TouchSize);
    AddHeading(root, "Path point");
    // The label starts empty, and the module holds the pointer through which its text can be set.
    module._targetSpeedLabel = &AddTitle(root, "", titleTop);
    module._targetSpeedValue = &AddSlider(root, "Speed", TopStrip(SliderHeight, sliderTop));
    module._targetSpeedValue->OnValueChanged.Bind(&module, "ChangeTargetSpeed");
    AddButton(root, "Add point", {"Add", "add_location", ButtonStyle::Primary}, At(BottomLeft, {}, buttonSize))
        .OnClick.Bind(&module, "AddPoint");
    AddButton(root, "Delete point", {"Delete", "delete", ButtonStyle::Danger}, At(BottomRight, {}, buttonSize))
        .OnClick.Bind(&module, "DeletePoint");
}

void BuildSliderBlock(RectTransform& root) {
    // Title and slider fill the block exactly, one from the top and one from the bottom.
    auto& block = MakePart<PropertyBlock_Slider>(root, TitleHeight + SliderHeight);
    block._titleText = &AddTitle(root, "");
    block._slider = &AddSlider(root, "Slider", BottomStrip(SliderHeight));
    block._slider->OnValueChanged.Bind(&block, "ChangeCurrentFloat");
}

void BuildColorBlock(RectTransform& root) {
    auto& block = MakePart<PropertyBlock_ColorType>(root, TitleHeight + Gap / 2.f + Swatch);
    block._titleText = &AddTitle(root, "Colour:");
    // The row starts without swatches. Its height equals that of a swatch, so the two must change
    // together.
    block._buttonsRoot = &AddRect(root, "Colours", BottomStrip(Swatch));
    MakeRow(*block._buttonsRoot);
}

void BuildColorButton(RectTransform& root) {
    Put(root, Sized(Swatch, Swatch));
    auto& swatch = root.Object().AddComponent<ColorPropertyButton>();
    swatch._colorImage = &MakePanel(root, Color::White, ControlRadius);
    // The coloured image doubles as the button's target graphic, so the button's feedback shows on
    // the swatch itself.
    root.Object().AddComponent<Button>().TargetGraphic = swatch._colorImage;
    Image& frame = AddFrame(root, "Selected", Colors::Ink);
    // The check is a child of the frame, so listing the frame's object alone covers both.
    AddIcon(frame, "check", Fill(Swatch / 4.f));
    swatch._selectedUI = {&frame.Object()};
    // Comes after the fields are set, so that a new swatch starts out unselected.
    swatch.Deselect();
}

} // namespace

PropertiesPopup& AddPropertiesPopup(Component& parent) {
    auto& popup = AddRect(parent, "Properties popup").Object().AddComponent<PropertiesPopup>();
    // The height of zero is a placeholder, as the column's `FitHeight` sizes the panel to its
    // content.
    Image& panel = AddPanel(popup, "Panel", At(TopRight, {-Margin, -Margin}, {PopupWidth, 0.f}));
    LinearLayout& column = MakeColumn(panel);
    column.Padding = Padding::All(PopupPadding);
    column.FitHeight = true;
    // The popup component sits on the outer object and not on the panel, so hiding the panel
    // leaves the component's own object active.
    popup._popup = popup._modulesRoot = &panel.Object();
    panel.Object().SetActive(false);
    return popup;
}

void RegisterPropertiesScreens() {
    // This is a prefix: the block's name is appended to it, and the whole string is the path the
    // template is registered under.
    const std::string blocks = AssetPath::PropertyBlock_Path;
    RegisterTemplate(PropertiesPopup::ModulePath(PropertiesType::CustomizableObject), BuildCustomizableModule);
    RegisterTemplate(PropertiesPopup::ModulePath(PropertiesType::NPCCar), BuildCarModule);
    RegisterTemplate(PropertiesPopup::ModulePath(PropertiesType::CarPathPoint), BuildPathPointModule);
    RegisterTemplate(blocks + "Slider", BuildSliderBlock);
    RegisterTemplate(blocks + "ColorType", BuildColorBlock);
    RegisterTemplate(AssetPath::Properties_ColorButtonPath, BuildColorButton);
}
