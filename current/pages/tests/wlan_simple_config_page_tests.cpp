// The Simple Config tab over the simulated world (a second access point of HomeNet-AES on
// channel 6): the sorted list with the linked access point marked, a PIN session that stores
// and links its credential, failed starts and Stop. Tests call the buttons' handlers and the
// poll timer's handler themselves (the page's own timers are off).
#include "current/pages/tests/wps_world_fixture.h"
#include "current/pages/wlan_normal_sc_page.h"
#include "current/pages/wlan_nsc_pbc_page.h"
#include "current/pages/wlan_simple_config_page.h"
#include "platform/win/message_box.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

using namespace wps_test;

// A named array because a string literal cannot be a template argument; it selects the fixture's
// instance.
constexpr char kSuiteName[] = "wps_simple_config";

class SimpleConfigPageTest : public WpsWorldTest<kSuiteName> {
protected:
    // The variable is set before the base set-up runs, so the scenario with the second access
    // point is already named when the simulated world is prepared.
    static void SetUpTestSuite() {
        SetEnvironmentVariableA(
            "SV_SIM_SCENARIO", (std::string("Z:") + SV_PAGES_SCENARIO_DIR "/twin_access_points.ini").c_str());
        WpsWorldTest<kSuiteName>::SetUpTestSuite();
    }
    // The reverse order of the set-up. Passing null deletes the variable, so suites that run later
    // in the same process do not inherit this scenario.
    static void TearDownTestSuite() {
        WpsWorldTest<kSuiteName>::TearDownTestSuite();
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WpsWorldTest<kSuiteName>::SetUp());
        m_page = &m_view->m_simpleConfigPage;
        // Switched off before the page is added and shown, so that no poll of its own can slip in
        // between the ones a test makes.
        m_page->m_runTimers = false;
        ASSERT_TRUE(m_view->AddPage(m_page, "Simple Config"));
        // The base fixture already has two tabs, so this one is number 2.
        ASSERT_TRUE(m_view->SetActivePage(2));
        ASSERT_TRUE(m_page->m_hWnd);
        SvSim_ClearJournal();
    }

    std::string Label(int id) { return ItemText(m_page->m_hWnd, id); }

    CWLanSimpleConfigPage* m_page = nullptr;
};

std::string Cell(CListCtrl& list, int row, int column) {
    return static_cast<const char*>(list.GetItemText(row, column));
}

// The journal's session calls in order, with their arguments.
Calls SessionCalls() {
    return JournalCallsOf(
        {"SV_WS2_init", "SV_Debug_Methodflag", "SV_GetPIN_WS2", "SV_WSC_Connect", "SV_WS2_stop"});
}

