// The adapter view over the simulated world: the tree, the adapter start and its call order, a
// second start, the start-up modes, a missing OrvMedia, the device check and the Refresh command.
#include "svwlan_view_fixture.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/shell/mode_switch_workers.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_loop.h"
#include "platform/win/worker_thread.h"
#include "sim/svllib/sim_exports.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Opens the adapter view over a simulated driver, sets off one action such as a double click, a
// timer tick, a power event or a menu command, and checks what came of it. The evidence comes from
// the runtime globals, the items of the tree and the driver's journal. Order is proved with
// CallIndex, which searches on from an earlier hit and gives -1 for a call that is not there. A
// test that looks at a later action clears the journal after Open, because the opening start
// writes calls of its own. Tests that loop over a table set the scenario, globals and registry
// values before Open, since the start reads them, and call StartNextCase at the end of each pass.
constexpr char kSimAdapter[] = "T-914v3 Wireless PCI Adapter";
constexpr char kSimGuid[] = "{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";

// Joins the journal into one line for the failure message, so that a broken call order shows what
// was really called.
std::string Calls(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls)
        text += call + " ";
    return text;
}

TEST_F(AdapterViewTest, TheOnlyAdapterIsListedAndStartedWithoutAClick) {
    ASSERT_NE(Open(), nullptr);
    std::vector<TreeItem> items = TreeItems();
    // This must stop the test on failure, because items[0] and items[1] are read straight after
    // it.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "MyComputer");
    // The root carries -1, so it cannot be mistaken for the first adapter, which carries 0.
    EXPECT_EQ(items[0].data, -1);
    EXPECT_EQ(items[0].image, 0);
    EXPECT_EQ(items[1].text, kSimAdapter);
    EXPECT_EQ(items[1].data, 0);
    EXPECT_EQ(items[1].image, 3);
    EXPECT_FALSE(items[1].removed);

    EXPECT_EQ(g_adapterReady, 1);
    EXPECT_EQ(g_adapterInTree, 1);
    EXPECT_EQ(g_selectedAdapterUnusable, 0);
    EXPECT_EQ(View()->m_adapterText, kSimAdapter);
    EXPECT_EQ(g_nicName.Get(), kSimGuid);
    EXPECT_EQ(RegistryText("NicGuid"), kSimGuid);
    EXPECT_EQ(g_driverPath.Get(), "C:\\Windows\\System32\\drivers\\t914v3.sys");
    EXPECT_EQ(g_chipCode, 1);
    // Compares the last nine characters alone, the backslash included, so the folder in front of
    // the file name does not matter.
    EXPECT_EQ(g_settingsIniPath.substr(g_settingsIniPath.size() - 9), "\\6405.ini") << g_settingsIniPath;
    EXPECT_EQ(g_opMode, kOpModeStation);
    EXPECT_EQ(g_stationViewRebuildPending, 1);
    EXPECT_EQ(g_refreshPaused, 0);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    EXPECT_TRUE(g_pMainUIDlg->IsWindowVisible());
    EXPECT_NE(g_appIcon, nullptr);
    for (int resourceId :
         {IDI_TREE_ADAPTER, IDI_TRAY_SIGNAL, IDI_TRAY_DISCONNECTED, IDI_TRAY_AP, IDI_TRAY_MESH})
        EXPECT_NE(StatusIcon(resourceId), nullptr) << resourceId;
    EXPECT_EQ(StatusIcon(IDI_TREE_ROOT), nullptr); // the tree's own, not kept for the tray
    EXPECT_EQ(View()->GetTreeCtrl().GetImageList(TVSIL_NORMAL) != nullptr, true);
    // The mask drops all other style bits, and the comparison asks for all three flags together; a
    // plain test for non-zero would pass with one of them.
    EXPECT_EQ(View()->GetStyle() & (TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS),
              static_cast<DWORD>(TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS));
    // The first child of the root is already selected although the test clicked nothing.
    EXPECT_EQ(View()->GetTreeCtrl().GetSelectedItem(),
              View()->GetTreeCtrl().GetChildItem(View()->GetTreeCtrl().GetRootItem()));

    // Each search goes on from the hit before it, so the four positions rise only if the calls
    // came in this order. A call that is missing gives -1 and fails the comparison below.
    std::vector<std::string> calls = JournalCalls();
    int list = CallIndex(calls, "SV_GetAdapterList");
    int index = CallIndex(calls, "SV_SetDefaultAdapterIndex", list);
    int init = CallIndex(calls, "SV_Initialize", index);
    int path = CallIndex(calls, "SV_GetDriverPath", init);
    EXPECT_TRUE(list >= 0 && index > list && init > index && path > init) << Calls(calls);
    EXPECT_EQ(CallIndex(calls, "SV_Stop"), -1) << Calls(calls); // nothing was open before
    EXPECT_GE(CallIndex(calls, "ShowDevice6400"), 0) << Calls(calls);
}

