/*
 * Checks how play time is rounded for usage events and that those events reach the log while
 * ordinary logging is off.
 */
#include "shell/analytics/AM_Analytics.h"
#include "shell/logging/LoggerHelper.h"
#include "support/EngineTest.h"

using namespace testing;
using Code::Helpers::LoggerHelper;

namespace {

using UsageEvents = EngineTest;

TEST_F(UsageEvents, PlayTimeIsRoundedUpToTenSeconds) {
    // The start time is subtracted first: 20 s stays 20, while 95 s goes up to 100.
    for (const auto& [seconds, rounded] : {std::pair{0.5f, 10}, {20.f, 20}, {95.f, 100}, {100.f, 100}})
        EXPECT_EQ(AM_Analytics::RoundTime(8.f, 8.f + seconds), rounded);
}

TEST_F(UsageEvents, TheyAreLoggedEvenWhileTheLoggerIsOff) {
    LoggerHelper::Log("Tag", "heard");
    LoggerHelper::useLogging = false;
    // Nothing here takes error lines, so one that got through would fail the fixture.
    LoggerHelper::LogError("Tag", "unheard");
    AM_Analytics::OnSaveMap();
    AM_Analytics::OnCarDestroyed("a \"van\"", false);
    LoggerHelper::useLogging = true;
    EXPECT_THAT(TakeInfoLines(),
                ElementsAre("[Tag]: heard", "<color=green>[Analytics] >> save_map : Empty</color>",
                            R"(<color=green>[Analytics] >> car_destroyed : {"a \"van\"":"Bot"}</color>)"));
}

} // namespace
