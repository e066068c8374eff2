// The classic store over the real registry (under a test key of its own) and the start-up links
// against the simulated driver library.
#include "classic/profiles/classic_profiles.h"

#include "classic/profiles/classic_profile_globals.h"
#include "classic/profiles/registry_store_backend.h"
#include "classic/profiles/svllib_classic_driver.h"
#include "classic/profiles/tests/classic_test_profiles.h"
#include "classic/profiles/tests/fake_profile_view.h"
#include "classic/profiles/tests/stored_classic_profiles.h"
#include "common/hex_text.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"
#include "platform/win/tests/own_registry_root.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <wincrypt.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

using sv::win::RegistryKey;

namespace {

constexpr DWORD kTestWaitMs = 5000;
constexpr unsigned kWorkerWaitMs = 5000;
// The default scenario's driver path ends in "t914v3.sys".
const std::string kProfileKey = "SOFTWARE\\HMX4100Pro\\Profile\\.sys";
const std::string kAcmKey = "SOFTWARE\\HMX4100Pro\\ACMProfile\\.sys";
const std::string kStructKey = "SOFTWARE\\HMX4100Pro\\StructProfileCurrent";

// Atomic because the driver-started check reads it and may run on a worker thread while the test
// thread changes it.
std::atomic<bool> driverStarted{true};

class ClassicProfilesRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The simulated driver's state goes to a folder of this suite's own before any driver call
        // is made, so other runs cannot disturb it.
        s_stateFolder = sv::sim::UseOwnSimState("classic_profiles");
        SetEnvironmentVariableA("SV_SIM_CLIENT", "classic");
        SetDriverStartedCheck([] { return driverStarted.load(); });
    }
    static void TearDownTestSuite() {
        SetDriverStartedCheck(nullptr);
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_root.Remove();
    }
    // The order matters: old driver state is forgotten before the library is reset, and the
    // adapter is chosen before it is initialised. The globals outlive a test, so each one is set
    // back here.
    void SetUp() override {
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(s_root.Reset());
        AdapterList* list = new AdapterList;
        // The list's contents are not used. The call only has to succeed before an adapter is
        // selected by index.
        ASSERT_EQ(1, SV_GetAdapterList(list, 0));
        delete list;
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        driverStarted = true;
        g_makeDefaultOnSave = 1;
        g_fromSurveyConnect = 0;
        g_defaultLinkBusy = 0;
        SetClassicProfileView(&m_view);
        // Cleared last, so that the counts in the tests see only the calls they cause themselves
        // and none from this set-up.
        SvSim_ClearJournal();
    }
    void TearDown() override {
        // The flag drops first so that workers asking for the driver find it stopped. They must
        // have ended before the view and the registry root are taken away below.
        driverStarted = false;
        EXPECT_TRUE(WaitForRenewIpWorkers(kWorkerWaitMs));
        // The view is a member of the fixture, so the pointer has to be withdrawn before the
        // fixture is destroyed.
        SetClassicProfileView(nullptr);
        // The store is pointed back at the machine root before the test key is closed, so it is
        // not left holding a closed handle.
        SetClassicStoreRoot(HKEY_LOCAL_MACHINE);
        s_root.Close();
    }

    RegistryKey Open(const std::string& path) { return RegistryKey::Open(s_root.Get(), path, KEY_READ); }
    std::vector<std::string> Values(const std::string& path) { return Open(path).ValueNames(); }
    // Writes the table as one line: each name is followed by a star if it is the default, then a
    // space. A with the mark and C without give "A* C ", including the last space; an empty table
    // gives an empty text.
    std::string StoredNames() {
        std::vector<ProfileRecord> table(kMaxProfiles);
        const int count = LoadProfileTable(table.data(), kMaxProfiles);
        std::string names;
        for (int i = 0; i < count; ++i)
            names +=
                std::string(table[size_t(i)].ProfileName) + (table[size_t(i)].Flags.IsDefault() ? "* " : " ");
        return names;
    }
    // The record starts zeroed because reading a missing value leaves it untouched. The name is
    // then empty instead of random bytes.
    std::string StructName() {
        ProfileRecord r{};
        ReadStructProfile(&r);
        return r.ProfileName;
    }
    static void StoreNamed(const char* names, char defaultName) {
        StoreClassicProfilesNamed(names, defaultName);
    }

    static std::string s_stateFolder;
    static OwnRegistryRoot s_root;
    FakeProfileView m_view;
};
std::string ClassicProfilesRegistryTest::s_stateFolder;
// The root is given the store's own setter, through which the store can be redirected to the test
// key instead of the machine's real settings.
OwnRegistryRoot ClassicProfilesRegistryTest::s_root("classic_profiles", SetClassicStoreRoot);

