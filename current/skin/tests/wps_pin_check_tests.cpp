/*
 * Runs CheckPin over a table of pins and compares its verdict with the expected one.
 */
#include <gtest/gtest.h>

#include "current/skin/wps_pin_check.h"

namespace {

TEST(CheckPinTest, EightDigitsWithTheirChecksum) {
    struct Case {
        const char* pin;
        PinCheck result;
    };
    // With the first, third, fifth and seventh digits tripled, 12345670 sums to 48 + 12 = 60, a
    // multiple of ten, while a last digit of 8 gives 68.
    static const Case kCases[] = {
        {"12345670", PinCheck::Ok},
        {"00000000", PinCheck::Ok},
        {"12345678", PinCheck::ChecksumWrong},
        {"1234567", PinCheck::Invalid},
        {"123456700", PinCheck::Invalid},
        {"", PinCheck::Invalid},
        {"0000000a", PinCheck::Invalid},
        {"1234 670", PinCheck::Invalid},
        {"-2345670", PinCheck::Invalid},
        {"1234", PinCheck::Invalid},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.result, CheckPin(c.pin)) << c.pin;
}

} // namespace
