#include "engine/core/Log.h"

#include <cstdio>

namespace Log {
namespace {

LogKind printedFrom = LogKind::Info;

const char* PrefixOf(LogKind kind) {
    return kind == LogKind::Info ? "" : kind == LogKind::Warning ? "warning: " : "error: ";
}

} // namespace

void Write(LogKind kind, std::string_view text) {
    if (kind >= printedFrom) std::fprintf(stderr, "%s%.*s\n", PrefixOf(kind), int(text.size()), text.data());
    // A listener that logs would never come to an end.
    static bool raising = false;
    if (raising) return;
    struct Raising {
        Raising() { raising = true; }
        ~Raising() { raising = false; }
    } scope;
    Logged().Raise(kind, text);
}

Event<LogKind, std::string_view>& Logged() {
    static auto& logged = *new Event<LogKind, std::string_view>;
    return logged;
}

void SetPrintedFrom(LogKind kind) { printedFrom = kind; }

} // namespace Log
