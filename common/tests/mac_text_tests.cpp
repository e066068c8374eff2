/*
 * Checks that six bytes become upper-case, colon-separated text and that the returned pointer
 * marks its terminator.
 */
#include "common/mac_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(MacText, UpperCaseColonSeparated) {
    const unsigned char mac[6] = {0x02, 0x7b, 0x91, 0x87, 0x12, 0xa4};
    char text[kMacTextSize];
    std::memset(text, 'z', sizeof text);
    char* end = MacToText(mac, text);
    EXPECT_STREQ("02:7B:91:87:12:A4", text);
    EXPECT_EQ(text + 17, end);
}

} // namespace
