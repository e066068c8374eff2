// The adapter view's poll, session and power handling over the simulated world: an adapter that
// will not open, suspend and resume, and a console disconnect, seen in the driver's journal.
#include "svwlan_view_fixture.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "sim/svllib/sim_exports.h"

#include <wtsapi32.h>

#include <string>
#include <vector>

namespace {

std::string Calls(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls)
        text += call + " ";
    return text;
}

class AdapterViewPollWorldTest : public AdapterViewTest {
protected:
    void TearDown() override {
        SignalAllIdleEvents();
        AdapterViewTest::TearDown();
    }
    // Opens the frame; the test ticks the poll itself.
    void OpenStopped() {
        ASSERT_NE(Open(), nullptr);
        View()->KillTimer(kPollTimerId);
    }
    // Ticks until a tick that does the every-fourth-tick work has run.
    void WorkTick() {
        do {
            View()->KillTimer(kPollTimerId); // the device check starts it again
            View()->OnTimer(kPollTimerId);
        } while (g_tickCounter != 3);
    }
};

// A disabled adapter stays in the tree and does not open.
TEST_F(AdapterViewPollWorldTest, AdapterThatWillNotOpenGivesRestart9AfterSixWorkTicks) {
    UseScenario(AdapterScenario("02:7B:91:81:92:A5") + "disabled = 1\n");
    OpenStopped();
    ASSERT_EQ(g_adapterReady, 0);
    for (int work = 1; work <= 5; ++work) {
        WorkTick();
        EXPECT_EQ(g_adapterFailCount, work);
        EXPECT_EQ(OwnRegistryText("ReStart"), "<missing>") << "work tick " << work;
    }
    WorkTick();
    EXPECT_EQ(OwnRegistryText("ReStart"), "9");
    MSG quit{};
    EXPECT_TRUE(PeekMessageA(&quit, m_frame->m_hWnd, WM_UTILITY_CLOSE, WM_UTILITY_CLOSE, PM_REMOVE))
        << "the quit reaches the main window";
    EXPECT_EQ(g_trayIconWanted, 0);
}

TEST_F(AdapterViewPollWorldTest, SuspendThenResumeReopensTheAdapterOnTheNextTick) {
    OpenStopped();
    ASSERT_EQ(g_adapterReady, 1);
    View()->SendMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_EQ(g_suspended, 1);
    EXPECT_EQ(g_trayIconWanted, 0);
    View()->OnTimer(kPollTimerId); // while suspended: no work
    View()->SendMessage(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0);
    EXPECT_EQ(g_trayIconWanted, 1);
    SvSim_ClearJournal();
    View()->OnTimer(kPollTimerId);
    std::vector<std::string> calls = JournalCalls();
    int wait = CallIndex(calls, "ViewWait(3000)");
    int init = CallIndex(calls, "SV_Initialize", wait);
    int link = CallIndex(calls, "SV_ACM_LinkSvlProfileNew", init);
    EXPECT_TRUE(wait >= 0 && init > wait && link > init) << Calls(calls);
    EXPECT_EQ(g_adapterReady, 1);
    EXPECT_EQ(g_adapterUnplugged, 0);
    EXPECT_EQ(g_resumePending, 0);
}

TEST_F(AdapterViewPollWorldTest, ConsoleDisconnectStopsTheAdapterAndAWorkTickStartsItAgain) {
    OpenStopped();
    ASSERT_EQ(g_adapterReady, 1);
    // A worker that never becomes idle: the wait gives up after its bound instead of hanging.
    g_spareWorkerIdle.ResetEvent();
    SvSim_ClearJournal();
    View()->SendMessage(WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, 0);
    std::vector<std::string> calls = JournalCalls();
    int wait = CallIndex(calls, "ViewWait(1000)");
    int stop = CallIndex(calls, "SV_Stop", wait);
    EXPECT_TRUE(wait >= 0 && stop > wait) << Calls(calls);
    EXPECT_EQ(g_adapterReady, 0);
    g_spareWorkerIdle.SetEvent();

    SvSim_ClearJournal();
    WorkTick();
    calls = JournalCalls();
    EXPECT_GE(CallIndex(calls, "SV_Initialize"), 0) << Calls(calls);
    EXPECT_EQ(g_adapterReady, 1);
}

} // namespace
