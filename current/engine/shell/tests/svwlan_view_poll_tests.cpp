// The adapter view's poll and its session and power handling, driven in-process: the tick handler
// is called directly (its timer is stopped), waits are recorded instead of waited, and the
// driver is a fake. Registry requests live under a key of this test's own.
#include "svwlan_view_fixture.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "fake_shell_driver.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_loop.h"
#include "platform/win/thread_timer.h"
#include "sim/svllib/sim_exports.h"
#include "platform/win/registry_key.h"

#include <wtsapi32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Lengths in milliseconds of the waits the view asked for, in order. Static because the wait
// function is a plain function pointer without access to the fixture.
std::vector<DWORD> s_waits;
void RecordWait(DWORD ms) {
    s_waits.push_back(ms);
}

// A copy of what the hook saw, since the structure handed to the hook is valid only during the
// call.
struct SentMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<SentMessage> s_sent;
// This kind of hook sees messages that are sent, not posted, before the window procedure gets
// them. Only the tray notification is kept, and the message goes on to the next hook in either
// case.
LRESULT CALLBACK RecordSent(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_TRAY_NOTIFY)
        s_sent.push_back({sent->hwnd, sent->message, sent->wParam, sent->lParam});
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Unique(const char* what) {
    return what + std::to_string(GetCurrentProcessId());
}

// Lets a test tick the view by hand and look at the traces: driver calls, waits, sent tray
// notifications, Shell calls, registry values and posted messages.
class AdapterViewPollTest : public AdapterViewTest {
protected:
    void SetUp() override {
        // Runs first because it resets the process state and installs its own wait function, which
        // is replaced further down.
        AdapterViewTest::SetUp();
        // An own key keeps a "GinaDLL" value of the real machine from changing the outcome of the
        // session and power tests.
        winlogonKey = "Software\\SvTest\\" + Unique("view-poll-winlogon-");
        SetWinlogonKeyPath(winlogonKey.c_str());
        g_otherUtilityTitle = Unique("View poll other utility ");
        // No worker counts as busy at the start, so a handler that waits for idle workers returns
        // at once unless a test resets an event.
        SignalAllIdleEvents();
        LoadPageCaptions("");
        s_waits.clear();
        s_sent.clear();
        // Replaces the fixture's journal-writing wait, so in these tests the view's waits are
        // found in s_waits and not as "ViewWait" lines.
        SetViewWaitFunction(RecordWait);
        // Limited to this thread, which is the one that owns the frame and the view, so the hook
        // procedure needs no module handle.
        hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordSent, nullptr, GetCurrentThreadId());
        shellMessages.clear();
        // No real icon is touched: each Shell call is only noted and reported as successful. The
        // function holds this fixture's address, so TearDown has to take it out again.
        SetTrayShellCalls({[this](DWORD message, NOTIFYICONDATAA*) {
                               shellMessages.push_back(message);
                               return TRUE;
                           },
                           {}});
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook);
        SetTrayShellCalls({});
        SetWinlogonKeyPath(nullptr);
        // A test may leave a worker's event reset. It is signalled again before the base TearDown
        // joins the workers.
        SignalAllIdleEvents();
        sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, winlogonKey);
        AdapterViewTest::TearDown();
    }

    // Opens the frame with the view over the fake driver; the poll's own timer is stopped, the
    // test ticks.
    void Open() {
        frame = AdapterViewTest::Open();
        ASSERT_NE(frame, nullptr);
        view = View();
        ASSERT_NE(view, nullptr);
        view->KillTimer(kPollTimerId);
        // The adapter start leaves the station tabs to the first page refresh: build them as it does.
        if (g_stationViewRebuildPending.exchange(0))
            frame->UpdateStationView();
        sv::win::PumpPendingMessages();
        // Start-up leaves calls, waits and messages behind. Emptying the lists here lets a test
        // compare them with exactly what its own ticks cause.
        driver.calls.clear();
        s_waits.clear();
        s_sent.clear();
    }
    // Ticks until a tick that does the every-fourth-tick work has run.
    void WorkTick() {
        do {
            view->KillTimer(kPollTimerId); // the device check starts it again
            view->OnTimer(kPollTimerId);
        } while (g_tickCounter != 3);
    }
    void WriteValue(const char* name, const char* text) { SetRegistryText(name, text); }
    std::string ReadValue(const char* name) const { return OwnRegistryText(name); }
    // Looks for this exact length anywhere in the list; neither the order nor the number of waits
    // matters.
    bool Waited(DWORD ms) const {
        for (DWORD waited : s_waits) {
            if (waited == ms)
                return true;
        }
        return false;
    }
    // The next `message` posted to `window`, 0 when there is none.
    static UINT TakePosted(HWND window, UINT message) {
        // The message is removed but not dispatched, so looking for a close request does not close
        // the frame.
        MSG msg{};
        return PeekMessageA(&msg, window, message, message, PM_REMOVE) ? msg.message : 0;
    }

    // Lives as long as the test object: StartNextCase does not renew it, so settings such as opens
    // and the count of stops carry over from case to case, while Open empties the calls.
    FakeShellDriver driver;
    CMainFrame* frame = nullptr;
    CSvWLanView* view = nullptr;
    HHOOK hook = nullptr;
    std::string winlogonKey;
    std::vector<DWORD> shellMessages; // the tray icon's Shell calls
};

