// The external registrar's three dialogs over the simulated world: configuring an access point
// (which then runs the new settings and links), adding a device to the linked network, the key
// rules, the registrar's error states and the adapter watch. The dialogs run modal, one opening
// the next; a thread timer runs each test's steps inside their loops, each step on the window
// it names, and drives the timers by sending WM_TIMER (the dialogs' own timers are off).
#include "current/pages/tests/wps_world_fixture.h"
#include "current/pages/wlan_nsc_reg_cfg_page.h"
#include "current/pages/wlan_nsc_reg_sec_input.h"
#include "current/pages/wlan_nsc_registrar_select.h"
#include "platform/win/message_box.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"

#include <commctrl.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace wps_test;

// Walks a chain of modal dialogs as a user would, from choosing a task and typing a PIN to the
// registrar session. RunWithSteps queues the steps in s_steps, starts a 10 ms thread timer and
// blocks in DoModal; the dialog's message loop delivers the timer to RunNextStep, which hands the
// front step the window with its title. A click that opens another modal dialog does not return
// until that one closes, so steps can nest on the stack. After the outermost dialog closes, the
// tests check the message boxes, the call journal, the stored profiles and the link.
constexpr char kSelectTitle[] = "External Registrar Select";
// The same window as kSelectTitle, which takes this title once a task is chosen and the PIN row
// shows.
constexpr char kPinTitle[] = "External Registrar input PIN Code";
constexpr char kSecurityTitle[] = "External Registrar Security Input";
constexpr char kProgressTitle[] = "External Registrar - Config Wireless Network";
constexpr UINT_PTR kSelectWatch = 18112;
constexpr UINT_PTR kSecurityWatch = 18111;
// Steps that wait this many ticks for their window end every dialog instead.
constexpr int kStepTickLimit = 1500;

// ---- Steps inside the modal loops ----

struct Step {
    const char* title; // the window the step acts on, once it is visible
    std::function<void(HWND)> act;
};
std::deque<Step> s_steps;
int s_waitedTicks = 0;

// Posted, not sent, so the dialogs handle it in their own loops after the enumeration is done.
// TRUE keeps the enumeration going, as several nested dialogs may be open.
BOOL CALLBACK CancelWindow(HWND window, LPARAM) {
    if (IsWindowVisible(window))
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
    if (s_steps.empty())
        return;
    HWND window = FindWindowA(nullptr, s_steps.front().title);
    if (!window || !IsWindowVisible(window)) {
        // A tick without the window is normal while a dialog opens. At 10 ms a tick, 1500 of them
        // are about 15 seconds; then the steps are dropped and the visible dialogs are cancelled,
        // so a missing window fails the test instead of holding it in DoModal.
        if (++s_waitedTicks == kStepTickLimit) {
            ADD_FAILURE() << "no window \"" << s_steps.front().title << "\"";
            s_steps.clear();
            EnumThreadWindows(GetCurrentThreadId(), CancelWindow, 0);
        }
        return;
    }
    s_waitedTicks = 0;
    // Taken off the queue before it runs: act may open a modal dialog whose loop calls this
    // function again, and a step still in front would run twice.
    Step step = std::move(s_steps.front());
    s_steps.pop_front();
    step.act(window);
}

// Runs the dialog with the steps; every step must have run.
template <typename Dialog> INT_PTR RunWithSteps(Dialog& dialog, std::vector<Step> steps) {
    s_steps.assign(steps.begin(), steps.end());
    s_waitedTicks = 0;
    dialog.m_runTimers = false;
    // Without a window the id passed in is ignored, and Windows returns the one that KillTimer
    // needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, RunNextStep);
    const INT_PTR result = dialog.DoModal();
    KillTimer(nullptr, timer);
    EXPECT_TRUE(s_steps.empty()) << "steps left, the next on \"" << s_steps.front().title << "\"";
    s_steps.clear();
    return result;
}

