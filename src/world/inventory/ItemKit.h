#pragma once

#include "content/properties/CustomizableBuilding.h"
#include "content/selection/InteractableCore.h"
#include "world/kit/ColliderKit.h"

class Mesh;
class Renderer;

/// What the templates of placeable items are made of. An item has unit scale, and its pivot in the middle of its base.
namespace ItemKit {

/// Gives the root its footprint and its tint, and puts it on the building layer, which later children inherit. The
/// footprint's collider is off: it only tells how much room the item needs.
void FitPlaceable(InventoryObject& item, Vec3 footprint);
template <class T> T& MakePlaceable(SceneObject& root, Vec3 footprint) {
    T& item = root.AddComponent<T>();
    FitPlaceable(item, footprint);
    return item;
}

/// Gives the interactable's object an outline and a move handle.
void FitSelectable(InteractableCore& interactable, PropertiesPopup::PropertiesType properties);
template <class T> T& MakeSelectable(SceneObject& root, PropertiesPopup::PropertiesType properties = {}) {
    T& interactable = root.AddComponent<T>();
    FitSelectable(interactable, properties);
    return interactable;
}

/// Placeable and selectable, with the popup of its properties.
template <class T = CustomizableBuilding> T& MakeCustomizable(SceneObject& root, Vec3 footprint) {
    T& item = MakePlaceable<T>(root, footprint);
    MakeSelectable<InteractableCustomizableObject>(root, PropertiesPopup::PropertiesType::CustomizableObject);
    return item;
}

using ColliderKit::AddBox;
using ColliderKit::AddHull;

ObjectFloatProperty& AddSliderProperty(SceneObject& root, ObjectPropertyType type, float from, float to, float current);
/// Lets the position property of that type move an element.
void MoveWithProperty(SceneObject& root, ObjectPropertyType type, SceneObject& element);
/// A choice of four colours for the renderer's first material.
void AddColorProperty(SceneObject& root, Renderer& renderer, ColorType current);

} // namespace ItemKit