TEST_F(AdapterViewPollTest, RestartRequestsAreServedOnTheNextTickAndCleared) {
    // "1" shows the window, "2" takes the tray setting from "ShowIcon" and "3" turns the icon off;
    // each is answered by writing "0" back. Unknown numbers, text that is no number and a number
    // too large for an int are left standing and change nothing.
    struct Case {
        const char* restart;
        const char* showIcon; // nullptr: no value
        int trayBefore;
        const char* restartAfter;
        int trayAfter;
        bool showSent;
    } cases[] = {
        {"1", nullptr, 1, "0", 1, true},
        {"2", "0", 1, "0", 0, false},
        {"2", "1", 0, "0", 1, false},
        {"2", "", 0, "0", 0, false}, // an empty value changes nothing
        {"3", nullptr, 1, "0", 0, false},
        {"7", nullptr, 1, "7", 1, false},
        {"0", nullptr, 1, "0", 1, false},
        {"abc", nullptr, 1, "abc", 1, false},
        {"99999999999999999999", nullptr, 1, "99999999999999999999", 1, false},
    };
    Open();
    for (const Case& c : cases) {
        WriteValue("ReStart", c.restart);
        if (c.showIcon)
            WriteValue("ShowIcon", c.showIcon);
        // One frame serves the whole table, so each case sets its starting value and empties the
        // traces itself.
        g_trayIconWanted = c.trayBefore;
        s_sent.clear();
        s_waits.clear();
        // A single plain tick: the nine cases fall on work ticks and on those between, which shows
        // that requests do not wait for the fourth tick.
        view->OnTimer(kPollTimerId);
        EXPECT_EQ(ReadValue("ReStart"), c.restartAfter) << c.restart;
        EXPECT_EQ(g_trayIconWanted.load(), c.trayAfter) << c.restart;
        // Asserted rather than expected, because the lines below read the first element.
        ASSERT_EQ(s_sent.size(), c.showSent ? 1u : 0u) << c.restart;
        if (c.showSent) {
            EXPECT_EQ(s_sent[0].window, view->m_hWnd);
            EXPECT_EQ(s_sent[0].wParam, WPARAM(1024));
            EXPECT_EQ(s_sent[0].lParam, LPARAM(WM_LBUTTONDBLCLK));
            EXPECT_TRUE(Waited(100)) << "the show request waits 100 ms first";
        }
        // Otherwise the next case without a "ShowIcon" value would find the one written here.
        sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, m_subKey, KEY_SET_VALUE).DeleteValue("ShowIcon");
    }
}

// "ReStart" 3 and 4 take a shown icon away; 4 also quits in order (WM_UTILITY_CLOSE to the main window) and
// ends the tick there.
TEST_F(AdapterViewPollTest, TrayOffAndQuitRequestsTakeTheShownIconAway) {
    struct Case {
        const char* restart;
        bool quits;
    } cases[] = {{"3", false}, {"4", true}};
    for (const Case& c : cases) {
        Open();
        // The icon must be there first, since the removal checked below concerns an icon that is
        // shown.
        view->OnTimer(kPollTimerId);
        ASSERT_EQ(g_trayIconShown.load(), 1) << "the first redraw adds the icon";
        WriteValue("ReStart", c.restart);
        shellMessages.clear();
        int counter = g_tickCounter;
        view->OnTimer(kPollTimerId);
        EXPECT_EQ(ReadValue("ReStart"), "0") << c.restart;
        EXPECT_EQ(g_trayIconWanted.load(), 0) << c.restart;
        EXPECT_EQ(shellMessages, std::vector<DWORD>{NIM_DELETE}) << c.restart;
        EXPECT_EQ(TakePosted(frame->m_hWnd, WM_UTILITY_CLOSE) != 0, c.quits) << c.restart;
        // The first tick leaves the counter at 3. With "3" the second tick goes on and leaves 2;
        // with "4" it returns before counting and 3 stays.
        EXPECT_EQ(g_tickCounter.load() == counter, c.quits) << c.restart << ": the tick ends after the quit";
        // Also runs after the last case; the fresh state it makes is then taken down by the
        // ordinary TearDown.
        StartNextCase();
    }
}

TEST_F(AdapterViewPollTest, AdapterThatWillNotOpenQuitsOnTheSixthWorkTick) {
    Open();
    driver.opens = false;
    // Not ready, yet present in the tree: together these make each work tick try to start the
    // adapter, and with opens false each try fails.
    g_adapterReady = 0;
    g_adapterInTree = 1;
    // Five failures are only counted. Neither a "ReStart" value nor a close request may appear
    // before the sixth.
    for (int work = 1; work <= 5; ++work) {
        WorkTick();
        EXPECT_EQ(g_adapterFailCount.load(), work);
        EXPECT_EQ(ReadValue("ReStart"), "<missing>") << "work tick " << work;
        EXPECT_EQ(TakePosted(frame->m_hWnd, WM_UTILITY_CLOSE), 0u) << "work tick " << work;
    }
    WorkTick();
    EXPECT_EQ(ReadValue("ReStart"), "9");
    EXPECT_EQ(TakePosted(frame->m_hWnd, WM_UTILITY_CLOSE), WM_UTILITY_CLOSE);
    // Open emptied the calls, so the count covers the six work ticks and nothing from the
    // start-up.
    EXPECT_EQ(std::count(driver.calls.begin(), driver.calls.end(), "Initialize"), 6)
        << "one start attempt on each work tick";
    EXPECT_EQ(g_trayIconWanted.load(), 0);
}

