/*
 * Checks the rules that tie rows of the profile list to stored profiles: spotting the placeholder
 * and hidden rows, building the placeholder record, and choosing the information pane's texts. The
 * placeholder is shown under translated words but stored under a fixed name, so the row rules take
 * those words as arguments and map back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "current/skin/profile_list_rules.h"

namespace {

TEST(ProfileListRulesTest, PlaceholderAndOneOffRows) {
    struct Case {
        const char* name;
        const char* ssid;
        bool placeholder;
        const char* classicName;
    };
    // Name and SSID must both match, including case. Default/Any maps to the stored name, while
    // Default/Home is an ordinary profile that happens to be called Default.
    static const Case kCases[] = {
        {"Default", "Any", true, "DefaultProfileName_2010024"},
        {"Default", "Home", false, "Default"},
        {"Home", "Any", false, "Home"},
        {"default", "any", false, "default"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.placeholder, IsPlaceholderRow(c.name, c.ssid, "Default", "Any"))
            << c.name << "/" << c.ssid;
        EXPECT_EQ(c.classicName, ClassicNameOfRow(c.name, c.ssid, "Default", "Any"))
            << c.name << "/" << c.ssid;
    }
    EXPECT_TRUE(IsHiddenRow("HideProfileName_20100224"));
    EXPECT_FALSE(IsHiddenRow("HideProfileName_2010022"));
    EXPECT_FALSE(IsHiddenRow(""));
}

TEST(ProfileListRulesTest, PlaceholderRecord) {
    const ProfileRecord r = PlaceholderProfileRecord();
    EXPECT_STREQ("DefaultProfileName_2010024", r.ProfileName);
    EXPECT_STREQ("DefaultProfileSsid_2010024", r.Ssid);
    EXPECT_EQ(0x208u, r.Flags.Bits); // infrastructure and default, no privacy
    EXPECT_EQ(0, r.Channel);
    EXPECT_EQ(0, r.DefaultKeyIndex);
    // Built from zeroed memory plus the three fields that may be set, so a stray value anywhere
    // else in the record fails the comparison.
    ProfileRecord expected;
    std::memset(&expected, 0, sizeof expected);
    std::memcpy(expected.ProfileName, r.ProfileName, sizeof r.ProfileName);
    std::memcpy(expected.Ssid, r.Ssid, sizeof r.Ssid);
    expected.Flags = r.Flags;
    EXPECT_EQ(0, std::memcmp(&expected, &r, sizeof r)) << "every other field zero";
}

TEST(ProfileListRulesTest, RowImagesAndInformationPane) {
    EXPECT_TRUE(IsDefaultRowImage(1));
    EXPECT_TRUE(IsDefaultRowImage(2));
    EXPECT_FALSE(IsDefaultRowImage(3));
    EXPECT_FALSE(IsDefaultRowImage(0));
    EXPECT_STREQ("IDS_LAB_INFRA", ProfileNetworkTypeKey(true));
    EXPECT_STREQ("IDS_LAB_ADHOC", ProfileNetworkTypeKey(false));
    // The automatic flag wins over the number: channel 6 is passed both times but shown only when
    // the flag is false.
    EXPECT_EQ("Auto", ProfileChannelText(true, 6, "Auto"));
    EXPECT_EQ("6", ProfileChannelText(false, 6, "Auto"));
    EXPECT_EQ("The profile to delete is currently in use.", std::string(kDeleteDefaultQuestion));
}

} // namespace
