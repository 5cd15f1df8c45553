/*
 * Runs the built program as a child process that has no display to reach, and checks what it
 * prints and returns. Bad options and the lack of a display must each end in a single error line
 * with its own exit code, while asking for help succeeds.
 */
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>

namespace {

struct Outcome {
    int ExitCode;
    std::string Output;
};

Outcome RunWithoutDisplay(const std::string& options) {
    // The link resolves to the running test binary, so the program has to lie in the same
    // directory, whatever the working directory is.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("crumple");
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + program.string() + "' " + options + " 2>&1";
    // The pipe carries standard output alone, which is why the command merges the error stream
    // into it.
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += char(character);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

TEST(CommandLine, EachFailureIsOneLineWithItsExitCode) {
    const std::pair<const char*, int> cases[] = {
        {"--turbo", 2}, {"--size 12", 2}, {"--size 0x0", 2}, {"--scene Moon", 2}, {"", 1}};
    for (const auto& [options, exitCode] : cases) {
        const Outcome outcome = RunWithoutDisplay(options);
        EXPECT_EQ(outcome.ExitCode, exitCode) << options;
        EXPECT_THAT(outcome.Output, testing::MatchesRegex("error: [^\n]+\n")) << options;
    }
    EXPECT_EQ(RunWithoutDisplay("--help").ExitCode, 0);
}

} // namespace
