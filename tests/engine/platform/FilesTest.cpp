/*
 * Kills a writing process at twenty different moments and checks that the file it leaves is whole.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace {

using AtomicFiles = EngineTest;

TEST_F(AtomicFiles, AWriterThatIsKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    const auto path = Application::DataFolder() / "Map.json";
    const std::string older(300'000, 'o'), newer(500'000, 'n');
    Files::WriteAtomically(path, older);
    for (int microseconds = 0; microseconds < 6000; microseconds += 300) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child, where fork returned 0, enters this loop, and only SIGKILL ends it.
        for (bool flip = true; writer == 0; flip = !flip) Files::WriteAtomically(path, flip ? newer : older);
        usleep(useconds_t(microseconds));
        kill(writer, SIGKILL);
        // Once the child is reaped nothing writes any more, so the read sees its final state.
        waitpid(writer, nullptr, 0);
        const std::string left = Files::Read(path);
        EXPECT_TRUE(left == older || left == newer) << "killed after " << microseconds << " µs";
    }
}

} // namespace
