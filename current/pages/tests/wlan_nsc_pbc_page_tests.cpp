// The push-button WPS dialog over the simulated world: a session that stores and links the
// credential, an overlap, the adapter's button and the program's close. The dialog runs modal;
// a thread timer runs each test's steps inside its loop, calling the timer handlers itself
// (the dialog's own session timers are off).
#include "current/pages/wlan_nsc_pbc_page.h"

#include "common/hex_text.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/tests/simulated_station.h"
#include "current/pages/tests/stored_profiles.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_open_session.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sv::sim::LinkedSsid;

constexpr DWORD kTestWaitMs = 20000;
constexpr int kPollLimit = 10;

// The journal's WPS calls in order, without their arguments (but with the method).
std::vector<std::string> WpsCalls() {
    static const char* const kNames[] = {"SV_Debug_Methodflag", "SV_GetPIN_WS2", "SV_WSC_Connect",
                                         "SV_Check_Session_Overlap", "SV_WS2_stop"};
    std::vector<std::string> calls;
    std::istringstream lines(sv::sim::JournalText());
    std::string line;
    while (std::getline(lines, line)) {
        for (const char* name : kNames) {
            if (line.rfind(std::string(name) + "(", 0) != 0)
                continue;
            calls.push_back(std::string(name) == "SV_Debug_Methodflag" ? line.substr(0, line.find(')') + 1)
                                                                       : name);
        }
    }
    return calls;
}

// Runs `steps` once inside the modal loop of `dialog`.
CWLanNSC_PBCPage* s_dialog = nullptr;
std::function<void(CWLanNSC_PBCPage&)> s_steps;

void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
    if (!s_dialog || !s_dialog->m_hWnd || !IsWindowVisible(s_dialog->m_hWnd))
        return;
    KillTimer(nullptr, id);
    s_steps(*s_dialog);
}

INT_PTR RunDialog(CWLanNSC_PBCPage& dialog, std::function<void(CWLanNSC_PBCPage&)> steps) {
    s_dialog = &dialog;
    s_steps = std::move(steps);
    dialog.m_runTimers = false;
    SetTimer(nullptr, 0, 10, RunSteps);
    const INT_PTR result = dialog.DoModal();
    s_dialog = nullptr;
    return result;
}

// Start tick, then polls until the dialog ends (or the limit).
void StartAndPoll(CWLanNSC_PBCPage& dialog) {
    dialog.OnTimer(kWpsTimerStart);
    for (int i = 0; i < kPollLimit && !dialog.Session().Ended(); ++i)
        dialog.OnTimer(kWpsTimerPoll);
}

class PushButtonDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder = sv::sim::UseOwnSimState("wps_pbc_dialog"); }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(s_profileRoot.Reset());
        ASSERT_NO_FATAL_FAILURE(OpenSimulatedStation());
        ASSERT_EQ(1, SvSim_Control("link-delay 0"));
        SetProfilePauseFunction([](int) {});

        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "LanParty")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);

        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "wps dialog host", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500,
                                    nullptr, nullptr));
        m_view = new CWLanSetView;
        RECT rect{0, 0, 650, 450};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_host, 1));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "General"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_profilePage, "Profile"));
        ASSERT_TRUE(m_view->SetActivePage(1));
        SvSim_ClearJournal();
    }

    void TearDown() override {
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        CloseSimulatedStation(kTestWaitMs);
        s_profileRoot.Close();
    }

    void WaitForSave() {
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
    static std::string s_stateFolder;
    static OwnProfileRoot s_profileRoot;
};
std::string PushButtonDialogTest::s_stateFolder;
OwnProfileRoot PushButtonDialogTest::s_profileRoot("wps_pbc_dialog");

using Calls = std::vector<std::string>;

