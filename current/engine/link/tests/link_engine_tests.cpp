// The link engine against the simulated driver library: the stored default profile, the
// relink watchdog on an injected clock, an unplug during a link, the placeholder profile and its
// turn with other site surveys, the stored values of access-point operation and the wiping of
// the engine's record copies.
// The adapter view's poll tick (which keeps g_linked and g_adapterUnplugged) is played by the
// test clock: every wait of the link thread runs one tick.
#include "current/engine/link/link_engine.h"

#include "current/engine/link/tests/wipe_recorder.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/utility_registry.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using sv::win::RegistryKey;

namespace {

// Real time, not virtual: the longest a test pumps messages before its condition counts as failed.
constexpr DWORD kTestWaitMs = 20000;

// These are atomic because the link thread changes them inside its waits while the test thread
// reads them.
std::atomic<uint64_t> s_virtualMs{0};
std::atomic<int> s_waits{0};
// Wait numbers start at 1, so -1 matches none and the event does not happen.
std::atomic<int> s_unplugAfterWaits{-1};
std::atomic<int> s_surveyEndsAfterWaits{-1}; // another site survey holds g_surveyRunning until then

// The adapter view's tick: link state and unplug as the poll would record them.
void ViewTick() {
    int state = 0, type = 0;
    char ssid[kSvSsidSize] = {};
    unsigned char bssid[6] = {};
    SV_GetStatusLinkInfo(&state, &type, ssid, bssid);
    g_linked = state == kSvLinkAssociated ? 1 : 0;
    g_adapterUnplugged = SV_IsUnplug() ? 1 : 0;
}

// Virtual time: a wait returns at once unless stopped, after one view tick.
bool TestWait(HANDLE stop, unsigned ms) {
    // The order within one wait matters. The scripted event comes first, so the tick of the same
    // wait already records it; the clock then advances, and the stop event is looked at last.
    int waits = ++s_waits;
    if (waits == s_unplugAfterWaits)
        SvSim_Control("unplug");
    if (waits == s_surveyEndsAfterWaits)
        g_surveyRunning = 0;
    ViewTick();
    s_virtualMs += ms;
    // A zero timeout only polls the event. Without a stop event, as for a link run on the test's
    // own thread, no wait reports a stop.
    if (stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0)
        return true;
    // Waits do not sleep, so the thread gives up its time slice here to let the test thread see
    // the progress.
    SwitchToThread();
    return false;
}

std::string Journal() {
    return sv::sim::JournalText();
}

using sv::sim::CountOf;

using sv::sim::LinkedSsid;

bool PumpUntil(const std::function<bool()>& done) {
    return sv::win::PumpUntil(done, kTestWaitMs);
}

class LinkEngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder = sv::sim::UseOwnSimState("link_engine"); }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
    }
    void SetUp() override {
        // The engine's globals and the simulator are reset before the adapter is opened, so the
        // driver path and ready flag set below belong to the fresh state.
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(s_profileRoot.Reset());
        AdapterList* list = new AdapterList;
        ASSERT_EQ(1, SV_GetAdapterList(list, 0));
        delete list;
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        char driverPath[kDriverPathSize] = {};
        ASSERT_EQ(1, SV_GetDriverPath(driverPath));
        g_driverPath.Set(driverPath);
        g_osCode = kOsCodeWindows7X64;
        g_opMode = kOpModeStation;
        g_adapterReady = 1;
        s_waits = 0;
        s_virtualMs = 0;
        s_unplugAfterWaits = -1;
        s_surveyEndsAfterWaits = -1;
        SetLinkWaitFunction(TestWait);
        // Signalled stands for no link thread at work; the tests expect the event in this state
        // again once a thread has ended.
        g_linkThreadIdle.SetEvent();
        // Last step of the setup, so that the journal holds only the calls of the test itself.
        SvSim_ClearJournal();
    }
    void TearDown() override {
        // The thread goes first, while the wait function, the picker and the profile root it may
        // use are still in place.
        EXPECT_TRUE(StopLinkProfileThread());
        SetLinkWaitFunction(nullptr);
        SetDefaultProfilePicker(nullptr);
        // The store is pointed back at the normal root before the test's own root is closed, so it
        // is not left with a closed key.
        SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
        s_profileRoot.Close();
    }

    static std::string s_stateFolder;
    static OwnProfileRoot s_profileRoot;
};
std::string LinkEngineTest::s_stateFolder;
OwnProfileRoot LinkEngineTest::s_profileRoot("link_engine");

