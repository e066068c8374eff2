// The skinned WPS progress and list pages under Wine over the simulated world: push-button and
// PIN sessions that store and link the network and show it, the walk time-out and CANCEL, the
// adapter's removal and the page's destruction while a session runs, and the list of WPS
// networks whose Next hands the chosen one to the progress page. The page's own timers are off:
// each test calls its timer handler.
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/tests/stored_profiles.h"
#include "current/pages/tests/wps_world_fixture.h"
#include "current/pages/wlan_nsc_pbc_page.h"
#include "current/skin/brennic_page_wps_link_status_dlg.h"
#include "current/skin/brennic_page_wps_list_view_dlg.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/tests/skin_pages_fixture.h"
#include "platform/win/message_box.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"

#include <cstring>
#include <set>
#include <string>

namespace {

using namespace sv::skin_tests;
using wps_test::Calls;
using wps_test::HardwarePressOpensThePushButtonDialog;
using wps_test::JournalCallsOf;
using wps_test::WpsCalls;

// In the same order as the caption members in SetUp, which pairs the two arrays by index.
constexpr int kTabIds[] = {IDC_MAINUI_TAB_LINKINFO, IDC_MAINUI_TAB_SITESURVEY, IDC_MAINUI_TAB_PROFILE,
                           IDC_MAINUI_TAB_ADAPTER};
// The controls that carry the session's result: hidden while it runs and shown together at its
// end.
constexpr int kResultIds[] = {IDC_WPSLINK_LABEL_SSID,  IDC_WPSLINK_LABEL_SECURITY,
                              IDC_WPSLINK_BULLET_SSID, IDC_WPSLINK_BULLET_SECURITY,
                              IDC_WPSLINK_VALUE_SSID,  IDC_WPSLINK_VALUE_SECURITY};
// Bounds the polling, so a session that never ends fails its test instead of hanging it.
constexpr int kPollLimit = 10;
// The simulated access point's address, which the tests also expect as the text 02:5A:B0:10:00:04.
constexpr unsigned char kHomeNetBssid[6] = {0x02, 0x5A, 0xB0, 0x10, 0x00, 0x04};

// Adds the three pages and the four tab captions to the skin fixture. With the timers off, a test
// moves a session on by calling OnTimer itself and reads RunningTimers to see which ones the page
// would have going.
class WpsPagesTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        m_adapter = AddPage<CBrennicPageAdapterDlg>(IDD_SKIN_ADAPTER);
        m_list = AddPage<CBrennicPageWpsListViewDlg>(IDD_SKIN_WPS_LIST);
        m_status = AddPage<CBrennicPageWpsLinkStatusDlg>(IDD_SKIN_WPS_LINK_STATUS);
        ASSERT_TRUE(m_adapter && m_list && m_status);
        m_main->m_pAdapterPage = m_adapter;
        m_main->m_pWpsListViewPage = m_list;
        m_main->m_pWpsLinkStatusPage = m_status;
        // Has to be set before the page is first shown, because showing it already starts a timer.
        m_status->m_runTimers = false;
        // The main window's tab captions, on the stand-in window.
        CFingerStatic* tabs[] = {&m_main->m_stTabLinkInfo, &m_main->m_stTabSiteSurvey,
                                 &m_main->m_stTabProfile, &m_main->m_stTabAdapter};
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(nullptr, ::CreateWindowExA(0, "STATIC", "tab", WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                                                 10 + 60 * i, 10, 50, 20, m_window.m_hWnd,
                                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabIds[i])),
                                                 nullptr, nullptr));
            // SubclassDlgItem looks the control up by its id among the window's children, so the
            // static has to exist first.
            ASSERT_TRUE(tabs[i]->SubclassDlgItem(kTabIds[i], &m_window));
        }
        // Drops the calls made during setup, so the tests count only their own.
        SvSim_ClearJournal();
    }

    bool Visible(int id) { return ::IsWindowVisible(::GetDlgItem(m_status->m_hWnd, id)) != FALSE; }
    // True only when all six controls are visible. False may still mean some are shown, so a test
    // that wants them hidden has to check each one.
    bool ResultShown() {
        for (int id : kResultIds)
            if (!Visible(id))
                return false;
        return true;
    }
    // The four tab captions' state: 1 all enabled, 0 all disabled, -1 mixed.
    int TabsEnabled() {
        int enabled = 0;
        for (int id : kTabIds)
            enabled += ::IsWindowEnabled(::GetDlgItem(m_window.m_hWnd, id)) ? 1 : 0;
        // A mixed state gets its own value, so it fails both the enabled and the disabled
        // expectation.
        return enabled == 4 ? 1 : enabled == 0 ? 0 : -1;
    }
    void PollUntilEnded() {
        // Needs a session, so call it only after the start timer's tick. It also returns when the
        // limit is reached, which is why callers that depend on the end check Ended() themselves.
        for (int i = 0; i < kPollLimit && !m_status->Session()->Ended(); ++i)
            m_status->OnTimer(kWpsTimerPoll);
    }
    void WaitForSave() {
        // The wait keeps messages flowing while the profile writer is busy, and the pump after it
        // handles what is still queued before the store is read. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }
    // Fills the fields the PIN dialogs and the list page otherwise fill. This comes before
    // ShowPage, because showing the page already displays the PIN and starts the timer. The PIN
    // must fit m_pin, as strcpy checks nothing.
    void ShowPin(int method, bool withAp, bool apPin, const char* pin) {
        m_status->m_method = method;
        m_status->m_withAccessPoint = withAp;
        m_status->m_accessPointPin = apPin;
        std::strcpy(m_status->m_ssid, "HomeNet-AES");
        std::memcpy(m_status->m_bssid, kHomeNetBssid, sizeof kHomeNetBssid);
        std::strcpy(m_status->m_pin, pin);
        m_host.ShowPage(m_status);
    }

    CBrennicPageAdapterDlg* m_adapter = nullptr;
    CBrennicPageWpsListViewDlg* m_list = nullptr;
    CBrennicPageWpsLinkStatusDlg* m_status = nullptr;
};

