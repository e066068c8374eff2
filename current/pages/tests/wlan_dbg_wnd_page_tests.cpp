// The debug tab on the simulated world: the command file of the program folder run through the
// debug channel on every fifth refresh, the watch list, and the chains' bars and rates.
#include "current/pages/wlan_dbg_wnd_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_folder.h"
#include "current/pages/link_speed_text.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_loop.h"
#include "current/pages/tests/page_sim_world.h"
#include "current/pages/tests/station_view_host.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Drives the debug page of a station view against the simulated adapter and checks what reaches
// the debug channel and what the page then shows. Suite setup installs a wait recorder and a
// private working directory; setup for a test resets the simulator, opens adapter 0 and builds the
// view. A test typically writes a command file, calls UpdatePage by hand, and compares the
// simulator's journal, the recorded waits and the controls' text. Journal counts cover the time
// since the last clear, so tests clear it just before the refreshes they count.
constexpr char kR4Sent[] = "SV_DebugCmdSend(64, {kind 0, length 56, code 1, count 3, \"0x100\", \"4\"}) = 1";
constexpr char kCmd5Sent[] = "SV_DebugCmdSend(64, {kind 0, length 56, code 5, count 3, \"a\", \"b\"}) = 1";

// Filled by RecordWait in place of sleeping, so tests can check the number and length of the waits
// without spending the time. SetUp empties it.
std::vector<unsigned> s_waits;
void RecordWait(unsigned ms) {
    s_waits.push_back(ms);
}

// Binary mode keeps the "\r\n" line ends exactly as given. The temporary stream closes at the end
// of the statement, so the file is complete before the next refresh, and old content is replaced.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DbgWndPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_stateFolder = sv::sim::UseOwnSimState("dbg_wnd_page");
        SetEnvironmentVariableA("SV_SIM_SCENARIO",
                                (std::string("Z:") + SV_PAGES_SCENARIO_DIR "/debug_channel.ini").c_str());
        // A working directory of its own, holding a command file that must never be read.
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        s_workFolder = std::string(temp) + "dbg_wnd_page_cwd-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(s_workFolder.c_str(), nullptr);
        // If the page looked in the working directory, this command would show up as an extra
        // SV_DebugCmdSend and break the total of two in the first test.
        WriteFile(s_workFolder + "\\" + kDebugCommandFileName, "cmd 9 planted\r\n");
        // Saved before the switch, because TearDownTestSuite has to put the process back where it
        // was.
        GetCurrentDirectoryA(MAX_PATH, s_previousFolder);
        SetCurrentDirectoryA(s_workFolder.c_str());
        SetDebugConsoleWaitFunction(RecordWait);
    }
    static void TearDownTestSuite() {
        SetDebugConsoleWaitFunction(nullptr);
        // Leave the folder before removing it: Windows does not remove a process's current
        // directory, nor one that still holds a file, hence the delete in between.
        SetCurrentDirectoryA(s_previousFolder);
        DeleteFileA((s_workFolder + "\\" + kDebugCommandFileName).c_str());
        RemoveDirectoryA(s_workFolder.c_str());
        sv::sim::RemoveOwnSimState(s_stateFolder);
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    }

    // The simulator is put back to its start before the adapter is opened, and the adapter is
    // opened before the view, so the page is created in a fresh world.
    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        s_waits.clear();
        sv::sim::OpenSimAdapter(0);
        CreateView();
    }

    // The command file goes after the view, so the next test starts without one unless it writes
    // its own.
    void TearDown() override {
        DestroyView();
        DeleteFileA(ProgramFolderFile().c_str());
    }

    // The two parts are joined without a separator, so GetProgramFolder has to return its path
    // with the trailing one.
    static std::string ProgramFolderFile() { return GetProgramFolder() + kDebugCommandFileName; }

    // A failed assertion leaves just this helper. When SetUp made the call, googletest then skips
    // the test body; a call from inside a test carries on after it.
    void CreateView() {
        m_view = CreateStationViewHost(m_host, "debug page host");
        ASSERT_NE(nullptr, m_view);
        ASSERT_TRUE(m_view->AddPage(&m_view->m_debugPage, "6410 Debug Window"));
        ASSERT_TRUE(m_view->SetActivePage(0));
    }

    // The handle check lets a test destroy the view itself and TearDown call this again. m_view is
    // not cleared, so Page() is to be used again only after CreateView has set it.
    void DestroyView() {
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        sv::win::PumpPendingMessages();
    }

    void Refresh(int times, BOOL force = FALSE) {
        for (int i = 0; i < times; ++i)
            Page().UpdatePage(force);
    }

    // Rows come back in list order as name and value, so comparing them with an expected list
    // checks the order and the absence of extra rows too.
    Rows WatchRows() {
        Rows rows;
        CListCtrl& list = Page().WatchList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.emplace_back(list.GetItemText(row, 0).GetString(), list.GetItemText(row, 1).GetString());
        return rows;
    }

    std::string Text(int id) {
        CString text;
        Page().GetDlgItemText(id, text);
        return text.GetString();
    }
    int BarPos(int id) { return static_cast<int>(Page().SendDlgItemMessage(id, PBM_GETPOS)); }

    CWLanDbgWndPage& Page() { return m_view->m_debugPage; }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
    static std::string s_stateFolder;
    static std::string s_workFolder;
    static char s_previousFolder[MAX_PATH];
};
std::string DbgWndPageTest::s_stateFolder;
std::string DbgWndPageTest::s_workFolder;
char DbgWndPageTest::s_previousFolder[MAX_PATH];