TEST_F(LinkEngineTest, StoredDefaultProfileIsLinkedAndTheAdapterReportsIt) {
    ProfileRecord table[2] = {
        OpenProfile("Cafe", "CafeFree"),
        PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "correct horse battery")};
    // The second record is the default, so linking the first one in the table would fail the test.
    table[1].Flags.SetDefault(true);
    WriteProfileTable(table, 2);

    EXPECT_EQ(0, UILinkDefaultProfile());
    EXPECT_TRUE(PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; })) << "linked: " << LinkedSsid();
    std::string journal = Journal();
    EXPECT_EQ(1, CountOf(journal, "SV_ACM_LinkSvlProfileNew(")) << journal;
    // The arguments after the record are profile name, SSID, 1 for infrastructure and 0 for the
    // access-point flag.
    EXPECT_NE(std::string::npos, journal.find("\"Home\", \"HomeNet-AES\", 1, 0)")) << journal;
    EXPECT_STREQ("Home", CurrentProfile().ProfileName);
    EXPECT_EQ(0, g_defaultLinkBusy.load()) << "cleared when UILinkDefaultProfile returns";
}

TEST_F(LinkEngineTest, WrongKeyDoesNotLinkAndTheWatchdogRetriesEveryMinute) {
    ProfileRecord wrong = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "not the passphrase");
    ASSERT_NE(nullptr, StartLinkProfileThread(&wrong, 1, "Home"));
    // Three links are the first one plus two from the watchdog. At 60 seconds each, the two rounds
    // need at least 120000 ms of virtual time, which is checked below.
    EXPECT_TRUE(PumpUntil([] { return CountOf(Journal(), "SV_ACM_LinkSvlProfileNew(") >= 3; })) << Journal();
    EXPECT_EQ("", LinkedSsid());
    EXPECT_GE(s_virtualMs.load(), 2u * kRelinkWatchdogSeconds * 1000)
        << "two watchdog rounds of virtual time";
    // A stopped thread must leave all its traces cleared: not running, idle event signalled,
    // link-in-progress flag 0.
    EXPECT_TRUE(StopLinkProfileThread());
    EXPECT_FALSE(LinkProfileThreadRunning());
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_linkThreadIdle, 0));
    EXPECT_EQ(0, g_linkInProgress.load());
}

TEST_F(LinkEngineTest, WatchdogDoesNotRelinkWhileTheEditorIsInUse) {
    SetProfileEditorInUse(true);
    ProfileRecord wrong = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "not the passphrase");
    ASSERT_NE(nullptr, StartLinkProfileThread(&wrong, 1, "Home"));
    // Three watchdog periods, 180000 virtual ms, pass with the editor in use, and the count must
    // still be the one first link.
    EXPECT_TRUE(PumpUntil([] { return s_virtualMs.load() >= 3u * kRelinkWatchdogSeconds * 1000; }));
    EXPECT_EQ(1, CountOf(Journal(), "SV_ACM_LinkSvlProfileNew(")) << Journal();
    // Releasing the editor must be enough: the same thread relinks without being started again.
    SetProfileEditorInUse(false);
    EXPECT_TRUE(PumpUntil([] { return CountOf(Journal(), "SV_ACM_LinkSvlProfileNew(") >= 2; })) << Journal();
}