TEST_F(WpsPagesTest, PushButtonStoresLinksAndShowsTheNetwork) {
    // Puts the simulated access point into push-button mode; without it the session would have no
    // partner.
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pbc"));
    sv::win::MessageBoxInterceptor boxes;
    m_status->m_method = 0;
    m_host.ShowPage(m_status);
    EXPECT_EQ(0, TabsEnabled());
    // Showing the page only schedules the start. The session itself begins at this timer's tick.
    EXPECT_EQ(std::set<unsigned>{kWpsTimerSkinPbcStart}, m_status->RunningTimers());
    EXPECT_TRUE(Visible(IDC_WPSLINK_CANCEL));
    EXPECT_FALSE(Visible(IDC_WPSLINK_EXIT));
    EXPECT_FALSE(Visible(IDC_WPSLINK_LABEL_PIN));
    for (int id : kResultIds)
        EXPECT_FALSE(Visible(id)) << id;

    m_status->OnTimer(kWpsTimerSkinPbcStart);
    // The extra parentheses keep the commas in the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerWalk, kWpsTimerButton}), m_status->RunningTimers());
    EXPECT_EQ(1, g_wpsSessionActive.load());
    // Each walk tick moves the bar by one, so two ticks put it at 2.
    m_status->OnTimer(kWpsTimerWalk);
    m_status->OnTimer(kWpsTimerWalk);
    EXPECT_EQ(2u, m_status->m_progress.GetPos()) << "the bar moves";
    m_status->OnTimer(kWpsTimerPoll);
    EXPECT_FALSE(ControlText(m_status, IDC_WPSLINK_STATE).empty());
    PollUntilEnded();
    ASSERT_TRUE(m_status->Session()->Ended());

    // The conditional keeps the message from reading the first box when there is none.
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    EXPECT_EQ(100u, m_status->m_progress.GetPos());
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_TRUE(m_status->RunningTimers().empty());
    // The library's session is stopped once and not a second time by the page's own ending.
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WS2_stop("));
    EXPECT_FALSE(Visible(IDC_WPSLINK_CANCEL));
    EXPECT_TRUE(Visible(IDC_WPSLINK_EXIT));
    EXPECT_TRUE(ResultShown());
    EXPECT_FALSE(Visible(IDC_WPSLINK_LABEL_PIN)) << "no PIN line for a push button";
    EXPECT_EQ("HomeNet-AES", ControlText(m_status, IDC_WPSLINK_VALUE_SSID));
    EXPECT_EQ("WPA2-PSK", ControlText(m_status, IDC_WPSLINK_VALUE_SECURITY));
    EXPECT_EQ(0, TabsEnabled()) << "the result page keeps the tabs off";

    WaitForSave();
    ProfileRecord stored{};
    ASSERT_TRUE(StoredRecord("WpsProfile_00", stored)) << StoredNames();
    EXPECT_TRUE(stored.Flags.IsDefault());
    // The length is bounded by the field, so the comparison does not depend on a terminating zero.
    EXPECT_EQ("HomeNet-AES", std::string(stored.Ssid, strnlen(stored.Ssid, sizeof stored.Ssid)));
    // The link may come after the save, so the test pumps messages until the simulated adapter
    // reports it or the time runs out.
    EXPECT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();

    m_status->OnExit();
    EXPECT_TRUE(m_adapter->IsWindowVisible());
    EXPECT_FALSE(m_status->IsWindowVisible());
    EXPECT_EQ(1, TabsEnabled());
}

TEST_F(WpsPagesTest, PinSessionsStartWithThePagesAccessPointAndPin) {
    struct Case {
        const char* name;
        bool withAp, apPin;
        const char* pin; // null: this device's PIN
        Calls startCalls;
    };
    // Only the rows with a chosen access point expect SV_WS2_init, and each combination has its
    // own method flag: 6, 3 and 1. The calls are compared as a whole list, so an extra or missing
    // one fails.
    const Case kCases[] = {
        {"PIN from the access point",
         true,
         true,
         "49226874",
         {"SV_WS2_init", "SV_Debug_Methodflag(6)", "SV_WPS"}},
        {"device PIN, chosen access point",
         true,
         false,
         nullptr,
         {"SV_WS2_init", "SV_Debug_Methodflag(3)", "SV_WPS"}},
        {"device PIN, any access point", false, false, nullptr, {"SV_Debug_Methodflag(1)", "SV_WPS"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Eight digits and the terminating zero.
        char pin[9] = {};
        if (c.pin)
            std::strcpy(pin, c.pin);
        else
            ASSERT_EQ(1, SV_GEN_PIN(pin));
        // The access point has to know the same PIN as the page, and the device PIN is made anew
        // in each pass, so it is told every time.
        ASSERT_EQ(1, SvSim_Control(("wps-pin HomeNet-AES " + std::string(pin)).c_str()));
        ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
        // Cleared after the PIN was generated and the simulation set up, so only the page's own
        // calls are left to compare.
        SvSim_ClearJournal();
        sv::win::MessageBoxInterceptor boxes;
        ShowPin(2, c.withAp, c.apPin, pin);
        EXPECT_EQ(std::set<unsigned>{kWpsTimerStart}, m_status->RunningTimers());
        EXPECT_TRUE(Visible(IDC_WPSLINK_LABEL_PIN));
        EXPECT_EQ("Current Pin: " + std::string(pin), ControlText(m_status, IDC_WPSLINK_LABEL_PIN));
        m_status->OnTimer(kWpsTimerStart);
        EXPECT_EQ(c.startCalls, WpsCalls());
        EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerProgress, kWpsTimerPinTimeout}),
                  m_status->RunningTimers());
        if (c.withAp) {
            // The chosen network must reach the library by both name and address, since the page
            // got both from its fields.
            const Calls init = JournalCallsOf({"SV_WS2_init"});
            ASSERT_EQ(1u, init.size());
            EXPECT_NE(std::string::npos, init[0].find("HomeNet-AES")) << init[0];
            EXPECT_NE(std::string::npos, init[0].find("02:5A:B0:10:00:04")) << init[0];
        }
        m_status->OnTimer(kWpsTimerProgress);
        // A PIN session's bar goes to 3 on its first tick, where a push-button walk tick adds 1.
        EXPECT_EQ(3u, m_status->m_progress.GetPos());
        PollUntilEnded();
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
        EXPECT_TRUE(ResultShown());
        EXPECT_TRUE(Visible(IDC_WPSLINK_LABEL_PIN));
        EXPECT_EQ("HomeNet-AES", ControlText(m_status, IDC_WPSLINK_VALUE_SSID));
        EXPECT_EQ(0, g_wpsSessionActive.load());
        EXPECT_EQ(std::string::npos, sv::sim::JournalText().find(pin)) << "PINs stay out of the journal";
        WaitForSave();
        // Exit goes back to the Adapter page, so the next pass shows the progress page afresh and
        // gets its start timer again.
        m_status->OnExit();
    }
}