// Sends the notification straight to the dialog, so the button's state is not consulted and a
// hidden or disabled button responds too; tests that care check Shown or IsWindowEnabled. The call
// returns after the handler, including any modal dialog it opens.
void Click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would cause
// is sent by hand; without it the dialog would not learn of the choice. A text missing from the
// list fails the test but leaves this function only, not the step that called it.
void Choose(HWND dialog, int comboId, const char* text) {
    HWND combo = GetDlgItem(dialog, comboId);
    const LRESULT index =
        SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    ASSERT_NE(CB_ERR, index) << text;
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

bool Shown(HWND dialog, int id) {
    return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

// The registrar session: the start tick, then polls (with the progress ticks) until it ends.
void RunRegistrarSession(HWND progress) {
    SendMessageA(progress, WM_TIMER, kWpsTimerStart, 0);
    // Sends all kPollLimit rounds, even after the session has ended. The error test's single box
    // relies on late ticks adding none.
    for (int i = 0; i < kPollLimit; ++i) {
        SendMessageA(progress, WM_TIMER, kWpsTimerRegProgress, 0);
        SendMessageA(progress, WM_TIMER, kWpsTimerRegPoll, 0);
    }
}

Step TypePin(const char* pin, bool byEnter) {
    return {kPinTitle, [pin, byEnter](HWND d) {
                SetDlgItemTextA(d, IDC_REG_SEL_PIN, pin);
                // Enter is posted because keys are translated as the message loop fetches them; a
                // sent key would go straight to the edit control. Posted messages are fetched
                // ahead of timer ticks, so the Enter is handled before the next step runs.
                if (byEnter)
                    PostMessageA(GetDlgItem(d, IDC_REG_SEL_PIN), WM_KEYDOWN, VK_RETURN, 0);
                else
                    Click(d, IDC_REG_SEL_NEXT);
            }};
}

Step EnterSecurity(const char* ssid, const char* auth, const char* enc, std::string key) {
    return {kSecurityTitle, [=](HWND d) {
                SetDlgItemTextA(d, IDC_REG_SEC_SSID, ssid);
                Choose(d, IDC_REG_SEC_AUTH, auth);
                Choose(d, IDC_REG_SEC_ENCRYPTION, enc);
                SetDlgItemTextA(d, IDC_REG_SEC_KEY, key.c_str());
                Click(d, IDOK);
            }};
}

// The journal's session calls in order, with their arguments.
Calls RegistrarCalls() {
    // Names match whole: SV_WPS_External_Registrar does not pick up
    // SV_WPS_External_Registrar_Add_New_Device, which the add-device test counts by itself.
    return JournalCallsOf({"SV_WPS_Registrar_APConfig", "SV_WS2_init", "SV_Debug_Methodflag",
                           "SV_WPS_External_Registrar", "SV_WS2_stop"});
}

// The access point chosen in the select-AP dialog.
bool ChooseHomeNet(CWnd*) {
    // Leaves behind what a choice in the dialog would, an SSID and a BSSID in the globals. The six
    // bytes reappear in the expected SV_WS2_init call, so the two change together.
    std::strcpy(g_wpsSelectedSsid, "HomeNet-AES");
    const unsigned char bssid[6] = {0x02, 0x5A, 0xB0, 0x10, 0x00, 0x04};
    std::memcpy(g_wpsSelectedBssid, bssid, sizeof bssid);
    return true;
}

constexpr char kSuiteName[] = "wps_registrar";
using RegistrarTest = WpsWorldTest<kSuiteName>;

TEST_F(RegistrarTest, ConfiguringTheAccessPointStoresAndLinksItsNewSettings) {
    ASSERT_EQ(1, SvSim_Control("wps-pin HomeNet-AES 12345670"));
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_RegistrarSelect dialog(ChooseHomeNet, &m_host);
    std::string pinLine, firstState;
    const INT_PTR result =
        RunWithSteps(dialog, {{kSelectTitle, [](HWND d) { Click(d, IDC_REG_SEL_CONFIG_AP); }},
                              TypePin("12345670", true),
                              {kSecurityTitle,
                               [](HWND d) {
                                   EXPECT_EQ("HomeNet-AES", ItemText(d, IDC_REG_SEC_SSID));
                                   EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_REG_SEC_KEY)));
                                   EXPECT_FALSE(Shown(d, IDC_REG_SEC_KEY_INDEX));
                               }},
                              EnterSecurity("Lab", "WPA2-PSK", "AES", "password"),
                              {kProgressTitle, [&](HWND d) {
                                   pinLine = ItemText(d, IDC_REG_CFG_PIN_LINE);
                                   // One start and one poll, to catch the first state text before
                                   // it changes. RunRegistrarSession sends the start tick again;
                                   // the expected list below has one SV_WS2_init, so a second
                                   // start must not open another session.
                                   SendMessageA(d, WM_TIMER, kWpsTimerStart, 0);
                                   SendMessageA(d, WM_TIMER, kWpsTimerRegPoll, 0);
                                   firstState = ItemText(d, IDC_REG_CFG_STATE);
                                   RunRegistrarSession(d);
                               }}});
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    EXPECT_EQ("PIN Code : 12345670", pinLine);
    EXPECT_EQ("[HomeNet-AES] WPS Protocol Communication ...", firstState);
    // Two names take part: the configuration carries the new one, Lab, while the session is opened
    // to the access point under its old one, HomeNet-AES. The configuration has to be handed over
    // before the session starts.
    EXPECT_EQ((Calls{"SV_WPS_Registrar_APConfig(\"Lab\", 0x00000020, 0x00000008, <secret>)",
                     "SV_WS2_init(\"HomeNet-AES\", 02:5A:B0:10:00:04)", "SV_Debug_Methodflag(4)",
                     "SV_WPS_External_Registrar(<secret>)"}),
              RegistrarCalls());
    WaitForSave();
    ProfileRecord stored{};
    ASSERT_TRUE(StoredRecord("Lab", stored)) << StoredNames();
    EXPECT_EQ(0x10, stored.CipherCode[0]);
    EXPECT_EQ(0x40, stored.KeyMgmtCode);
    EXPECT_EQ(0, m_view->GetActiveIndex());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "Lab"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
    EXPECT_EQ(std::string::npos, sv::sim::JournalText().find("password"))
        << "the key stays out of the journal";
}