TEST_F(LinkEngineTest, UnplugDuringALinkEndsTheThreadWithoutAHang) {
    g_surveyRunning = 1; // the thread waits for the survey before it links
    // The held survey flag keeps the thread in its wait before linking. The third wait unplugs the
    // simulated adapter, and the view tick in that same wait sets g_adapterUnplugged, which the
    // thread must notice by itself.
    s_unplugAfterWaits = 3;
    ProfileRecord home = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "correct horse battery");
    ASSERT_NE(nullptr, StartLinkProfileThread(&home, 1, "Home"));
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); })) << "waits: " << s_waits.load();
    EXPECT_EQ(1, g_adapterUnplugged.load());
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_linkThreadIdle, 0));
    // The unplug came before the link's turn, so no link call may have been made.
    EXPECT_EQ(0, CountOf(Journal(), "SV_ACM_LinkSvlProfileNew(")) << Journal();
    EXPECT_TRUE(StopLinkProfileThread());
}

TEST_F(LinkEngineTest, PlaceholderProfileLinksTheFirstNetworkWhoseSecurityMatches) {
    // The record's security, WPA-PSK with TKIP, decides the choice; its own SSID is only a
    // placeholder and must be replaced by that of the matching network.
    ProfileRecord placeholder = PskProfile(kPlaceholderProfileName, kPlaceholderProfileSsid, kAuthWpaPsk,
                                           kCipherTkip, "tkip-secret-2009");
    placeholder.Flags.SetDefault(true);
    WriteProfileTable(&placeholder, 1);

    UILinkDefaultProfile();
    // The link comes up before the link thread keeps the chosen network in the current profile.
    EXPECT_TRUE(PumpUntil([] {
        return LinkedSsid() == "Office-TKIP" && std::string(CurrentProfile().Ssid) == "Office-TKIP";
    })) << "linked: "
        << LinkedSsid();
    ProfileRecord current = CurrentProfile();
    EXPECT_STREQ("Default", current.ProfileName);
    EXPECT_STREQ("Office-TKIP", current.Ssid);
    EXPECT_NE(std::string::npos, Journal().find("\"Default\", \"Office-TKIP\", 1, 0)")) << Journal();
}

// Both stay at -1 when the picker is not called, which is how a refused turn is told from a pick.
std::atomic<int> s_pickSawSurveyFlag{-1};
std::atomic<int> s_pickAfterWaits{-1};

// The driver's own choice, noting the survey flag and the clock it ran with.
bool NotingPicker(ProfileRecord& record) {
    s_pickSawSurveyFlag = g_surveyRunning.load();
    s_pickAfterWaits = s_waits.load();
    return PickNetworkFromDriverSurvey(record);
}