// The program's start road shows the skinned window on its 750 x 460 background, with the
// Link Info page on the page frame and every other page hidden.
TEST_F(AdapterViewTest, TheStartShowsTheSkinnedWindowWithItsLinkInfoPage) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    CBrennicPageMainUIDlg& skinned = *g_pMainUIDlg;
    EXPECT_TRUE(skinned.IsWindowVisible());
    RECT client = {};
    GetClientRect(skinned.m_hWnd, &client);
    EXPECT_EQ(client.right, 750);
    EXPECT_EQ(client.bottom, 460);
    RECT frame = {};
    GetWindowRect(skinned.m_stFrame.m_hWnd, &frame);
    // The frame's rectangle comes in screen coordinates; a null source window and a count of 2
    // turn both of its corners into client coordinates of the skinned window. The result is 751 -
    // 158 = 593 wide and 434 - 116 = 318 high, and it reaches one pixel past the client's right
    // edge at 750.
    MapWindowPoints(nullptr, skinned.m_hWnd, reinterpret_cast<POINT*>(&frame), 2);
    EXPECT_EQ(frame.left, 158);
    EXPECT_EQ(frame.top, 116);
    EXPECT_EQ(frame.right, 751);
    EXPECT_EQ(frame.bottom, 434);
    EXPECT_NE(g_hSkinLibrary, nullptr);
    ASSERT_NE(g_pTabSerialDialog, nullptr);
    // Comparing the handles shows which picture is the current background, not merely that some
    // picture was loaded.
    EXPECT_EQ(skinned.m_bmBackground.GetSafeHandle(), skinned.m_hbmLinkInfo);
    ASSERT_NE(skinned.m_pLinkInfoPage, nullptr);
    EXPECT_TRUE(skinned.m_pLinkInfoPage->IsWindowVisible());
    for (CWnd* hidden : std::initializer_list<CWnd*>{skinned.m_pSiteSurveyPage, skinned.m_pProfilePage,
                                                     skinned.m_pAdapterPage, skinned.m_pSecurityTypePage}) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(hidden->IsWindowVisible());
        // Being hidden does not prove that a page has a window; having the skinned window as its
        // parent does.
        EXPECT_EQ(GetParent(hidden->m_hWnd), skinned.m_hWnd);
    }
}

TEST_F(AdapterViewTest, ADoubleClickStartsAgainAndStopsTheOpenAdapterFirst) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    // Without this the searches below would find the calls of the start that Open already made.
    SvSim_ClearJournal();
    DoubleClickAdapter(0);
    std::vector<std::string> calls = JournalCalls();
    int index = CallIndex(calls, "SV_SetDefaultAdapterIndex");
    // The view's waits are written to the journal as ViewWait with their milliseconds, so their
    // place among the driver calls can be checked in the same way. Here the wait has to come
    // before SV_Stop, while the old adapter is still open.
    int wait = CallIndex(calls, "ViewWait(3000)", index);
    int stop = CallIndex(calls, "SV_Stop", wait);
    int init = CallIndex(calls, "SV_Initialize", stop);
    EXPECT_TRUE(index >= 0 && wait > index && stop > wait && init > stop) << Calls(calls);
    EXPECT_EQ(g_adapterReady, 1);
    EXPECT_EQ(TreeItems().at(1).image, 3);

    // A skinned window whose window is gone is made again by the next start.
    ASSERT_NE(g_pMainUIDlg, nullptr);
    g_pMainUIDlg->DestroyWindow();
    DoubleClickAdapter(0);
    // The global is read again instead of being kept in a local, because the start may have put
    // another object there.
    ASSERT_NE(g_pMainUIDlg, nullptr);
    EXPECT_TRUE(g_pMainUIDlg->IsWindowVisible());
}

