/*
 * Pins the text helpers with literal inputs: detection of double-byte characters, the printed form
 * of a MAC address, and the names made for mesh and access-point profiles.
 */
#include "current/engine/double_byte_text.h"
#include "current/engine/mac_text.h"
#include "current/engine/mode_profiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(DoubleByteText, PairsAndTexts) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Accepted lead bytes lie from A1 to F9. A4 40 passes, while A4 80 and A1 A0 fall into the gap
    // between the two trail ranges, and a lone A4 has no trail byte.
    const Case cases[] = {
        {"", false},         {"\xA4", false},        {"\xA4\x40", true},   {"\xA4\x80", false},
        {"\xA0\x40", false}, {"\xF9\xFE", true},     {"\xFA\xA1", false},  {"ab\xA1\x7F", true},
        {"\xA1\xA0", false}, {"plain ascii", false}, {"x\xC8\xA1y", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, HasDoubleByteText(c.text)) << std::string(c.text).size() << " bytes";
    }
    EXPECT_TRUE(IsDoubleBytePair(0xA1, 0x40));
    EXPECT_TRUE(IsDoubleBytePair(0xA1, 0x7F));
    EXPECT_FALSE(IsDoubleBytePair(0xA1, 0x3F));
}

TEST(MacText, UpperCaseColonSeparated) {
    const unsigned char mac[6] = {0x00, 0xe0, 0x4c, 0x87, 0x12, 0xa4};
    char text[kMacTextSize];
    // The filler makes a missing terminator show up in the string comparison.
    std::memset(text, 'z', sizeof text);
    char* end = MacToText(mac, text);
    EXPECT_STREQ("00:E0:4C:87:12:A4", text);
    // Six pairs of digits and five colons make 17 characters, so the returned pointer stands on
    // the terminator.
    EXPECT_EQ(text + 17, end);
}

TEST(ModeProfileNames, ValueAndDisplayNames) {
    EXPECT_EQ(std::string("Mesh Mode (MP)"), MeshProfileName(1));
    EXPECT_EQ(std::string("Mesh Mode (MAP)"), MeshProfileName(2));
    EXPECT_EQ(std::string("Mesh Mode (MPP)"), MeshProfileName(3));
    EXPECT_EQ(std::string("Mesh Mode (MSTA)"), MeshProfileName(4));
    EXPECT_EQ(std::string("Mesh Mode"), MeshProfileName(0));
    EXPECT_STREQ("MSTAProfile", MeshProfileValueName(4));
    // An unlisted mode falls back to the MP value name.
    EXPECT_STREQ("MPProfile", MeshProfileValueName(7));
    EXPECT_EQ("Tremo_00E04C8712A4_SP", SoftApSsid("00E04C8712A4"));
    // Six characters are too few and give an empty name; seven are enough.
    EXPECT_EQ("", SoftApSsid("123456"));
    EXPECT_EQ("Tremo_1234567_SP", SoftApSsid("1234567"));
}

} // namespace
