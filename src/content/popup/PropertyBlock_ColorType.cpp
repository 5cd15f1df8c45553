/*
 * Builds a button for each colour that a property offers and keeps the selection, the property and
 * the building in step. Clicks and the initial selection share one path: OnSelectedColor marks the
 * button, writes the colour, then notifies the building. The enumerator's name serves as the id
 * that ties a button to its colour.
 */
#include "content/popup/PropertyBlock_ColorType.h"

#include "content/popup/ColorPropertyButton.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "shell/assets/AssetPath.h"
#include "shell/assets/AssetProvider.h"
#include "shell/config/ColorStaticData.h"
#include "shell/services/AllServices.h"

using namespace Code::Infrastructure::AssetManagement;

DEFINE_TYPE(PropertyBlock_ColorType) { FIELDS(_buttonsRoot); }

namespace {

// A palette entry wins over the fallbacks. Yellow and Purple have their own, and any other colour
// without an entry, None included, turns grey.
Color ButtonColor(ColorType type) {
    for (const auto& entry : Logic::StaticData::ColorStaticData::PropertyColorTypes)
        if (entry.Type == type) return entry.Color;
    // The game's palette lacks these.
    constexpr Color yellow = Color::Hex(0xF2CB1D), purple = Color::Hex(0x8E44D8);
    return type == ColorType::Yellow ? yellow : type == ColorType::Purple ? purple : Color::Gray;
}

} // namespace

void PropertyBlock_ColorType::Initialize(ICustomizableBuilding& building, ObjectPropertyBase& property) {
    _assetProvider = &Code::Services::AllServices::Container().Single<IAssetProvider>();
    _customizableObject = &building;
    // The cast gives null for another class and the next line dereferences it, so the property
    // must really be a colour property.
    _colorTypeProperty = dynamic_cast<ObjectColorTypeProperty*>(&property);
    for (ColorType color : _colorTypeProperty->Colors) CreateColorButton(color);
    // The selector has to know the buttons before the first Select by id below.
    _selectorUI.SetItems(_buttons);
    OnSelectedColor(EnumName(_colorTypeProperty->Current), _colorTypeProperty->Current);
}

void PropertyBlock_ColorType::CreateColorButton(ColorType color) {
    SceneObject& object = _assetProvider->Instantiate(AssetPath::Properties_ColorButtonPath, _buttonsRoot.Get());
    object.Name = EnumName(color);
    const Ref button = object.GetComponent<ColorPropertyButton>();
    button->Initialize(EnumName(color), ButtonColor(color));
    // The colour is captured by value because the parameter is gone by the time of a click.
    object.GetComponent<Button>()->OnClick.Subscribe(this, [this, color] { OnSelectedColor(EnumName(color), color); });
    _buttons.push_back(button);
}

void PropertyBlock_ColorType::OnSelectedColor(const std::string& id, ColorType color) {
    _selectorUI.Select(id);
    // Written before the notification, since the building saves whatever Current holds at that
    // moment.
    _colorTypeProperty->Current = color;
    _customizableObject->OnPropertyValueChanged(*_colorTypeProperty);
}
