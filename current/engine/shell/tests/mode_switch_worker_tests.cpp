// The frame's mode, radio and disable commands and the sharing set-up, with their workers, over
// the simulated world (Windows 7 x64); the workers' waits are instant and journalled.
#include "svwlan_view_fixture.h"

#include "current/engine/core/progress_ticks.h"
#include "current/engine/core/radio_task.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/mode_switch_workers.h"
#include "current/engine/shell/progress_dig.h"
#include "current/engine/shell/radio_workers.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/worker_slot.h"
#include "platform/win/handle.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_text.h"
#include "current/pages/property_view.h"
#include "current/pages/tests/svsimctl_output.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <atomic>

namespace {

using sv::sim::CountOf;

// Drives the frame's commands on the test's own thread and lets the real workers run against the
// simulated adapter. A test opens the frame with OpenReady(), acts through Command() or a start
// function, and judges the outcome by the order of the journal's lines, the registry texts and the
// global flags that the workers leave for the frame's next refresh.
class ModeSwitchWorkerTest : public AdapterViewTest {
protected:
    // Opens the frame with the adapter started (in access-point mode when asked) and the menu
    // built for a ready adapter; the journal starts empty.
    void OpenReady(bool accessPoint = false) {
        // Must be stored before Open(): the adapter start reads it, and the tests that ask for
        // access-point mode then expect to find g_opMode already set.
        if (accessPoint)
            SetRegistryText("nAPtype", "1");
        ASSERT_NE(Open(), nullptr);
        // A worker still running from the opening could add journal lines after the clearing
        // below, and they would pass for the work of the command under test.
        ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
        ASSERT_EQ(g_adapterReady, 1);
        // The start may leave rebuild requests behind. They are dropped, so a flag found at 1
        // later was raised by the command itself.
        g_stationViewRebuildPending = 0;
        g_apViewRebuildPending = 0;
        // The adapter start named the driver's settings file; the test's own offers mesh operation.
        g_settingsIniPath = m_iniPath;
        WritePrivateProfileStringA("UI Config", "Mesh_MP_Mode_ENABLE", "1", m_iniPath.c_str());
        m_frame->ApplyUiConfig();
        SvSim_ClearJournal();
    }
    // The handler runs inside SendMessage, but its worker goes on alone, so results may be read
    // only after the join. A failed ASSERT in a helper returns from the helper only; the calling
    // test continues.
    void Command(UINT id) {
        m_frame->SendMessage(WM_COMMAND, id, 0);
        ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
        sv::win::PumpPendingMessages(); // what the workers posted last
    }
    // Setting the check this way sends no click. The test must follow it with the box's command,
    // whose handler takes the direction from the box's state.
    void CheckBarBox(int id, bool checked) {
        ::CheckDlgButton(m_frame->m_commandBar.m_hWnd, id, checked ? BST_CHECKED : BST_UNCHECKED);
    }
    // Position of the first journal line starting with `text` at or after `from`, or npos.
    static size_t LineAt(const std::string& journal, const std::string& text, size_t from = 0) {
        // A hit inside a line is passed over: it counts at position 0 or right after a newline. In
        // "A()\nB()" the text "B(" is found at 4 because position 3 holds the newline. A `from` of
        // npos finds nothing, so in a chain of searches one miss carries through to the last
        // result.
        for (size_t at = journal.find(text, from); at != std::string::npos; at = journal.find(text, at + 1)) {
            if (at == 0 || journal[at - 1] == '\n')
                return at;
        }
        return std::string::npos;
    }
};

TEST_F(ModeSwitchWorkerTest, AccessPointCommandSwitchesOnceAndBuildsTheAccessPointTabs) {
    OpenReady();
    Command(ID_MODE_ACCESS_POINT);
    std::string journal = Journal();
    EXPECT_NE(LineAt(journal, "SV_AP_SwitchToAPMode()"), std::string::npos) << journal;
    EXPECT_EQ(OwnRegistryText("nAPtype"), "1");
    EXPECT_EQ(OwnRegistryText("nMeshtype"), "0");
    EXPECT_EQ(g_opMode, kOpModeAccessPoint);
    EXPECT_EQ(g_apViewRebuildPending, 1);
    EXPECT_EQ(g_refreshPaused, 0);
    EXPECT_TRUE(IsIdle(g_apSwitchIdle));

    // The worker only raised the rebuild flag. The tabs are built here, on the window's thread,
    // and the flag is used up by it.
    m_frame->RefreshAdapterState(false);
    auto* apView = dynamic_cast<CPropertyView*>(m_frame->GetView(kApView));
    ASSERT_NE(apView, nullptr);
    EXPECT_GT(apView->GetPageCount(), 0);
    EXPECT_EQ(g_apViewRebuildPending, 0);

    // A start while the switch still runs does nothing.
    SvSim_ClearJournal();
    // The unsignalled event alone stands for a running switch; no worker exists here. It is
    // signalled again at the end so that nothing later takes the switch for busy.
    g_apSwitchIdle.ResetEvent();
    m_frame->StartSwitchToAp();
    EXPECT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    EXPECT_EQ(CountOf(Journal(), "SV_AP_SwitchToAPMode"), 0) << Journal();
    g_apSwitchIdle.SetEvent();
}

TEST_F(ModeSwitchWorkerTest, StationCommandStopsTheSharingRenewsTheAddressThenSwitches) {
    OpenReady(true);
    ASSERT_EQ(g_opMode, kOpModeAccessPoint);
    Command(ID_MODE_STATION);
    std::string journal = Journal();
    // Each search starts where the previous one hit, so the positions prove the order of the
    // steps. If any step is missing or too early, `switched` ends as npos, and checking the two
    // ends is enough.
    size_t deleted = LineAt(journal, "SV_ACM_Delete_Profile(\"Access Point Mode\")");
    size_t read = LineAt(journal, "GetICSSharing(", deleted);
    size_t stopped = LineAt(journal, "SetICSSharing(0, ", read);
    // The 1 after the adapter's name marks the renewal; the fixed address of the program's own
    // sharing mode is set with a 0 there.
    size_t renewal =
        LineAt(journal, std::string("SV_SetNicTcpipAddr(\"") + g_nicName.Get() + "\", 1, ", stopped);
    size_t waited = LineAt(journal, "WorkerWait(2000)", renewal);
    size_t readBack = LineAt(journal, "SV_GetMacAddress(", waited);
    size_t switched = LineAt(journal, "SV_AP_SwitchToStationMode()", readBack);
    EXPECT_NE(deleted, std::string::npos) << journal;
    EXPECT_NE(switched, std::string::npos) << journal;
    EXPECT_EQ(OwnRegistryText("nAPtype"), "0");
    EXPECT_EQ(g_stationViewRebuildPending, 1);
    EXPECT_EQ(g_refreshPaused, 0);
    EXPECT_EQ(IcsState().enabled, 0);
}

TEST_F(ModeSwitchWorkerTest, MeshCommandClearsTheMeshModeWaitsEightSecondsThenSetsTheRole) {
    OpenReady();
    Command(ID_MODE_MESH_MP);
    std::string journal = Journal();
    size_t off = LineAt(journal, "SV_SetMeshMode(0)");
    size_t role = LineAt(journal, "SV_SetMeshMode(1)", off);
    ASSERT_NE(off, std::string::npos) << journal;
    ASSERT_NE(role, std::string::npos) << journal;
    // The settling time is spent in short waits so that a stop can get in between. Only the waits
    // between the two calls count: eight seconds in steps of 100 ms make 80. The closing bracket
    // keeps WorkerWait(1000) from matching.
    EXPECT_EQ(CountOf(journal.substr(off, role - off), "WorkerWait(100)"),
              static_cast<int>(kMeshSettleMs / kMeshSettleStepMs))
        << journal;
    EXPECT_EQ(OwnRegistryText("nMeshtype"), "1");
    EXPECT_EQ(g_meshActive, 1);
    EXPECT_EQ(g_meshViewRebuildPending, 1);
    EXPECT_TRUE(IsIdle(g_meshSwitchIdle));
}

// Each mesh role reaches the world: `svsimctl state` reports it with the mesh points in range
// as neighbours.
TEST_F(ModeSwitchWorkerTest, MeshCommandsShowTheRoleAndTheNeighboursInTheWorld) {
    OpenReady();
    const auto has = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    const char* const kNeighbours[] = {"mesh-neighbour: 02:3E:51:60:00:01\n",
                                       "mesh-neighbour: 02:3E:51:60:00:02\n"};
    // The starting state is checked first, so the mesh lines seen later can only come from the
    // commands.
    std::string state = sv::sim::SvsimctlOutput("state");
    EXPECT_TRUE(has(state, "mesh: off\n")) << state;
    const struct {
        UINT command;
        const char* mode;
    } kCases[] = {{ID_MODE_MESH_MP, "mode: mesh point (MP)\n"},
                  {ID_MODE_MESH_MAP, "mode: mesh point (MAP)\n"},
                  {ID_MODE_MESH_MPP, "mode: mesh point (MPP)\n"}};
    // Nothing is reset between the cases: the first starts with mesh off, the next two switch
    // straight from one role to another.
    for (const auto& c : kCases) {
        Command(c.command);
        state = sv::sim::SvsimctlOutput("state");
        EXPECT_TRUE(has(state, c.mode)) << state;
        for (const char* neighbour : kNeighbours)
            EXPECT_TRUE(has(state, neighbour)) << state;
    }
}

TEST_F(ModeSwitchWorkerTest, RadioOffBoxTurnsTheRadioOffAndBackOn) {
    OpenReady();
    struct Case {
        bool checked;
        const char* stored;
        const char* call;
    } cases[] = {{true, "1", "SV_SetRadioOff(1)"}, {false, "0", "SV_SetRadioOff(0)"}};
    // The order matters: the second case turns on the radio that the first turned off. The journal
    // is cleared for each, so the first case's lines cannot satisfy the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        SvSim_ClearJournal();
        CheckBarBox(IDC_RADIO_OFF, c.checked);
        Command(IDC_RADIO_OFF);
        std::string journal = Journal();
        EXPECT_NE(LineAt(journal, c.call), std::string::npos) << journal;
        // The comparison works both ways: the two-second wait must be there after turning off and
        // must be absent after turning on.
        EXPECT_EQ(LineAt(journal, "WorkerWait(2000)") != std::string::npos, c.checked) << journal;
        EXPECT_EQ(RegistryText("RadioOff"), c.stored);
        EXPECT_EQ(g_swRadioOff, c.checked ? 1 : 0);
        EXPECT_TRUE(IsIdle(g_radioTaskIdle));
    }
}

