// Settings of the graphics driver and the sanitizers that every test program takes before its first test runs: they
// are read once, when the first context is made or the process starts.

#include <cstdlib>

namespace {

/// A software driver's threads keep megabytes of whichever frames happened to overlap, which would pass for a leak.
/// They also outlive every test, and the leak check at the process's exit can crash while it stops them; so can the
/// thread of the driver's shader cache, which tests gain nothing from and should not write into the user's home.
[[maybe_unused]] const bool DrawsWithoutThreads =
    setenv("LP_NUM_THREADS", "0", true) == 0 && setenv("MESA_SHADER_CACHE_DISABLE", "true", true) == 0;

} // namespace

/// Read by the address sanitizer before anything else runs. Its record of the blocks of thread storage that libraries
/// loaded at run time ask for can go stale in the graphics driver, and the leak check at exit then crashes reading it.
/// Untracked, those blocks are still found through the thread's own storage, so no leak goes unseen.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
