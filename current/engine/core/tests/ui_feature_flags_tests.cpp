// The feature switches of the settings file's user-interface section.
#include "current/engine/core/ui_feature_flags.h"

#include "current/engine/core/os_version_code.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Runs the reader over two in-memory maps. A key that is not in its map reads as "", which is how
// a missing setting looks to the reader. The lookups capture the maps by reference, so the source
// must not outlive this call. Leaving out the last two arguments gives an empty program folder
// file and the struct's own defaults as previous values.
UiFeatureFlags Flags(const std::map<std::string, std::string>& settings, int osCode,
                     const std::map<std::string, std::string>& programFolder = {},
                     UiFeatureFlags previous = {}) {
    UiConfigSource source;
    source.settings = [&](const char* key) {
        auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    };
    source.programFolderSettings = [&](const char* key) {
        auto found = programFolder.find(key);
        return found == programFolder.end() ? std::string() : found->second;
    };
    source.osCode = osCode;
    return ReadUiFeatureFlags(source, previous);
}

TEST(UiFeatureFlagsTest, EmptySectionGivesTheDefaults) {
    UiFeatureFlags flags = Flags({}, kOsCodeWindows7X64);
    EXPECT_EQ(flags.apModeEnabled, 1);
    EXPECT_EQ(flags.ezConfigPageShown, 0);
    EXPECT_EQ(flags.icsPageShown, 1);
    EXPECT_EQ(flags.zeroConfigShown, 1);
    EXPECT_EQ(flags.vwifiShown, 1);
    EXPECT_EQ(flags.linkAnyEnabled, 1);
    // The members are unsigned, so a sum of 0 proves that each one is 0. wmmShown is among them
    // although its member default is 1: the reader overwrites it, and a missing key is not "1".
    EXPECT_EQ(flags.wdsApModeEnabled + flags.macFilterPageShown + flags.svSetEnabled +
                  flags.simpleConfigPageShown + flags.wpsPageShown + flags.advancedPageShown +
                  flags.debugPageShown + flags.meshModeEnabled + flags.wmmShown + flags.txPowerShown +
                  flags.wlanModeTo90,
              0);
    // The same empty section hides this switch on Vista, because the reader also asks for Windows
    // 7 or later.
    EXPECT_EQ(Flags({}, kOsCodeWindowsVistaX64).vwifiShown, 0);
}

TEST(UiFeatureFlagsTest, RulesOfSingleSwitches) {
    EXPECT_EQ(Flags({{"AP_Mode_ENABLE", "0"}, {"WDS_AP_Mode_ENABLE", "1"}, {"MACfilterPage_SHOW", "1"}},
                    kOsCodeWindows7X64)
                  .wdsApModeEnabled,
              0);
    // AP_Mode_ENABLE is missing here, so its default "1" applies and the dependent switch can turn
    // on.
    EXPECT_EQ(Flags({{"WDS_AP_Mode_ENABLE", "1"}, {"MACfilterPage_SHOW", "1"}}, kOsCodeWindows7X64)
                  .macFilterPageShown,
              1);
    EXPECT_EQ(Flags({{"SV_SET_ENABLE", "yes"}}, kOsCodeWindows7X64).svSetEnabled, 0);
    EXPECT_EQ(Flags({{"EzConfigPage_SHOW", "1"}}, kOsCodeWindowsX64).ezConfigPageShown, 1);
    EXPECT_EQ(Flags({{"EzConfigPage_SHOW", "1"}}, kOsCodeWindowsVistaX86).ezConfigPageShown, 0);
    EXPECT_EQ(
        Flags({{"ICS_Page_SHOW", "0"}, {"ZeroConfig_SHOW", "0"}, {"VWiFi_SHOW", "0"}}, kOsCodeWindows7X64)
            .icsPageShown,
        0);
    EXPECT_EQ(Flags({{"VWiFi_SHOW", "0"}}, kOsCodeWindows7X64).vwifiShown, 0);
    EXPECT_EQ(Flags({{"Mesh_MP_Mode_ENABLE", "1"}, {"DbgWnd_SHOW", "1"}}, kOsCodeWindows7X64).meshModeEnabled,
              1);
    // The cleared 0 goes back in as the previous value, and a stored "1" does not raise it again.
    UiFeatureFlags cleared = Flags({{"Link_ANY_ENABLE", "0"}}, kOsCodeWindows7X64);
    EXPECT_EQ(cleared.linkAnyEnabled, 0);
    EXPECT_EQ(Flags({{"Link_ANY_ENABLE", "1"}}, kOsCodeWindows7X64, {}, cleared).linkAnyEnabled, 0);
}

// The settings file and the program folder's file are tried alone and together.
TEST(UiFeatureFlagsTest, WpsNeedsTheProgramFoldersFileToAgree) {
    EXPECT_EQ(Flags({{"WiFiProtectSetPage_SHOW", "1"}}, kOsCodeWindows7X64).wpsPageShown, 0);
    EXPECT_EQ(
        Flags({{"WiFiProtectSetPage_SHOW", "1"}}, kOsCodeWindows7X64, {{"WiFiProtectSetPage_SHOW", "1"}})
            .wpsPageShown,
        1);
    EXPECT_EQ(Flags({}, kOsCodeWindows7X64, {{"WiFiProtectSetPage_SHOW", "1"}}).wpsPageShown, 0);
}

} // namespace