// The Available Network page surveys at any moment; the link waits for the link thread's
// turn before it links, so its own placeholder survey is what may meet the page's one.
TEST_F(LinkEngineTest, PlaceholderSurveyTakesItsTurnWithOtherSiteSurveys) {
    // otherEndsAfterWaits is the wait at which the other survey releases the flag; -1 keeps it
    // held for the whole case. pickAfterWaits is the number of waits already made when the picker
    // runs.
    struct Case {
        const char* what;
        bool otherSurvey;
        int otherEndsAfterWaits;
        int pickAfterWaits; // -1: no pick
    };
    const Case cases[] = {
        {"no other survey: picked at once, holding the flag", false, -1, 0},
        {"another survey ends after 3 waits: picked after it", true, 3, 3},
        {"another survey outlasts 50 waits: nothing picked or linked", true, -1, -1},
    };
    SetDefaultProfilePicker(NotingPicker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SvSim_ClearJournal();
        s_waits = 0;
        s_pickSawSurveyFlag = -1;
        s_pickAfterWaits = -1;
        // Set for every case, with the wait counter restarted above, so a case does not depend on
        // how the one before left the flag.
        g_surveyRunning = c.otherSurvey ? 1 : 0;
        s_surveyEndsAfterWaits = c.otherEndsAfterWaits;
        ProfileRecord placeholder = PskProfile(kPlaceholderProfileName, kPlaceholderProfileSsid, kAuthWpaPsk,
                                               kCipherTkip, "tkip-secret-2009");
        // Runs on the test's thread, so the link is complete on return and the journal can be read
        // without pumping messages.
        LinkProfile(&placeholder, 1, kPlaceholderProfileName);
        std::string journal = Journal();
        EXPECT_EQ(c.pickAfterWaits, s_pickAfterWaits.load());
        if (c.pickAfterWaits >= 0) {
            EXPECT_EQ(1, s_pickSawSurveyFlag.load());
            EXPECT_EQ(0, g_surveyRunning.load()) << "released after the pick";
            EXPECT_NE(std::string::npos, journal.find("\"Default\", \"Office-TKIP\", 1, 0)")) << journal;
        } else {
            // The link gives up after exactly the allowed number of waits and must not clear a
            // flag it does not own.
            EXPECT_EQ(kSurveyWaitRounds, s_waits.load());
            EXPECT_EQ(1, g_surveyRunning.load()) << "still the other survey's";
            EXPECT_EQ(0, CountOf(journal, "SV_SiteSurveyEx(")) << journal;
            EXPECT_EQ(0, CountOf(journal, "SV_ACM_LinkSvlProfileNew(")) << journal;
        }
    }
    // The last case leaves the flag set on purpose, since it still belongs to the other survey.
    g_surveyRunning = 0;
}

TEST_F(LinkEngineTest, HiddenSsidIsReadFromTheInstallFolderSubkeyFirst) {
    // The process id in the name keeps test programs running at the same time from sharing a
    // subkey.
    g_installFolder = "LinkEngineTest-" + std::to_string(GetCurrentProcessId());
    const std::string subKey = std::string(kUtilityRegKey) + "\\" + g_installFolder;
    RegistryKey folder = RegistryKey::Create(HKEY_LOCAL_MACHINE, subKey, KEY_ALL_ACCESS);
    RegistryKey utility = RegistryKey::Create(HKEY_LOCAL_MACHINE, kUtilityRegKey, KEY_ALL_ACCESS);
    ASSERT_TRUE(folder.IsOpen() && utility.IsOpen());
    struct Case {
        const char* inFolder; // null: no value
        const char* inUtilityKey;
        int hidden;
    };
    // The pair "0" and "1" shows that a value in the folder wins even when it says not hidden. The
    // utility key counts only when the folder has no value; with neither, or with "2", the SSID is
    // shown.
    const Case cases[] = {
        {"1", nullptr, 1}, {"0", "1", 0}, {nullptr, "1", 1}, {nullptr, nullptr, 0}, {"2", nullptr, 0},
    };
    g_opMode = kOpModeAccessPoint;
    ASSERT_EQ(1, SV_AP_SwitchToAPMode());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inFolder ? c.inFolder : "-") + " / " +
                     (c.inUtilityKey ? c.inUtilityKey : "-"));
        // Both values are removed first, because a null in the case means absent and not left over
        // from the previous case.
        folder.DeleteValue("Hidden_SSID");
        utility.DeleteValue("Hidden_SSID");
        if (c.inFolder) {
            ASSERT_EQ(ERROR_SUCCESS, folder.WriteString("Hidden_SSID", c.inFolder));
        }
        if (c.inUtilityKey) {
            ASSERT_EQ(ERROR_SUCCESS, utility.WriteString("Hidden_SSID", c.inUtilityKey));
        }
        SvSim_ClearJournal();
        ProfileRecord ap =
            PskProfile("Access Point Mode", "HiddenAP", kAuthWpa2Psk, kCipherAes, "ap-secret-2010");
        LinkProfile(&ap, 1, "Access Point Mode");
        std::string journal = Journal();
        EXPECT_EQ(1, CountOf(journal, "SV_SetIsHidden_SSID(" + std::to_string(c.hidden) + ")")) << journal;
    }
    // The real registry is used, so the test removes its value and its subkey; the handle is
    // closed before the key is deleted.
    utility.DeleteValue("Hidden_SSID");
    folder.Close();
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, subKey.c_str());
}