TEST_F(AdapterViewPollTest, NoAdapterInTheTreeIsNoFailure) {
    // Set before Open, so that the view already starts without an adapter.
    driver.adapter = false;
    Open();
    g_adapterReady = 0;
    g_adapterInTree = 0;
    // Eight work ticks are more than the six that would end the program if the missing adapter
    // counted as a failure.
    for (int work = 0; work < 8; ++work)
        WorkTick();
    EXPECT_EQ(g_adapterFailCount.load(), 0);
    EXPECT_EQ(ReadValue("ReStart"), "<missing>");
}

TEST_F(AdapterViewPollTest, WorkRunsOnTheFirstTickAndEveryFourthAfterIt) {
    Open();
    std::vector<int> counters;
    for (int tick = 0; tick < 9; ++tick) {
        view->OnTimer(kPollTimerId);
        counters.push_back(g_tickCounter);
    }
    // Ticks 1, 5 and 9 do the work and leave 3; the three ticks between them leave 2, 1 and 4.
    EXPECT_EQ(counters, (std::vector<int>{3, 2, 1, 4, 3, 2, 1, 4, 3}));
}

TEST_F(AdapterViewPollTest, WorkTickHidesTheFrameWhenAHideIsPending) {
    Open();
    // The fixture starts the frame hidden, so showing it has to be allowed before there is
    // something to hide.
    frame->m_showAllowed = 1;
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    g_hideFramePending = 1;
    view->OnTimer(kPollTimerId);
    EXPECT_FALSE(frame->IsWindowVisible());
    EXPECT_EQ(g_hideFramePending.load(), 0);
}

TEST_F(AdapterViewPollTest, WorkWaitsWhileTheRefreshIsPausedOrALinkRuns) {
    struct Case {
        int paused;
        int linking;
    } cases[] = {{1, 0}, {0, 1}};
    for (const Case& c : cases) {
        Open();
        // The same state makes a work tick try a start and count a failure in the test of the
        // sixth work tick. Here the empty call list and the zero count show that the work was held
        // back.
        driver.opens = false;
        g_adapterReady = 0;
        g_adapterInTree = 1;
        g_refreshPaused = c.paused;
        g_linkInProgress = c.linking;
        // Returns although the work is held back, because the tick counter runs on in both cases.
        WorkTick();
        g_linkInProgress = 0;
        EXPECT_EQ(driver.calls, std::vector<std::string>{}) << c.paused << c.linking;
        EXPECT_EQ(g_adapterFailCount.load(), 0) << c.paused << c.linking;
        StartNextCase();
    }
}

TEST_F(AdapterViewPollTest, UnpluggedAdapterTakesTheSkinnedWindowAway) {
    Open();
    ASSERT_NE(view->m_pMainUIDlg, nullptr);
    // The handle is kept apart, because the pointer to the dialog is null after the tick and the
    // window's end could not be checked through it.
    HWND skinned = view->m_pMainUIDlg->m_hWnd;
    ASSERT_TRUE(::IsWindow(skinned));
    g_adapterUnplugged = 1;
    view->OnTimer(kPollTimerId);
    EXPECT_EQ(view->m_pMainUIDlg, nullptr);
    EXPECT_FALSE(::IsWindow(skinned));
    g_adapterUnplugged = 0;
}

// Clicks the skinned window's about icon; `insideTheLoop` runs once the About box is up.
void RunAboutBox(CBrennicPageMainUIDlg* skinned, std::function<void(CDialog& about)> insideTheLoop) {
    // The click below returns only when the box has ended, so the timer has to be running before
    // it. Every 10 ms it looks whether the box has a window and a running modal loop, and then
    // calls the function once. That function must bring the box to its end, or the click never
    // returns.
    sv::win::ThreadTimer timer;
    timer.Start(10, [&] {
        CDialog* about = skinned->m_pAboutDlg;
        if (!about || !about->IsWindow() || !about->ContinueModal())
            return;
        // Stopped before the call, since the function may dispatch messages and would otherwise be
        // entered again.
        timer.Stop();
        insideTheLoop(*about);
    });
    // A static control reports a click to its parent as WM_COMMAND with STN_CLICKED; sending that
    // message runs the same handler as a mouse click would.
    HWND icon = GetDlgItem(skinned->m_hWnd, IDC_MAIN_UI_ABOUT);
    skinned->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_UI_ABOUT, STN_CLICKED),
                         reinterpret_cast<LPARAM>(icon));
}