TEST_F(AdapterViewTest, AStartWaitsABoundedTimeForAnotherStartToEnd) {
    ASSERT_NE(Open(), nullptr);
    SvSim_ClearJournal();
    // Nothing in this test clears the flag while the start waits, so the start uses up its whole
    // bound, ten waits of 500 ms or 5000 ms in all, and then goes ahead.
    g_adapterStartBusy = 1; // a start left running in an outer loop
    DoubleClickAdapter(0);
    std::vector<std::string> calls = JournalCalls();
    int steps = 0;
    // Searching from at + 1 steps past the hit just counted; starting again at the same place
    // would find it for ever. The loop ends when CallIndex gives -1.
    for (int at = CallIndex(calls, "ViewWait(500)"); at >= 0; at = CallIndex(calls, "ViewWait(500)", at + 1))
        ++steps;
    EXPECT_EQ(steps, 10) << Calls(calls);
    EXPECT_GT(CallIndex(calls, "SV_Initialize"), CallIndex(calls, "ViewWait(500)")) << Calls(calls);
    EXPECT_EQ(g_adapterStartBusy, 0);
    EXPECT_EQ(g_adapterReady, 1);
}

// The suspend's adapter removal finds the adapter still in the tree and opens it again at once,
// marked unplugged, so nothing uses it while the machine sleeps; the resume work takes the mark
// away and keeps the adapter.
TEST_F(AdapterViewTest, SuspendThenResumeLeavesTheAdapterOpenAndNotMarkedUnplugged) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    // From here the test sends the ticks itself. A real timer message dispatched in between could
    // do the resume work before the checks are ready for it.
    View()->KillTimer(kPollTimerId);
    SvSim_ClearJournal();
    View()->OnPowerBroadcast(PBT_APMSUSPEND, 0);
    EXPECT_EQ(g_adapterUnplugged, 1);
    EXPECT_GE(CallIndex(JournalCalls(), "SV_Initialize"), 0) << Journal();
    View()->OnPowerBroadcast(PBT_APMRESUMESUSPEND, 0);
    // Cleared a second time so that the search for SV_Stop covers the resume tick alone and not
    // what the suspend did.
    SvSim_ClearJournal();
    View()->OnTimer(kPollTimerId); // the resume work
    EXPECT_EQ(g_resumePending, 0);
    EXPECT_EQ(g_adapterUnplugged, 0);
    EXPECT_EQ(g_adapterReady, 1) << Journal();
    EXPECT_EQ(CallIndex(JournalCalls(), "SV_Stop"), -1) << Journal();
}

// The driver reports the adapter gone (link state -1) while the system keeps listing it: the
// frame's removal step opens it again at once, and that start ends the unplugged state, so the
// poll keeps its work and the skinned window without waiting for a device arrival.
TEST_F(AdapterViewTest, AnAdapterTheDriverLostButStillListedIsStartedAgainAndNotLeftUnplugged) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    View()->KillTimer(kPollTimerId);
    ASSERT_EQ(SvSim_Control("lose-adapter"), 1);
    SvSim_ClearJournal();
    char status[kLinkStatusTextSize], type[kLinkTypeTextSize], ssid[kLinkSsidTextSize];
    unsigned char bssid[6];
    // Reading the link status is what notices the loss. On the window thread the removal runs
    // inside this call, so the new SV_Initialize is in the journal without any messages being
    // pumped.
    GetLinkStatusText(status, type, ssid, bssid);
    EXPECT_GE(CallIndex(JournalCalls(), "SV_Initialize"), 0) << Journal();
    EXPECT_EQ(g_adapterReady, 1);
    EXPECT_EQ(g_adapterUnplugged, 0);

    // Set as a marker: the check after the tick takes its return to 0 as the sign that the tick
    // went on to its work.
    g_hideFramePending = 1;
    g_tickCounter = 4; // the next tick is a work tick
    View()->OnTimer(kPollTimerId);
    EXPECT_EQ(g_hideFramePending, 0) << "the work tick ran";
    ASSERT_NE(g_pMainUIDlg, nullptr);
    EXPECT_TRUE(g_pMainUIDlg->IsWindow());
}

