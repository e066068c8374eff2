/*
 * Checks which profile a mode loads, what it contains and whether it is written back. Each test
 * builds a ModeProfileState, runs the rules on a FakeModeStore and usually a FakeProfileDriver,
 * then looks at both the record and the store's list of writes. No registry or driver library is
 * involved, and the doubles are rebuilt for each case so nothing carries over. Records start out
 * poisoned, which exposes fields a load fails to set.
 */
#include "current/engine/profiles/mode_profiles.h"

#include "current/engine/core/os_version_code.h"

#include "common/profile_value.h"
#include "current/engine/profiles/tests/fake_profile_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Keeps values in a map and logs the name of each write in order, so a test can tell a value that
// was rewritten from one that was merely present. The two computer names differ by default, which
// shows which source an SSID was built from.
class FakeModeStore : public ModeProfileStore {
public:
    std::map<std::string, ProfileRecord> values;
    std::vector<std::string> writes;
    std::string computerName = "PC1";
    std::string hostName = "host-pc";

    bool ReadSingle(const char* valueName, ProfileRecord* record) override {
        auto it = values.find(valueName);
        if (it == values.end()) {
            return false;
        }
        *record = it->second;
        return true;
    }
    void WriteSingle(const char* valueName, const ProfileRecord& record) override {
        values[valueName] = record;
        writes.push_back(valueName);
    }
    std::string RegistryComputerName() override { return computerName; }
    std::string HostName() override { return hostName; }
};

// Fills the whole record with 0xEF so that a field left unset cannot pass for zero. The texts are
// then terminated, which keeps string comparisons inside their fields.
ProfileRecord Poisoned() {
    ProfileRecord record;
    std::memset(&record, 0xEF, sizeof record);
    TerminateProfileTexts(record);
    return record;
}

// Starts from an adapter that is ready and with mesh, virtual Wi-Fi and classic mode not set here;
// tests switch on what they need.
ModeProfileState ApState(int uiType = 0, int osCode = kOsCodeWindows7X86) {
    ModeProfileState state;
    state.uiType = uiType;
    state.osCode = osCode;
    state.adapterReady = true;
    state.apProfileName = "Access Point Mode";
    state.hostedNetworkProfileName = "HOSTED_NETWORK_PROFILE";
    return state;
}

// The settings are added without resetting earlier ones, so the order shows precedence: classic
// mode overrides virtual Wi-Fi, and uiType 1 overrides both.
TEST(ModeProfiles, ValueNameFollowsTheMode) {
    ModeProfileState state = ApState();
    EXPECT_STREQ("APProfile", ModeProfileValueName(state));
    state.vwifiEnabled = true;
    EXPECT_STREQ("VWiFiProfile", ModeProfileValueName(state));
    state.classicApMode = true;
    EXPECT_STREQ("APProfile", ModeProfileValueName(state));
    state.uiType = 1;
    EXPECT_STREQ("SPProfile", ModeProfileValueName(state));
}

TEST(ModeProfiles, DefaultAccessPointProfileFromTheComputerName) {
    struct Case {
        int osCode;
        const char* computer;
        const char* host;
        const char* ssid;
    };
    // The text "unused" marks a source that must not show up in the SSID: the NT 4 row takes the
    // registry name and the Windows 7 X64 row the host name. In the last row an empty registry
    // name falls back to the host name, which is cut to the 32 characters an SSID can hold, so no
    // "_AP" remains.
    const Case cases[] = {
        {kOsCodeWindows7X86, "PC1", "PC1", "PC1_AP"},
        {kOsCodeWindowsNt4, "OLDPC", "unused", "OLDPC_AP"},
        {kOsCodeWindows7X64, "unused", "host-pc", "host-pc_AP"},
        {kOsCodeWindows7X86, "", "A-VERY-LONG-HOST-NAME-OF-FORTY-CHARACTERS",
         "A-VERY-LONG-HOST-NAME-OF-FORTY-C"},
    };
    for (const Case& c : cases) {
        FakeModeStore store;
        store.computerName = c.computer;
        store.hostName = c.host;
        FakeProfileDriver driver;
        ProfileRecord record = Poisoned();
        LoadModeProfile(store, driver, ApState(0, c.osCode), record);
        EXPECT_STREQ("Access Point Mode", record.ProfileName);
        EXPECT_STREQ(c.ssid, record.Ssid);
        EXPECT_EQ(1, record.Channel);
        EXPECT_EQ(0x8u, record.Flags.Bits) << "open infrastructure";
        EXPECT_EQ(0, record.PassphraseLength) << "the rest is zeroed";
        ASSERT_EQ(std::vector<std::string>{"APProfile"}, store.writes);
        // The stored copy must match the returned record byte for byte, so the default is complete
        // before it is written.
        EXPECT_EQ(0, std::memcmp(&record, &store.values["APProfile"], sizeof record));
    }
}

