#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <utf8proc.h>

namespace Log {
namespace {

LogKind printedFrom = LogKind::Info;

const char* PrefixOf(LogKind kind) {
    return kind == LogKind::Info ? "" : kind == LogKind::Warning ? "warning: " : "error: ";
}

bool IsPlainAscii(char byte) { return byte >= ' ' && byte <= '~'; }

// Lines carry text from files and from the player: a control character in it would reach the terminal as a command
// (a bell, a colour), a line break would forge a line, and a NUL would end it. Bytes that are no UTF-8 are shown too.
std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data()) + position;
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, utf8proc_ssize_t(text.size() - position), &code);
        if (length <= 0) {
            escaped += fmt::format("\\x{:02x}", unsigned(*bytes));
            ++position;
            continue;
        }
        if (utf8proc_category(code) != UTF8PROC_CATEGORY_CC) escaped.append(text.substr(position, size_t(length)));
        else if (code == '\n') escaped += "\\n";
        else if (code == '\r') escaped += "\\r";
        else if (code == '\t') escaped += "\\t";
        else if (code < 0x80) escaped += fmt::format("\\x{:02x}", code);
        else escaped += fmt::format("\\u{:04x}", code);
        position += size_t(length);
    }
    return escaped;
}

} // namespace

void Write(LogKind kind, std::string_view text) {
    std::string escaped;
    if (!std::ranges::all_of(text, IsPlainAscii)) text = escaped = Escaped(text);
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
