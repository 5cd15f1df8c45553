/*
 * Reads, writes and steps through UTF-8 text with utf8proc, with positions counted in bytes.
 */
#include "engine/ui/text/Utf8.h"

#include <utf8proc.h>

char32_t Utf8::Read(std::string_view text, size_t& position) {
    utf8proc_int32_t code = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + position, utf8proc_ssize_t(text.size() - position), &code);
    // A malformed sequence moves on by one byte and yields Replacement, so loops over any text
    // come to an end.
    position += length > 0 ? size_t(length) : 1;
    return length > 0 ? char32_t(code) : Replacement;
}

size_t Utf8::Previous(std::string_view text, size_t position) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Goes back at least one byte, then on past continuation bytes: from 2 in a two-byte character
    // to 0. At 0 it stays.
    while (position > 0 && isContinuation(text[--position])) {
    }
    return position;
}

void Utf8::Append(std::string& text, char32_t code) {
    // UTF-8 needs at most four bytes for a character.
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(code), bytes));
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count) Read(text, position);
    return count;
}

bool Utf8::IsControl(char32_t code) { return utf8proc_category(utf8proc_int32_t(code)) == UTF8PROC_CATEGORY_CC; }

std::string Utf8::ToUpper(std::string_view text) {
    std::string upper;
    for (size_t position = 0; position < text.size();)
        Append(upper, char32_t(utf8proc_toupper(utf8proc_int32_t(Read(text, position)))));
    return upper;
}
