#include "world/World.h"

#include "engine/scene/Scenes.h"
#include "world/editor/EditorDemo.h"
#include "world/editor/EditorResources.h"
#include "world/game/Game.h"
#include "world/inventory/Inventory.h"
#include "world/player/Player.h"
#include "world/showcase/Showcase.h"
#include "world/vehicles/Vehicles.h"

void RegisterWorld() {
    RegisterEditor();

    // The game's scenes take the first build indices.
    RegisterGame();
    RegisterInventory();
    RegisterVehicles();
    RegisterPlayer();
    RegisterShowcase();
    RegisterEditorDemo();
}

void StartInScene(std::string_view name) {
    PrepareGameScene(name);
    // This replaces the first scene's own request for the menu.
    Scenes::Load(name);
}
