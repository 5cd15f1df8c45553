// Settings of the graphics driver that every test program takes before its first test runs: the driver reads them
// once, when the first context is made.

#include <cstdlib>

namespace {

/// A software driver's threads keep megabytes of whichever frames happened to overlap, which would pass for a leak.
/// They also outlive every test, and the leak check at the process's exit can crash while it stops them; so can the
/// thread of the driver's shader cache, which tests gain nothing from and should not write into the user's home.
[[maybe_unused]] const bool DrawsWithoutThreads =
    setenv("LP_NUM_THREADS", "0", true) == 0 && setenv("MESA_SHADER_CACHE_DISABLE", "true", true) == 0;

} // namespace
