/*
 * Checks that preferences outlive a restart, and that a damaged file gives the caller's default
 * and one warning.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace {

using PreferenceFile = EngineTest;

TEST_F(PreferenceFile, SurvivesARestartAndADamagedOneGivesDefaults) {
    const auto path = Application::DataFolder() / "Preferences.json";
    // The last of these nests 100,000 arrays, which would exhaust the stack of a parser that
    // recurses without a limit.
    for (const std::string& damaged :
         {std::string("{\"View\": 2"), std::string("[2]"), std::string(), std::string(100'000, '[')}) {
        Preferences::SetInt("View", 2);
        Restart();
        EXPECT_EQ(Preferences::GetInt("View"), 2);

        Files::WriteAtomically(path, damaged);
        Restart();
        EXPECT_EQ(Preferences::GetInt("View", 7), 7);
        EXPECT_THAT(TakeWarnings(), testing::SizeIs(1));
    }
}

} // namespace