TEST_F(LinkEngineTest, RecordCopiesOfTheEngineAreWipedWhenItIsDone) {
    const char* kSecret = "engine-copy-secret";
    const ProfileRecord home = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, kSecret);
    struct Case {
        // `run` makes the engine create and drop one copy; copySize is the size of the memory
        // block whose wipe is expected.
        const char* what;
        std::function<void()> run;
        size_t copySize;
    };
    const Case cases[] = {
        {"the table UILinkDefaultProfile reads",
         [&] {
             ProfileRecord stored = home;
             stored.Flags.SetDefault(true);
             WriteProfileTable(&stored, 1);
             UILinkDefaultProfile();
             // The thread is ended inside the case, so its link does not run on into the next one.
             EXPECT_TRUE(StopLinkProfileThread());
         },
         sizeof(ProfileRecord) * kMaxLinkTable},
        // No link thread starts below, so no link's own copies come into the count.
        {"LinkANY's copy of the current profile",
         [&] {
             g_linkAnyEnabled = 0;
             SetCurrentProfile(home);
             LinkANY();
         },
         sizeof(ProfileRecord)},
        {"the relink's copy of the current profile",
         [&] {
             // The idle event is held unsignalled over the call, as while a link thread is at
             // work, and is set again afterwards for the next case.
             g_linkThreadIdle.ResetEvent();
             SetCurrentProfile(home);
             RelinkCurrentProfile();
             g_linkThreadIdle.SetEvent();
         },
         sizeof(ProfileRecord)},
        {"the mode profile given a new SSID",
         [&] {
             g_linkThreadIdle.ResetEvent();
             ApplyModeProfileSsid("NewAP");
             g_linkThreadIdle.SetEvent();
         },
         sizeof(ProfileRecord)},
        {"the link's memory with the access point's registered copy",
         [&] {
             g_opMode = kOpModeAccessPoint;
             ASSERT_EQ(1, SV_AP_SwitchToAPMode());
             ProfileRecord ap = home;
             LinkProfile(&ap, 1, "Home");
         },
         sizeof(LinkMemory)},
    };
    // The stored mode profile carries the secret, so the copy made when its SSID is changed can be
    // recognised among the wipes.
    ProfileRecord mode = home;
    SaveModeProfile(mode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taking the count before the run keeps wipes of earlier cases out of the check. At least
        // one later wipe must have the expected size and still hold the secret when it happens.
        uint64_t since = WipeCount();
        c.run();
        EXPECT_LE(1, WipesHolding(since, c.copySize, kSecret));
    }
}

TEST_F(LinkEngineTest, SecondStartStopsTheWaitingThreadAndLinksTheNewRecord) {
    ProfileRecord wrong = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "not the passphrase");
    HANDLE first = StartLinkProfileThread(&wrong, 1, "Home");
    ASSERT_NE(nullptr, first);
    // More than five waits show the first thread well into its waiting before the second start has
    // to stop it.
    EXPECT_TRUE(PumpUntil([] { return s_waits.load() > 5; }));
    ProfileRecord cafe = OpenProfile("Cafe", "CafeFree");
    ASSERT_NE(nullptr, StartLinkProfileThread(&cafe, 1, "Cafe"));
    EXPECT_TRUE(PumpUntil([] { return LinkedSsid() == "CafeFree"; })) << "linked: " << LinkedSsid();
    // The name of the last linked profile outlives its thread: linking "Cafe" first deletes the
    // Windows profile that "Home" left.
    EXPECT_NE(std::string::npos, Journal().find("SV_ACM_Delete_Profile(\"Home\")")) << Journal();
}