// The disable test's waits also read whether the adapter is disabled at that moment.
bool WaitNotingTheCard(HANDLE stopEvent, DWORD ms) {
    SvSim_JournalAdd("WorkerWait", std::to_string(ms).c_str(), "0");
    // The result is dropped on purpose; the call is made for its journal line, which records the
    // adapter's state at this wait.
    SV_IsCardDisabled();
    // A timeout of 0 only looks at the event. True means no stop was asked for and the worker goes
    // on; false tells it to give up.
    return WaitForSingleObject(stopEvent, 0) == WAIT_TIMEOUT;
}

TEST_F(ModeSwitchWorkerTest, DisableBoxTurnsTheAdapterOffByX64drvAndTheNextCommandOnAgain) {
    OpenReady();
    SetWorkerWaitFunction(&WaitNotingTheCard);
    CheckBarBox(IDC_DISABLE_ADAPTER, true);
    Command(IDC_DISABLE_ADAPTER);
    EXPECT_EQ(RegistryText("Disable"), "1");
    std::string journal = Journal();
    // Waits: the start, then after x64drv's disable.
    size_t afterChange = LineAt(journal, "WorkerWait(1000)", LineAt(journal, "WorkerWait(1000)") + 1);
    ASSERT_NE(afterChange, std::string::npos) << journal;
    EXPECT_NE(LineAt(journal, "SV_IsCardDisabled() = 1", afterChange), std::string::npos) << journal;
    EXPECT_EQ(g_disableAdapterBusy, 0);
    EXPECT_EQ(g_disableThreadRunning, 0);
    EXPECT_EQ(g_selectedAdapterUnusable, 1);

    SvSim_ClearJournal();
    // Continues from the disabled adapter left by the first half; only the box's state differs
    // between the two commands.
    CheckBarBox(IDC_DISABLE_ADAPTER, false);
    Command(IDC_DISABLE_ADAPTER);
    EXPECT_EQ(RegistryText("Disable"), "0");
    journal = Journal();
    afterChange = LineAt(journal, "WorkerWait(1000)", LineAt(journal, "WorkerWait(1000)") + 1);
    ASSERT_NE(afterChange, std::string::npos) << journal;
    EXPECT_NE(LineAt(journal, "SV_IsCardDisabled() = 0", afterChange), std::string::npos) << journal;
    EXPECT_EQ(g_selectedAdapterUnusable, 0);
}