TEST_F(SimpleConfigPageTest, ListIsSortedAndMarksTheLinkedAccessPoint) {
    // The link has to exist before the refresh, which is what places the mark on the linked row.
    ASSERT_TRUE(sv::sim::JoinHomeNetAes());
    m_page->OnRefresh();
    CListCtrl& list = m_page->List();
    const int rows = list.GetItemCount();
    ASSERT_GE(rows, 7);
    std::vector<int> homeRows;
    int previousChannel = 0;
    for (int row = 0; row < rows; ++row) {
        const int channel = std::stoi(Cell(list, row, 1));
        // Equal channels may follow each other; only a step down breaks the order.
        EXPECT_LE(previousChannel, channel) << "row " << row;
        previousChannel = channel;
        if (Cell(list, row, 0) == "HomeNet-AES")
            homeRows.push_back(row);
    }
    ASSERT_EQ(2u, homeRows.size());
    EXPECT_EQ("02:5A:B0:10:00:14", Cell(list, homeRows[0], 6)) << "channel 6 first";
    EXPECT_EQ("02:5A:B0:10:00:04", Cell(list, homeRows[1], 6));
    // Checks every row, so the mark must be on the linked access point and nowhere else, not even
    // on the other one with the same SSID.
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(row == homeRows[1] ? INDEXTOOVERLAYMASK(1) : 0u, list.GetItemState(row, LVIS_OVERLAYMASK))
            << "row " << row;
    EXPECT_EQ(homeRows[1], static_cast<int>(list.SendMessage(LVM_GETHOTITEM)));
    EXPECT_EQ("WPA2 Pre-SharedKey", Cell(list, homeRows[1], 3));
    EXPECT_EQ("AES", Cell(list, homeRows[1], 2));
    EXPECT_EQ("", Cell(list, homeRows[1], 8)) << "band a with n";
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_SiteSurvey_WS2("));
}

TEST_F(SimpleConfigPageTest, StartShowsThePinAndStoresTheCredential) {
    // Gives the access point's side the same PIN the page is expected to show, so the session can
    // succeed.
    ASSERT_EQ(1, SvSim_Control("wps-pin HomeNet-AES 12345670"));
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
    sv::win::MessageBoxInterceptor boxes;
    m_page->OnStart();
    EXPECT_EQ("12345670", Label(IDC_SC_PIN_TEXT));
    // Starting only prepares the session; no connect call appears yet, as those come from the poll
    // timer.
    EXPECT_EQ((Calls{"SV_WS2_init(null, null)", "SV_Debug_Methodflag(3)", "SV_GetPIN_WS2(out)"}),
              SessionCalls());
    std::vector<std::string> shown;
    // Polls 1 to 3 show their count, the fourth brings the credential and its network name. Ticks
    // 5 and 6 change nothing and make no call, hence four connect calls for six ticks.
    for (int i = 0; i < 6; ++i) {
        m_page->OnTimer(kWpsTimerPoll);
        shown.push_back(Label(IDC_SC_RESULT_TEXT));
    }
    EXPECT_EQ((Calls{"1", "2", "3", "HomeNet-AES", "HomeNet-AES", "HomeNet-AES"}), shown);
    EXPECT_EQ(4, sv::sim::CountOf(sv::sim::JournalText(), "SV_WSC_Connect("))
        << "no poll after the credential";
    EXPECT_EQ(0u, boxes.Count());
    WaitForSave();
    ProfileRecord stored{};
    ASSERT_TRUE(StoredRecord("HomeNet-AES", stored)) << StoredNames();
    EXPECT_EQ(0x10, stored.CipherCode[0]);
    // The link may come up after the save has ended, so it is awaited separately.
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
    SvSim_ClearJournal();
    m_page->OnGetPin();
    // The second start does not initialise the library again, and it passes 1 as the flag where
    // Start passed 3.
    EXPECT_EQ((Calls{"SV_Debug_Methodflag(1)", "SV_GetPIN_WS2(out)"}), SessionCalls());
    m_page->OnTimer(kWpsTimerPoll);
    // Three polls were counted before; the one that brought the credential showed the name
    // instead, so the next count is 4.
    EXPECT_EQ("4", Label(IDC_SC_RESULT_TEXT)) << "a second start polls again; the count goes on";
}

TEST_F(SimpleConfigPageTest, FailedStartsSaySo) {
    // With the radio off, each of the three starts fails.
    ASSERT_EQ(1, SvSim_Control("hw-radio off"));
    struct Case {
        void (CWLanSimpleConfigPage::*button)();
        const char* shown;
    };
    for (const Case& c :
         {Case{&CWLanSimpleConfigPage::OnStart, "fail"}, Case{&CWLanSimpleConfigPage::OnGetPin, "fail"},
          Case{&CWLanSimpleConfigPage::OnPbc, "PBC fail"}}) {
        // Emptied for each button, so the text checked below cannot be left over from the previous
        // case.
        SetDlgItemTextA(m_page->m_hWnd, IDC_SC_PIN_TEXT, "");
        (m_page->*c.button)();
        EXPECT_EQ(c.shown, Label(IDC_SC_PIN_TEXT));
        SvSim_ClearJournal();
        m_page->OnTimer(kWpsTimerPoll);
        EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WSC_Connect("))
            << c.shown << ": nothing polls";
    }
}

// The adapter's WPS button pressed while the tab's session runs: the WPS tab, which watches the
// button, takes the press and drops it; it opens no push-button dialog and starts nothing in the
// library. After the session's end (Stop, the credential) a press opens the dialog again.
TEST_F(SimpleConfigPageTest, HardwarePressDuringASessionIsDropped) {
    struct Case {
        const char* name;
        void (CWLanSimpleConfigPage::*start)();
        bool credential; // the session ends with the credential, else with Stop
    };
    const Case kCases[] = {
        {"PBC, stopped", &CWLanSimpleConfigPage::OnPbc, false},
        {"Get PIN, stopped", &CWLanSimpleConfigPage::OnGetPin, false},
        {"Start, credential", &CWLanSimpleConfigPage::OnStart, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Run by hand so that each case gets a fresh world; the framework's own TearDown then
        // closes the last one. View and page are new afterwards, so references to them must be
        // taken only after SetUp.
        TearDown();
        SetUp();
        CWLanNormalSCPage& wpsTab = m_view->m_wpsPage;
        ASSERT_TRUE(m_view->AddPage(&wpsTab, "Wi-Fi Protected Setup"));
        // The WPS tab is shown once so that it is set up, then its timers are stopped and the tab
        // under test comes back. From here only the explicit check below looks at the button.
        ASSERT_TRUE(m_view->SetActivePage(3));
        wpsTab.m_runTimers = false;
        ASSERT_TRUE(m_view->SetActivePage(2));
        sv::win::MessageBoxInterceptor boxes(IDOK);
        if (c.credential) {
            // The access point's registrar holds this device's PIN, new since the WPS tab showed.
            ASSERT_EQ(1, SvSim_Control(("wps-pin HomeNet-AES " + std::string(g_wpsPinText)).c_str()));
            ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
        }
        (m_page->*c.start)();
        m_page->OnTimer(kWpsTimerPoll);
        // Forgets the calls of the start and the first poll, so that anything listed afterwards
        // was caused by the press.
        SvSim_ClearJournal();
        ASSERT_EQ(1, SvSim_Control("wps-button"));
        {
            ModalScript script; // a dialog left open fails; one that ends shows in the calls
            wpsTab.CheckHardwarePushButton();
            EXPECT_FALSE(script.Aborted()) << "the WPS tab opened a push-button dialog";
        }
        EXPECT_EQ(Calls{}, SessionCalls()) << "the library's session is left alone";
        EXPECT_EQ(0, SV_Get_HW_PBCStatus()) << "the press is taken";
        if (c.credential) {
            // The limit on polls turns a credential that never arrives into a failed check below
            // instead of an endless loop.
            for (int i = 0; i < kPollLimit && Label(IDC_SC_RESULT_TEXT) != "HomeNet-AES"; ++i)
                m_page->OnTimer(kWpsTimerPoll);
            EXPECT_EQ("HomeNet-AES", Label(IDC_SC_RESULT_TEXT));
            WaitForSave();
        } else {
            m_page->OnStop();
        }
        // The counterpart of the check above: the same kind of press that was dropped must open
        // the dialog once the session is over.
        EXPECT_TRUE(HardwarePressOpensThePushButtonDialog(wpsTab))
            << "the session is over: the button is free";
        EXPECT_EQ(0, g_hwPbcDialogOpen.load());
    }
}

TEST_F(SimpleConfigPageTest, StopEndsThePollsAndEnterDoesNotEndThePage) {
    m_page->OnPbc();
    m_page->OnTimer(kWpsTimerPoll);
    EXPECT_EQ("1", Label(IDC_SC_RESULT_TEXT));
    m_page->OnStop();
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WS2_stop("));
    // The connect call of the first poll is dropped, so the count of 0 below speaks only of the
    // tick after Stop.
    SvSim_ClearJournal();
    m_page->OnTimer(kWpsTimerPoll);
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WSC_Connect("));
    // Reads the window's own style bit, because IsWindowVisible also depends on the parents being
    // visible.
    const auto shown = [this] { return (GetWindowLongA(m_page->m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0; };
    ASSERT_TRUE(shown());
    // The default handling of OK and Cancel in a dialog ends it and hides its window, which would
    // leave an empty tab; both commands must leave the page shown.
    for (int id : {IDOK, IDCANCEL})
        m_page->SendMessage(WM_COMMAND, id);
    sv::win::PumpPendingMessages();
    EXPECT_TRUE(IsWindow(m_page->m_hWnd));
    EXPECT_TRUE(shown());
}

} // namespace
