#include <gtest/gtest.h>

#include "current/skin/profile_list_rules.h"

namespace {

TEST(ProfileListRulesTest, PlaceholderAndOneOffRows) {
    struct Case {
        const char* name;
        const char* ssid;
        bool placeholder;
        const char* classicName;
    };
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

TEST(ProfileListRulesTest, RowImagesAndInformationPane) {
    EXPECT_TRUE(IsDefaultRowImage(1));
    EXPECT_TRUE(IsDefaultRowImage(2));
    EXPECT_FALSE(IsDefaultRowImage(3));
    EXPECT_FALSE(IsDefaultRowImage(0));
    EXPECT_STREQ("IDS_LAB_INFRA", ProfileNetworkTypeKey(true));
    EXPECT_STREQ("IDS_LAB_ADHOC", ProfileNetworkTypeKey(false));
    EXPECT_EQ("Auto", ProfileChannelText(true, 6, "Auto"));
    EXPECT_EQ("6", ProfileChannelText(false, 6, "Auto"));
    EXPECT_EQ("The profile to delete is currently in use.", std::string(kDeleteDefaultQuestion));
}

} // namespace
