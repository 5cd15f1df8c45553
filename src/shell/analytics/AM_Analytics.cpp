/*
 * Turns game events into named reports for the analytics client and mirrors each one in the log.
 * The public handlers pick the event name and pass at most one key and value to the Report
 * overloads, which write the pair as JSON before sending it.
 */
#include "shell/analytics/AM_Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Math.h"
#include "engine/platform/AnalyticsClient.h"

DEFINE_TYPE(AM_Analytics) {}

namespace {

constexpr int PlaytimeStep = 10; ///< Seconds.

void Report(std::string_view name, std::string_view parameter = {}) {
    AnalyticsClient::Current().ReportEvent(name, parameter);
    // An event without a parameter still sends the empty text to the client; the word "Empty"
    // appears only in the log.
    Log::Info("<color=green>[Analytics] >> {} : {}</color>", name, parameter.empty() ? "Empty" : parameter);
}

void Report(std::string_view name, std::string_view key, nlohmann::json value) {
    nlohmann::json parameter;
    parameter[std::string(key)] = std::move(value);
    // The dump is compact, such as {"Sandbox":30}. The replace handler matters because names can
    // hold invalid UTF-8, on which the default handler throws.
    Report(name, parameter.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace

void AM_Analytics::OnModePlaytime(MenuTabType mode, int seconds) { Report("mode_playtime", EnumName(mode), seconds); }

void AM_Analytics::OnMenuClick(MenuTabType mode, std::string_view mapName) {
    Report("menu_click", EnumName(mode), mapName);
}

// The id is the key here, so "None" only fills the value's place.
void AM_Analytics::OnCarSelect(std::string_view vehicleId) { Report("car_select", vehicleId, "None"); }

void AM_Analytics::OnRepairClick(std::string_view carName) { Report("repair_click", carName, "None"); }

void AM_Analytics::OnEditorSpawn(MenuTabType mode, std::string_view objectId) {
    Report("editor_spawn", EnumName(mode), objectId);
}

void AM_Analytics::OnAddBotPath() { Report("add_bot_path"); }

void AM_Analytics::OnScenarioPlay() { Report("scenario_play"); }

void AM_Analytics::OnSaveMap() { Report("save_map"); }

void AM_Analytics::OnCarDestroyed(std::string_view carName, bool isPlayer) {
    Report("car_destroyed", carName, isPlayer ? "Player" : "Bot");
}

// Divides before rounding up: 3 to 26 gives 2.3 steps, then 3, then 30 seconds. Pass the earlier
// time first.
int AM_Analytics::RoundTime(float start, float end) {
    return std::abs(Math::CeilToInt((end - start) / PlaytimeStep) * PlaytimeStep);
}
