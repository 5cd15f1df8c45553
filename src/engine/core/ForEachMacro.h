#pragma once

// Applies a macro to each of up to 256 arguments.
// clang-format off
#define FOR_EACH_ARGUMENT(macro, ...) __VA_OPT__(RESCAN_256(FOR_EACH_STEP(macro, __VA_ARGS__)))
#define FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENS (macro, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_PARENS ()
#define RESCAN_256(...) RESCAN_64(RESCAN_64(RESCAN_64(RESCAN_64(__VA_ARGS__))))
#define RESCAN_64(...) RESCAN_16(RESCAN_16(RESCAN_16(RESCAN_16(__VA_ARGS__))))
#define RESCAN_16(...) RESCAN_4(RESCAN_4(RESCAN_4(RESCAN_4(__VA_ARGS__))))
#define RESCAN_4(...) __VA_ARGS__
// clang-format on
