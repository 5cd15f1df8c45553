#pragma once

#include <filesystem>

#include "content/objects/IPersistentObject.h"
#include "engine/math/Quat.h"
#include "support/GameTest.h"

/// The fixture of play-throughs on the road menu, map, save and back. The game starts when it is first needed.
class MapTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// From wherever the player is, to the menu's home window.
    void GoToMenu();
    /// By the titles that the menu shows, such as "Map editor" and "Plane". It returns once the map takes input.
    void OpenMap(std::string_view mode, std::string_view map);
    void RestartMap();
    /// Through the save panel; the popup that tells the result stays up.
    void TrySaveAs(std::string name);
    void SaveAs(std::string name);

    /// Puts an item into the open map as a saved object, without going through the inventory.
    SceneObject& Spawn(const std::string& id, Vec3 position, Quat rotation = {});
    const std::vector<Ref<IPersistentObject>>& Placed() const;
    std::vector<std::string> PlacedIds() const;

    static std::filesystem::path MapFile(const std::string& name);
};
