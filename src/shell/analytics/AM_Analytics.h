#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "shell/config/MapType.h"

/// The game's usage events. Each has a name and at most one key and value, and is also written to the log.
class AM_Analytics : public Component {
    DECLARE_TYPE(AM_Analytics, Component)

public:
    /// The tab whose button was clicked last.
    static inline MenuTabType SelectedMenuTab = MenuTabType::None;
    /// The real time at which the player clicked a map, in seconds.
    static inline float StartModeTime = 0.f;

    static void OnModePlaytime(MenuTabType mode, int seconds);
    static void OnMenuClick(MenuTabType mode, std::string_view mapName);
    static void OnCarSelect(std::string_view vehicleId);
    static void OnRepairClick(std::string_view carName);
    static void OnEditorSpawn(MenuTabType mode, std::string_view objectId);
    static void OnAddBotPath();
    static void OnScenarioPlay();
    static void OnSaveMap();
    static void OnCarDestroyed(std::string_view carName, bool isPlayer);

    /// The seconds between the two, rounded up to a multiple of ten.
    static int RoundTime(float start, float end);
};
