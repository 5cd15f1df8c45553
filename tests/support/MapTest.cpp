/*
 * Walks the game's own menus by widget name and label, so that a test reaches a map, a restart or
 * a saved file by the player's route. The steps that change scene end by waiting for the curtain.
 * Putting items into the map and listing them goes past the interface, straight to the spawning
 * service.
 */
#include "support/MapTest.h"

#include "content/placement/IInventorySpawningService.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Utf8.h"
#include "shell/config/ConstantValues.h"
#include "shell/services/AllServices.h"

namespace {

Code::Logic::Inventory::IInventorySpawningService& Spawning() {
    return Code::Services::AllServices::Container().Single<Code::Logic::Inventory::IInventorySpawningService>();
}

} // namespace

void MapTest::GoToMenu() {
    if (Scenes::ActiveName().empty()) {
        game.Boot();
    } else if (Scenes::ActiveName() != ConstantValues::MENU_SCENE) {
        game.Tap("TopButtons/Menu");
        game.Tap("Main menu");
    }
    game.AwaitCurtain();
    // This is a single step back, made when the menu comes up with a window other than home.
    if (game.IsShown("Back")) game.Tap("Back");
}

void MapTest::OpenMap(std::string_view mode, std::string_view map) {
    GoToMenu();
    game.Tap(mode);
    // The map's label is matched in capitals, so "Plane" looks for "PLANE".
    game.Tap(Utf8::ToUpper(map));
    game.AwaitCurtain();
}

void MapTest::RestartMap() {
    game.Tap("TopButtons/Menu");
    game.Tap("Restart map");
    game.Tap("RestartPopup/Yes");
    game.AwaitCurtain();
}

void MapTest::TrySaveAs(std::string name) {
    game.Tap("TopButtons/Save");
    game.Tap("MapName");
    // Backspace deletes to the left, so the caret goes to the end first. The loop then empties the
    // field until its prompt shows, and stops too if the save button is gone.
    game.PressKey(KeyCode::End);
    while (game.FindWidget("SaveMap") && !game.IsShown("Name your map")) game.PressKey(KeyCode::Backspace);
    game.Type(std::move(name));
    game.Tap("SaveMap");
    // An OK button ends the wait whatever the result. `SaveAs` then asks for the one in
    // SavedPopup, so a refused save throws there.
    game.Await("the save's result", [this] { return game.IsShown("OK"); });
}

void MapTest::SaveAs(std::string name) {
    TrySaveAs(std::move(name));
    game.Tap("SavedPopup/OK");
}

SceneObject& MapTest::Spawn(const std::string& id, Vec3 position, Quat rotation) {
    SceneObject* object = Spawning().SpawnItem(id, position, rotation, true);
    if (!object) throw std::runtime_error("There is no item " + id);
    object->SetActive(true);
    return *object;
}

const std::vector<Ref<IPersistentObject>>& MapTest::Placed() const { return Spawning().PersistentObjects(); }

std::vector<std::string> MapTest::PlacedIds() const {
    std::vector<std::string> ids;
    for (const auto& object : Placed()) ids.push_back(object->Id());
    return ids;
}

std::filesystem::path MapTest::MapFile(const std::string& name) {
    return Application::DataFolder() / "CustomMaps" / (name + ".json");
}