TEST_F(ModeSwitchWorkerTest, SharingSetUpInAccessPointModeSharesThePublicConnection) {
    OpenReady(true);
    g_opMode = kOpModeAccessPoint;
    StartIcsSetup("Local Area Connection");
    ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    std::string journal = Journal();
    size_t check = LineAt(journal, "CheckICS()");
    size_t shared = LineAt(
        journal, std::string("SetICSSharing(1, \"") + g_nicName.Get() + "\", \"Local Area Connection\")",
        check);
    EXPECT_NE(check, std::string::npos) << journal;
    EXPECT_NE(shared, std::string::npos) << journal;
    EXPECT_NE(LineAt(journal, "SetICSPublic(\"Local Area Connection\")", shared), std::string::npos)
        << journal;
    // This is the state that the access-point view's rebuild later undoes, putting g_apIcsActive
    // back to 0 and g_refreshWhileHidden to 1.
    EXPECT_EQ(g_apIcsActive, 1);
    EXPECT_EQ(g_icsListRefreshRequest, 1);
    EXPECT_EQ(g_refreshWhileHidden, 0);
    EXPECT_TRUE(IsIdle(g_icsSetupIdle));

    // In station mode the same call ends the sharing and renews the address.
    SvSim_ClearJournal();
    // The mode at the time of the call decides the direction; the connection's name passed in is
    // the same as before.
    g_opMode = kOpModeStation;
    StartIcsSetup("Local Area Connection");
    ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    journal = Journal();
    size_t cleared = LineAt(journal, "SetICSPublic(\"\")");
    EXPECT_NE(cleared, std::string::npos) << journal;
    EXPECT_NE(LineAt(journal, "SV_SetNicTcpipAddr(", cleared), std::string::npos) << journal;
    EXPECT_EQ(g_apIcsActive, 0);
}

