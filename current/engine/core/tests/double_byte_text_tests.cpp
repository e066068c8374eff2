/*
 * Checks which byte pairs count as double-byte: the lead runs from A1 to F9, and the trail lies in
 * 40 to 7F or starts again at A1.
 */
#include "current/engine/core/double_byte_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DoubleByteText, PairsAndTexts) {
    struct Case {
        const char* text;
        bool expected;
    };
    // A lead byte at the end of the text has no partner and does not count. A pair is also found
    // between plain letters.
    const Case cases[] = {
        {"", false},         {"\xA4", false},        {"\xA4\x40", true},   {"\xA4\x80", false},
        {"\xA0\x40", false}, {"\xF9\xFE", true},     {"\xFA\xA1", false},  {"ab\xA1\x7F", true},
        {"\xA1\xA0", false}, {"plain ascii", false}, {"x\xC8\xA1y", true},
    };
    for (const Case& c : cases) {
        // Prints the length because the bytes themselves may not be readable.
        EXPECT_EQ(c.expected, HasDoubleByteText(c.text)) << std::string(c.text).size() << " bytes";
    }
    EXPECT_TRUE(IsDoubleBytePair(0xA1, 0x40));
    EXPECT_TRUE(IsDoubleBytePair(0xA1, 0x7F));
    EXPECT_FALSE(IsDoubleBytePair(0xA1, 0x3F));
}

} // namespace