// The same loss seen by another thread: the removal is posted to the frame and runs on the
// window thread when its messages are dispatched.
TEST_F(AdapterViewTest, AnAdapterLossSeenOffTheWindowThreadIsHandledByTheFrame) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    View()->KillTimer(kPollTimerId);
    ASSERT_EQ(SvSim_Control("lose-adapter"), 1);
    // Dispatches what is already queued, so that the restart seen after the second pump can be put
    // down to the reader thread.
    sv::win::PumpPendingMessages();
    SvSim_ClearJournal();
    sv::win::UniqueHandle reader = sv::win::StartThread([] {
        char status[kLinkStatusTextSize], type[kLinkTypeTextSize], ssid[kLinkSsidTextSize];
        unsigned char bssid[6];
        GetLinkStatusText(status, type, ssid, bssid);
        return DWORD{0};
    });
    ASSERT_TRUE(reader);
    // This wait dispatches no messages, so the posted removal stays in the queue and the checks
    // below see the state in between: marked unplugged, not yet opened again. A reader that sent
    // the removal to the window thread instead of posting it would block here until the time ran
    // out.
    ASSERT_EQ(WaitForSingleObject(reader.Get(), kTestWaitMs), WAIT_OBJECT_0);
    EXPECT_EQ(CallIndex(JournalCalls(), "SV_Initialize"), -1) << Journal();
    EXPECT_EQ(g_adapterUnplugged, 1);
    sv::win::PumpPendingMessages();
    EXPECT_GE(CallIndex(JournalCalls(), "SV_Initialize"), 0) << Journal();
    EXPECT_EQ(g_adapterReady, 1);
    EXPECT_EQ(g_adapterUnplugged, 0);
}

// The frame ends (the program quits) while the start waits before stopping the open adapter.
void EndProgramWait(DWORD ms) {
    // Written in the same form as the normal wait, so the test can look for ViewWait(3000) as the
    // others do.
    SvSim_JournalAdd("ViewWait", std::to_string(ms).c_str(), "0");
    // A further wait after the frame has gone finds no main window and just adds its journal
    // entry.
    if (CWnd* mainWnd = AfxGetMainWnd())
        mainWnd->DestroyWindow();
}

TEST_F(AdapterViewTest, TheStartEndsWhereTheViewEndedDuringItsWait) {
    ASSERT_NE(Open(), nullptr);
    SvSim_ClearJournal();
    SetViewWaitFunction(&EndProgramWait);
    // The frame is destroyed from inside the double click's own call. Afterwards the test reads
    // globals and the journal alone, as the view went with its frame.
    DoubleClickAdapter(0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    std::vector<std::string> calls = JournalCalls();
    int wait = CallIndex(calls, "ViewWait(3000)");
    EXPECT_GE(wait, 0) << Calls(calls);
    EXPECT_EQ(CallIndex(calls, "SV_Initialize", wait), -1) << Calls(calls);
    // The early end has to clear the flag too; left at 1 it would make a later start sit through
    // its ten waits of 500 ms.
    EXPECT_EQ(g_adapterStartBusy, 0);
}

TEST_F(AdapterViewTest, StartupModeFollowsTheApTypeOrTheMacAddress) {
    // With uiType 0 the registry text decides: 2 gives the WDS access point, 1 the plain access
    // point, anything else the station. With uiType 3 the last byte of the MAC decides: A5 is 165,
    // odd, so access point, while A4 is 164, even, so station, although nAPtype says 2 in both
    // rows.
    struct Case {
        int uiType;
        const char* apType;
        const char* mac;
        int opMode;
        bool apWorker;
        int wdsApMode, classicApMode;
    } cases[] = {
        {0, "2", "02:7B:91:81:92:A4", kOpModeAccessPointWds, true, 1, 0},
        {0, "1", "02:7B:91:81:92:A4", kOpModeAccessPoint, true, 0, 1},
        {0, "", "02:7B:91:81:92:A4", kOpModeStation, false, 0, 0},
        {0, "7", "02:7B:91:81:92:A4", kOpModeStation, false, 0, 0},
        {3, "2", "02:7B:91:81:92:A5", kOpModeAccessPoint, true, 0,
         0}, // odd last byte: access point; nAPtype unread
        {3, "2", "02:7B:91:81:92:A4", kOpModeStation, false, 0, 0}, // even: station
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("uiType ") + std::to_string(c.uiType) + " nAPtype '" + c.apType + "' mac " +
                     c.mac);
        UseScenario(AdapterScenario(c.mac));
        g_uiType = c.uiType;
        g_wdsApMode = 1 - c.wdsApMode; // poison: the start sets both
        g_classicApMode = 1 - c.classicApMode;
        SetRegistryText("nAPtype", c.apType);
        ASSERT_NE(Open(), nullptr);
        // The mode switch runs on worker threads. Reading the mode and the rebuild flags before
        // they have ended would make the result depend on timing.
        ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
        EXPECT_EQ(g_adapterReady, 1);
        EXPECT_EQ(g_opMode, c.opMode);
        EXPECT_EQ(g_wdsApMode, c.wdsApMode);
        // For uiType 3 this flag is not compared, so the 0 in those rows states no expectation.
        if (c.uiType != 3)
            EXPECT_EQ(g_classicApMode, c.classicApMode);
        EXPECT_EQ(g_apViewRebuildPending, c.apWorker ? 1 : 0);
        EXPECT_EQ(g_stationViewRebuildPending, c.apWorker ? 0 : 1);
        // A timeout of 0 reads the event's state without waiting: the switch must already count as
        // finished.
        EXPECT_EQ(WaitForSingleObject(g_apSwitchIdle.m_hObject, 0), static_cast<DWORD>(WAIT_OBJECT_0));
        EXPECT_EQ(g_refreshPaused, 0);
        std::vector<std::string> calls = JournalCalls();
        EXPECT_EQ(CallIndex(calls, "SV_AP_SwitchToAPMode") >= 0, c.apWorker) << Calls(calls);
        StartNextCase();
    }
}

