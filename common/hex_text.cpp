/*
 * Converts both ways between bytes and hex digits. The parser and the buffer writer fill their
 * whole output first, so short input leaves defined zeros. The parser accepts any character, so
 * callers that need real digits ask AllHexDigits beforehand.
 */
#include "common/hex_text.h"

#include <cstring>

namespace {

// The digit value rule of the key editors: lower-case letters, then upper-case letters and
// everything up to 0x7F, then the rest (digits, and bytes >= 0x80 taken as negative).
int DigitValue(char c) {
    // The cast makes bytes from 0x80 up negative whether or not plain char is signed, so they
    // reach the last return.
    const int code = static_cast<signed char>(c);
    if (code >= 'a' && code <= 'z')
        return code - 87;
    if (code >= 'A')
        return code - 55;
    return code - 48;
}

} // namespace

uint8_t* HexTextToBytes(const char* text, int textLength, uint8_t* out, int outLength, int fromStart) {
    if (!out || outLength <= 0)
        return out;
    std::memset(out, 0, outLength);
    if (!text)
        return out;
    int produced = 0;
    // Working from the end pairs an odd digit with nothing: "ABC" gives 0xBC, then 0x0A, which
    // three right-aligned bytes hold as 00 0A BC. Text too long for `out` loses its leading
    // digits.
    for (int p = textLength - 1; p >= 0 && produced < outLength; p -= 2, ++produced) {
        const int high = p > 0 ? DigitValue(text[p - 1]) * 16 : 0;
        const uint8_t value = static_cast<uint8_t>(high + DigitValue(text[p]));
        if (fromStart)
            out[produced] = value;
        else
            out[outLength - 1 - produced] = value;
    }
    return out;
}

char* BytesToHexText(const uint8_t* bytes, int count, char* out, int outLength, int forward) {
    if (!out || outLength < 0)
        return out;
    std::memset(out, '0', outLength);
    out[outLength] = '\0';
    if (!bytes)
        return out;
    if (forward) {
        // Only whole pairs are written: with outLength 5, two bytes fill four places and the fifth
        // keeps '0'.
        for (int i = 0; i < count && 2 * i + 1 < outLength; ++i) {
            out[2 * i] = HexDigit(bytes[i] >> 4);
            out[2 * i + 1] = HexDigit(bytes[i]);
        }
    } else {
        // Here a short buffer drops the leading bytes, and a longer one is padded in front: 01 02
        // in six places reads "000102".
        for (int i = count - 1, end = outLength; i >= 0 && end >= 2; --i, end -= 2) {
            out[end - 2] = HexDigit(bytes[i] >> 4);
            out[end - 1] = HexDigit(bytes[i]);
        }
    }
    return out;
}

std::string BytesToHex(const uint8_t* bytes, size_t count, bool lowerCase) {
    std::string text;
    text.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        text += HexDigit(bytes[i] >> 4, lowerCase);
        text += HexDigit(bytes[i], lowerCase);
    }
    return text;
}

bool AllHexDigits(const char* text, size_t length) {
    // A length of 0 returns true, so emptiness needs its own check.
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}
