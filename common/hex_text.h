// Conversion between hexadecimal text (0-9, A-F) and bytes, used wherever keys are typed,
// shown or handed to the driver library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Clears outLength bytes of `out`, then converts `text` two characters at a time from its
// end. fromStart == 0: the bytes are right-aligned in reading order; otherwise they are
// stored from out[0] upwards (least significant first). No character is rejected.
uint8_t* HexTextToBytes(const char* text, int textLength, uint8_t* out, int outLength, int fromStart);

// True when each of the `length` characters of `text` is a hexadecimal digit (0-9, A-F, a-f).
bool AllHexDigits(const char* text, size_t length);

// Writes `count` bytes as upper-case hex into `out`, which holds outLength characters and a
// terminator; unfilled positions keep '0'. forward != 0 fills from the start, otherwise the
// last byte ends at out[outLength - 1].
char* BytesToHexText(const uint8_t* bytes, int count, char* out, int outLength, int forward);

// The hex digit of the low four bits of `value`: upper-case, or lower-case when asked.
constexpr char HexDigit(unsigned value, bool lowerCase = false) {
    return (lowerCase ? "0123456789abcdef" : "0123456789ABCDEF")[value & 0x0F];
}

// `count` bytes as hex text, two digits a byte (high half first) in the bytes' order, without
// separators: upper-case, or lower-case when asked.
std::string BytesToHex(const uint8_t* bytes, size_t count, bool lowerCase = false);