TEST_F(PushButtonDialogTest, CredentialBecomesTheLinkedDefaultProfile) {
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pbc"));
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PBCPage dialog(&m_host);
    std::string caption, cancelText;
    const INT_PTR result = RunDialog(dialog, [&](CWLanNSC_PBCPage& d) {
        char text[128] = {};
        GetDlgItemTextA(d.m_hWnd, IDCANCEL, text, sizeof text);
        cancelText = text;
        GetWindowTextA(d.m_hWnd, text, sizeof text);
        caption = text;
        EXPECT_EQ(1, g_hwPbcDialogOpen.load());
        StartAndPoll(d);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("&Cacnel", cancelText);
    EXPECT_EQ("Wi-Fi Protected Setup - PBC method", caption);
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_EQ((Calls{"SV_Debug_Methodflag(2)", "SV_GetPIN_WS2", "SV_WSC_Connect", "SV_Check_Session_Overlap",
                     "SV_WSC_Connect", "SV_Check_Session_Overlap", "SV_WSC_Connect",
                     "SV_Check_Session_Overlap", "SV_WSC_Connect", "SV_Check_Session_Overlap"}),
              WpsCalls());
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_EQ(0, g_hwPbcDialogOpen.load());
    EXPECT_EQ(0, m_view->GetActiveIndex());
    WaitForSave();
    ProfileRecord stored{};
    ASSERT_TRUE(StoredRecord("HomeNet-AES", stored)) << StoredNames();
    EXPECT_EQ(0x0E0Fu, stored.Flags.Bits);
    EXPECT_EQ(2, stored.WpaDataFlag);
    EXPECT_EQ(0x10, stored.CipherCode[0]);
    EXPECT_EQ(0x10, stored.CipherCode[1]);
    EXPECT_EQ(0x40, stored.KeyMgmtCode);
    EXPECT_EQ(21, stored.PassphraseLength);
    EXPECT_EQ("445c3ee515a0137cc978f449a67636ac8d679a0938105cd6d5e355d16056c304",
              BytesToHex(stored.Pmk, sizeof stored.Pmk, true));
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(std::string::npos, journal.find("correct horse battery")) << "secrets stay out of the journal";
}

TEST_F(PushButtonDialogTest, OverlapStoresNothingAndRelinksThePreviousDefault) {
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pbc"));
    ASSERT_EQ(1, SvSim_Control("wps CafeFree pbc"));
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PBCPage dialog(&m_host);
    EXPECT_EQ(IDCANCEL, RunDialog(dialog, StartAndPoll));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Session Overlap", boxes.Boxes()[0].text);
    EXPECT_EQ("Session Overlap", boxes.Boxes()[0].caption);
    EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), boxes.Boxes()[0].flags);
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WS2_stop("));
    EXPECT_EQ(1, g_wpsOverlapSeen.load());
    EXPECT_EQ(0, g_wpsSessionActive.load());
    WaitForSave();
    EXPECT_EQ("P1*,P2", StoredNames());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(PushButtonDialogTest, HardwareButtonStartsTheSessionAgainAndCancelRelinks) {
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PBCPage dialog(&m_host);
    std::vector<std::string> afterPress;
    EXPECT_EQ(IDCANCEL, RunDialog(dialog, [&](CWLanNSC_PBCPage& d) {
                  d.OnTimer(kWpsTimerStart);
                  d.OnTimer(kWpsTimerPoll);
                  SvSim_ClearJournal();
                  EXPECT_EQ(1, SvSim_Control("wps-button"));
                  d.OnTimer(kWpsTimerButton);
                  afterPress = WpsCalls();
                  d.OnCancel();
              }));
    EXPECT_EQ((Calls{"SV_Debug_Methodflag(2)", "SV_GetPIN_WS2"}), afterPress);
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_Set_HW_PBCStatus(")) << journal;
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_WS2_stop(")) << journal;
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(PushButtonDialogTest, ProgramCloseStopsTheSessionWithoutRelink) {
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PBCPage dialog(&m_host);
    EXPECT_EQ(IDCANCEL, RunDialog(dialog, [](CWLanNSC_PBCPage& d) {
                  d.OnTimer(kWpsTimerStart);
                  AbortOpenWpsSession();
              }));
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_WS2_stop(")) << journal;
    EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_ACM_Link")) << journal;
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_EQ(0, g_hwPbcDialogOpen.load());
    AbortOpenWpsSession(); // no dialog open: nothing
}

TEST_F(PushButtonDialogTest, WepCredentialLinksItsNetwork) {
    ASSERT_EQ(1, SvSim_Control("wps OldHome pbc"));
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PBCPage dialog(&m_host);
    EXPECT_EQ(IDCANCEL, RunDialog(dialog, StartAndPoll));
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    WaitForSave();
    ProfileRecord stored{};
    ASSERT_TRUE(StoredRecord("OldHome", stored)) << StoredNames();
    EXPECT_EQ(0, stored.DefaultKeyIndex);
    EXPECT_EQ(0x0409u, stored.Flags.Bits & ~ProfileFlags::kDefaultMask);
    EXPECT_EQ(5, stored.WepKeyLength[0]);
    EXPECT_EQ(13, stored.WepKeyLength[1]);
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "OldHome"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(PushButtonDialogTest, RefusedCredentialStoresNothingAndRelinksTheDefault) {
    WpsCredential credential{};
    std::strcpy(credential.Ssid, "OldHome");
    credential.Authentication = kWpsAuthOpen;
    credential.Encryption = kWpsEncryptWep;
    std::memcpy(credential.WepKeyText[0], "01020304ZZ", 10);
    sv::win::MessageBoxInterceptor boxes;
    EXPECT_FALSE(StoreWpsCredential(credential, WpsCredentialForm::Dialog, nullptr));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), boxes.Boxes()[0].flags);
    WaitForSave();
    EXPECT_EQ("P1*,P2", StoredNames());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(PushButtonDialogTest, SkinnedFormTakesTheFirstFreeWpsProfileName) {
    ProfileRecord seeded[3] = {OpenProfile("WpsProfile_00", "CafeFree"),
                               OpenProfile("WpsProfile_01", "LanParty"), OpenProfile("P1", "CafeFree")};
    seeded[2].Flags.SetDefault(true);
    WriteProfileTable(seeded, 3);
    m_view->m_profilePage.UpdateProfileContent(TRUE, FALSE);
    WpsCredential credential{};
    std::strcpy(credential.Ssid, "CafeFree");
    credential.Authentication = kWpsAuthOpen;
    credential.Encryption = kWpsEncryptNone;
    std::string shown;
    EXPECT_TRUE(StoreWpsCredential(credential, WpsCredentialForm::Skinned, nullptr,
                                   [&](const ProfileRecord& record) { shown = record.ProfileName; }));
    EXPECT_EQ("WpsProfile_02", shown);
    WaitForSave();
    EXPECT_EQ("WpsProfile_00,WpsProfile_01,P1,WpsProfile_02*", StoredNames());
}

} // namespace