// What r4 and cmd 5 together leave in the watch list under the scenario. Three successful replies
// yield these five rows, so one reply can bring several.
const Rows kScriptedRows = {
    {"reg100", "0x12345678"}, {"reg104", "0x0"}, {"rssi", "-40"}, {"noise", "-92"}, {"last", "1"}};

TEST_F(DbgWndPageTest, FifthRefreshRunsTheProgramFolderFile) {
    WriteFile(ProgramFolderFile(), "r4 0x100 4\r\n// comment\r\ncmd 5 a b\r\n");
    SvSim_ClearJournal();
    Refresh(4);
    std::string journal = sv::sim::JournalText();
    EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_DebugCmdSend")) << journal;
    // No header columns exist after four refreshes; the run on the fifth brings the two that are
    // checked below.
    EXPECT_EQ(0, Page().WatchList().GetHeaderCtrl()->GetItemCount());

    Refresh(1);
    journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, kR4Sent)) << journal;
    EXPECT_EQ(1, sv::sim::CountOf(journal, kCmd5Sent)) << journal;
    EXPECT_EQ(2, sv::sim::CountOf(journal, "SV_DebugCmdSend")) << journal; // nothing planted
    // Two commands give three replies because cmd 5 is answered in two parts, with the recorded
    // wait of 1 between them.
    EXPECT_EQ(3, sv::sim::CountOf(journal, "SV_DebuggCmdReturn(out) = 1")) << journal;
    EXPECT_EQ(kScriptedRows, WatchRows());
    EXPECT_EQ(2, Page().WatchList().GetHeaderCtrl()->GetItemCount());
    EXPECT_EQ((std::vector<unsigned>{1}), s_waits); // between the two parts of cmd 5
    CString console;
    Page().Console().GetWindowText(console);
    // Equality, not a search: the console holds the prompt and the last command alone, without a
    // trace of r4 before it.
    EXPECT_STREQ((std::string(kDebugPrompt) + "cmd 5 a b\r\n").c_str(), console.GetString());
    EXPECT_FALSE(Page().Console().IsWindowVisible());
    EXPECT_FALSE(Page().GetDlgItem(IDC_DBG_COMMAND)->IsWindowVisible());
}

TEST_F(DbgWndPageTest, CommandFileReadOncePerDialog) {
    WriteFile(ProgramFolderFile(), "r4 0x100 4\r\n");
    Refresh(5);
    // The file changes after the first batch. Refreshes six to ten must repeat r4 from the list
    // the dialog already holds.
    WriteFile(ProgramFolderFile(), "cmd 5 a b\r\n");
    SvSim_ClearJournal();
    Refresh(5);
    std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, kR4Sent)) << journal;
    EXPECT_EQ(0, sv::sim::CountOf(journal, kCmd5Sent)) << journal;

    // A new dialog has no commands yet, so its own fifth refresh reads the file again and finds
    // cmd 5.
    DestroyView();
    CreateView();
    SvSim_ClearJournal();
    Refresh(5);
    journal = sv::sim::JournalText();
    EXPECT_EQ(0, sv::sim::CountOf(journal, kR4Sent)) << journal;
    EXPECT_EQ(1, sv::sim::CountOf(journal, kCmd5Sent)) << journal;
    EXPECT_EQ((std::vector<std::string>{"cmd 5 a b"}), Page().Commands());
}