TEST_F(AdapterViewTest, AnAdapterLeftInAccessPointModeIsSwitchedBackToStation) {
    SetRegistryText("nAPtype", "1");
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    ASSERT_EQ(g_opMode, kOpModeAccessPoint);
    SetRegistryText("nAPtype", "");
    // The first start left this at 1. Clearing it lets the 0 expected below show that the second
    // start did not ask for the access-point view again.
    g_apViewRebuildPending = 0;
    SvSim_ClearJournal();
    DoubleClickAdapter(0);
    ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
    EXPECT_EQ(g_opMode, kOpModeStation);
    EXPECT_EQ(g_stationViewRebuildPending, 1);
    EXPECT_EQ(g_apViewRebuildPending, 0);
    EXPECT_EQ(WaitForSingleObject(g_stationSwitchIdle.m_hObject, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    std::vector<std::string> calls = JournalCalls();
    // The inner search finds SV_Initialize first, so the mode query counted here is one made after
    // the adapter was opened again; the switch to station then has to follow it.
    int asked = CallIndex(calls, "SV_AP_GetIsAPMode", CallIndex(calls, "SV_Initialize"));
    EXPECT_GT(CallIndex(calls, "SV_AP_SwitchToStationMode", asked), asked) << Calls(calls);
}

TEST_F(AdapterViewTest, ZeroConfigurationGetsTheAdapterOnlyWhenAskedForOnXp) {
    // The adapter is handed over, call (1), in the two rows that have an XP system, a running
    // service, WZC set to 1, uiType 0 and station mode together. Changing WZC, uiType or the mode
    // turns the call into (0); without the service, or on Windows 7, no call is made at all.
    struct Case {
        int osCode;
        bool serviceRuns;
        const char* wzc;
        int uiType, opMode;
        const char* call; // the SV_EnableZeroConfig call made, or "" for none
        int owns;
    } cases[] = {
        {kOsCodeWindowsXp, true, "1", 0, kOpModeStation, "SV_EnableZeroConfig(1)", 1},
        {kOsCodeWindowsXp, true, "", 0, kOpModeStation, "SV_EnableZeroConfig(0)", 0},
        {kOsCodeWindowsXp, true, "0", 0, kOpModeStation, "SV_EnableZeroConfig(0)", 0},
        {kOsCodeWindowsXp, true, "1", 2, kOpModeStation, "SV_EnableZeroConfig(0)",
         0}, // a companion interface
        {kOsCodeWindowsXp, true, "1", 0, kOpModeAccessPoint, "SV_EnableZeroConfig(0)",
         0}, // access-point mode
        {kOsCodeWindowsX64, true, "1", 0, kOpModeStation, "SV_EnableZeroConfig(1)", 1},
        {kOsCodeWindowsXp, false, "1", 0, kOpModeStation, "", 0},
        {kOsCodeWindows7X64, true, "1", 0, kOpModeStation, "", 0}, // Vista and later: not touched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("os " + std::to_string(c.osCode) + (c.serviceRuns ? " service" : " no service") +
                     " WZC '" + c.wzc + "' UIType " + std::to_string(c.uiType) + " mode " +
                     std::to_string(c.opMode));
        std::string scenario = AdapterScenario("02:7B:91:81:92:A4");
        // The text to replace is exactly 23 characters long, and the scenario must contain it: if
        // find fails, replace throws.
        if (c.serviceRuns)
            scenario.replace(scenario.find("zero_config_service = 0"), 23, "zero_config_service = 1");
        UseScenario(scenario);
        g_osCode = c.osCode;
        g_uiType = c.uiType;
        g_opMode = c.opMode;
        g_wzcOwnsAdapter = 1 - c.owns; // poison
        SetRegistryText("WZC", c.wzc);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(JoinModeSwitchWorkers(kTestWaitMs));
        std::string journal = Journal();
        // The journal is searched as text because the expected call includes its argument. For a
        // row without a call the bare name is searched for, so a call with either argument would
        // fail.
        if (c.call[0])
            EXPECT_NE(journal.find(c.call), std::string::npos) << journal;
        else
            EXPECT_EQ(journal.find("SV_EnableZeroConfig"), std::string::npos) << journal;
        // Later systems are left out because nothing is touched there: the flag would still hold
        // the poison 1 against an expected 0.
        if (IsXpOrEarlier(c.osCode))
            EXPECT_EQ(g_wzcOwnsAdapter, c.owns);
        StartNextCase();
    }
}

TEST_F(AdapterViewTest, OrvMediaIsBoundByTheStartAndItsAbsenceIsNoFailure) {
    struct Case {
        bool present;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present ? "OrvMedia.dll present" : "OrvMedia.dll missing");
        // The absent case runs first, before this test has named a library, and the name is set
        // before Open because the start does the binding.
        if (c.present)
            SetOrvMediaLibraryName("OrvMedia.dll");
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(g_adapterReady, 1);
        // The library and its functions have to be there together or be missing together, while
        // the adapter is ready in both cases.
        EXPECT_EQ(View()->m_orvMedia != nullptr, c.present);
        EXPECT_EQ(g_pfnOrvEnumInterface != nullptr, c.present);
        EXPECT_EQ(g_pfnOrvSelectInterface != nullptr, c.present);
        EXPECT_EQ(OrvMediaLinkBound(), c.present);
        EXPECT_EQ(g_pfnOrvInitCertList != nullptr, c.present);
        StartNextCase();
    }
}