// The adapter goes while the About box runs: the tick ends the box but leaves the window (its
// handler is still on the stack); the next tick takes the window away, and the next adapter
// start makes it again.
TEST_F(AdapterViewPollTest, UnplugWhileAboutRunsEndsItFirstThenTakesTheWindowAway) {
    Open();
    CBrennicPageMainUIDlg* skinned = view->m_pMainUIDlg;
    ASSERT_NE(skinned, nullptr);
    HWND window = skinned->m_hWnd;
    bool ran = false;
    bool keptDuringTheLoop = false;
    RunAboutBox(skinned, [&](CDialog& about) {
        ran = true;
        g_adapterUnplugged = 1;
        view->OnTimer(kPollTimerId);
        // Three things hold right after the tick: the view still has the same dialog object, its
        // window exists, and the box has been told to leave its loop.
        keptDuringTheLoop = view->m_pMainUIDlg == skinned && ::IsWindow(window) && !about.ContinueModal();
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(keptDuringTheLoop);
    ASSERT_EQ(view->m_pMainUIDlg, skinned);
    EXPECT_EQ(skinned->m_pAboutDlg, nullptr);
    // By now the click handler has returned, so this tick can destroy the window and clear both
    // pointers to it.
    view->OnTimer(kPollTimerId);
    EXPECT_EQ(view->m_pMainUIDlg, nullptr);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(g_pTabSerialDialog, nullptr);

    // With the mark gone, showing the dialog builds a new one, which opens with the link
    // information page visible.
    g_adapterUnplugged = 0;
    EXPECT_EQ(view->ShowSkinMainDialog(), 1);
    ASSERT_NE(view->m_pMainUIDlg, nullptr);
    EXPECT_TRUE(view->m_pMainUIDlg->IsWindowVisible());
    EXPECT_NE(view->m_pMainUIDlg->m_pLinkInfoPage, nullptr);
    EXPECT_TRUE(view->m_pMainUIDlg->m_pLinkInfoPage->IsWindowVisible());
}

// Message 2023 while the About box runs: the box ends, the adapter stops, the program ends in
// order; the About handler returns through a window object that is still there.
TEST_F(AdapterViewPollTest, CloseMessageWhileAboutRunsEndsItAndStopsTheAdapter) {
    Open();
    CBrennicPageMainUIDlg* skinned = view->m_pMainUIDlg;
    ASSERT_NE(skinned, nullptr);
    bool ran = false;
    RunAboutBox(skinned, [&](CDialog&) {
        ran = true;
        // Posted and not sent: the callback returns first, and the box's own message loop then
        // delivers the close request.
        frame->PostMessage(WM_UTILITY_CLOSE, 0, 0);
    });
    EXPECT_TRUE(ran);
    // Dispatches what the end of the box left in the queue before the final state is checked.
    sv::win::PumpPendingMessages();
    EXPECT_EQ(g_adapterReady, 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the frame is gone";
    // Either left to the process's end (the handler was still on the stack when the view went)
    // or deleted once it had returned; never a dangling global.
    EXPECT_TRUE(g_pMainUIDlg == nullptr || g_pMainUIDlg == skinned);
    if (g_pMainUIDlg) {
        EXPECT_FALSE(g_pMainUIDlg->IsWindow());
        EXPECT_EQ(g_pMainUIDlg->m_pAboutDlg, nullptr);
    }
    MSG quit{};
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // Both objects went with the frame, so nothing after this point may use the pointers.
    frame = nullptr;
    view = nullptr;
}

// Esc hides the skinned window; message 2012 shows it again with the same tab and page.
TEST_F(AdapterViewPollTest, EscHidesTheSkinnedWindowAndMessage2012ShowsTheSameTab) {
    Open();
    CBrennicPageMainUIDlg* skinned = view->m_pMainUIDlg;
    ASSERT_NE(skinned, nullptr);
    // Chooses a tab other than the link information page that a new window opens with. Otherwise a
    // window that forgot its tab would pass the checks too.
    skinned->OnTabAdapter();
    // A dialog receives the Esc key as the command IDCANCEL.
    skinned->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(skinned->IsWindowVisible());
    frame->SendMessage(WM_UTILITY_SHOW);
    EXPECT_TRUE(skinned->IsWindowVisible());
    ASSERT_NE(skinned->m_pAdapterPage, nullptr);
    EXPECT_TRUE(skinned->m_pAdapterPage->IsWindowVisible());
    EXPECT_FALSE(skinned->m_pLinkInfoPage->IsWindowVisible());
    EXPECT_EQ(skinned->m_bmBackground.GetSafeHandle(), skinned->m_hbmAdapter);
}

// On Windows Me the interface is switched off (0) and on (1), the request is cleared and the
// adapter is marked not ready. On Windows 2000 the driver is not called and both the request and
// the readiness stay.
TEST_F(AdapterViewPollTest, AddressRenewRestartsTheNetworkInterfaceOnlyBeforeWindows2000) {
    struct Case {
        int osCode;
        std::vector<std::string> calls;
        int requestAfter;
        int readyAfter;
    } cases[] = {
        {kOsCodeWindowsMe,
         {std::string("NicChangeState(") + kFakeAdapterGuid + ",0)",
          std::string("NicChangeState(") + kFakeAdapterGuid + ",1)"},
         0,
         0},
        {kOsCodeWindows2000, {}, 1, 1},
    };
    for (const Case& c : cases) {
        Open();
        // Set after Open, because SetUp has put Windows 7 there.
        g_osCode = c.osCode;
        g_nicName.Set(kFakeAdapterGuid);
        g_ipChangeRequest = 1;
        driver.calls.clear();
        WorkTick();
        EXPECT_EQ(driver.calls, c.calls) << c.osCode;
        EXPECT_EQ(g_ipChangeRequest.load(), c.requestAfter) << c.osCode;
        EXPECT_EQ(g_adapterReady.load(), c.readyAfter) << c.osCode;
        EXPECT_EQ(g_refreshPaused.load(), 0) << c.osCode;
        EXPECT_EQ(g_disableThreadRunning.load(), 0) << c.osCode;
        // The Windows 2000 case leaves the request standing; it is taken back before the frame is
        // torn down.
        g_ipChangeRequest = 0;
        StartNextCase();
    }
}

// "/S" and "DoLinkProfile" wait for g_firstLinkPending, which the command bar sets only for the
// companion interfaces (UIType 1 or 2): with UIType 0 the request stays unserved.
TEST_F(AdapterViewPollTest, DoLinkProfileIsServedOnlyWhileTheFirstLinkIsPending) {
    struct Case {
        int uiType;
        bool otherUtility;
        const char* valueAfter;
        bool linked;
        // The first link stays pending until the other utility's window is found and told; only
        // the last case has such a window, so only there the mark ends at 0.
        int pendingAfter;
    } cases[] = {
        {0, false, "1", false, 0},
        {1, false, "0", true, 1}, // read again on later work ticks
        {1, true, "0", true, 0},
    };
    for (const Case& c : cases) {
        Open();
        g_uiType = c.uiType;
        g_commandBarShown = 0;
        frame->UpdateCommandBar(true);
        // A hidden window with the title the program looks for plays the other utility. This
        // thread owns it, so the message posted to it can be taken from this thread's queue.
        HWND other = c.otherUtility ? CreateWindowExA(0, "STATIC", g_otherUtilityTitle.c_str(), WS_POPUP, 0,
                                                      0, 10, 10, nullptr, nullptr, nullptr, nullptr)
                                    : nullptr;
        WriteValue("DoLinkProfile", "1");
        SvSim_ClearJournal();
        WorkTick();
        EXPECT_EQ(ReadValue("DoLinkProfile"), c.valueAfter) << "UIType " << c.uiType;
        std::string journal = Journal();
        // This call in the journal serves as the sign that linking was begun, which is why the
        // journal is emptied just before the tick.
        EXPECT_EQ(journal.find("SV_AP_GetIsAPMode") != std::string::npos, c.linked)
            << "UIType " << c.uiType << ": " << journal;
        EXPECT_EQ(g_firstLinkPending.load(), c.pendingAfter) << "UIType " << c.uiType;
        if (other) {
            EXPECT_EQ(TakePosted(other, WM_OTHER_UTILITY_LINKED), WM_OTHER_UTILITY_LINKED);
            DestroyWindow(other);
        }
        StartNextCase();
    }
}

TEST_F(AdapterViewPollTest, LinkOnStartIsServedOnTheFirstWorkTickWithTheFirstLinkPending) {
    Open();
    g_uiType = 1;
    g_firstLinkPending = 1;
    // The request comes from the global alone: the test writes no "DoLinkProfile" value, so the
    // "0" read afterwards was written while serving it.
    g_linkOnStartRequest = 1;
    SvSim_ClearJournal();
    WorkTick();
    EXPECT_EQ(g_linkOnStartRequest.load(), 0);
    EXPECT_EQ(ReadValue("DoLinkProfile"), "0");
    EXPECT_NE(Journal().find("SV_AP_GetIsAPMode"), std::string::npos) << Journal();
}

TEST_F(AdapterViewPollTest, SuspendThenResumeRunsTheResumeWorkOnTheNextTick) {
    Open();
    // Gives the suspend something to remember, the wanted tray icon, and the resume something to
    // restart, a running access point outside the classic mode.
    g_trayIconWanted = 1;
    g_vwifiShown = 1;
    g_vwifiEnabled = 1;
    g_classicApMode = 0;
    g_softApRunning = 1;
    // Sent as a message, so the view's routing of power messages is covered; the later calls go
    // straight to the handler.
    view->SendMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    EXPECT_EQ(g_suspended.load(), 1);
    EXPECT_EQ(g_adapterUnplugged.load(), 1);
    EXPECT_EQ(g_refreshPaused.load(), 1);
    EXPECT_EQ(g_trayIconWanted.load(), 0);
    EXPECT_FALSE(frame->IsWindowVisible());
    g_trayIconWanted = 0;
    // The icon is already unwanted at this point. A second suspend that saved the setting again
    // would store 0 and lose the 1 that the resume has to bring back.
    view->OnPowerBroadcast(PBT_APMSUSPEND, 0); // a second suspend changes nothing
    EXPECT_EQ(g_trayWantedBeforeSuspend.load(), 1);

    view->OnPowerBroadcast(PBT_APMRESUMESUSPEND, 0);
    EXPECT_EQ(g_suspended.load(), 0);
    EXPECT_EQ(g_resumePending.load(), 1);
    EXPECT_EQ(g_refreshPaused.load(), 0);
    EXPECT_EQ(g_trayIconWanted.load(), 1);
    EXPECT_EQ(g_initRetryBudget.load(), 60);
    EXPECT_EQ(g_adapterWasMissing.load(), 1);

    driver.calls.clear();
    view->OnTimer(kPollTimerId);
    EXPECT_TRUE(Waited(3000));
    EXPECT_EQ(g_resumePending.load(), 0);
    EXPECT_EQ(g_pollWorkBusy.load(), 0);
    // At least two calls are needed for the first and the last to be different ones; what the
    // driver is asked in between is not fixed here.
    ASSERT_GE(driver.calls.size(), 2u);
    EXPECT_EQ(driver.calls.front(), "SoftApStop");
    EXPECT_EQ(driver.calls.back(), "SoftApStart");
    EXPECT_EQ(g_adapterUnplugged.load(), 0);
}

TEST_F(AdapterViewPollTest, TrayIconGoesWithTheSuspendAndComesBackWithTheResume) {
    Open();
    view->OnTimer(kPollTimerId);
    ASSERT_EQ(g_trayIconShown.load(), 1);
    view->OnPowerBroadcast(PBT_APMSUSPEND, 0);
    // Emptied after the handler and before the tick, so the removal seen below is the tick's work.
    shellMessages.clear();
    view->OnTimer(kPollTimerId);
    EXPECT_EQ(shellMessages, std::vector<DWORD>{NIM_DELETE});
    view->OnPowerBroadcast(PBT_APMRESUMEAUTOMATIC, 0);
    view->OnTimer(kPollTimerId);
    ASSERT_FALSE(shellMessages.empty());
    // Only the last Shell call is checked, so others may come before the icon is added again.
    EXPECT_EQ(shellMessages.back(), DWORD(NIM_ADD));
    EXPECT_EQ(g_trayIconShown.load(), 1);
}

TEST_F(AdapterViewPollTest, ResumeWithTheRadioOffOnlyTakesTheSuspendMarksAway) {
    Open();
    g_softApRunning = 1;
    view->OnPowerBroadcast(PBT_APMSUSPEND, 0);
    view->OnPowerBroadcast(PBT_APMRESUMEAUTOMATIC, 0);
    // Switched off after the resume message and before the tick that does the resume work. The
    // access point was running, so with the radio on that tick would stop and start it.
    g_swRadioOff = 1;
    driver.calls.clear();
    view->OnTimer(kPollTimerId);
    g_swRadioOff = 0;
    EXPECT_TRUE(Waited(3000));
    EXPECT_EQ(driver.calls, std::vector<std::string>{});
    EXPECT_EQ(g_resumePending.load(), 0);
    EXPECT_EQ(g_adapterUnplugged.load(), 0) << "the next work tick checks the adapter again";
}

TEST_F(AdapterViewPollTest, ResumeWaitsWhileTheRefreshIsPaused) {
    Open();
    g_resumePending = 1;
    g_refreshPaused = 1;
    // An unchanged counter shows that the tick returned before it counted. The resume stays
    // pending for a later tick, and its 3000 ms wait has not begun.
    int counter = g_tickCounter;
    view->OnTimer(kPollTimerId);
    EXPECT_FALSE(Waited(3000));
    EXPECT_EQ(g_resumePending.load(), 1);
    EXPECT_EQ(g_tickCounter.load(), counter);
}

// A refused suspend (query followed by query-failed) is recovered from as a resume.
TEST_F(AdapterViewPollTest, RefusedSuspendIsRecoveredAsAResume) {
    for (int failed : {PBT_APMQUERYSUSPENDFAILED, PBT_APMQUERYSTANDBYFAILED}) {
        Open();
        // Each "failed" code is its query's code plus 2: 2 - 2 = 0 is PBT_APMQUERYSUSPEND and 3 -
        // 2 = 1 is PBT_APMQUERYSTANDBY.
        view->OnPowerBroadcast(failed - 2, 0); // the query that was refused
        EXPECT_EQ(g_suspended.load(), 1);
        view->OnPowerBroadcast(failed, 0);
        EXPECT_EQ(g_suspended.load(), 0) << failed;
        EXPECT_EQ(g_resumePending.load(), 1) << failed;
        EXPECT_EQ(g_refreshPaused.load(), 0) << failed;
        StartNextCase();
    }
}

TEST_F(AdapterViewPollTest, ResumeWithoutSuspendOnlyPausesAndResumesTheRefresh) {
    Open();
    // Nothing was suspended, so no resume work may be left pending and the refresh must not stay
    // paused.
    view->OnPowerBroadcast(PBT_APMRESUMEAUTOMATIC, 0);
    EXPECT_EQ(g_resumePending.load(), 0);
    EXPECT_EQ(g_refreshPaused.load(), 0);
    constexpr WPARAM kPowerSettingChange = 0x8013; // PBT_POWERSETTINGCHANGE, from Windows Vista on
    // An event the view has no work for is still answered with 1, the value for a message that was
    // accepted.
    EXPECT_EQ(view->OnPowerBroadcast(kPowerSettingChange, 0), 1);
}

// Below Windows Vista a "GinaDLL" value under the Winlogon key turns the session and power
// handling of the view off.
TEST_F(AdapterViewPollTest, GinaDllTurnsTheHandlingOffBelowVista) {
    struct Case {
        int osCode;
        bool gina;
        int suspended;
    } cases[] = {{kOsCodeWindowsXp, true, 0}, {kOsCodeWindowsXp, false, 1}, {kOsCodeWindows7X64, true, 1}};
    // TearDown deletes the test's Winlogon key after each case, so the second case really runs
    // without the value the first one wrote.
    for (const Case& c : cases) {
        Open();
        g_osCode = c.osCode;
        if (c.gina)
            sv::win::RegistryKey::Create(HKEY_LOCAL_MACHINE, winlogonKey).WriteString("GinaDLL", "gina.dll");
        view->SendMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
        EXPECT_EQ(g_suspended.load(), c.suspended) << c.osCode << " " << c.gina;
        StartNextCase();
    }
}

// A wait during which the program is closed. The main window pointer is cleared as well, so
// neither a second wait nor TearDown tries to destroy the window again.
void DestroyFrameWait(DWORD ms) {
    s_waits.push_back(ms);
    if (CWnd* main = AfxGetMainWnd())
        main->DestroyWindow();
    AfxGetApp()->m_pMainWnd = nullptr;
}

// The waits dispatch messages, so the shutdown may end the view meanwhile: what follows the wait
// is left undone.
TEST_F(AdapterViewPollTest, ViewDestroyedDuringAWaitEndsTheHandlerThere) {
    // The three handlers that wait: the resume work, the show request and the console disconnect.
    enum Road { kResume, kShowRequest, kConsoleDisconnect };
    for (Road road : {kResume, kShowRequest, kConsoleDisconnect}) {
        Open();
        // Only the handle may be used once the wait has destroyed the view, so it is read
        // beforehand.
        HWND window = view->m_hWnd;
        // Installed after Open, so the opening itself is not cut short; the SetUp of the next case
        // puts the recording wait back.
        SetViewWaitFunction(DestroyFrameWait);
        g_adapterReady = 1;
        int stops = driver.stops;
        if (road == kResume) {
            g_resumePending = 1;
            // With an access point running, the resume would call the driver after its wait, so an
            // empty call list shows that it stopped there.
            g_softApRunning = 1;
            view->OnTimer(kPollTimerId);
            EXPECT_EQ(driver.calls, std::vector<std::string>{}) << "nothing after the wait";
        } else if (road == kShowRequest) {
            WriteValue("ReStart", "1");
            view->OnTimer(kPollTimerId);
            EXPECT_TRUE(s_sent.empty());
        } else {
            ::SendMessageA(window, WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, 0);
            EXPECT_EQ(driver.stops, stops + 1) << "the stop follows its wait";
        }
        EXPECT_FALSE(::IsWindow(window)) << road;
        // The early way out has to clear the busy mark too, or later ticks would find the work
        // still taken.
        EXPECT_EQ(g_pollWorkBusy.load(), 0) << road;
        g_resumePending = 0;
        StartNextCase();
    }
}

// Kills its own timer first, so it fires once, and then reports the survey as idle.
void CALLBACK SignalSurveyIdle(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    g_surveyIdle.SetEvent();
}

TEST_F(AdapterViewPollTest, ConsoleDisconnectStopsTheAdapterAndWaitsForTheWorkersPumping) {
    Open();
    g_adapterReady = 1;
    g_forceRelink = 0;
    int stops = driver.stops;
    // The survey looks busy from here on, which makes the disconnect handler wait for it.
    g_surveyIdle.ResetEvent();
    // Only a wait that dispatches this thread's messages lets the survey become idle.
    SetTimer(nullptr, 0, 10, SignalSurveyIdle);
    view->SendMessage(WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, 0);
    EXPECT_EQ(driver.stops, stops + 1);
    EXPECT_EQ(g_adapterReady.load(), 0);
    EXPECT_EQ(g_forceRelink.load(), 1);
    EXPECT_TRUE(Waited(1000));
    // The event can only have been set by the timer, so the handler dispatched messages while it
    // waited.
    EXPECT_EQ(WaitForSingleObject(g_surveyIdle, 0), WAIT_OBJECT_0);
}

TEST_F(AdapterViewPollTest, ConsoleDisconnectWaitForAWorkerThatStaysBusyIsBounded) {
    Open();
    g_adapterReady = 1;
    // Nothing in this test sets the event again, so the handler returns only if its wait has a
    // limit.
    g_radioTaskIdle.ResetEvent();
    view->SendMessage(WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, 0);
    EXPECT_EQ(driver.stops, 1);
    // The worker is still busy: the handler gave up waiting and did not mark it idle itself.
    EXPECT_NE(WaitForSingleObject(g_radioTaskIdle, 0), WAIT_OBJECT_0);
}

TEST_F(AdapterViewPollTest, ConsoleDisconnectWithoutAReadyAdapterStopsNothing) {
    Open();
    // With no adapter running there is nothing to stop, so the 1000 ms wait that comes with a stop
    // is left out too.
    g_adapterReady = 0;
    view->SendMessage(WM_WTSSESSION_CHANGE, WTS_CONSOLE_DISCONNECT, 0);
    EXPECT_EQ(driver.stops, 0);
    EXPECT_FALSE(Waited(1000));
}

// A console connect waits a second only when the process's session is the one the view started
// in and it is active.
TEST_F(AdapterViewPollTest, ConsoleConnectWaitsOnlyInTheStartSession) {
    Open();
    DWORD own = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &own);
    // No session has the number -1, so the first round must not wait; the second uses the session
    // this process runs in.
    for (int start : {-1, static_cast<int>(own)}) {
        g_startSessionId = start;
        s_waits.clear();
        view->SendMessage(WM_WTSSESSION_CHANGE, WTS_CONSOLE_CONNECT, 0);
        // Whether that session is the active console depends on the machine running the test, so
        // the expectation follows the mark the handler has set instead of a fixed answer.
        EXPECT_EQ(Waited(1000), g_sessionIsActiveConsole != 0) << start;
        if (start == -1)
            EXPECT_EQ(g_sessionIsActiveConsole.load(), 0);
    }
}

// ---- The page refresh ----

class RefreshPagesTest : public AdapterViewPollTest {
protected:
    // The very first refresh is forced. Marking it as done lets the tests watch ordinary
    // refreshes, and the one about the first refresh sets the mark again.
    void OpenReady() {
        Open();
        station = dynamic_cast<CWLanSetView*>(frame->GetView(kStationView));
        ASSERT_NE(station, nullptr);
        view->m_firstRefresh = 0;
    }
    // How often each page was refreshed, in the order general, available network, advanced,
    // status, statistics, EZ config, debug, virtual WiFi. The lists of eight numbers in the tests
    // follow this order.
    std::vector<int> StationCalls() const {
        return {
            station->m_generalPage.m_refreshes.calls,    station->m_availableNetworkPage.m_refreshes.calls,
            station->m_advancedPage.m_refreshes.calls,   station->m_statusPage.m_refreshes.calls,
            station->m_statisticsPage.m_refreshes.calls, station->m_ezConfigPage.m_refreshes.calls,
            station->m_debugPage.m_refreshes.calls,      station->m_vwifiPage.m_refreshes.calls};
    }
    void ShowFrame() {
        frame->m_showAllowed = 1;
        frame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    CWLanSetView* station = nullptr;
};

TEST_F(RefreshPagesTest, HiddenFrameWithoutForceRefreshesNoPage) {
    OpenReady();
    // More than two calls, since a visible tab would be refreshed on every second one.
    for (int call = 0; call < 4; ++call)
        view->RefreshPages(FALSE);
    EXPECT_EQ(StationCalls(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(g_refreshToggle.load(), 0) << "the toggle does not flip either";
}

TEST_F(RefreshPagesTest, FirstRefreshIsForcedAndReachesEveryPageWithAWindow) {
    OpenReady();
    view->m_firstRefresh = 1;
    g_advancedPageShown = 1;
    g_ezConfigPageShown = 1; // its tab is not there: no window, no refresh
    view->RefreshPages(FALSE);
    EXPECT_EQ(view->m_firstRefresh, 0);
    // The first five pages have windows and are refreshed once each, although the frame is hidden
    // and the call itself did not ask for force.
    EXPECT_EQ(StationCalls(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(station->m_generalPage.m_refreshes.forced, 1);
}

TEST_F(RefreshPagesTest, VisibleTabIsRefreshedOnEverySecondCall) {
    OpenReady();
    ShowFrame();
    station->SetActivePage(&station->m_statusPage);
    std::vector<int> statusCalls;
    for (int call = 0; call < 4; ++call) {
        view->RefreshPages(FALSE);
        statusCalls.push_back(station->m_statusPage.m_refreshes.calls);
    }
    // The toggle starts clear: the first call only sets it, the second refreshes and clears it,
    // and so on, which gives 0, 1, 1, 2.
    EXPECT_EQ(statusCalls, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(station->m_statusPage.m_refreshes.forced, 0);
    EXPECT_EQ(station->m_generalPage.m_refreshes.calls, 0);
}

TEST_F(RefreshPagesTest, HiddenFrameRefreshesWhenAskedToButClearsTheToggleFirst) {
    OpenReady();
    g_refreshWhileHidden = 1;
    for (int call = 0; call < 3; ++call) {
        view->RefreshPages(FALSE);
        // Each call clears the toggle and then flips it to 1, so it never reaches the state in
        // which a tab is refreshed, and the page counts below stay 0.
        EXPECT_EQ(g_refreshToggle.load(), 1) << call;
    }
    EXPECT_EQ(StationCalls(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RefreshPagesTest, AccessPointModeRefreshesTheSharingPageWhateverTabIsShown) {
    OpenReady();
    g_opMode = kOpModeAccessPoint;
    // The access point view is brought up only after the mode is set, and then fetched from the
    // frame.
    frame->OnUpdateApView();
    auto* ap = dynamic_cast<CWLanAPSetView*>(frame->GetView(kApView));
    ASSERT_NE(ap, nullptr);
    ShowFrame();
    ap->SetActivePage(&ap->m_statisticsPage);
    view->RefreshPages(FALSE); // toggle clear: only the sharing page
    view->RefreshPages(FALSE); // toggle set: the visible tab too
    EXPECT_EQ(ap->m_icsPage.m_refreshes.calls, 2);
    EXPECT_EQ(ap->m_statisticsPage.m_refreshes.calls, 1);
    EXPECT_EQ(ap->m_generalPage.m_refreshes.calls, 0);
    // A forced refresh also reaches tabs that are not in front, here the general page, which had
    // no refresh before.
    view->RefreshPages(TRUE);
    EXPECT_EQ(ap->m_generalPage.m_refreshes.forced, 1);
    EXPECT_EQ(ap->m_wdsPage.m_refreshes.calls, 0) << "no WDS tab, no window";
}

TEST_F(RefreshPagesTest, AdapterNotReadyRemovesThePagesAndShowsTheNoAdapterView) {
    OpenReady();
    // Pages must be there at first, or the count of zero afterwards would prove nothing.
    ASSERT_GT(station->GetPageCount(), 0);
    g_adapterReady = 0;
    g_forceRelink = 0;
    view->RefreshPages(TRUE);
    EXPECT_EQ(station->GetPageCount(), 0);
    // The splitter gives each pane a fixed child id. The view that carries the id of row 0, column
    // 1 is the one shown in that pane.
    EXPECT_EQ(frame->GetView(kNoAdapterView)->GetDlgCtrlID(), frame->m_splitter.IdFromRowCol(0, 1));
    EXPECT_EQ(g_forceRelink.load(), 1);
}

TEST_F(RefreshPagesTest, HardwarePushButtonGoesToTheWpsPageWhenItIsShown) {
    struct Case {
        int wpsPageShown;
        int pageChecks;
        bool acknowledged;
    } cases[] = {{1, 1, false}, {0, 0, true}};
    // A shown WPS page looks at the button itself and the refresh leaves the driver's signal
    // alone; without the page the refresh acknowledges it, so the press does not stay pending.
    for (const Case& c : cases) {
        OpenReady();
        g_wpsPageShown = c.wpsPageShown;
        driver.pushButton = true;
        driver.calls.clear();
        view->RefreshPages(TRUE);
        EXPECT_EQ(station->m_wpsPage.m_pushButtonChecks, c.pageChecks) << c.wpsPageShown;
        // The emptiness check comes first, because back() may not be called on an empty list.
        bool acknowledged = !driver.calls.empty() && driver.calls.back() == "AcknowledgeHardwarePushButton";
        EXPECT_EQ(acknowledged, c.acknowledged) << c.wpsPageShown;
        StartNextCase();
    }
}

TEST_F(RefreshPagesTest, PausedRefreshDoesNothing) {
    OpenReady();
    view->m_firstRefresh = 1;
    g_refreshPaused = 1;
    view->RefreshPages(TRUE);
    // The first refresh is put off, not used up: the mark stays set, so the forced refresh still
    // happens after the pause.
    EXPECT_EQ(view->m_firstRefresh, 1);
    EXPECT_EQ(StationCalls(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