// The program's own sharing mode: an access point gets the fixed address, no worker runs.
TEST_F(ModeSwitchWorkerTest, OwnSharingModeGivesTheAccessPointItsFixedAddress) {
    OpenReady(true);
    ASSERT_EQ(g_opMode, kOpModeAccessPoint);
    g_uiType = 1;
    StartIcsSetup("Local Area Connection");
    // Asked without a join: in this mode the address is set within the call itself, so the journal
    // is complete as soon as it returns.
    EXPECT_FALSE(IcsSetupWorkerRunning());
    g_uiType = 0;
    std::string journal = Journal();
    EXPECT_EQ(CountOf(journal, std::string("SV_SetNicTcpipAddr(\"") + g_nicName.Get() +
                                   "\", 0, \"169.254.123.1\", \"255.255.255.0\", \"\", \"\")"),
              1)
        << journal;
    EXPECT_EQ(CountOf(journal, "SetICSSharing("), 0) << journal;
}

TEST_F(ModeSwitchWorkerTest, SharingSetUpGivesUpWhenTheServiceStaysUnready) {
    OpenReady(true);
    g_opMode = kOpModeAccessPoint;
    // The number of failures must exceed the polls the worker makes, or the service would turn
    // ready before the time limit and the sharing would start.
    ASSERT_EQ(SvSim_Control("ics-check-fails 1000"), 1);
    StartIcsSetup("Local Area Connection");
    ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    std::string journal = Journal();
    // One wait per poll until the limit is used up, hence limit divided by poll interval. Fewer
    // lines would mean giving up early, more would mean overrunning the limit.
    EXPECT_EQ(CountOf(journal, "WorkerWait(300)"), static_cast<int>(kIcsServiceBoundMs / kServicePollMs))
        << journal;
    EXPECT_EQ(CountOf(journal, "SetICSSharing(1,"), 0) << journal;
    EXPECT_TRUE(IsIdle(g_icsSetupIdle));
    ASSERT_EQ(SvSim_Control("ics-check-fails 0"), 1);
}