TEST_F(ClassicProfilesRegistryTest, AdapterKeyIsTheEndOfTheDriverPath) {
    EXPECT_EQ(".sys", ClassicAdapterKeyName());
    // One request for the key name opens the driver's class key exactly once.
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_OpenClassRegKey"));
}

TEST_F(ClassicProfilesRegistryTest, ThreeRecordsAfterFiveLeaveProfile0To2InBothKeys) {
    std::vector<ProfileRecord> five;
    // All five are WEP, so every document needs its key protected by the system, which the
    // in-memory store tests only imitate.
    for (int i = 0; i < 5; ++i)
        five.push_back(WepRecord(("Net" + std::to_string(i)).c_str(), 10, 0));
    WriteProfileTable(five.data(), 5);
    WriteProfileTable(five.data(), 3);
    const std::vector<std::string> three = {"Profile0", "Profile1", "Profile2"};
    EXPECT_EQ(three, Values(kProfileKey));
    EXPECT_EQ(three, Values(kAcmKey));
    auto value = Open(kProfileKey).ReadBinary("Profile2");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(1054u, value->size());
}

TEST_F(ClassicProfilesRegistryTest, WepDocumentKeyMaterialUnprotectsToTheKeyDigits) {
    // 26 digits mean 13-byte keys, and index 2 selects the third key. Its bytes run from 0x10 * 3
    // = 0x30 up to 0x3C, which is the text expected at the end.
    const ProfileRecord record = WepRecord("Lab", 26, 2);
    WriteProfileTable(&record, 1);
    RegistryKey key = Open(kAcmKey);
    DWORD type = 0;
    // Without a data buffer the call reports only the type. The document must be binary although
    // it holds text.
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(key.Get(), "Profile0", nullptr, &type, nullptr, nullptr));
    EXPECT_EQ(DWORD(REG_BINARY), type);
    auto bytes = key.ReadBinary("Profile0");
    ASSERT_TRUE(bytes.has_value());
    const std::string document(bytes->begin(), bytes->end());
    EXPECT_EQ(std::string::npos, document.find('\0'));
    EXPECT_NE(std::string::npos, document.find("<keyIndex>2</keyIndex>")) << document;
    // 13 is the length of the opening tag, so the text starts right behind it.
    const size_t begin = document.find("<keyMaterial>") + 13;
    const size_t end = document.find("</keyMaterial>");
    ASSERT_LT(begin, end) << document;
    const std::string hex = document.substr(begin, end - begin);
    EXPECT_EQ(std::string::npos, hex.find_first_not_of("0123456789ABCDEF")) << hex;
    // Two hex digits make one byte of the protected blob.
    std::vector<uint8_t> blob(hex.size() / 2);
    HexTextToBytes(hex.c_str(), int(hex.size()), blob.data(), int(blob.size()), 0);
    DATA_BLOB in = {DWORD(blob.size()), blob.data()};
    DATA_BLOB out = {};
    // Forbidding a user interface makes the call fail instead of waiting for a prompt in an
    // unattended run.
    ASSERT_TRUE(CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out));
    // What was protected is the key written as hex digits, not its raw bytes. Comparing with the
    // exact output length also shows that no terminator was included.
    EXPECT_EQ("303132333435363738393A3B3C", std::string(reinterpret_cast<char*>(out.pbData), out.cbData));
    // The system allocated this buffer with its local heap, and the caller has to release it.
    LocalFree(out.pbData);
}

