// The push-button and PIN WPS dialogs over the simulated world: sessions that store and link the
// credential, an overlap, the adapter's button, the PIN time-out and the program's close. The
// dialog runs modal; each test's steps run inside its loop and call the timer handlers
// themselves (the dialog's own session timers are off).
#include "current/pages/wlan_nsc_pbc_page.h"
#include "current/pages/wlan_nsc_pin_page.h"

#include "common/hex_text.h"
#include "current/pages/tests/wps_world_fixture.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_open_session.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

#include <cstring>
#include <string>

namespace {

using namespace wps_test;

// Drives the WPS dialogs from inside their modal loops and checks what each session leaves behind.
// Where a session needs an access point, SvSim_Control sets it up first; RunDialog then shows the
// dialog and runs the test's lambda, which plays user and clock by calling the timer handlers, the
// start tick before any poll. After the dialog closes, the tests read the session globals, the
// call journal, the stored profiles and the link. Saving and linking can finish later than the
// dialog, so WaitForSave precedes a look at the store and PumpUntil a look at the link. Two tests
// call StoreWpsCredential directly, without a dialog.
constexpr char kStateName[] = "wps_pbc_dialog";
using PushButtonDialogTest = WpsWorldTest<kStateName>;

TEST_F(PushButtonDialogTest, CredentialBecomesTheLinkedDefaultProfile) {
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pbc"));
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PBCPage dialog(&m_host);
    std::string caption, cancelText;
    const INT_PTR result = RunDialog(dialog, [&](CWLanNSC_PBCPage& d) {
        cancelText = ItemText(d.m_hWnd, IDCANCEL);
        char text[128] = {};
        GetWindowTextA(d.m_hWnd, text, sizeof text);
        caption = text;
        EXPECT_EQ(1, g_hwPbcDialogOpen.load());
        StartAndPoll(d);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("&Cacnel", cancelText);
    EXPECT_EQ("Wi-Fi Protected Setup - PBC method", caption);
    EXPECT_EQ(0u, boxes.Count());
    // Order counts as well as content: the two set-up calls come once, then each round connects
    // and asks for an overlap. The session is over after four such rounds, so a change to the
    // polling shows up here.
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
    // 64 hex digits for a 32-byte key. WPA derives it from the passphrase and the SSID together,
    // so changing either in the simulated world means a new value here.
    EXPECT_EQ("445c3ee515a0137cc978f449a67636ac8d679a0938105cd6d5e355d16056c304",
              BytesToHex(stored.Pmk, sizeof stored.Pmk, true));
    // Linking goes on after the dialog has closed and needs messages to be handled, so the test
    // pumps them until the SSID matches or kTestWaitMs runs out.
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(std::string::npos, journal.find("correct horse battery")) << "secrets stay out of the journal";
}

TEST_F(PushButtonDialogTest, OverlapStoresNothingAndRelinksThePreviousDefault) {
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pbc"));
    // A second network in push-button mode at the same time is what makes the overlap; with the
    // first command alone this would be the successful session of the test above.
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
    // The star marks the default profile. P1 still has it and no third name was added, so neither
    // network's credential was stored, and the default's network is the one linked again.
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
                  // Cleared after the first start and poll, so the journal holds just what the
                  // button press and the cancel cause.
                  SvSim_ClearJournal();
                  // EXPECT and not ASSERT: a failed ASSERT would leave only the lambda and skip
                  // OnCancel, with the dialog still open.
                  EXPECT_EQ(1, SvSim_Control("wps-button"));
                  d.OnTimer(kWpsTimerButton);
                  afterPress = WpsCalls();
                  d.OnCancel();
              }));
    // These are the two calls that open a push-button session in the first test. Seeing them again
    // after the press shows that it begins a new session instead of continuing the polls.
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
                  // Takes no dialog: it reaches the open session by itself and ends the modal
                  // loop, which is why the lambda needs no OnCancel.
                  AbortOpenWpsSession();
              }));
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_WS2_stop(")) << journal;
    EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_ACM_Link")) << journal;
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_EQ(0, g_hwPbcDialogOpen.load());
    AbortOpenWpsSession(); // no dialog open: nothing
}

