/*
 * Writes control characters and broken UTF-8 to the log and expects stderr and the Logged event to
 * carry the same escaped text, with the kind and newline added on stderr.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(Log, WritesControlCharactersAndBrokenUtf8Escaped) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain [text]: 12.0", "plain [text]: 12.0"},
        {"Größe трасса ✓", "Größe трасса ✓"},
        {"bell\a esc\x1b[31m del\x7f", R"(bell\x07 esc\x1b[31m del\x7f)"},
        {"cr\0ate"sv, R"(cr\x00ate)"},
        {"two\nlines\r\ttab", R"(two\nlines\r\ttab)"},
        {"c1 \xc2\x9b"
         "31m",
         R"(c1 \u009b31m)"},
        {"lone \x9b"
         "31m, cut \xe2\x9c",
         R"(lone \x9b31m, cut \xe2\x9c)"},
    };
    for (const auto& [text, written] : cases) {
        const Tracked listener;
        std::string raised;
        Log::Logged().Subscribe(&listener, [&raised](LogKind, std::string_view line) { raised = line; });
        CaptureStderr();
        Log::Write(LogKind::Warning, text);
        EXPECT_EQ(GetCapturedStderr(), "warning: " + std::string(written) + "\n");
        EXPECT_EQ(raised, written);
    }
}

} // namespace