TEST_F(WpsPagesTest, WalkTimeoutThenCancelReturnsWithoutRelink) {
    sv::win::MessageBoxInterceptor boxes;
    m_status->m_method = 0;
    m_host.ShowPage(m_status);
    m_status->OnTimer(kWpsTimerSkinPbcStart);
    // The last allowed tick fills the bar without a message; only the tick after it reports the
    // time-out.
    for (int tick = 0; tick < kWpsWalkTicks; ++tick)
        m_status->OnTimer(kWpsTimerWalk);
    EXPECT_EQ(100u, m_status->m_progress.GetPos());
    EXPECT_EQ(0u, boxes.Count());
    m_status->OnTimer(kWpsTimerWalk);
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("TimeOut!!Please Click Cancel or PBC to continue !", boxes.Boxes()[0].text);
    EXPECT_EQ("Timeout", boxes.Boxes()[0].caption);
    EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), boxes.Boxes()[0].flags);
    EXPECT_EQ(0u, m_status->m_progress.GetPos());
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_TRUE(Visible(IDC_WPSLINK_CANCEL)) << "the page stays";

    // Cleared after the time-out, so the one stop counted below is the one made by CANCEL.
    SvSim_ClearJournal();
    m_status->OnCancel();
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_WS2_stop(")) << journal;
    EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_ACM_Link")) << journal;
    EXPECT_TRUE(m_status->RunningTimers().empty());
    EXPECT_TRUE(m_adapter->IsWindowVisible());
    EXPECT_EQ(1, TabsEnabled());
}