TEST_F(DbgWndPageTest, RefusedNeverReadyAndHostileRepliesLeaveRowsAlone) {
    WriteFile(ProgramFolderFile(), "r4\r\ncmd 6 x\r\ncmd 7\r\ncmd 8\r\n");
    SvSim_ClearJournal();
    Refresh(5);
    const std::string journal = sv::sim::JournalText();
    // The send itself returns 0 for cmd 6, so no readiness checks are counted for it in the sum
    // below.
    EXPECT_EQ(1, sv::sim::CountOf(journal, "code 6, count 2, \"x\"}) = 0")) << journal;
    // r4 and cmd 8 are ready at once, cmd 7 never.
    EXPECT_EQ(1 + 6 + 1, sv::sim::CountOf(journal, "SV_DebugCmdCheck(out) = 1")) << journal;
    // The never-ready command polls six times; its first reply call finds nothing and ends it.
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_DebuggCmdReturn(out) = 0")) << journal;
    EXPECT_EQ((Rows{{"reg100", "0x12345678"}, {"reg104", "held"}}), WatchRows());
    // Parentheses matter here: six elements of value 10. Braces would make a list of the two
    // numbers 6 and 10.
    EXPECT_EQ(std::vector<unsigned>(6, 10), s_waits);
}

TEST_F(DbgWndPageTest, BatchWaitsForTheAdapter) {
    WriteFile(ProgramFolderFile(), "r4\r\n");
    g_adapterReady = 0;
    SvSim_ClearJournal();
    Refresh(5);
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_DebugCmdSend"));
    g_adapterReady = 1;
    // The batch missed while the adapter was not ready is not made up on the first ready refresh:
    // four pass without a send and the fifth runs it.
    Refresh(4);
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_DebugCmdSend"));
    Refresh(1);
    EXPECT_EQ(1, sv::sim::CountOf(sv::sim::JournalText(), "SV_DebugCmdSend"));
}

struct ChainControls {
    int bar;
    int text;
};
// The order A to D matters: entry i is compared with signal[1 + i] in the connected test.
const ChainControls kSignalChains[] = {{IDC_DBG_SIGNAL_A_BAR, IDC_DBG_SIGNAL_A_TEXT},
                                       {IDC_DBG_SIGNAL_B_BAR, IDC_DBG_SIGNAL_B_TEXT},
                                       {IDC_DBG_SIGNAL_C_BAR, IDC_DBG_SIGNAL_C_TEXT},
                                       {IDC_DBG_SIGNAL_D_BAR, IDC_DBG_SIGNAL_D_TEXT}};
const ChainControls kQualityChains[] = {{IDC_DBG_QUALITY_A_BAR, IDC_DBG_QUALITY_A_TEXT},
                                        {IDC_DBG_QUALITY_B_BAR, IDC_DBG_QUALITY_B_TEXT}};