TEST_F(RegistrarTest, SecurityKeyRules) {
    struct Case {
        const char* auth;
        const char* enc;
        std::string key;
        const char* box; // null: accepted, the progress dialog opens
    };
    // The keys sit around the limits: 7 characters are one short of 8 and 65 are one over 64,
    // while 64 hex digits are accepted. For WEP, 12 letters fall between the valid 5 and 13, and 5
    // are accepted.
    const Case kCases[] = {
        {"WPA2-PSK", "AES", "passwor", "You must set key with 8 characters at least!"},
        {"WPA-PSK", "TKIP", std::string(65, 'k'),
         "STA mode passphrase length invalid: \nKey length can not be more than 64! \n"},
        {"Open", "WEP", "abcdefghijkl", "ASCII key length error! It should be 5 or 13."},
        {"WPA2-PSK", "AES", std::string(64, 'a'), nullptr},
        {"Open", "WEP", "abcde", nullptr},
    };
    for (const Case& c : kCases) {
        SvSim_ClearJournal();
        std::strcpy(g_wpsSelectedSsid, "HomeNet-AES");
        sv::win::MessageBoxInterceptor boxes(IDYES);
        CWLanNSC_RegSecInput dialog(&m_host);
        std::vector<Step> steps = {EnterSecurity("Lab", c.auth, c.enc, c.key)};
        // A refused key leaves the security dialog open, so a second step on the same title has to
        // cancel it; an accepted one opens the progress dialog.
        if (c.box)
            steps.push_back({kSecurityTitle, [](HWND d) { PostMessageA(d, WM_COMMAND, IDCANCEL, 0); }});
        else
            steps.push_back({kProgressTitle, [](HWND d) { Click(d, IDCANCEL); }});
        // IDOK means the settings were accepted: it is returned even though the progress dialog
        // was cancelled at once.
        EXPECT_EQ(c.box ? IDCANCEL : IDOK, RunWithSteps(dialog, steps)) << c.key;
        const std::vector<sv::win::MessageBoxRequest> shown = boxes.Boxes();
        const bool wep = std::string(c.enc) == "WEP";
        // One box for the WEP question and one for a refused key: WEP with 12 letters gives 2, WEP
        // with 5 gives 1, WPA2-PSK with 64 gives 0. The question comes first, so a refusal is the
        // last box.
        ASSERT_EQ((c.box ? 1u : 0u) + (wep ? 1u : 0u), shown.size()) << c.key;
        if (wep) {
            EXPECT_EQ("Wi-Fi Protected Setup", shown[0].caption);
            EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION), shown[0].flags);
        }
        if (c.box) {
            EXPECT_EQ(c.box, shown.back().text) << c.key;
            EXPECT_EQ("Wireless configuration", shown.back().caption);
            EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WPS_Registrar_APConfig(")) << c.key;
        } else {
            // One call although no timer tick was sent: the configuration goes over before the
            // session's first tick.
            EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WPS_Registrar_APConfig(")) << c.key;
        }
    }
}

