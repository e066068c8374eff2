// The profile timer's SSID reading and its new-link rule.
#include "classic/core/profile_timer_rules.h"

#include <gtest/gtest.h>

namespace {

// Checks how the SSID text from the driver is cleaned and when the cleaned SSID counts as a new
// link. Cleaning cuts at 32 characters and then trims blanks, tabs and line breaks at both ends,
// leaving inner blanks alone. The second rule compares the SSID with the last one, but only if the
// status text names a live link and present is set.
TEST(ProfileTimerRulesTest, DriverSsidIsCutAt32AndTrimmed) {
    struct Case {
        std::string text;
        std::string ssid;
    } cases[] = {
        {"", ""},
        {"HomeNet", "HomeNet"},
        {"  HomeNet \t", "HomeNet"},
        {"   ", ""},
        {"in between stays", "in between stays"},
        {std::string(32, 'a') + "bcd", std::string(32, 'a')},
        // The cut comes first: blanks at 32 are trimmed after it.
        {std::string(30, 'a') + "  b", std::string(30, 'a')},
        {"\r\nLine\r\n", "Line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkedSsidOfDriverText(c.text), c.ssid) << "[" << c.text << "]";
}

TEST(ProfileTimerRulesTest, NewSsidCountsOnlyWhileLinkedAndPresent) {
    struct Case {
        // An empty SSID still differs from A and so counts as new; the rule has no special case
        // for it.
        const char* ssid;
        const char* last;
        const char* status;
        bool present;
        bool isNew;
    } cases[] = {
        {"B", "A", "Associated", true, true},       {"B", "A", "Ad Hoc Mode", true, true},
        {"A", "A", "Associated", true, false},      {"B", "A", "Not Associated", true, false},
        {"B", "A", "Ad Hoc(No Link)", true, false}, {"B", "A", "Checking status ...", true, false},
        {"B", "A", "Associated", false, false},     {"", "A", "Associated", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewLinkedSsid(c.ssid, c.last, c.status, c.present), c.isNew)
            << c.ssid << " " << c.last << " " << c.status << " " << c.present;
}

} // namespace