// Loads three times from one store. The first load finds nothing stored, the second finds a stale
// SSID with 802.1X set, and the third gets a MAC text that is too short.
TEST(ModeProfiles, CompanionModeAlwaysRewritesTheSsidFromTheMac) {
    FakeModeStore store;
    FakeProfileDriver driver;
    ProfileRecord record = Poisoned();
    const ModeProfileState state = ApState(1);
    LoadModeProfile(store, driver, state, record);
    EXPECT_STREQ("Tremo_027B918712A4_SP", record.Ssid);
    EXPECT_EQ(kProfileChannelAuto, record.Channel);
    EXPECT_EQ(std::vector<std::string>{"SPProfile"}, store.writes);

    // Alters the stored value behind the rules' back. The next load must replace the SSID, clear
    // 802.1X and write once more, which makes two writes in total.
    store.values["SPProfile"].Flags.SetDot1x(true);
    SetProfileText(store.values["SPProfile"].Ssid, "Stale");
    driver.macText = "027B91000001";
    LoadModeProfile(store, driver, state, record);
    EXPECT_STREQ("Tremo_027B91000001_SP", record.Ssid);
    EXPECT_FALSE(record.Flags.Dot1x());
    EXPECT_EQ(2u, store.writes.size());
    EXPECT_STREQ("Tremo_027B91000001_SP", store.values["SPProfile"].Ssid);

    driver.macText = "123456";
    LoadModeProfile(store, driver, state, record);
    EXPECT_STREQ("", record.Ssid) << "a MAC text of 6 characters or fewer is unusable";
}

TEST(ModeProfiles, StoredAccessPointProfileIsKeptUnlessItsSsidIsDoubleByte) {
    struct Case {
        int uiType;
        const char* ssid;
        const char* expectedSsid;
        size_t writes;
    };
    // The bytes A4 40 form one double-byte character. The first and third rows hold the same SSID,
    // yet only uiType 2 replaces it and writes the profile back.
    const Case cases[] = {
        {0, "\xA4\x40net", "\xA4\x40net", 0},
        {2, "plain", "plain", 0},
        {2, "\xA4\x40net", "Tremo_027B918712A4_SP", 1},
    };
    for (const Case& c : cases) {
        FakeModeStore store;
        ProfileRecord stored{};
        SetProfileText(stored.ProfileName, "Access Point Mode");
        SetProfileText(stored.Ssid, c.ssid);
        stored.Flags.SetDot1x(true);
        stored.Flags.SetInfrastructure(true);
        store.values["APProfile"] = stored;
        FakeProfileDriver driver;
        ProfileRecord record = Poisoned();
        LoadModeProfile(store, driver, ApState(c.uiType), record);
        EXPECT_STREQ(c.expectedSsid, record.Ssid) << c.uiType;
        // Expected in the rows without a write as well, so 802.1X is cleared in the returned
        // record while the stored value keeps its flag.
        EXPECT_EQ(0x8u, record.Flags.Bits) << "802.1X cleared";
        EXPECT_EQ(c.writes, store.writes.size()) << c.uiType;
    }
}

