// Tests for double-byte (Big5-style) characters in ANSI text.
#pragma once

// True when lead lies in 0xA1..0xF9 and trail in 0x40..0x7F or 0xA1..0xFE.
bool IsDoubleBytePair(unsigned char lead, unsigned char trail);
// True when some pair of adjacent bytes of the text passes IsDoubleBytePair.
bool HasDoubleByteText(const char* text);