TEST_F(RegistrarTest, WepQuestionAnsweredNoKeepsTheDialog) {
    // The 5-letter key is accepted in the test above, so the answer No alone keeps the dialog open
    // for the second step and the configuration from being handed over.
    sv::win::MessageBoxInterceptor boxes(IDNO);
    CWLanNSC_RegSecInput dialog(&m_host);
    EXPECT_EQ(IDCANCEL, RunWithSteps(dialog, {EnterSecurity("Lab", "Open", "WEP", "abcde"),
                                              {kSecurityTitle, [](HWND d) { Click(d, IDCANCEL); }}}));
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WPS_Registrar_APConfig("));
}

TEST_F(RegistrarTest, ErrorStatesShowTheirBoxes) {
    struct Case {
        const char* state;
        const char* text;
        const char* caption;
    };
    const Case kCases[] = {
        {"405", "Message exchange timeout !", "Timeout"},
        {"401", "UPnP initialization fail !", "Error"},
        {"420", "UPnP initialization fail !", "Error"},
    };
    for (const Case& c : kCases) {
        ASSERT_EQ(1, SvSim_Control((std::string("wps-registrar-error ") + c.state).c_str()));
        // The progress dialog is run by itself, so the test sets what the earlier dialogs would
        // have left in the globals: the task, the access point and the PIN.
        g_registrarConfigureAp = 1;
        ChooseHomeNet(nullptr);
        std::strcpy(g_registrarPin, "12345670");
        sv::win::MessageBoxInterceptor boxes;
        CWLanNSC_RegCfgPage dialog(&m_host);
        EXPECT_EQ(IDCANCEL, RunWithSteps(dialog, {{kProgressTitle, [](HWND d) { RunRegistrarSession(d); }}}));
        ASSERT_EQ(1u, boxes.Count()) << c.state;
        EXPECT_EQ(c.text, boxes.Boxes()[0].text);
        EXPECT_EQ(c.caption, boxes.Boxes()[0].caption);
        EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), boxes.Boxes()[0].flags);
        EXPECT_EQ(0, g_hwPbcDialogOpen.load());
    }
}

TEST_F(RegistrarTest, AddingADeviceHandsOutTheLinkedNetworksProfile) {
    ProfileRecord home = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "correct horse battery");
    home.KeyMgmtCode = kKeyMgmtWpa2Psk;
    home.CipherCode[0] = home.CipherCode[1] = kCipherCodeAes;
    ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), home};
    WriteProfileTable(seeded, 2);
    // The link must exist before the dialog runs, as the network to hand out is the linked one.
    // The journal is cleared afterwards so that joining leaves no calls in it.
    ASSERT_TRUE(sv::sim::JoinHomeNetAes());
    SvSim_ClearJournal();
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_RegistrarSelect dialog(nullptr, &m_host);
    std::vector<std::string> states;
    EXPECT_EQ(IDOK, RunWithSteps(dialog, {{kSelectTitle, [](HWND d) { Click(d, IDC_REG_SEL_ADD_DEVICE); }},
                                          TypePin("12345670", false),
                                          {kProgressTitle, [&](HWND d) {
                                               SendMessageA(d, WM_TIMER, kWpsTimerStart, 0);
                                               // Polls 1 to 4 report the initialization, 5 and 6
                                               // the wait for a device. The device appears only
                                               // then, so poll 7 is the one that ends the session.
                                               for (int i = 0; i < 6; ++i) {
                                                   SendMessageA(d, WM_TIMER, kWpsTimerRegPoll, 0);
                                                   states.push_back(ItemText(d, IDC_REG_CFG_STATE));
                                               }
                                               EXPECT_EQ(1, SvSim_Control("wps-enrollee 12345670"));
                                               SendMessageA(d, WM_TIMER, kWpsTimerRegPoll, 0);
                                           }}}));
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
    EXPECT_EQ((Calls{"UPnP initialization ...", "UPnP initialization ...", "UPnP initialization ...",
                     "UPnP initialization ...", "Set Selected Registrar and wait for message ...",
                     "Set Selected Registrar and wait for message ..."}),
              states);
    // The linked network's own name goes out, with the same two codes that the access-point test
    // has for WPA2-PSK and AES. No SV_WS2_init is expected on this path, and the method flag is 5
    // instead of 4.
    EXPECT_EQ((Calls{"SV_WPS_Registrar_APConfig(\"HomeNet-AES\", 0x00000020, 0x00000008, <secret>)",
                     "SV_Debug_Methodflag(5)"}),
              RegistrarCalls());
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WPS_External_Registrar_Add_New_Device("));
    EXPECT_STREQ("HomeNet-AES", g_wpsSelectedSsid);
    WaitForSave();
    EXPECT_EQ("P1,Home", StoredNames()) << "an added device's credential is not stored";
}