TEST(ModeProfiles, VirtualWifiComesFromTheHostedNetwork) {
    // Result 0 is success and 1 stands for failure. The document is supplied both times, so only
    // the result decides whether it is used.
    for (int result : {0, 1}) {
        FakeModeStore store;
        FakeProfileDriver driver;
        driver.hostedResult = result;
        driver.hostedDocument = "<WLANProfile/>";
        ModeProfileState state = ApState();
        state.vwifiEnabled = true;
        ProfileRecord record = Poisoned();
        LoadModeProfile(store, driver, state, record);
        EXPECT_STREQ("HOSTED_NETWORK_PROFILE", record.ProfileName);
        EXPECT_EQ(kHostedNetworkDocumentSizeArgument, driver.sizeArgumentSeen);
        if (result == 0) {
            EXPECT_EQ("<WLANProfile/>", driver.documentSeen);
            EXPECT_STREQ("FromDocument", record.Ssid);
            // Compared with 0xF in the failure case, the additional 0xC00 appears only after the
            // fake has filled the record from the document.
            EXPECT_EQ(0xC0Fu, record.Flags.Bits) << std::hex << record.Flags.Bits;
        } else {
            EXPECT_EQ("", driver.documentSeen);
            EXPECT_STREQ("", record.Ssid);
            EXPECT_EQ(0xFu, record.Flags.Bits) << "privacy, WPA2-PSK, infrastructure";
        }
        EXPECT_TRUE(store.writes.empty()) << "the stored VWiFiProfile is neither read nor written";
    }
}

TEST(ModeProfiles, MeshProfilesAreNamedByTheirMode) {
    const char* valueNames[] = {"MPProfile", "MAPProfile", "MPPProfile", "MSTAProfile"};
    const char* suffixes[] = {"MP", "MAP", "MPP", "MSTA"};
    // The modes run consecutively from kMeshModeMp, so subtracting it gives the index into both
    // arrays.
    for (int mode = kMeshModeMp; mode <= kMeshModeMsta; ++mode) {
        FakeModeStore store;
        FakeProfileDriver driver;
        ModeProfileState state = ApState();
        state.meshMode = mode;
        ProfileRecord record = Poisoned();
        LoadModeProfile(store, driver, state, record);
        // The fake's registry name is "PC1" and its host name "host-pc", so this id also shows
        // that the registry name was taken.
        const std::string id = std::string("PC1_") + suffixes[mode - kMeshModeMp];
        EXPECT_EQ(MeshProfileName(mode), record.ProfileName) << mode;
        EXPECT_EQ(id, record.Ssid) << mode;
        EXPECT_EQ(id, record.MeshId) << mode;
        EXPECT_EQ(1, record.Channel);
        EXPECT_EQ(0x8u, record.Flags.Bits);
        EXPECT_EQ(std::vector<std::string>{valueNames[mode - kMeshModeMp]}, store.writes) << mode;

        // Saving through the general entry point with a changed name shows that the name is set
        // again on the way to the store.
        SetProfileText(record.ProfileName, "renamed");
        SaveModeProfile(store, state, record);
        EXPECT_EQ(MeshProfileName(mode), store.values[valueNames[mode - kMeshModeMp]].ProfileName)
            << "a saved mesh profile always carries its mode's name";
    }
}

// The store is empty, so a ready adapter would get a default built and written here. Comparing all
// bytes with the earlier copy shows that the record was not touched at all.
TEST(ModeProfiles, MeshProfileIsLeftAloneWhileTheAdapterIsNotReady) {
    FakeModeStore store;
    ModeProfileState state = ApState();
    state.meshMode = kMeshModeMap;
    state.adapterReady = false;
    ProfileRecord record = Poisoned();
    const ProfileRecord before = record;
    LoadMeshProfile(store, state, record);
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof record));
    EXPECT_TRUE(store.writes.empty());
}

TEST(ModeProfileNames, ValueAndDisplayNames) {
    EXPECT_EQ(std::string("Mesh Mode (MP)"), MeshProfileName(1));
    EXPECT_EQ(std::string("Mesh Mode (MAP)"), MeshProfileName(2));
    EXPECT_EQ(std::string("Mesh Mode (MPP)"), MeshProfileName(3));
    EXPECT_EQ(std::string("Mesh Mode (MSTA)"), MeshProfileName(4));
    EXPECT_EQ(std::string("Mesh Mode"), MeshProfileName(0));
    EXPECT_STREQ("MSTAProfile", MeshProfileValueName(4));
    // A number outside the four modes falls back to the first mode's value name, whereas the
    // display name for 0 has no suffix.
    EXPECT_STREQ("MPProfile", MeshProfileValueName(7));
    EXPECT_EQ("Tremo_027B918712A4_SP", SoftApSsid("027B918712A4"));
    EXPECT_EQ("", SoftApSsid("123456"));
    // Seven characters is the shortest MAC text accepted; one fewer gives an empty SSID.
    EXPECT_EQ("Tremo_1234567_SP", SoftApSsid("1234567"));
}

} // namespace