// A session never outlives its page: the adapter's removal ends it at the next button tick, and
// the page's window going (removal or the program's end) ends it at once.
TEST_F(WpsPagesTest, UnplugAndThePagesEndStopTheSession) {
    sv::win::MessageBoxInterceptor boxes;
    m_status->m_method = 0;
    m_host.ShowPage(m_status);
    m_status->OnTimer(kWpsTimerSkinPbcStart);
    ASSERT_EQ(1, g_wpsSessionActive.load());
    ASSERT_EQ(1, SvSim_Control("unplug"));
    g_adapterUnplugged = 1; // as the view's status poll marks it
    // The page notices the removal only at this tick. It then ends the session with one stop,
    // empties the bar and shows no message.
    m_status->OnTimer(kWpsTimerButton);
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WS2_stop("));
    EXPECT_EQ(0u, m_status->m_progress.GetPos());
    EXPECT_EQ(0u, boxes.Count()) << "silently";

    // Brings the adapter back in full, with flag, device and open handle, because the second half
    // needs a working session.
    g_adapterUnplugged = 0;
    ASSERT_EQ(1, SvSim_Control("replug"));
    ASSERT_TRUE(sv::sim::OpenFirstAdapter());
    // Moving to another page and back makes the progress page start over with its start timer.
    m_host.ShowPage(m_adapter);
    m_host.ShowPage(m_status);
    m_status->OnTimer(kWpsTimerSkinPbcStart);
    ASSERT_EQ(1, g_wpsSessionActive.load());
    SvSim_ClearJournal();
    // The window is destroyed with no CANCEL or exit before it, so the stop has to come from the
    // window's own end.
    m_status->DestroyWindow();
    EXPECT_EQ(0, g_wpsSessionActive.load());
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_WS2_stop("));
}

// The adapter's WPS button pressed while the progress page runs a session: the station view's WPS
// tab (which watches the button on every refresh) opens no push-button dialog and starts nothing
// in the library. The push-button page takes the press at its own button tick and starts its
// session again, as a push-button dialog does; a PIN session has no use for the press, so the
// tab drops it. The network is stored under the page's own name, and once the session is over a
// press opens the push-button dialog again.
TEST_F(WpsPagesTest, HardwarePressDuringThePagesSessionStartsNoSecondSession) {
    struct Case {
        const char* name;
        int method;
        unsigned startTimer;
        bool pressLeftToThePage;
    };
    const Case kCases[] = {
        {"push button", 0, kWpsTimerSkinPbcStart, true},
        {"device PIN", 2, kWpsTimerStart, false},
    };
    CWLanNormalSCPage& wpsTab = m_view->m_wpsPage;
    ASSERT_TRUE(m_view->AddPage(&wpsTab, "Wi-Fi Protected Setup"));
    ASSERT_TRUE(m_view->SetActivePage(&wpsTab));
    // The tab's timers are off so that the press is looked at only when the test calls
    // CheckHardwarePushButton.
    wpsTab.m_runTimers = false;
    // Counts the profiles saved so far. The page numbers its names, so the passes expect
    // WpsProfile_00 and then WpsProfile_01.
    int storedBefore = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        sv::win::MessageBoxInterceptor boxes;
        char pin[9] = {};
        if (c.method == 0) {
            ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pbc"));
            m_status->m_method = 0;
            m_host.ShowPage(m_status);
        } else {
            ASSERT_EQ(1, SV_GEN_PIN(pin));
            ASSERT_EQ(1, SvSim_Control(("wps-pin HomeNet-AES " + std::string(pin)).c_str()));
            ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
            ShowPin(c.method, false, false, pin);
        }
        m_status->OnTimer(c.startTimer);
        ASSERT_EQ(1, g_wpsSessionActive.load());

        SvSim_ClearJournal();
        // Pressed only after the session is active, since that is what keeps the tab from opening
        // its dialog.
        ASSERT_EQ(1, SvSim_Control("wps-button"));
        {
            ModalScript script; // a dialog left open fails; one that ends shows in the calls
            wpsTab.CheckHardwarePushButton();
            EXPECT_FALSE(script.Aborted()) << "the tab opened a push-button dialog";
        }
        EXPECT_EQ(Calls{}, WpsCalls()) << "the library's session is left alone";
        // Reading the status does not use up the press: in the push-button case the page still
        // finds it at its button tick below. In the PIN case the tab has already cleared it.
        EXPECT_EQ(c.pressLeftToThePage, SV_Get_HW_PBCStatus() != 0);
        EXPECT_EQ(1, g_wpsSessionActive.load());

        if (c.pressLeftToThePage) {
            SvSim_ClearJournal();
            m_status->OnTimer(kWpsTimerButton);
            // The restart issues the push-button calls again, and the session stays the page's
            // own.
            EXPECT_EQ((Calls{"SV_Debug_Methodflag(2)", "SV_GetPIN_WS2"}), WpsCalls())
                << "the page's own restart";
            EXPECT_EQ(0, SV_Get_HW_PBCStatus()) << "taken by the page";
        }
        PollUntilEnded();
        ASSERT_TRUE(m_status->Session()->Ended());
        EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
        EXPECT_EQ(0, g_wpsSessionActive.load());
        WaitForSave();
        ProfileRecord stored{};
        const std::string name = "WpsProfile_0" + std::to_string(storedBefore);
        EXPECT_TRUE(StoredRecord(name.c_str(), stored)) << StoredNames();
        // The newest profile has to be the default one, also in the second pass when an earlier
        // one is already stored.
        EXPECT_TRUE(stored.Flags.IsDefault()) << StoredNames();
        // A profile named after the network would mean that a dialog's session had stored it
        // beside the page's.
        EXPECT_FALSE(StoredRecord("HomeNet-AES", stored))
            << "no profile in a dialog's name: " << StoredNames();
        ++storedBefore;
        m_status->OnExit();
    }

    EXPECT_TRUE(HardwarePressOpensThePushButtonDialog(wpsTab)) << "the button is free again";
    EXPECT_EQ(0, g_hwPbcDialogOpen.load());
}

TEST_F(WpsPagesTest, ListShowsWpsNetworksAndNextFillsTheProgressPage) {
    // Leaves the page as a PIN dialog does before the list comes up; the method decides which
    // start timer is expected at the end.
    m_status->m_method = 2;
    m_status->m_withAccessPoint = true;
    m_host.ShowPage(m_list);
    WaitForSurvey();
    EXPECT_EQ("WPS List", ControlText(m_list, IDC_WPSLIST_TITLE));
    ASSERT_EQ(1, m_list->m_rowsFilled);
    ASSERT_EQ(1u, m_list->m_rows.size()) << "only the networks with WPS";
    EXPECT_EQ("HomeNet-AES", std::string(m_list->m_rows[0].ssid.GetString()));
    EXPECT_EQ(3, m_list->m_lcNetworks.GetHeaderCtrl()->GetItemCount());

    // The cell contents are asked for with the list control's own message. Column 2 answers with
    // the address as text and column 0 with an image index.
    QuickListCellInfo info;
    info.row = 0;
    info.column = 2;
    m_list->SendMessage(WM_QUICKLIST_GETCELLINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ("02:5A:B0:10:00:04", std::string(info.text.GetString()));
    info.column = 0;
    m_list->SendMessage(WM_QUICKLIST_GETCELLINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(1, info.imageIndex) << "secured infrastructure";

    // Called first with no row selected, to show that the page stays.
    m_list->OnNext();
    EXPECT_TRUE(m_list->IsWindowVisible()) << "without a selection nothing happens";
    m_list->m_lcNetworks.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list->OnNext();
    EXPECT_STREQ("HomeNet-AES", m_status->m_ssid);
    EXPECT_EQ(0, std::memcmp(kHomeNetBssid, m_status->m_bssid, sizeof kHomeNetBssid));
    EXPECT_TRUE(m_status->IsWindowVisible());
    // This timer, and not the push-button one, shows that the method set at the top is still in
    // force after Next.
    EXPECT_EQ(std::set<unsigned>{kWpsTimerStart}, m_status->RunningTimers());

    m_list->OnExit();
    EXPECT_TRUE(m_adapter->IsWindowVisible());
}

TEST_F(WpsPagesTest, ListWithoutWpsNetworksStaysEmptyAndNextDoesNothing) {
    // The one access point with WPS is out of range; the others stay.
    ASSERT_EQ(1, SvSim_Control("range HomeNet-AES out"));
    // A marker value: if Next wrote anything without a selection, this text would be gone.
    std::strcpy(m_status->m_ssid, "unchanged");
    m_host.ShowPage(m_list);
    WaitForSurvey();
    // Set even when no row results, so it tells a list that was filled and stayed empty from one
    // not filled yet.
    ASSERT_EQ(1, m_list->m_rowsFilled);
    // The survey did return networks, so the empty list comes from choosing only those with WPS
    // and not from a failed survey.
    EXPECT_FALSE(m_view->m_availableNetworkPage.m_rows.empty()) << "the survey found networks";
    EXPECT_TRUE(m_list->m_rows.empty());
    EXPECT_EQ(0, m_list->m_lcNetworks.GetItemCount());
    m_list->OnNext();
    EXPECT_TRUE(m_list->IsWindowVisible());
    EXPECT_STREQ("unchanged", m_status->m_ssid);
}

} // namespace
