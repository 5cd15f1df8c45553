/*
 * Sets up an editor with a map editor on one camera and registers the templates of four item
 * lists, so that a test can spawn an item by its id alone. Layers, the editor's services and the
 * colours are initialised in the constructor, before any item is built.
 */
#pragma once

#include "content/properties/CustomizableBuilding.h"
#include "editor/core/root/Vire.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/config/ColorStaticData.h"
#include "shell/config/LayersData.h"
#include "support/EngineTest.h"
#include "world/editor/MapEditor.h"
#include "world/inventory/Inventory.h"

/// The real buildings, loose items and traps, without a map around them.
class ItemTest : public EngineTest {
protected:
    ItemTest() {
        LayersData::NameLayers();
        Quorvex::Vircom::VireBase::Init();
        Scenes::Build([this] { AddMapEditor(camera); });
        Logic::StaticData::ColorStaticData::Initialize();
        for (const InventoryItems& items : {BuildingItems(), LooseItems(), DollItems(), TrapItems()})
            for (const InventoryItem& item : items) Resources::RegisterTemplate(item.Id, item.Build);
    }

    template <class T = InventoryObject> T& Spawn(std::string_view id, Vec3 position = {}) {
        // Neither step is checked: the id must be registered, and its template must carry a T on
        // the root object.
        T& item = *Instantiate(*Resources::LoadTemplate(id), position, Quat::Identity).GetComponent<T>();
        item.SetRemovableObject(true);
        return item;
    }

    // Created by its initialiser, hence before the constructor's body hands it to the map editor.
    Camera& camera = SceneObject::Create("Eye").AddComponent<Camera>();
};