TEST_F(DbgWndPageTest, ConnectedShowsTheMaskedChainsAndRates) {
    struct Case {
        int adapter;
        int chains; // signal chains shown, from A
    };
    const Case kCases[] = {{0, 2}, {1, 4}};
    for (const Case& c : kCases) {
        // The old page is gone before the adapter changes, so the new one is built with the
        // adapter it will show.
        DestroyView();
        sv::sim::OpenSimAdapter(c.adapter);
        CreateView();
        sv::sim::LinkHomeNet();
        Page().UpdatePage(FALSE);

        // The tests read signal[1] to signal[4] as chains A to D and signal[5] as the overall
        // value; quality holds two chains.
        uint32_t signal[6] = {};
        uint32_t quality[2] = {};
        ASSERT_EQ(1, SV_GetStatusSignalInfoMIMO(signal, quality));
        EXPECT_EQ(std::to_string(signal[5]) + "%", Text(IDC_DBG_OVERALL_SIGNAL)) << c.adapter;
        for (int chain = 0; chain < 4; ++chain) {
            // With adapter 0 two chains are shown, so chains 2 and 3 must have empty text and a
            // bar at 0 whatever the library reports for them.
            const bool shown = chain < c.chains;
            const int value = static_cast<int>(signal[1 + chain]);
            EXPECT_EQ(shown ? std::to_string(value) + "%" : "", Text(kSignalChains[chain].text)) << chain;
            EXPECT_EQ(shown ? value : 0, BarPos(kSignalChains[chain].bar)) << chain;
            if (shown) {
                // Rules out a match of zero with zero, which a bar that was never set would also
                // pass.
                EXPECT_GT(value, 0) << chain;
            }
        }
        for (int chain = 0; chain < 2; ++chain) {
            const int value = static_cast<int>(quality[chain]);
            EXPECT_EQ(std::to_string(value) + "%", Text(kQualityChains[chain].text)) << chain;
            EXPECT_EQ(value, BarPos(kQualityChains[chain].bar)) << chain;
        }
        EXPECT_EQ(LinkSpeedText(SV_GetStatus_11N_Txrate(), 0, false), Text(IDC_DBG_TX_RATE));
        EXPECT_EQ(LinkSpeedText(SV_GetStatus_11N_Rxrate(), 0, false), Text(IDC_DBG_RX_RATE));
        EXPECT_EQ(LinkSpeedText(SV_GetInitial_11N_Txrate(), 0, false), Text(IDC_DBG_INITIAL_TX_RATE));
        // The retry count grows with the simulated clock: only its form is fixed.
        const std::string retries = Text(IDC_DBG_RETRY_COUNT);
        EXPECT_FALSE(retries.empty());
        EXPECT_EQ(std::string::npos, retries.find_first_not_of("0123456789")) << retries;
    }
}

TEST_F(DbgWndPageTest, NotConnectedEmptiesAndForcedRefreshZeroesFirst) {
    sv::sim::LinkHomeNet();
    Page().UpdatePage(FALSE);
    const std::string overall = Text(IDC_DBG_OVERALL_SIGNAL);
    // Must hold text now, or the later check that the value outlives the disconnect would prove
    // nothing.
    ASSERT_NE("", overall);
    ASSERT_NE("", Text(IDC_DBG_TX_RATE));

    SV_Disassociate();
    ASSERT_EQ(0, SV_GetStatusMediaStatus());
    Page().UpdatePage(FALSE);
    for (const auto* chains : {kSignalChains, kQualityChains}) {
        // In the loop's list both arrays decay to pointers and lose their length, so the count is
        // found again by comparing addresses.
        const size_t count = chains == kSignalChains ? 4 : 2;
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ("", Text(chains[i].text)) << chains[i].text;
            EXPECT_EQ(0, BarPos(chains[i].bar)) << chains[i].bar;
        }
    }
    EXPECT_EQ("", Text(IDC_DBG_TX_RATE));
    EXPECT_EQ("", Text(IDC_DBG_RX_RATE));
    EXPECT_EQ(overall, Text(IDC_DBG_OVERALL_SIGNAL)); // only a forced refresh empties it

    Page().UpdatePage(TRUE);
    EXPECT_EQ("", Text(IDC_DBG_OVERALL_SIGNAL));
}

TEST_F(DbgWndPageTest, CommandEditKeysPassThrough) {
    CWnd* edit = Page().GetDlgItem(IDC_DBG_COMMAND);
    ASSERT_NE(nullptr, edit);
    struct Case {
        UINT message;
        WPARAM key;
    };
    const Case kCases[] = {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 'a'}, {WM_KEYDOWN, VK_ESCAPE}};
    for (const Case& c : kCases) {
        MSG msg{edit->m_hWnd, c.message, c.key, 0, 0, {0, 0}};
        // FALSE means the page did not consume the message. Dialog handling would otherwise turn
        // Return and Escape into the default button and Cancel before the edit sees them.
        EXPECT_FALSE(Page().PreTranslateMessage(&msg)) << c.message << " " << c.key;
    }
}

} // namespace
