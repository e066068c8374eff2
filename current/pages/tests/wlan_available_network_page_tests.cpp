// The Available Network tab on the simulated world: the sorted rows with the joined network
// marked, one survey at a time, the previous rows kept while the driver still scans, joining a
// network (the editor with the built record, the unsecured-network question, no selection), the
// wireless-mode Set, the page's end during a survey, and the easy setup's survey worker.
#include "current/pages/wlan_available_network_page.h"

#include "current/engine/core/operating_mode.h"
#include "current/engine/core/os_version_code.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/available_network_rules.h"
#include "current/pages/profile_page_services.h"
#include "current/pages/ez_setup_survey.h"
#include "current/pages/site_survey_done_target.h"
#include "current/pages/site_survey_list.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/security_names.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/worker_thread.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "current/pages/tests/page_sim_world.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

using sv::sim::CountOf;

namespace {

// Upper limit of a wait, in milliseconds. The waits return as soon as their condition holds, so
// only a failing test spends the full 20 seconds.
constexpr DWORD kTestWaitMs = 20000;

// The networks of the default world in range, as the list sorts them (channel, then SSID); the
// hidden one on channel 44 has no SSID.
const std::vector<std::string> kSortedSsids = {"CafeFree",    "LanParty", "OldHome", "Office-TKIP",
                                               "HomeNet-AES", "",         "Corp-1X"};

// The skinned page that hears WM_SITESURVEY_DONE: it notes what the tab held at that moment.
HWND s_doneWindow = nullptr;
// OpenPage's own survey raises this too, so a test that counts messages sets it back to 0 after
// opening the page.
int s_doneMessages = 0;
size_t s_rowsAtDone = 0;
// The -1 tells "no message heard yet" from a table that was kept with no entries.
int s_lastCompleteAtDone = -1;
// The window procedure is a free function and reaches the page through this pointer. It is null
// unless a page is open, and the message then goes to DefWindowProcA.
CWLanAvailableNetworkPage* s_page = nullptr;

// Takes its notes while the message is being handled, so a test can later check how far the page
// had got at that moment, not just how it ended.
LRESULT CALLBACK DoneWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SITESURVEY_DONE && s_page) {
        ++s_doneMessages;
        s_rowsAtDone = s_page->m_rows.size();
        s_lastCompleteAtDone = s_page->LastCompleteTable().count;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND DoneWindow() {
    return s_doneWindow;
}

// Polls the stop event with a zero timeout and ignores the requested time, so a link runs through
// its waits at full speed yet still sees a stop request. A null event counts as not stopped.
bool InstantWait(HANDLE stop, unsigned) {
    return stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0;
}
void NoPause(int) {}

// SetUp prepares the simulated adapter and the globals but builds no page. A test can therefore
// change a global first and then call OpenPage, and the easy setup tests can do without the page
// altogether.
class AvailableNetworkPageTest : public ::testing::Test {
protected:
    // The derived fixtures inherit this, so gtest runs it once for each suite. When the window
    // class is already registered in the process, the repeated registration changes nothing.
    static void SetUpTestSuite() {
        s_stateFolder = sv::sim::UseOwnSimState("available_network_page");
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DoneWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "SurveyDoneTestWindow";
        RegisterClassA(&wc);
        LoadSkinSecurityNames();
    }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        // Signaled means that no survey is running. WaitForSurvey waits on this event, so each
        // test has to begin with it set.
        g_surveyIdle.SetEvent();
        // A failed ASSERT here skips the test body but not TearDown, which therefore has to cope
        // with a host window that was never created.
        ASSERT_TRUE(sv::sim::OpenFirstAdapter());
        ASSERT_EQ(1, SV_SetWirelessMode(0));
        char driverPath[kDriverPathSize] = {};
        ASSERT_EQ(1, SV_GetDriverPath(driverPath));
        g_driverPath.Set(driverPath);
        g_adapterReady = 1;
        // No stored profiles; links without pauses.
        ASSERT_TRUE(s_profileRoot.Reset());
        SetProfileDriver(&SvlLibProfileDriver());
        g_osCode = kOsCodeWindows7X64;
        g_opMode = kOpModeStation;
        g_linkAnyEnabled = 1;
        SetLinkWaitFunction(InstantWait);
        g_linkThreadIdle.SetEvent();
        SetProfilePauseFunction(NoPause);
        s_doneWindow = CreateWindowA("SurveyDoneTestWindow", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        s_doneMessages = 0;
        // What is handed over is a function, not a handle: DoneWindow reads s_doneWindow at each
        // call.
        SetSurveyDoneTargetLookup(DoneWindow);
    }

    // ASSERT macros need a void function and leave only that function, which is why the helpers
    // that use them return nothing.
    void OpenPage() {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "available network host", WS_OVERLAPPEDWINDOW, 0, 0, 900, 600,
                                    nullptr, nullptr));
        // Nothing here deletes the view. It goes with its window when m_host is destroyed, so
        // m_view must not be used after that.
        m_view = new CWLanSetView;
        RECT rect{0, 0, 850, 550};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_host, 1));
        // The order of the tabs matters: General becomes index 0, the tab that the linking test
        // expects to see after a join.
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "General"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_profilePage, "Profile"));
        ASSERT_TRUE(m_view->AddPage(&Page(), "Available Network"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_networkProperty, "NetworkProperty"));
        // Set before the page is activated, so that the window procedure can already take notes
        // during the first survey.
        s_page = &Page();
        // The activation starts the first survey.
        ASSERT_TRUE(m_view->SetActivePage(&Page()));
        // Tests start from a filled list with no survey running; a refresh made earlier would meet
        // the first survey still at work.
        WaitForSurvey();
    }

    // The link thread is stopped first, because it may call InstantWait until it ends and that
    // function is taken back below. The lookup is cleared before the window it returns is
    // destroyed.
    void TearDown() override {
        StopLinkProfileThread();
        // There is no window when the test never called OpenPage or has destroyed the host itself.
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        sv::win::PumpPendingMessages();
        s_page = nullptr;
        SetSurveyDoneTargetLookup(nullptr);
        SetLinkWaitFunction(nullptr);
        SetProfilePauseFunction(nullptr);
        DestroyWindow(s_doneWindow);
        s_doneWindow = nullptr;
    }

    // Messages must be handled during the wait, because the worker hands its result to this
    // thread; a plain wait would leave each waiting for the other. The last pump delivers what was
    // still queued when the event was set.
    static void WaitForSurvey() {
        ASSERT_EQ(sv::win::WaitResult::Signaled,
                  sv::win::WaitWithMessages(g_surveyIdle.m_hObject, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }
    // Relies on OnRefresh resetting the idle event before it returns. Otherwise the wait would end
    // at once and the caller would read the old rows.
    void Survey() {
        Page().OnRefresh();
        WaitForSurvey();
    }

    // Reads the text from the control instead of m_rows, so the tests compare what the user would
    // see.
    std::vector<std::string> Ssids() {
        std::vector<std::string> ssids;
        for (int i = 0; i < List().GetItemCount(); ++i)
            ssids.push_back(List().GetItemText(i, 0).GetString());
        return ssids;
    }
    // Returns the first match, or -1 when no row has this SSID; Select turns the -1 into a test
    // failure. An empty string finds the hidden network.
    int RowOf(const std::string& ssid) {
        for (int i = 0; i < List().GetItemCount(); ++i)
            if (ssid == List().GetItemText(i, 0).GetString())
                return i;
        return -1;
    }
    void Select(int row) {
        ASSERT_GE(row, 0);
        List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Calls the handler directly, without a notification structure. The result starts at -1, so
    // the 0 checked afterwards must have been written by the handler.
    void DoubleClick() {
        LRESULT result = -1;
        Page().OnJoinNetwork(nullptr, &result);
        EXPECT_EQ(0, result);
    }

    // The control's own visibility (the test's host window is never shown).
    bool Shown(UINT id) { return (Page().GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

    // Valid only after OpenPage, since the page is a member of the view.
    CWLanAvailableNetworkPage& Page() { return m_view->m_availableNetworkPage; }
    CListCtrl& List() { return Page().List(); }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
    static std::string s_stateFolder;
    static OwnProfileRoot s_profileRoot;
};
std::string AvailableNetworkPageTest::s_stateFolder;
OwnProfileRoot AvailableNetworkPageTest::s_profileRoot("available_network_page");

TEST_F(AvailableNetworkPageTest, RowsAreSortedAndTheJoinedNetworkIsMarkedAndHot) {
    OpenPage();
    // Linked after OpenPage's survey, so the mark and the hot row can only come from the survey
    // run below.
    sv::sim::LinkHomeNet();
    s_doneMessages = 0;
    Survey();
    ASSERT_EQ(kSortedSsids, Ssids());
    const int joined = RowOf("HomeNet-AES");
    EXPECT_EQ(joined, List().GetHotItem());
    // The overlay index sits in bits 8 to 11 of the item state, so index 1 reads back as 0x100. A
    // plain 1 would be the focus flag.
    EXPECT_EQ(static_cast<UINT>(INDEXTOOVERLAYMASK(1)), List().GetItemState(joined, LVIS_OVERLAYMASK));
    EXPECT_EQ(0u, List().GetItemState(RowOf("CafeFree"), LVIS_OVERLAYMASK));

    // A null entry means that the column is not compared; the loop below skips it.
    const char* const kJoinedColumns[kSurveyColumnCount] = {"HomeNet-AES",        "36",    "AES",
                                                            "WPA2 Pre-SharedKey", "91%",   "Infrastructure",
                                                            "02:5A:B0:10:00:04",  nullptr, "N,A"};
    for (int column = 0; column < kSurveyColumnCount; ++column)
        if (kJoinedColumns[column])
            EXPECT_STREQ(kJoinedColumns[column], List().GetItemText(joined, column).GetString()) << column;
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = RowOf("LanParty");
    ASSERT_TRUE(List().GetItem(&item));
    EXPECT_EQ(0, item.iImage); // ad hoc

    const std::vector<SiteSurveyRow>& rows = Page().m_rows;
    ASSERT_EQ(kSortedSsids.size(), rows.size());
    // The joined network is row 4 of the seven sorted rows, so exactly that row must carry 1 and
    // the others 0.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) == joined ? 1 : 0, rows[i].connected) << i;
    // The row keeps the short name, while the list shows the same setting as "WPA2 Pre-SharedKey".
    EXPECT_STREQ("WPA2-PSK", rows[joined].authentication.GetString());
    EXPECT_EQ(1, rows[joined].wps);

    // The skinned page heard of it once the rows were there and before the table was kept.
    EXPECT_EQ(1, s_doneMessages);
    EXPECT_EQ(kSortedSsids.size(), s_rowsAtDone);
    EXPECT_EQ(static_cast<int>(kSortedSsids.size()), s_lastCompleteAtDone);
    EXPECT_EQ(static_cast<int>(kSortedSsids.size()), Page().LastCompleteTable().count);
}

TEST_F(AvailableNetworkPageTest, ASecondRefreshWhileASurveyRunsStartsNone) {
    OpenPage();
    // Drops the entry of OpenPage's survey, so that the counts below start from zero.
    SvSim_ClearJournal();
    Page().OnRefresh();
    Page().OnRefresh(); // the worker cannot have ended: it waits for this thread to take its result
    WaitForSurvey();
    EXPECT_EQ(1, CountOf(sv::sim::JournalText(), "SV_SiteSurveyEx("));
    Survey(); // once the worker has returned, the next one starts
    EXPECT_EQ(2, CountOf(sv::sim::JournalText(), "SV_SiteSurveyEx("));
}

TEST_F(AvailableNetworkPageTest, AScanStillUnderWayKeepsThePreviousRowsUnlessTheRadioIsOff) {
    OpenPage();
    ASSERT_EQ(kSortedSsids, Ssids());
    ASSERT_EQ(1, SvSim_Control("survey-pending 1"));
    Survey();
    EXPECT_EQ(kSortedSsids, Ssids());
    // The rows behind the list must survive as well, not just the text in the control.
    EXPECT_EQ(kSortedSsids.size(), Page().m_rows.size());

    ASSERT_EQ(1, SvSim_Control("survey-pending 1"));
    // The scan is pending exactly as before; only the radio differs. With it off the old rows no
    // longer count, and the last complete table is emptied with them.
    g_swRadioOff = 1;
    Survey();
    EXPECT_TRUE(Ssids().empty());
    EXPECT_EQ(0, Page().LastCompleteTable().count);
}

TEST_F(AvailableNetworkPageTest, DoubleClickingAnUnknownNetworkOpensTheEditorWithTheBuiltRecord) {
    OpenPage();
    const int row = RowOf("Office-TKIP");
    Select(row);
    DoubleClick();
    EXPECT_EQ(m_view->GetPageIndex(&m_view->m_networkProperty), m_view->GetActiveIndex());
    // List rows and table entries share one order, so the row number also serves as the index into
    // the working table.
    const ProfileRecord expected = ProfileRecordOfSurveyEntry(Page().WorkingTable().entries[row]);
    const ProfileRecord& shown = m_view->m_networkProperty.GetRecord();
    EXPECT_STREQ("Office-TKIP", shown.Ssid);
    EXPECT_STREQ("Office-TKIP", shown.ProfileName);
    EXPECT_EQ(0, std::memcmp(expected.Bssid, shown.Bssid, sizeof shown.Bssid));
    EXPECT_EQ(11, shown.Channel);
    EXPECT_EQ(expected.KeyMgmtCode, shown.KeyMgmtCode);
    EXPECT_EQ(
        0, std::memcmp(&g_selectedSurveyEntry, &Page().WorkingTable().entries[row], sizeof(SiteSurveyEntry)));
}

TEST_F(AvailableNetworkPageTest, AnOpenNetworkWithAStoredProfileIsConfirmedFirstThenLinked) {
    OpenPage();
    const int row = RowOf("CafeFree");
    ProfileRecord record = ProfileRecordOfSurveyEntry(Page().WorkingTable().entries[row]);
    ASSERT_TRUE(m_view->m_profilePage.AddOrOverwriteProfile(&record));
    // Ends any link begun by storing the profile, so that the link found in the journal later
    // comes from the double click.
    StopLinkProfileThread();
    Select(row);

    // The constructor's answer serves the first box. The second gets its IDOK from the queue, and
    // Count goes on rising over both.
    sv::win::MessageBoxInterceptor boxes(IDCANCEL);
    SvSim_ClearJournal();
    DoubleClick();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Unsecured network", boxes.Boxes()[0].caption);
    EXPECT_EQ("You are connecting to the unsecured network \" CafeFree \". \n Information sent over this "
              "network is "
              "not encrypted and might be visible to other people.",
              boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION | MB_OKCANCEL | MB_TOPMOST), boxes.Boxes()[0].flags);
    EXPECT_EQ(m_view->GetPageIndex(&Page()), m_view->GetActiveIndex()); // cancelled: nothing else

    boxes.QueueAnswer(IDOK);
    DoubleClick();
    ASSERT_EQ(2u, boxes.Count());
    // The profile page links the profile and shows the first tab.
    EXPECT_EQ(0, m_view->GetActiveIndex());
    // The link runs on its own thread, so its driver call may reach the journal only after the
    // double click has returned.
    EXPECT_TRUE(sv::win::PumpUntil(
        [] { return sv::sim::JournalText().find("\"CafeFree\", \"CafeFree\"") != std::string::npos; },
        kTestWaitMs))
        << sv::sim::JournalText();
}

TEST_F(AvailableNetworkPageTest, DoubleClickWithoutASelectionSaysSo) {
    OpenPage();
    sv::win::MessageBoxInterceptor boxes;
    DoubleClick();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Wireless configuration", boxes.Boxes()[0].caption);
    EXPECT_EQ("No wireless network is selected!", boxes.Boxes()[0].text);
    // MB_OK is 0, so the flags equal the icon alone: a box with a single button and nothing to
    // choose.
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes.Boxes()[0].flags);
    EXPECT_EQ(m_view->GetPageIndex(&Page()), m_view->GetActiveIndex());
}

TEST_F(AvailableNetworkPageTest, SetAppliesTheModeAndRelinksOnlyAfterAChange) {
    // Set before OpenPage, so that it is in place while the page fills its mode list and decides
    // which controls to show.
    g_wlanModeTo90 = 1;
    OpenPage();
    CComboBox& modes = Page().ModeCombo();
    ASSERT_EQ(6, modes.GetCount());
    EXPECT_EQ(0, modes.GetCurSel());
    EXPECT_TRUE(Shown(IDC_AN_SET));
    EXPECT_FALSE(Shown(IDC_AN_HINT));

    modes.SetCurSel(1); // 802.11b
    SvSim_ClearJournal();
    Page().OnSetWirelessMode();
    std::string journal = sv::sim::JournalText();
    const size_t enable = journal.find("SV_EnableWirelessMode(0, 1, 1, 0, 0)");
    const size_t set = journal.find("SV_SetWirelessMode(1)");
    const size_t adhoc = journal.find("SV_SetAdhocDefaultWirelessMode(1)");
    const size_t rescan = journal.find("SV_Rescan(");
    // A call that is absent gives npos, the largest size_t. The comparisons fail by themselves if
    // one of the first three is absent; only the last could pass as npos, hence the extra check.
    EXPECT_TRUE(enable < set && set < adhoc && adhoc < rescan && rescan != std::string::npos) << journal;

    // Ends the relink of the first Set, so that a link thread found running at the end could only
    // come from the second.
    StopLinkProfileThread();
    SvSim_ClearJournal();
    Page().OnSetWirelessMode(); // unchanged: applied again, no relink and no rescan
    journal = sv::sim::JournalText();
    EXPECT_EQ(1, CountOf(journal, "SV_SetWirelessMode(1)")) << journal;
    EXPECT_EQ(1, CountOf(journal, "SV_SetAdhocDefaultWirelessMode(1)")) << journal;
    EXPECT_EQ(0, CountOf(journal, "SV_Rescan(")) << journal;
    EXPECT_FALSE(LinkProfileThreadRunning());
}

TEST_F(AvailableNetworkPageTest, ThePagesEndDuringASurveyWaitsForTheWorker) {
    OpenPage();
    SvSim_ClearJournal();
    Page().OnRefresh();
    // Confirms that the survey is still under way; otherwise the rest would not test an end during
    // a survey.
    ASSERT_NE(WAIT_OBJECT_0, WaitForSingleObject(g_surveyIdle, 0));
    // Cleared first, because the page is destroyed with the view and the window procedure must not
    // read it afterwards.
    s_page = nullptr;
    m_host.DestroyWindow(); // the view and its pages go with their windows
    m_view = nullptr;
    // The zero timeout is the point: the survey must already be over when DestroyWindow returns.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_surveyIdle, 0));
    // The worker surveys once, or not at all when the list was gone before it looked.
    EXPECT_LE(CountOf(sv::sim::JournalText(), "SV_SiteSurveyEx("), 1);
    EXPECT_EQ(nullptr, g_surveyThread.load());
    EXPECT_EQ(0, g_surveyRunning.load());
}

// A driver whose first survey returns only once the test releases it (a hung survey); later
// surveys answer at once. The first finds "LateNet", the others "FreshNet".
class HeldFirstSurveyDriver : public SurveyDriver {
public:
    // Three times kTestWaitMs, so a test's own wait runs out before the held survey lets itself
    // go.
    static constexpr DWORD kHoldLimitMs = 60000;
    // Both events are manual-reset and stay set once signaled, so TearDown can set release again
    // after the test has done so.
    HeldFirstSurveyDriver()
        : entered(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          release(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~HeldFirstSurveyDriver() override {
        CloseHandle(entered);
        CloseHandle(release);
    }
    int SiteSurvey(SiteSurveyEntry* table, unsigned char* done) override {
        // The increment gives each call its own number, even when the replacement survey runs on a
        // second thread while the first is still held.
        const int call = ++surveys;
        if (call == 1) {
            SetEvent(entered);
            WaitForSingleObject(release, kHoldLimitMs);
        }
        std::memset(table, 0, sizeof *table);
        table[0].NetworkType = 1;
        std::strcpy(table[0].Ssid, call == 1 ? "LateNet" : "FreshNet");
        table[0].Channel = 6;
        *done = 1;
        return 1;
    }
    bool RadioOn() override { return true; }
    SurveyLink Link() override { return {1, "", {}}; }

    HANDLE entered;
    HANDLE release;
    std::atomic<int> surveys{0};
};

// The driver is a member of the fixture and must outlive the workers that call it, so TearDown
// waits for them before the member is destroyed.
class HungSurveyTest : public AvailableNetworkPageTest {
protected:
    void TearDown() override {
        // The held worker uses the driver until it returns.
        SetEvent(driver.release);
        // Both conditions are needed. A replaced survey is counted as given up, but one that is
        // still held because the test stopped early shows only in SurveyIdle.
        EXPECT_TRUE(sv::win::PumpUntil([] { return SurveysGivenUpStillRunning() == 0 && SurveyIdle(); },
                                       kTestWaitMs));
        SetSurveyDriver(nullptr);
        AvailableNetworkPageTest::TearDown();
    }
    HeldFirstSurveyDriver driver;
};

TEST_F(HungSurveyTest, ARefreshPastTheDeadlineReplacesTheHungSurveyAndDropsItsLateResult) {
    OpenPage();
    // Swapped in only after OpenPage, whose survey would otherwise be the first call and be held.
    SetSurveyDriver(&driver);
    Page().OnRefresh();
    // Waits until the worker is inside the driver, so that the second refresh really meets a hung
    // survey.
    ASSERT_EQ(sv::win::WaitResult::Signaled, sv::win::WaitWithMessages(driver.entered, kTestWaitMs));
    ASSERT_EQ(1, g_surveyRunning.load());

    // The survey's five seconds are over (the deadline is moved rather than waited for).
    g_surveyDeadline = 0;
    s_doneMessages = 0;
    Page().OnRefresh();
    WaitForSurvey();
    EXPECT_EQ(2, driver.surveys.load());
    EXPECT_EQ(std::vector<std::string>{"FreshNet"}, Ssids());
    EXPECT_EQ(1, s_doneMessages);
    // The idle event was set by the new survey while the old worker still sat in the driver, so
    // that worker is still counted.
    EXPECT_EQ(1, SurveysGivenUpStillRunning());

    // The hung survey returns at last: its result is dropped, and the flags stay as the new
    // survey left them.
    SetEvent(driver.release);
    EXPECT_TRUE(sv::win::PumpUntil([] { return SurveysGivenUpStillRunning() == 0; }, kTestWaitMs));
    // Lets anything the late worker left in the queue arrive before the checks, which must find
    // the rows and the message count unchanged.
    sv::win::PumpPendingMessages();
    EXPECT_EQ(std::vector<std::string>{"FreshNet"}, Ssids());
    ASSERT_EQ(1, Page().LastCompleteTable().count);
    EXPECT_STREQ("FreshNet", Page().LastCompleteTable().entries[0].Ssid);
    ASSERT_EQ(1u, Page().m_rows.size());
    EXPECT_STREQ("FreshNet", Page().m_rows[0].ssid.GetString());
    EXPECT_EQ(1, s_doneMessages);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_surveyIdle, 0));
    EXPECT_EQ(0, g_surveyRunning.load());
    EXPECT_EQ(2, driver.surveys.load());
}

// The easy setup's network step: a window with the step's list and buttons, disabled while the
// worker runs.
class EzSetupSurveyTest : public AvailableNetworkPageTest {
protected:
    // The base fixture supplies the simulated adapter; OpenPage is not called in these tests.
    void SetUp() override {
        AvailableNetworkPageTest::SetUp();
        m_step = CreateWindowA("STATIC", "step", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        m_stepList = CreateWindowA(WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 380, 200, m_step, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        // The four columns are the ones Row reads back: SSID, security, channel and signal.
        for (int column = 0; column < 4; ++column) {
            LVCOLUMNA c = {};
            c.mask = LVCF_WIDTH;
            c.cx = 80;
            SendMessageA(m_stepList, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&c));
        }
        // Created disabled, so that an enabled button after the run shows the worker's doing. For
        // a child window the menu argument carries the control id, by which GetDlgItem finds it.
        for (int id :
             {IDC_EZSETUP_NEXT, IDC_EZSETUP_BACK, IDC_EZSETUP_REFRESH, IDC_EZSETUP_NEW_IBSS, IDCANCEL})
            CreateWindowA("BUTTON", "", WS_CHILD | WS_DISABLED, 0, 0, 10, 10, m_step,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                          nullptr);
    }
    void TearDown() override {
        DestroyWindow(m_step);
        AvailableNetworkPageTest::TearDown();
    }

    // Runs the worker on its own thread while this thread takes the list's messages.
    void RunWorker(EzSetupSurveyStep& step) {
        step.window = m_step;
        step.list = m_stepList;
        // The thread holds a reference to the caller's step, so it has to be joined before the
        // step goes out of scope.
        sv::win::UniqueHandle thread =
            sv::win::StartThread([&step] { return static_cast<DWORD>(EzSetupSiteSurveyThread(&step)); });
        ASSERT_TRUE(thread);
        ASSERT_TRUE(sv::win::JoinThread(thread.Get(), kTestWaitMs));
    }
    // The row number travels in wParam, and the item names only the column and the buffer. The 64
    // bytes leave ample room for an SSID, which has at most 32.
    std::vector<std::string> Row(int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 4; ++column) {
            char text[64] = {};
            LVITEMA item = {};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(m_stepList, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
            cells.push_back(text);
        }
        return cells;
    }
    bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(m_step, id)) != FALSE; }

    HWND m_step = nullptr;
    HWND m_stepList = nullptr;
};

TEST_F(EzSetupSurveyTest, ListsTheNetworksOfTheStepsKind) {
    // Mode 1 lists the ad hoc network, mode 0 the six others, and -1 all seven. With
    // apModeEnabled, mode -1 lists none and Next stays disabled.
    struct Case {
        int mode;
        bool apModeEnabled;
        std::vector<std::string> ssids;
        bool next;
    };
    const Case kCases[] = {
        {1, true, {"LanParty"}, true},
        {0, false, {"CafeFree", "OldHome", "Office-TKIP", "HomeNet-AES", "", "Corp-1X"}, true},
        {-1, false, kSortedSsids, true},
        {-1, true, {}, false},
    };
    for (const Case& c : kCases) {
        EzSetupSurveyStep step;
        step.mode = c.mode;
        step.apModeEnabled = c.apModeEnabled;
        RunWorker(step);
        std::vector<std::string> ssids;
        for (int row = 0; row < step.entries.count; ++row) {
            ssids.push_back(Row(row)[0]);
            EXPECT_EQ(ssids.back(), SurveyEntrySsid(step.entries.entries[row]));
        }
        EXPECT_EQ(c.ssids, ssids) << c.mode << " " << c.apModeEnabled;
        // The cases share one list control, so the counts 1, 6, 7 and 0 also show that each run
        // removes the rows of the run before.
        EXPECT_EQ(static_cast<int>(c.ssids.size()), ListView_GetItemCount(m_stepList));
        EXPECT_EQ(c.next, Enabled(IDC_EZSETUP_NEXT)) << c.mode << " " << c.apModeEnabled;
        for (int id : {IDC_EZSETUP_BACK, IDC_EZSETUP_REFRESH, IDC_EZSETUP_NEW_IBSS, IDCANCEL})
            EXPECT_TRUE(Enabled(id)) << id;
        // Puts Next back to its initial state; otherwise the last case, which expects it disabled,
        // would start with it enabled by the case before.
        EnableWindow(GetDlgItem(m_step, IDC_EZSETUP_NEXT), FALSE);
    }
}

TEST_F(EzSetupSurveyTest, ShowsSecurityChannelAndSignalAndMarksTheJoinedNetwork) {
    sv::sim::LinkHomeNet();
    EzSetupSurveyStep step;
    // Mode 0 leaves out the ad hoc LanParty, so the later rows move up by one: HomeNet-AES is row
    // 3 here but row 4 in the full list.
    step.mode = 0;
    RunWorker(step);
    EXPECT_EQ((std::vector<std::string>{"OldHome", "WEP", "6", "64%"}), Row(1));
    EXPECT_EQ((std::vector<std::string>{"CafeFree", "None", "1", "82%"}), Row(0));
    EXPECT_EQ((std::vector<std::string>{"HomeNet-AES", "AES", "36", "91%"}), Row(3));
    EXPECT_EQ(3, static_cast<int>(SendMessageA(m_stepList, LVM_GETHOTITEM, 0, 0)));
    EXPECT_EQ(static_cast<UINT>(INDEXTOOVERLAYMASK(1)),
              ListView_GetItemState(m_stepList, 3, LVIS_OVERLAYMASK));
}

} // namespace