// The PIN dialog: the calls of each way in, the PIN line and help, and a completed session.
TEST_F(PushButtonDialogTest, PinSessionsCompleteWithThePinTheAccessPointHolds) {
    // Two switches pick the way in. apChosen goes to the constructor and puts SV_WS2_init in
    // front; pinFromAp goes through g_wpsPinFromAp. Together they give method flag 1, 3 or 6,
    // against 2 for the push button.
    struct Case {
        const char* name;
        bool apChosen;
        bool pinFromAp;
        Calls startCalls;
    };
    const Case kCases[] = {
        {"device PIN, any access point", false, false, {"SV_Debug_Methodflag(1)", "SV_WPS"}},
        {"device PIN, chosen access point", true, false, {"SV_WS2_init", "SV_Debug_Methodflag(3)", "SV_WPS"}},
        {"PIN from the access point", true, true, {"SV_WS2_init", "SV_Debug_Methodflag(6)", "SV_WPS"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case stores and links HomeNet-AES, so the table goes back to two profiles with P1
        // as default; otherwise a later case could pass on the record an earlier one left.
        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "LanParty")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);
        m_view->m_profilePage.UpdateProfileContent(TRUE, FALSE);
        // The access point's registrar holds the PIN of the session: the device's, or its own
        // label PIN typed in. Set each time, as the shared state keeps the last one.
        if (c.pinFromAp)
            std::strcpy(g_wpsPinText, "49226874");
        else
            ASSERT_EQ(1, SV_GEN_PIN(g_wpsPinText));
        ASSERT_EQ(1, SvSim_Control(("wps-pin HomeNet-AES " + std::string(g_wpsPinText)).c_str()));
        g_wpsPinFromAp = c.pinFromAp ? 1 : 0;
        std::strcpy(g_wpsSelectedSsid, "HomeNet-AES");
        const uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 0x10, 0x00, 0x04};
        std::memcpy(g_wpsSelectedBssid, bssid, sizeof bssid);
        ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
        // Must come after the control commands and before the dialog: the opening calls are
        // compared exactly, and the last check wants no PIN anywhere in the journal.
        SvSim_ClearJournal();
        sv::win::MessageBoxInterceptor boxes;
        CWLanNSC_PINPage dialog(c.apChosen, &m_host);
        std::string pinLine, caption, state;
        bool helpShown = false;
        Calls started;
        EXPECT_EQ(IDCANCEL, RunDialog(dialog, [&](CWLanNSC_PINPage& d) {
                      pinLine = ItemText(d.m_hWnd, IDC_NSC_PIN_LINE);
                      caption = ItemText(d.m_hWnd, IDC_NSC_PIN_CAPTION);
                      helpShown = IsWindowVisible(GetDlgItem(d.m_hWnd, IDC_NSC_PIN_HELP)) != FALSE;
                      EXPECT_EQ(kWpsButtonDropped, g_hwPbcDialogOpen.load()) << "a press is dropped";
                      d.OnTimer(kWpsTimerStart);
                      started = WpsCalls();
                      d.OnTimer(kWpsTimerPoll);
                      state = ItemText(d.m_hWnd, IDC_NSC_PIN_STATE);
                      PollUntilEnded(d);
                  }));
        EXPECT_EQ(c.startCalls, started);
        EXPECT_EQ("PIN Code : " + std::string(g_wpsPinText), pinLine);
        EXPECT_EQ("Wi-Fi Protected Setup - PIN method", caption);
        EXPECT_EQ(!c.pinFromAp, helpShown);
        EXPECT_FALSE(state.empty());
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
        EXPECT_EQ(0, g_wpsSessionActive.load());
        EXPECT_EQ(0, g_hwPbcDialogOpen.load());
        WaitForSave();
        ProfileRecord stored{};
        EXPECT_TRUE(StoredRecord("HomeNet-AES", stored)) << StoredNames();
        EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
            << "linked: " << LinkedSsid();
        EXPECT_EQ(std::string::npos, sv::sim::JournalText().find(g_wpsPinText))
            << "PINs stay out of the journal";
    }
}

TEST_F(PushButtonDialogTest, PinTimeoutOnTick124ClosesAndRelinksTheDefault) {
    ASSERT_EQ(1, SV_GEN_PIN(g_wpsPinText));
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_PINPage dialog(false, &m_host);
    // Starts at -1 so that a run that never gets to the reading below fails the comparison with 0.
    int boxesBefore124 = -1;
    EXPECT_EQ(IDCANCEL, RunDialog(dialog, [&](CWLanNSC_PINPage& d) {
                  d.OnTimer(kWpsTimerStart);
                  // Sends kWpsPinTimeoutTicks - 1 ticks. With a limit of 124 that is ticks 1 to
                  // 123, none of which may show a box; the call after the loop is tick 124 and
                  // must show exactly one.
                  for (int tick = 1; tick < kWpsPinTimeoutTicks; ++tick)
                      d.OnTimer(kWpsTimerPinTimeout);
                  boxesBefore124 = static_cast<int>(boxes.Count());
                  d.OnTimer(kWpsTimerPinTimeout);
              }));
    EXPECT_EQ(0, boxesBefore124);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("TimeOut!!Please retry again", boxes.Boxes()[0].text);
    EXPECT_EQ("Timeout", boxes.Boxes()[0].caption);
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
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
    // The default bit is masked out, so this compares the other flags only; the first test
    // compares the whole word.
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
    // Ten characters would fit a 5-byte key in hex, but Z is no hex digit, and ten is not an ASCII
    // key length either, so neither reading gives a key.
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
    // Names 00 and 01 are taken, so 02 is the first free one. Two of these profiles already have
    // the credential's SSID, CafeFree, yet the result is a new profile and not an update of
    // either.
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
    // The star has moved from P1 to the new profile: storing a credential takes the default from
    // the profile that had it.
    EXPECT_EQ("WpsProfile_00,WpsProfile_01,P1,WpsProfile_02*", StoredNames());
}

} // namespace