TEST_F(AdapterViewTest, WithoutAnAdapterTheNoAdapterViewShows) {
    // The scenario has a world but no adapter in it, so the tree keeps its root alone.
    UseScenario("[world]\nzero_config_service = 0\n");
    ASSERT_NE(Open(), nullptr);
    std::vector<TreeItem> items = TreeItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, "MyComputer");
    EXPECT_EQ(items[0].image, 0);
    EXPECT_EQ(g_adapterReady, 0);
    EXPECT_EQ(g_adapterInTree, 0);
    EXPECT_EQ(g_selectedAdapterUnusable, 1);
    EXPECT_EQ(g_adapterWasMissing, 1);
    // Reads the view's own style bit, which does not depend on whether its parent windows are
    // shown.
    EXPECT_TRUE(m_frame->GetView(kNoAdapterView)->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(CallIndex(JournalCalls(), "SV_Initialize"), -1) << Journal();
}

TEST_F(AdapterViewTest, ARemovedAdapterIsNotStartedUntilTheDeviceCheckFindsItPlugged) {
    UseScenario(AdapterScenario("02:7B:91:81:92:A4") + "unplugged = 1\n");
    ASSERT_NE(Open(), nullptr);
    std::vector<TreeItem> items = TreeItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[1].removed);
    EXPECT_EQ(items[1].image, 3); // the only adapter
    EXPECT_EQ(g_adapterReady, 0);
    EXPECT_EQ(g_selectedAdapterUnusable, 1);
    EXPECT_EQ(RegistryText("NicGuid"), kSimGuid);
    std::vector<std::string> calls = JournalCalls();
    EXPECT_EQ(CallIndex(calls, "SV_Initialize"), -1) << Calls(calls);
    EXPECT_GE(CallIndex(calls, "ViewWait(500)"), 0) << Calls(calls); // the check's second look

    // The simulated adapter is back before either step runs, so what holds the first step back is
    // the unplugged mark and not the state of the device.
    SvSim_Control("replug");
    struct Step {
        uint8_t wasMissing, unplugged;
        bool starts;
    } steps[] = {
        {1, 1, false}, // "Wait plugin"
        {1, 0, true},  // "Init Device 1"
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("was missing " + std::to_string(step.wasMissing) + ", unplugged " +
                     std::to_string(step.unplugged));
        g_adapterWasMissing = step.wasMissing;
        g_adapterUnplugged = step.unplugged;
        // Taken before the check because a start costs one try: a budget of 60 would become 59,
        // while a step that just waits leaves it alone.
        int budget = g_initRetryBudget;
        SvSim_ClearJournal();
        View()->CheckDeviceChange();
        EXPECT_EQ(g_adapterReady, step.starts ? 1 : 0);
        EXPECT_EQ(CallIndex(JournalCalls(), "SV_Initialize") >= 0, step.starts) << Journal();
        EXPECT_EQ(g_initRetryBudget, step.starts ? budget - 1 : budget);
        // A start clears the missing mark; waiting keeps it at 1, so that a later check can still
        // start the adapter.
        EXPECT_EQ(g_adapterWasMissing, step.starts ? 0 : 1);
        EXPECT_EQ(g_deviceCheckBusy, 0);
        EXPECT_EQ(g_deviceChangeSeen, 0);
    }
    EXPECT_FALSE(TreeItems().at(1).removed);
}

