// The Status and Statistics tabs on the simulated world: the rows of a 5 GHz link, the radio
// switch, and the counters against their baseline across Reset and a new link.
#include "current/pages/wlan_statistics_page.h"
#include "current/pages/wlan_status_page.h"

#include "current/engine/runtime/globals.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_test_adapter.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture for the two tabs in one set view on a plain host window. SetUp rebuilds everything for
// each test: process globals, simulator state, adapter and windows, so no count or link carries
// over from the test before.
class StatusPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder = sv::sim::UseOwnSimState("status_pages"); }
    static void TearDownTestSuite() { sv::sim::RemoveOwnSimState(s_stateFolder); }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(sv::sim::OpenFirstAdapter());
        g_adapterReady = 1;

        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "status pages host", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500,
                                    nullptr, nullptr));
        m_view = new CWLanSetView;
        RECT rect{0, 0, 650, 450};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_host, 1));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_statusPage, "Status"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_statisticsPage, "Statistics"));
        // Activates both pages once while no link exists, and leaves Status as the active tab. The
        // tests rely on the empty values this first activation writes.
        ASSERT_TRUE(m_view->SetActivePage(1));
        ASSERT_TRUE(m_view->SetActivePage(0));
    }

    void TearDown() override {
        // The handle is null when SetUp failed before the host window was created.
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        // Dispatches what is still queued, so that no message of this test runs during the next
        // one.
        sv::win::PumpPendingMessages();
    }

    // ASSERT_TRUE needs a void function, and a failure leaves only this helper: the calling test
    // goes on.
    static void LinkHomeNet() { ASSERT_TRUE(sv::sim::JoinHomeNetAes()); }

    // Status rows hold the name, "=" and the value in columns 0, 1 and 2; statistics rows have no
    // "=" column, so their value is in column 1.
    std::string StatusValue(int row) { return Status().List().GetItemText(row, 2).GetString(); }
    std::string Counter(int row) { return Statistics().List().GetItemText(row, 1).GetString(); }
    std::vector<std::string> Counters() {
        std::vector<std::string> values;
        for (int row = 0; row < kStatisticsShownRows; ++row)
            values.push_back(Counter(row));
        return values;
    }

    CWLanStatusPage& Status() { return m_view->m_statusPage; }
    CWLanStatisticsPage& Statistics() { return m_view->m_statisticsPage; }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
    // Static because the suite's set-up runs before any fixture object exists.
    static std::string s_stateFolder;
};
std::string StatusPagesTest::s_stateFolder;

TEST_F(StatusPagesTest, RowsShowNamesEqualsAndTheManufacturer) {
    CListCtrl& list = Status().List();
    ASSERT_EQ(kStatusRowCount, list.GetItemCount());
    EXPECT_STREQ("Manufacturer", list.GetItemText(0, 0).GetString());
    EXPECT_STREQ("=", list.GetItemText(0, 1).GetString());
    EXPECT_EQ("Solvane", StatusValue(0));
    EXPECT_STREQ("", list.GetItemText(kStatusBlankRow, 0).GetString());
    EXPECT_STREQ("", list.GetItemText(kStatusBlankRow, 1).GetString());
    EXPECT_STREQ("Up Time (hh:mm:ss)", list.GetItemText(15, 0).GetString());
}

TEST_F(StatusPagesTest, FiveGigahertzLinkShowsDriverVersionAndFrequency) {
    LinkHomeNet();
    Status().UpdatePage(FALSE);
    EXPECT_EQ("3.0.2.1", StatusValue(1));
    // Channel 36 in the 5 GHz band: 5000 + 5 * 36 = 5180 MHz.
    EXPECT_EQ("36 (5180 MHz)", StatusValue(8));
    EXPECT_EQ("Associated", StatusValue(10));
    EXPECT_EQ("HomeNet-AES", StatusValue(11));
    EXPECT_EQ("Infrastructure", StatusValue(12));
    EXPECT_EQ("AES", StatusValue(3));
    EXPECT_EQ("02:5A:B0:10:00:04", StatusValue(14));
}

// The link is made first, so row 10 would read "Associated" if the radio switch did not take
// precedence.
TEST_F(StatusPagesTest, HardwareRadioSwitchShowsRadioSwitchingIsOff) {
    LinkHomeNet();
    ASSERT_EQ(1, SvSim_Control("hw-radio off"));
    g_hwRadioOff = 1; // what the view's poll keeps from the driver
    Status().UpdatePage(FALSE);
    EXPECT_EQ("Radio Switching is Off", StatusValue(10));
}

// The pause must hold back even a forced refresh. The same call after the pause shows that the
// empty row came from the pause and not from a missing link.
TEST_F(StatusPagesTest, PausedRefreshWritesNothing) {
    LinkHomeNet();
    g_refreshPaused = 1;
    Status().UpdatePage(TRUE);
    EXPECT_EQ("", StatusValue(11)); // as the activation before the link left it
    g_refreshPaused = 0;
    Status().UpdatePage(TRUE);
    EXPECT_EQ("HomeNet-AES", StatusValue(11));
}

TEST_F(StatusPagesTest, CountersAgainstResetAndANewLink) {
    ASSERT_TRUE(m_view->SetActivePage(1));
    CListCtrl& list = Statistics().List();
    ASSERT_EQ(kStatisticsListRows, list.GetItemCount());
    EXPECT_STREQ("Tx OK", list.GetItemText(0, 0).GetString());
    EXPECT_STREQ("", list.GetItemText(6, 0).GetString());
    CString reset;
    Statistics().GetDlgItemText(IDC_STATISTICS_RESET, reset);
    EXPECT_STREQ("Reset", reset.GetString());

    LinkHomeNet();
    ASSERT_EQ(1, SvSim_Control("advance 1000"));
    Statistics().UpdatePage(FALSE);
    // The simulated clock also runs with real time: a loaded machine may add a count or two.
    const int txOk = std::stoi(Counter(0));
    // The advance alone must yield 100; the room up to 150 is for counts added by real time.
    EXPECT_GE(txOk, 100);
    EXPECT_LT(txOk, 150);

    ASSERT_EQ(1, SvSim_Control("hw-radio off")); // the counters stand still without a link
    Statistics().UpdatePage(FALSE);
    // SendMessage returns only after the page has handled the click, so the next refresh already
    // counts from the new baseline.
    Statistics().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STATISTICS_RESET, BN_CLICKED), 0);
    Statistics().UpdatePage(FALSE);
    EXPECT_EQ(std::vector<std::string>(kStatisticsShownRows, "0"), Counters());

    ASSERT_EQ(1, SvSim_Control("hw-radio on"));
    LinkHomeNet(); // a new link counts from zero again: below the baseline
    Statistics().UpdatePage(FALSE);
    // With a baseline of 105 and a new count of 0, plain subtraction would give -105; the rows
    // must show "0" instead.
    EXPECT_EQ(std::vector<std::string>(kStatisticsShownRows, "0"), Counters());
    ASSERT_EQ(1, SvSim_Control("advance 1000"));
    Statistics().UpdatePage(FALSE);
    // If the old baseline of 100 or more were still subtracted, about 100 new counts would show as
    // nearly zero. Reaching 100 proves that the new link dropped it.
    EXPECT_GE(std::stoi(Counter(0)), 100);
}

} // namespace
