/*
 * Checks the line WpsStateLine gives for a state number with and without a name, and the line
 * WpsCurrentPinLine builds around a pin.
 */
#include <gtest/gtest.h>

#include "current/skin/wps_state_lines.h"

namespace {

TEST(WpsStateLinesTest, StateLinesWithAndWithoutTheAccessPoint) {
    struct Case {
        int state;
        const char* apName; // nullptr: none given
        const char* line;
    };
    // An empty name still counts as given, so state 2 shows [] for it and dots only for nullptr.
    static const Case kCases[] = {
        {0, nullptr, "Initial WPS ..."},
        {0, "Lab", "Initial WPS ..."},
        {1, "Lab", "AP Sitesurvey ..."},
        {2, "Lab", "Selected AP :[Lab]"},
        {2, nullptr, "Selected AP ..."},
        {2, "", "Selected AP :[]"},
        {100, "Lab", "Message Timeout!Restart AP Sitesurvey..."},
        {3, "Lab", "WPS Protocol Communication :[Lab]"},
        {7, nullptr, "WPS Protocol Communication ..."},
        {-1, nullptr, "WPS Protocol Communication ..."},
    };
    for (const Case& c : kCases) {
        // nullptr has to become nullopt here, because building a std::string from a null pointer
        // is undefined.
        const std::optional<std::string> name =
            c.apName ? std::optional<std::string>(c.apName) : std::nullopt;
        EXPECT_EQ(c.line, WpsStateLine(c.state, name)) << c.state;
    }
    EXPECT_EQ("Current Pin: 12345670", WpsCurrentPinLine("12345670"));
}

} // namespace
