// The wizard security step's lists: the offered types, the entry a choice selects, the channel.
#include "classic/core/wizard_security_entries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Entries = std::vector<std::string>;

// The first flag leaves just "Off" and WEP, whatever the second is. The second on its own drops
// WPA2 and WPA2-PSK. The "Off" text is passed in and heads the list.
TEST(WizardSecurityEntries, TypesByNetworkAndAccessPointMode) {
    EXPECT_EQ(SecurityEntries(false, false, "Off"),
              (Entries{"Off", "WEP", "WPA", "WPA2", "WPA-PSK", "WPA2-PSK", "802.1x"}));
    EXPECT_EQ(SecurityEntries(false, true, "Off"), (Entries{"Off", "WEP", "WPA", "WPA-PSK", "802.1x"}));
    EXPECT_EQ(SecurityEntries(true, false, "Off"), (Entries{"Off", "WEP"}));
    EXPECT_EQ(SecurityEntries(true, true, "Off"), (Entries{"Off", "WEP"}));
}

// "WPA-None" has no entry of its own and selects "WPA-PSK"; "Unknown" and "DISABLE" select the off
// text, while an empty choice stays empty.
TEST(WizardSecurityEntries, ChoiceSelectsItsEntryByText) {
    struct Case {
        const char *security, *entry;
    } cases[] = {
        {"Unknown", "Off"},      {"DISABLE", "Off"},
        {"WEP", "WEP"},          {"WPA", "WPA"},
        {"WPA2", "WPA2"},        {"WPA-PSK", "WPA-PSK"},
        {"WPA-None", "WPA-PSK"}, {"WPA2-PSK", "WPA2-PSK"},
        {"802.1x", "802.1x"},    {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecurityEntryOfChoice(c.security, "Off"), c.entry) << c.security;
    // In access-point mode a WPA2 choice finds no entry (rather than the entry at its old place).
    const Entries ap = SecurityEntries(false, true, "Off");
    EXPECT_EQ(std::find(ap.begin(), ap.end(), SecurityEntryOfChoice("WPA2-PSK", "Off")), ap.end());
}

// The result is a position in the list, not a channel: 1 to 11 fill positions 0 to 10, so 36 is at
// 11 and 149 at 30. The whole text must be a listed number, so "6a", " 6" and "1490" give -1,
// unlike ChannelOfText, which reads leading digits.
TEST(WizardSecurityEntries, ChannelIsFoundByValue) {
    // An a/b/g adapter: 1-11, then 36-165.
    const unsigned char channels[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  36,
                                      40,  44,  48,  52,  56,  60,  64,  100, 104, 108, 112, 116,
                                      120, 124, 128, 132, 136, 140, 149, 153, 157, 161, 165};
    const int count = static_cast<int>(sizeof channels);
    struct Case {
        const char* text;
        int index;
    } cases[] = {
        {"1", 0},  {"11", 10}, {"36", 11}, {"149", 30}, {"165", 34},  {"13", -1}, {"14", -1},
        {"0", -1}, {"", -1},   {"6a", -1}, {" 6", -1},  {"1490", -1}, {"-1", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChannelListIndex(channels, count, c.text), c.index) << c.text;
    // A count of 0 finds nothing, even with channels in the array.
    EXPECT_EQ(ChannelListIndex(channels, 0, "1"), -1);
}

} // namespace
