/*
 * Adds the components that item templates share and links them to each other. `FitPlaceable` and
 * `FitSelectable` do the part of `MakePlaceable` and `MakeSelectable` that doesn't depend on the
 * component's type, so they work on a component already added. On the property side, a property
 * and its customizer sit on the root as separate components and are matched by their property
 * type.
 */
#include "world/inventory/ItemKit.h"

#include "content/customizers/MaterialCustomizer.h"
#include "content/customizers/PositionCustomizer.h"
#include "content/objects/ObjectSelectionSkin.h"
#include "editor/handles/move/PositionHandle.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "shell/config/LayersData.h"
#include "world/kit/Materials.h"
#include "world/kit/Palette.h"

namespace ItemKit {

void FitPlaceable(InventoryObject& item, Vec3 footprint) {
    SceneObject& root = item.Object();
    root.SetLayerRecursively(LayersData::Building);
    // The box is centred half its height above the pivot, so its underside lies at the pivot's
    // level: a footprint 1.2 high is centred at 0.6.
    item._boxCollider = &AddBox(root, Vec3::Up * (footprint.y / 2.f), footprint);
    item._boxCollider->SetEnabled(false);
    item._selectionSkin = &root.AddComponent<ObjectSelectionSkin>();
}

void FitSelectable(InteractableCore& interactable, PropertiesPopup::PropertiesType properties) {
    SceneObject& object = interactable.Object();
    interactable._propertiesType = properties;
    interactable._outline = &object.AddComponent<Outline>();
    // Both the outline and the handle start disabled, so a new item shows neither.
    interactable._outline->SetEnabled(false);
    object.AddComponent<Quorvex::Gripworks::PositionHandle>().SetEnabled(false);
}

ObjectFloatProperty& AddSliderProperty(SceneObject& root, ObjectPropertyType type, float from, float to,
                                       float current) {
    auto& property = root.AddComponent<ObjectFloatProperty>();
    property.ObjectPropertyType = type;
    property.From = from;
    property.To = to;
    property.Current = current;
    return property;
}

void MoveWithProperty(SceneObject& root, ObjectPropertyType type, SceneObject& element) {
    auto& customizer = root.AddComponent<PositionCustomizer>();
    // This must be the type given to the matching `AddSliderProperty` call, as nothing else here
    // ties the two together.
    customizer._objectPropertyType = type;
    customizer._targetTransform = &element.GetTransform();
}

void AddColorProperty(SceneObject& root, Renderer& renderer, ColorType current) {
    constexpr std::pair<ColorType, Color> choices[] = {{ColorType::Red, Palette::Red},
                                                       {ColorType::Green, Palette::Green},
                                                       {ColorType::Orange, Palette::Orange},
                                                       {ColorType::Blue, Palette::Blue}};
    auto& property = root.AddComponent<ObjectColorTypeProperty>();
    property.ObjectPropertyType = ObjectPropertyType::ColorType;
    property.Current = current;
    auto& customizer = root.AddComponent<MaterialCustomizer>();
    customizer._renderers = {&renderer};
    // One loop fills both lists, so each offered colour has its material. A `current` outside
    // these four leaves the renderer's material as it was.
    for (const auto& [type, color] : choices) {
        property.Colors.push_back(type);
        customizer._materialColorTypes.push_back({{Materials::Concrete(color)}, type});
        if (type == current) renderer.SetSharedMaterial(Materials::Concrete(color));
    }
}

} // namespace ItemKit