// One wait of the given length holds until the worker is asked to stop (bounded); the others
// are instant. A test that needs the worker inside that wait waits for s_holdReached.
std::atomic<DWORD> s_holdingWaitMs{0};
// Atomic because the test's thread sets it while a worker reads it. Null means that no test wants
// to be told.
std::atomic<HANDLE> s_holdReached{nullptr};
// Keeps a worker that is never asked to stop from hanging the run: its wait ends after 20 seconds
// and the test's checks can fail.
constexpr DWORD kHoldBoundMs = 20000;

// The wait is picked by its length alone. With s_holdingWaitMs at 2000, a wait of 300 returns true
// at once, while one of 2000 blocks until the stop event is set and then returns false. If the
// bound passes first it returns true, as if the time had simply elapsed.
bool HoldOneWaitUntilStopped(HANDLE stopEvent, DWORD ms) {
    SvSim_JournalAdd("WorkerWait", std::to_string(ms).c_str(), "0");
    const bool holds = ms == s_holdingWaitMs;
    if (holds && s_holdReached.load())
        SetEvent(s_holdReached.load());
    return WaitForSingleObject(stopEvent, holds ? kHoldBoundMs : 0) == WAIT_TIMEOUT;
}

TEST_F(ModeSwitchWorkerTest, StationCommandStopsARunningSharingSetUpAtItsWait) {
    OpenReady(true);
    g_opMode = kOpModeAccessPoint;
    // The length, the event and the wait function must all be in place before the worker starts,
    // or it could run past the wait that should hold it.
    s_holdingWaitMs = kServiceSettleWaitMs;
    sv::win::UniqueHandle reached(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    s_holdReached = reached.Get();
    SetWorkerWaitFunction(&HoldOneWaitUntilStopped);
    StartIcsSetup("Local Area Connection");
    EXPECT_TRUE(IcsSetupWorkerRunning());
    // The station command must find the worker inside its settle wait, however slow its start.
    ASSERT_EQ(sv::win::WaitWithMessages(reached.Get(), kHoldBoundMs), sv::win::WaitResult::Signaled);
    // Cleared before `reached` closes its handle, so no later wait signals a closed one. The
    // length goes back to 0 to make the station switch's own waits instant; the worker already
    // held stays held until its stop event.
    s_holdReached = nullptr;
    s_holdingWaitMs = 0;
    Command(ID_MODE_STATION);
    EXPECT_FALSE(IcsSetupWorkerRunning());
    EXPECT_TRUE(IsIdle(g_icsSetupIdle));
    std::string journal = Journal();
    // The worker was stopped before it got to sharing the connection. Had it only been waited for,
    // this call would be in the journal.
    EXPECT_EQ(CountOf(journal, "SetICSSharing(1,"), 0) << journal;
    EXPECT_NE(LineAt(journal, "SV_AP_SwitchToStationMode()"), std::string::npos) << journal;
    EXPECT_EQ(g_apIcsActive, 0);
}

TEST_F(ModeSwitchWorkerTest, AnAdapterNoLongerReadyStopsTheRadioWorkerAtItsWait) {
    OpenReady();
    s_holdingWaitMs = kRadioOffSettleMs;
    SetWorkerWaitFunction(&HoldOneWaitUntilStopped);
    CheckBarBox(IDC_RADIO_OFF, true);
    // Sent directly because Command() would join the worker, which is being held in its wait.
    m_frame->SendMessage(WM_COMMAND, IDC_RADIO_OFF, 0);
    EXPECT_TRUE(RadioWorkerRunning());
    EXPECT_FALSE(IsIdle(g_radioTaskIdle));
    // A second command while it runs starts nothing.
    m_frame->SendMessage(WM_COMMAND, IDC_RADIO_OFF, 0);
    g_adapterReady = 0;
    m_frame->RefreshAdapterState(false);
    // There is no join before this check: RefreshAdapterState() must itself have stopped the
    // worker and seen it end.
    EXPECT_FALSE(RadioWorkerRunning());
    EXPECT_TRUE(IsIdle(g_radioTaskIdle));
    EXPECT_EQ(CountOf(Journal(), "SV_SetRadioOff(1)"), 1) << Journal();
}

TEST_F(ModeSwitchWorkerTest, ProgressBoxAdvancesEveryTickAndHidesWhenFull) {
    OpenReady();
    ASSERT_NE(g_progressDlg, nullptr);
    CProgressDig& box = *g_progressDlg;
    struct Case {
        int seconds;
        int first, step, fullOnTick;
    } cases[] = {{1, 500, 500, 3}, {36, 0, 13, 72}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s");
        ShowProgress("Caption", "", c.seconds);
        EXPECT_TRUE(box.IsWindowVisible());
        EXPECT_EQ(sv::win::GetWindowTextString(box.m_hWnd), "Caption");
        EXPECT_EQ(sv::win::GetWindowTextString(box.m_text.m_hWnd), "Please wait....");
        EXPECT_EQ(box.m_progress.GetPos(), c.first);
        for (int tick = 1; tick < c.fullOnTick; ++tick) {
            // The handler is called by hand and no messages are pumped in the loop, so the box's
            // real timer cannot add a tick and the positions are exact.
            box.OnTimer(kProgressTimerId);
            ASSERT_EQ(box.m_progress.GetPos(), tick * c.step) << "tick " << tick;
        }
        box.OnTimer(kProgressTimerId);
        EXPECT_EQ(box.m_progress.GetPos(), kProgressFull);
        EXPECT_TRUE(box.IsWindowVisible()); // the full bar stays a moment
        box.OnTimer(kProgressHideTimerId);
        EXPECT_FALSE(box.IsWindowVisible());
    }
}

TEST_F(ModeSwitchWorkerTest, SwitchWorkersShowTheProgressBoxWithTheirTexts) {
    OpenReady();
    g_frameStartsHidden = 0;
    Command(ID_MODE_MESH_MPP);
    ASSERT_NE(g_progressDlg, nullptr);
    EXPECT_TRUE(g_progressDlg->IsWindowVisible());
    EXPECT_EQ(sv::win::GetWindowTextString(g_progressDlg->m_hWnd), "Waiting Setup Up...");
    EXPECT_EQ(sv::win::GetWindowTextString(g_progressDlg->m_text.m_hWnd), "Switching to Mesh mode(MPP)..");
    // At two ticks a second this is an eight-second progress, as long as the mesh switch's
    // settling wait.
    EXPECT_EQ(g_progressTotal, 16);
}

} // namespace