TEST_F(ClassicProfilesRegistryTest, StoreKeysCarryOnlySystemAndAdministrators) {
    const ProfileRecord record = ClassicRecord("Home", "Home");
    WriteProfileTable(&record, 1);
    // Creates the StructProfileCurrent key, which the table write does not provide for; the loop
    // below inspects it too.
    WriteStructProfile(record);
    for (const std::string& path :
         {std::string("SOFTWARE\\HMX4100Pro"), std::string("SOFTWARE\\HMX4100Pro\\Profile"), kProfileKey,
          kAcmKey, kStructKey}) {
        // Reading the security descriptor needs only this right, not access to the values.
        RegistryKey key = RegistryKey::Open(s_root.Get(), path, READ_CONTROL);
        ASSERT_TRUE(key.IsOpen()) << path;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        PACL dacl = nullptr;
        ASSERT_EQ(DWORD(ERROR_SUCCESS), GetSecurityInfo(key.Get(), SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION,
                                                        nullptr, nullptr, &dacl, nullptr, &descriptor))
            << path;
        // A missing access list would grant everyone full access and has no entries to walk, so it
        // must be ruled out first.
        ASSERT_NE(nullptr, dacl) << path;
        std::vector<std::string> trustees;
        for (DWORD i = 0; i < dacl->AceCount; ++i) {
            ACCESS_ALLOWED_ACE* ace = nullptr;
            ASSERT_TRUE(GetAce(dacl, i, reinterpret_cast<void**>(&ace)));
            EXPECT_EQ(ACCESS_ALLOWED_ACE_TYPE, ace->Header.AceType) << path;
            char* sid = nullptr;
            // The identifier begins inside the entry at SidStart, so its address is passed. The
            // resulting text is copied into the vector before it is released.
            ASSERT_TRUE(ConvertSidToStringSidA(&ace->SidStart, &sid));
            trustees.push_back(sid);
            LocalFree(sid);
        }
        // The access list points into this descriptor, so it can be released only after the loop
        // has finished with it.
        LocalFree(descriptor);
        // S-1-5-18 is the local system account and S-1-5-32-544 the built-in Administrators group.
        for (const std::string& trustee : trustees)
            EXPECT_TRUE(trustee == "S-1-5-18" || trustee == "S-1-5-32-544") << path << ": " << trustee;
        // An empty list would pass the loop above without a single check, yet it would deny access
        // to everyone.
        EXPECT_FALSE(trustees.empty()) << path;
    }
}

TEST_F(ClassicProfilesRegistryTest, FirstStartWithAnEmptyStoreLinksAndStoresAny) {
    // SetUp has just emptied the store, so the ANY record must be created, marked as default,
    // saved in both keys and linked within this one call.
    LinkAnyProfile();
    EXPECT_EQ(std::vector<std::string>{"Profile0"}, Values(kProfileKey));
    auto value = Open(kProfileKey).ReadBinary("Profile0");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(1054u, value->size());
    EXPECT_EQ("ANY* ", StoredNames());
    EXPECT_EQ("ANY", StructName());
    auto document = Open(kAcmKey).ReadBinary("Profile0");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(std::string::npos, std::string(document->begin(), document->end()).find("sharedKey"));
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_SetSSID(\"ANY\")")) << journal;
    // Matches only the end of the journalled call: both texts and the final 1.
    EXPECT_EQ(1, sv::sim::CountOf(journal, "\"ANY\", \"ANY\", 1)")) << journal;
    EXPECT_EQ(1, g_linkedAny);
}