TEST_F(AdapterViewTest, TheMenuRefreshReachesTheTreeAndArmsOneRetry) {
    UseScenario(AdapterScenario("02:7B:91:81:92:A4") + "unplugged = 1\n");
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 0);
    SvSim_ClearJournal();
    // Any value well away from 1 will do. The 1 expected afterwards shows that the budget was set
    // anew, since counting down from 60 would give 59.
    g_initRetryBudget = 60;
    // Sent to the frame and not to the view, so the test also covers the command's way from the
    // menu to the tree.
    m_frame->SendMessage(WM_COMMAND, ID_REFRESH, 0);
    EXPECT_EQ(g_initRetryBudget, 1);
    EXPECT_EQ(TreeItems().size(), 2u);
    EXPECT_GE(CallIndex(JournalCalls(), "ShowDevice6400"), 0) << Journal();
    EXPECT_EQ(CallIndex(JournalCalls(), "SV_Initialize"), -1) << Journal();
}

// The adapter start waits for a running site survey, dispatching messages: the survey's end
// arrives as a message.
class SurveyEndWindow : public CWnd {
public:
    // Runs when the waiting start dispatches messages. The journal entry marks the moment from
    // which the start may go on, as the event is set right after it.
    LRESULT OnSurveyEnd(WPARAM, LPARAM) {
        SvSim_JournalAdd("SurveyEnded", "", "0");
        g_surveyIdle.SetEvent();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
constexpr UINT kSurveyEndMessage = WM_APP + 7;
BEGIN_MESSAGE_MAP(SurveyEndWindow, CWnd)
ON_MESSAGE(kSurveyEndMessage, OnSurveyEnd)
END_MESSAGE_MAP()

TEST_F(AdapterViewTest, TheStartWaitsForARunningSurveyWhilePumping) {
    ASSERT_NE(Open(), nullptr);
    SurveyEndWindow survey;
    // A message-only window is never shown but still receives posted messages.
    ASSERT_TRUE(survey.CreateEx(0, nullptr, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr));
    g_surveyIdle.ResetEvent();
    // Posted, not sent: the message stays in the queue until the start pumps it. Sending it would
    // set the event at once and leave the start nothing to wait for.
    survey.PostMessage(kSurveyEndMessage);
    SvSim_ClearJournal();
    DoubleClickAdapter(0);
    std::vector<std::string> calls = JournalCalls();
    int ended = CallIndex(calls, "SurveyEnded");
    EXPECT_GE(ended, 0) << Calls(calls);
    EXPECT_GT(CallIndex(calls, "SV_SetDefaultAdapterIndex", ended), ended) << Calls(calls);
    EXPECT_EQ(g_adapterReady, 1);
    survey.DestroyWindow();
    // Changes nothing if the message arrived; if it did not, this keeps later code from waiting
    // for a survey that never ends.
    g_surveyIdle.SetEvent();
}

TEST_F(AdapterViewTest, ASurveyThatDoesNotEndMakesTheStartGiveUpLeavingTheAdapterAsItWas) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    // A short bound, since the event stays reset for the whole start and the wait is certain to
    // run out.
    SetSurveyStopWait(50);
    g_surveyIdle.ResetEvent();
    SvSim_ClearJournal();
    DoubleClickAdapter(0);
    g_surveyIdle.SetEvent();
    std::vector<std::string> calls = JournalCalls();
    // The start gives up before its first driver call. Had it selected or stopped anything, the
    // adapter that is still open would not be as it was.
    EXPECT_EQ(CallIndex(calls, "SV_SetDefaultAdapterIndex"), -1) << Calls(calls);
    EXPECT_EQ(CallIndex(calls, "SV_Stop"), -1) << Calls(calls);
    EXPECT_EQ(g_adapterReady, 1);
    EXPECT_EQ(g_selectedAdapterUnusable, 1); // the poll tries again
    EXPECT_EQ(g_adapterStartBusy, 0);
}

// A survey of the Available Network tab under way: the adapter start waits for it, dispatching
// the worker's result, and stops nothing; so does the frame's end.
CWLanAvailableNetworkPage* StationSurveyPage(CMainFrame* frame) {
    // Gives null if the station view is of another class. The page's window may not exist yet, so
    // the pages are built on demand and the window is checked again before the page is handed out.
    auto* station = dynamic_cast<CWLanSetView*>(frame->GetView(kStationView));
    if (station && !station->m_availableNetworkPage.m_hWnd)
        frame->RebuildStationPages();
    return station && station->m_availableNetworkPage.m_hWnd ? &station->m_availableNetworkPage : nullptr;
}

TEST_F(AdapterViewTest, AnAdapterStartDuringASurveyWaitsForItsResult) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    CWLanAvailableNetworkPage* page = StationSurveyPage(m_frame);
    ASSERT_NE(page, nullptr);
    SvSim_ClearJournal();
    page->OnRefresh();
    // Comes straight after the survey was started, with no messages pumped in between by the test,
    // so handling the result is left to the start's own wait.
    DoubleClickAdapter(0);
    std::vector<std::string> calls = JournalCalls();
    int survey = CallIndex(calls, "SV_SiteSurveyEx");
    EXPECT_GE(survey, 0) << Calls(calls);
    EXPECT_GT(CallIndex(calls, "SV_SetDefaultAdapterIndex", survey), survey) << Calls(calls);
    EXPECT_EQ(WaitForSingleObject(g_surveyIdle, 0), WAIT_OBJECT_0);
    EXPECT_EQ(g_surveyThread.load(), nullptr);
    EXPECT_EQ(g_adapterReady, 1);
    // Entries in the list show that the result reached the page and was not dropped when the start
    // took over.
    EXPECT_GT(page->List().GetItemCount(), 0);
}

TEST_F(AdapterViewTest, TheFramesEndDuringASurveyWaitsForTheWorker) {
    ASSERT_NE(Open(), nullptr);
    CWLanAvailableNetworkPage* page = StationSurveyPage(m_frame);
    ASSERT_NE(page, nullptr);
    page->OnRefresh();
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    app->m_pMainWnd->DestroyWindow(); // the views and their pages go with the frame
    // Both pointers would otherwise still name the frame that was just destroyed.
    app->m_pMainWnd = nullptr;
    m_frame = nullptr;
    // With a timeout of 0 the worker must have finished by the time DestroyWindow returned; a
    // survey that was still running would fail here instead of being waited for.
    EXPECT_EQ(WaitForSingleObject(g_surveyIdle, 0), WAIT_OBJECT_0);
    EXPECT_EQ(g_surveyThread.load(), nullptr);
    EXPECT_EQ(g_surveyRunning, 0);
}

} // namespace
