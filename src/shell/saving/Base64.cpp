/*
 * Converts between bytes and Base64 text by shifting bits through a small accumulator. Both
 * directions push new bits in at the right and take finished groups from the left, with `bits`
 * counting those not yet taken.
 */
#include "shell/saving/Base64.h"

namespace Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BitsPerDigit = 6, BitsPerByte = 8;
constexpr uint32_t DigitMask = 63;

int ValueOf(char digit) {
    if (digit >= 'A' && digit <= 'Z') return digit - 'A';
    if (digit >= 'a' && digit <= 'z') return digit - 'a' + 26;
    if (digit >= '0' && digit <= '9') return digit - '0' + 52;
    return digit == '+' ? 62 : digit == '/' ? 63 : -1;
}

} // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (const uint8_t byte : bytes) {
        // Bits already written stay above the pending ones and in time fall off the top; the mask
        // keeps them out of each digit.
        pending = pending << BitsPerByte | byte;
        for (bits += BitsPerByte; bits >= BitsPerDigit; bits -= BitsPerDigit)
            text += Alphabet[pending >> (bits - BitsPerDigit) & DigitMask];
    }
    // Two or four bits may be left, filled up with zeros on the right. The single byte 77 gives
    // digit 19, T, then its last bits 01 become 010000, Q, and padding makes it "TQ==".
    if (bits > 0) text += Alphabet[pending << (BitsPerDigit - bits) & DigitMask];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t pending = 0;
    int bits = 0;
    for (const char digit : text.substr(0, text.find('='))) {
        const int value = ValueOf(digit);
        if (value < 0) {
            if (std::string_view(" \t\r\n").find(digit) == text.npos) return std::nullopt;
            continue;
        }
        pending = pending << BitsPerDigit | uint32_t(value);
        bits += BitsPerDigit;
        if (bits < BitsPerByte) continue;
        bits -= BitsPerByte;
        // The cast drops the bits of earlier bytes. For "TQ==", 19 and 16 make 1232 in twelve
        // bits, and 1232 >> 4 is 77; the four bits left over are filler and are dropped.
        bytes.push_back(uint8_t(pending >> bits));
    }
    return bytes;
}

} // namespace Base64