TEST_F(ClassicProfilesRegistryTest, DefaultLinkTakesTheMarkedProfileElseTheFirst) {
    for (const DefaultLinkCase& c : kDefaultLinkCases) {
        StoreNamed("ABC", c.defaultName);
        // Cleared for each case; otherwise a network linked by an earlier case would be counted
        // again.
        SvSim_ClearJournal();
        UILinkDefaultProfile();
        // The linked profile is also kept as the current StructProfile, so its name shows which
        // record was chosen.
        EXPECT_EQ(c.linked, StructName());
        const std::string journal = sv::sim::JournalText();
        EXPECT_EQ(1, sv::sim::CountOf(journal, std::string("SV_SetSSID(\"") + c.linked + "\")")) << journal;
    }
}

bool LinkedTo(const char* ssid) {
    int state = 0, type = 0;
    // Zeroed and larger than the SSID size, so the text stays terminated even when the SSID fills
    // its whole length.
    char linked[kSvSsidSize + 3] = {};
    unsigned char bssid[6] = {};
    SV_GetStatusLinkInfo(&state, &type, linked, bssid);
    return state == kSvLinkAssociated && std::string(linked) == ssid;
}

ProfileRecord HomeNetRecord(const char* passphrase) {
    ProfileRecord r = PskRecord("HomeNet-AES", kAuthWpa2Psk, kCipherAes, passphrase);
    // Replaces the filler key from PskRecord with one derived from the passphrase and SSID, so a
    // wrong passphrase yields a wrong key. PskRecord must run first because the hash reads the
    // length and SSID it fills in.
    SV_PasswordHash(passphrase, r.PassphraseLength, r.Ssid, int(std::strlen(r.Ssid)), r.Pmk);
    return r;
}

TEST_F(ClassicProfilesRegistryTest, SurveyConnectUsesTheTypedKeyAndKeepsTheStoredProfile) {
    // The stored HomeNet-AES profile has a passphrase that differs from the typed one, so reaching
    // the network shows that the typed key was used.
    std::vector<ProfileRecord> table = {ClassicRecord("Cafe", "CafeFree"), HomeNetRecord("an-old-wrong-key")};
    table[0].Flags.SetDefault(true);
    WriteProfileTable(table.data(), 2);
    g_fromSurveyConnect = 1;
    EXPECT_TRUE(SaveProfile(HomeNetRecord("correct horse battery")));
    g_fromSurveyConnect = 0;
    // The link comes up after SaveProfile has returned, so messages are pumped until the status
    // reports it or the time runs out.
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedTo("HomeNet-AES"); }, kTestWaitMs));
    std::vector<ProfileRecord> stored(kMaxProfiles);
    // The survey's profile is added as a third record instead of replacing the stored one with the
    // same SSID.
    ASSERT_EQ(3, LoadProfileTable(stored.data(), kMaxProfiles));
    EXPECT_STREQ("an-old-wrong-key", stored[1].Passphrase);
    // SetUp leaves g_makeDefaultOnSave at 1, yet a save from the survey must not move the default
    // mark away from Cafe.
    EXPECT_TRUE(stored[0].Flags.IsDefault());
    EXPECT_FALSE(stored[1].Flags.IsDefault());
    EXPECT_FALSE(stored[2].Flags.IsDefault());
    // Searching for only the beginning of the passphrase also catches a shortened copy in the
    // journal.
    EXPECT_EQ(std::string::npos, sv::sim::JournalText().find("correct horse"))
        << "secrets are not journalled";
}

TEST_F(ClassicProfilesRegistryTest, DeleteSelectedProfileDeletesByTheRowsName) {
    StoreNamed("ABC", 'A');
    // The view supplies the name of the selected row, so the deletion does not depend on the row's
    // position matching the table's.
    m_view.selected = "B";
    DeleteSelectedProfile();
    // C moves up into the freed place, and A keeps its default mark.
    EXPECT_EQ("A* C ", StoredNames());
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_ACM_Delete_Profile(\"B\")"));
}

TEST_F(ClassicProfilesRegistryTest, LogWritersDoNothing) {
    EXPECT_EQ(0, WriteLog("text"));
    EXPECT_EQ(0, WriteLogNameValue("name", 5));
}

} // namespace
