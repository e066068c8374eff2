// The profile store's driver calls reaching the simulated driver library.
#include "current/engine/profiles/profile_store.h"

#include "current/engine/profiles/mode_profiles.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/runtime/globals.h"
#include "sim/env/own_sim_state.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Connects the store to SvlLib over a simulator state of its own. The state folder is made once
// for the suite and removed at its end, while the driver is set before each test and reset after
// it, so other suites in the same program do not inherit it.
class SvlLibProfileDriverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder = sv::sim::UseOwnSimState("profile_store_svllib"); }
    static void TearDownTestSuite() { sv::sim::RemoveOwnSimState(s_stateFolder); }
    void SetUp() override { SetProfileDriver(&SvlLibProfileDriver()); }
    void TearDown() override { SetProfileDriver(nullptr); }

    static std::string s_stateFolder;
};
std::string SvlLibProfileDriverTest::s_stateFolder;

// Zeroes the record first, so fields not set here have known values.
ProfileRecord Named(const char* name) {
    ProfileRecord record;
    std::memset(&record, 0, sizeof record);
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, name);
    record.Flags.SetInfrastructure(true);
    return record;
}

// The assertion ends only this helper, not the calling test; the name in the message shows which
// registration failed.
void RegisterWindowsProfile(const char* name) {
    ProfileRecord record = Named(name);
    ASSERT_EQ(1, SV_ACM_LinkSvlProfileNew(&record, name, name, 1, 1)) << name;
}

TEST_F(SvlLibProfileDriverTest, DeleteProfileRemovesTheWindowsProfileOfTheSameName) {
    RegisterWindowsProfile("Office");
    RegisterWindowsProfile("Default");
    // Removing "Office" moves the placeholder from index 2 to 1, so the second delete passes a
    // count of 2. The placeholder's Windows profile was registered as "Default", the display name
    // it is deleted under.
    std::vector<ProfileRecord> table = {Named("Home"), Named("Office"), Named(kPlaceholderProfileName)};

    EXPECT_EQ(2, DeleteProfile(table.data(), 3, "Office"));
    // A result of 0 means there was no such profile left to delete.
    EXPECT_EQ(0, SV_ACM_Delete_Profile("Office")) << "the store already deleted it";
    EXPECT_EQ(1, DeleteProfile(table.data(), 2, kPlaceholderProfileName));
    EXPECT_EQ(0, SV_ACM_Delete_Profile("Default")) << "deleted under the placeholder's display name";
    EXPECT_STREQ("Home", table[0].ProfileName);
}

TEST_F(SvlLibProfileDriverTest, CompanionSsidIsMadeFromTheLibrarysMacText) {
    static AdapterList adapters;
    std::memset(&adapters, 0, sizeof adapters);
    // The list is fetched and adapter 0 made the default before the MAC text is requested.
    SV_GetAdapterList(&adapters, 0);
    ASSERT_GE(adapters.AdapterNumber, 1u);
    SV_SetDefaultAdapterIndex(0);
    char text[kMacAddressTextSize] = {};
    SvlLibProfileDriver().GetMacAddressText(text);
    // SoftApSsid returns an empty string for shorter texts.
    ASSERT_GE(std::strlen(text), 7u) << text;
    EXPECT_EQ("Tremo_" + std::string(text) + "_SP", SoftApSsid(text));
}

TEST_F(SvlLibProfileDriverTest, VirtualWifiProfileComesFromTheHostedNetworkDocument) {
    ASSERT_EQ(1, SV_ACM_SoftAP_Set_connection("HotspotNet", "hotspot-pass", 12, 0));
    // Virtual Wi-Fi on and classic mode off select the hosted network, so LoadModeProfile does not
    // touch a stored value.
    g_vwifiEnabled = 1;
    g_classicApMode = 0;
    g_hostedNetworkProfileName = "HOSTED_NETWORK_PROFILE";
    ProfileRecord record;
    std::memset(&record, 0xEF, sizeof record);
    LoadModeProfile(record);
    // Globals outlive the test, so the switch is turned off before the results are checked.
    g_vwifiEnabled = 0;
    EXPECT_STREQ("HotspotNet", record.Ssid); // the rest of the record is the library's matter
    EXPECT_TRUE(record.Flags.Privacy() && record.Flags.Infrastructure());
    EXPECT_FALSE(record.Flags.Dot1x());
}

} // namespace