TEST_F(LinkEngineTest, LinkAnyWithAnEmptyTableAndTheRelinkOfAnEmptySsid) {
    WriteProfileTable(nullptr, 0);
    UILinkDefaultProfile();
    std::string journal = Journal();
    // With no stored profile, the default link joins any network, which is a link with empty name
    // and SSID as infrastructure.
    EXPECT_NE(std::string::npos, journal.find("SV_ACM_LinkSvlProfileNew(out, \"\", \"\", 1, 0)")) << journal;
    EXPECT_EQ(ProfileFlags::kInfrastructureMask, CurrentProfile().Flags.Bits);

    SvSim_ClearJournal();
    // With the feature off, the relink of an empty SSID still goes to LinkANY, but that now sets
    // an SSID through the driver and makes no profile link.
    g_linkAnyEnabled = 0;
    ProfileRecord empty;
    std::memset(&empty, 0, sizeof empty);
    SetCurrentProfile(empty);
    RelinkCurrentProfile();
    journal = Journal();
    EXPECT_NE(std::string::npos, journal.find("SV_SetSSID(")) << journal;
    EXPECT_EQ(0, CountOf(journal, "SV_ACM_LinkSvlProfileNew(")) << journal;
}

TEST_F(LinkEngineTest, ModeProfileSsidIsLinkedAsAnAccessPointAndStored) {
    // This text has exactly 32 characters. With the 12 appended below, 44 go in and the first 32
    // must come out in the driver calls and in the stored profile.
    const std::string ssid32 = "NewAP-Name-That-Is-Longer-Than-3";
    g_apProfileName = "Access Point Mode";
    g_opMode = kOpModeAccessPoint;
    ASSERT_EQ(1, SV_AP_SwitchToAPMode());
    SvSim_ClearJournal();
    ApplyModeProfileSsid((ssid32 + "2-Characters").c_str());
    // Both conditions are needed: before the thread starts it is also not running, so the
    // SV_SetSSID call proves that the link took place.
    EXPECT_TRUE(PumpUntil([] {
        return !LinkProfileThreadRunning() && Journal().find("SV_SetSSID(") != std::string::npos;
    })) << Journal();
    std::string journal = Journal();
    EXPECT_NE(std::string::npos, journal.find("SV_SetSSID(\"" + ssid32 + "\")")) << journal;
    // The profile registered for an access point has the SSID as its name too, 0 for ad hoc and 1
    // for the access-point flag.
    EXPECT_NE(std::string::npos, journal.find("(out, \"" + ssid32 + "\", \"" + ssid32 + "\", 0, 1)"))
        << journal;
    EXPECT_NE(std::string::npos, journal.find("SV_Set_Filter_Type(0)")) << journal;
    ProfileRecord stored;
    LoadModeProfile(stored);
    EXPECT_EQ(ssid32, stored.Ssid);
}

TEST_F(LinkEngineTest, Dot1xRelinkReleasesTheDefaultLinkFlagWhenItsLinkEnds) {
    ProfileRecord corp = OpenProfile("Corp", "Corp-1X");
    corp.Flags.SetDot1x(true);
    corp.Flags.SetEapType(kEapPeap);
    SetCurrentProfile(corp);
    RelinkCurrentProfile(); // no OrvMedia bound: the link is skipped and the thread ends
    // The thread end and the flag are awaited together, since the flag is released by the end of
    // the link thread and not by the relink call.
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning() && g_defaultLinkBusy == 0; }))
        << "busy: " << int(g_defaultLinkBusy.load());
    SvSim_ClearJournal();
    ProfileRecord home = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "correct horse battery");
    home.Flags.SetDefault(true);
    WriteProfileTable(&home, 1);
    // A default link after the skipped 802.1X one must go through as usual.
    UILinkDefaultProfile();
    EXPECT_TRUE(PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; })) << Journal();
}

} // namespace