TEST_F(RegistrarTest, AddingADeviceWithoutALinkSaysSo) {
    // The PIN is the one accepted in the test above, so the missing link is what raises the box.
    // The PIN dialog stays open after it, and the third step has to cancel it.
    sv::win::MessageBoxInterceptor boxes;
    CWLanNSC_RegistrarSelect dialog(nullptr, &m_host);
    EXPECT_EQ(IDCANCEL,
              RunWithSteps(dialog, {{kSelectTitle, [](HWND d) { Click(d, IDC_REG_SEL_ADD_DEVICE); }},
                                    TypePin("12345670", false),
                                    {kPinTitle, [](HWND d) { Click(d, IDCANCEL); }}}));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("This device have not link to any AP!", boxes.Boxes()[0].text);
    EXPECT_EQ("Error", boxes.Boxes()[0].caption);
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WPS_Registrar_APConfig("));
}

TEST_F(RegistrarTest, SelectDialogPinRowAndEnter) {
    sv::win::MessageBoxInterceptor boxes;
    // Captured by reference, so one step can try both answers: false leaves the two buttons as
    // they are, true replaces them with the PIN row.
    bool chooserAnswer = false;
    CWLanNSC_RegistrarSelect dialog([&](CWnd*) { return chooserAnswer; }, &m_host);
    EXPECT_EQ(IDCANCEL, RunWithSteps(dialog, {{kSelectTitle,
                                               [&](HWND d) {
                                                   EXPECT_FALSE(Shown(d, IDC_REG_SEL_PIN));
                                                   EXPECT_EQ(kWpsButtonDropped, g_hwPbcDialogOpen.load())
                                                       << "a WPS dialog is open: a press is dropped";
                                                   Click(d, IDC_REG_SEL_CONFIG_AP);
                                                   EXPECT_TRUE(Shown(d, IDC_REG_SEL_CONFIG_AP))
                                                       << "no access point chosen";
                                                   EXPECT_FALSE(Shown(d, IDC_REG_SEL_PIN));
                                                   EXPECT_EQ(0, g_registrarEnterSubmits.load());
                                                   chooserAnswer = true;
                                                   Click(d, IDC_REG_SEL_CONFIG_AP);
                                                   EXPECT_FALSE(Shown(d, IDC_REG_SEL_CONFIG_AP));
                                                   EXPECT_FALSE(Shown(d, IDC_REG_SEL_ADD_DEVICE));
                                                   EXPECT_TRUE(Shown(d, IDC_REG_SEL_PIN));
                                                   EXPECT_EQ("Please enter the PIN code of your device.",
                                                             ItemText(d, IDC_REG_SEL_HELP));
                                               }},
                                              TypePin("1234567", true),
                                              TypePin("12345678", false),
                                              {kPinTitle, [](HWND d) {
                                                   EXPECT_EQ("", ItemText(d, IDC_REG_SEL_PIN)) << "emptied";
                                                   Click(d, IDCANCEL);
                                               }}}));
    ASSERT_EQ(2u, boxes.Count());
    for (const sv::win::MessageBoxRequest& box : boxes.Boxes()) {
        EXPECT_EQ("Invalid format for PIN Code", box.text);
        EXPECT_EQ("Error", box.caption);
    }
    // The two bad PINs fail at different checks. 1234567 is dropped for its length; 12345678 has 8
    // digits but a wrong last one: 3 x (1+3+5+7) + (2+4+6+8) = 68 is no multiple of 10, while
    // 12345670 gives 60.
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_VERIFY_PIN(")) << "7 digits never reach it";
    EXPECT_EQ(0, g_hwPbcDialogOpen.load());
}

TEST_F(RegistrarTest, AnUnpluggedAdapterEndsTheDialogsOnTheirWatchTick) {
    struct Case {
        const char* title;
        UINT_PTR timer;
    };
    for (const Case& c : {Case{kSelectTitle, kSelectWatch}, Case{kSecurityTitle, kSecurityWatch}}) {
        // The first pass leaves this at 1, which would end the second dialog on its first tick.
        g_adapterUnplugged = 0;
        CWLanNSC_RegistrarSelect select(nullptr, &m_host);
        CWLanNSC_RegSecInput security(&m_host);
        // The first tick, with the adapter present, must leave the dialog open; that shows the
        // second one closes it because of the adapter and not because of the timer alone. c can be
        // captured by reference because the steps run within this pass of the loop.
        const std::vector<Step> steps = {{c.title, [&c](HWND d) {
                                              SendMessageA(d, WM_TIMER, c.timer, 0);
                                              EXPECT_TRUE(IsWindowVisible(d));
                                              g_adapterUnplugged = 1;
                                              SendMessageA(d, WM_TIMER, c.timer, 0);
                                          }}};
        const INT_PTR result =
            c.timer == kSelectWatch ? RunWithSteps(select, steps) : RunWithSteps(security, steps);
        EXPECT_EQ(IDCANCEL, result) << c.title;
    }
}

} // namespace
