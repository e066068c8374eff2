// The adapter view's tray icon and tray commands in-process, over the simulated driver library:
// the tooltip and the icon sent to the Shell follow the link, the right-click menu, Hide and
// Quit, and the "Setting SSID" and "Setting ICS" dialogs driven from a timer.
#include "fake_shell_driver.h"
#include "svwlan_view_fixture.h"
#include "tray_test_world.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/set_ics_dlg.h"
#include "current/pages/page_wait.h"
#include "current/pages/wlan_general_page.h"
#include "current/pages/wlan_soft_page.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/thread_timer.h"
#include "platform/win/window_text.h"
#include "sim/svllib/sim_exports.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Interval between two looks of DriveDialog. The first tick that finds the dialog runs the test's
// body and the next one, about 10 ms later, cancels a dialog that is still open.
constexpr UINT kDriveTimerMs = 10;

// The neighbourhood of these tests (after the adapter's section): its SoftAP, an open network
// whose name holds an ampersand, one named "ANY", an open network, a WEP one, and two
// connections that can be shared.
const std::string kNeighbourhood = std::string(R"(softap_guid = {7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}
softap_mac = 02:7B:91:81:92:A4
)") + tray_test::kCafeNetwork + R"(
[network.amp]
ssid = Bar & Grill
bssid = 02:5A:B0:10:00:05
channel = 6
mode = b,g
signal = 50
security = open
cipher = none
subnet = 192.168.50

[network.any]
ssid = ANY
bssid = 02:5A:B0:10:00:06
channel = 11
mode = b,g
signal = 50
security = open
cipher = none
subnet = 192.168.60
)" + tray_test::kOldHomeNetwork + R"(
[ics.lan]
name = Local Area Connection
device = Onboard Gigabit Ethernet Adapter
characteristics = 0x1
status = 2

[ics.mobile]
name = Mobile Broadband Connection
device = Generic Mobile Broadband Adapter
characteristics = 0x1
status = 7
)";

// Copy of one notification, since the structure behind the pointer belongs to the caller and may
// change after the call. The recorder in SetUp fills it by position, so the member order here must
// match that braced list. The tip is kept up to its terminator, which lets tests compare it as a
// plain string.
struct ShellCall {
    DWORD message;
    HWND window;
    UINT id, flags, callback;
    DWORD size;
    HICON icon;
    std::string tip;
};

// One menu entry, copied while the menu is being tracked, so tests can check it after the menu
// itself is gone.
struct MenuItem {
    UINT id;
    std::string text;
};

using tray_test::OpenProfile;
using tray_test::WrongWepProfile;

// The record is taken by value because the library wants a pointer to a writable one. A result of
// 1 means the request was accepted, not that the key is right: the wrong WEP profile passes here
// too. A failed ASSERT leaves only this helper, and the calling test goes on.
void LinkTo(ProfileRecord record) {
    ASSERT_EQ(1, SV_ACM_LinkSvlProfileNew(&record, record.ProfileName, record.Ssid, 1, 0)) << record.Ssid;
}

// Reads the entries by position, so an entry without a command is listed too: GetMenuItemID gives
// 0 for a separator and -1 for a submenu. Texts are cut at 63 characters.
std::vector<MenuItem> Items(HMENU menu) {
    std::vector<MenuItem> items;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        char text[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(index), text, sizeof text, MF_BYPOSITION);
        items.push_back({GetMenuItemID(menu, index), text});
    }
    return items;
}

// Fixture that puts recorders in place of the two Shell calls of the tray code, the icon
// notification and the menu tracking. Tests act on the view through UpdateTrayIcon or window
// messages, then read what was recorded. The hooks onShellCall and onTrack run inside the recorded
// call, which lets a test re-enter the view or sample state at that very moment.
class TrayTest : public AdapterViewTest {
protected:
    void SetUp() override {
        AdapterViewTest::SetUp();
        // kNeighbourhood begins with two softap keys before its first section header, so it has to
        // follow the adapter's section directly for them to belong to that section.
        UseScenario(AdapterScenario("02:7B:91:81:92:A4") + kNeighbourhood);
        g_linkThreadIdle.SetEvent();
        // The call is stored before the hook runs, so a hook already finds it in calls.
        // shellAnswer is read after the hook, which may therefore still change the answer.
        SetTrayShellCalls({[this](DWORD message, NOTIFYICONDATAA* data) {
                               calls.push_back({message, data->hWnd, data->uID, data->uFlags,
                                                data->uCallbackMessage, data->cbSize, data->hIcon,
                                                data->szTip});
                               if (onShellCall)
                                   onShellCall(message);
                               return shellAnswer;
                           },
                           [this](HMENU menu, UINT flags, int, int, HWND owner) {
                               // The menu is read during the call because its handle need not
                               // outlive the tracking. Returning TRUE reports success without any
                               // command being chosen, so no tray command follows from the menu.
                               trackedMenu = Items(menu);
                               trackFlags = flags;
                               trackOwner = owner;
                               if (onTrack)
                                   onTrack();
                               return TRUE;
                           }});
    }

    // The link thread is stopped before the base class takes its objects down. The recorders stay
    // until the base class is done, because a view that ends with its icon shown still sends
    // NIM_DELETE. They capture this fixture, so they must be replaced before it is destroyed.
    void TearDown() override {
        EXPECT_TRUE(StopLinkProfileThread());
        AdapterViewTest::TearDown();
        SetTrayShellCalls({});
    }

    // Opens the frame with the started adapter view; the tooltip's product is the test's own.
    CSvWLanView* OpenView() {
        // A null result means the frame did not open, so each test asserts on it before using the
        // view.
        if (!Open())
            return nullptr;
        EXPECT_EQ(1, g_adapterReady.load()) << "the simulated adapter starts";
        // Has to come after Open, which overwrites the caption. The expected tips in the tests
        // start with this text.
        g_trayCaption = "Tray Utility"; // the frame took the skin's title
        return View();
    }

    // Gives an all-zero call when nothing was recorded, so a failing expectation does not read an
    // empty vector. The reference is good only until the next Shell call, as growing the vector
    // may move its elements.
    const ShellCall& LastCall() {
        static const ShellCall none{};
        return calls.empty() ? none : calls.back();
    }

    // Runs `body` inside the modal loop of the dialog titled `title` that `run` opens; on the
    // next timer tick, a dialog still open is cancelled. True when it was still open then.
    bool DriveDialog(const char* title, const std::function<void(HWND)>& body,
                     const std::function<void()>& run) {
        sv::win::ThreadTimer timer;
        HWND driven = nullptr;
        bool stayedOpen = false;
        // run() blocks in the dialog's modal loop, and that loop dispatches this timer, so the
        // callback works on the open dialog from the same thread. Ticks that find no window with
        // the title, before it opens or after it has closed, do nothing.
        timer.Start(kDriveTimerMs, [&] {
            HWND dialog = FindWindowA(nullptr, title);
            if (!dialog)
                return;
            if (!driven) {
                // Set before body runs, so a tick that arrives while body pumps messages cannot
                // run it a second time. Such a tick would count as the dialog having stayed open
                // and cancel it.
                driven = dialog;
                body(dialog);
                return;
            }
            // Stopped first so that only one cancel is sent. The cancel is posted, not sent, which
            // lets this callback return before the dialog starts to close.
            timer.Stop();
            stayedOpen = true;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        run();
        EXPECT_NE(driven, nullptr) << title << " was not shown";
        return stayedOpen;
    }

    // Every notification since the start or the last clear(), oldest first.
    std::vector<ShellCall> calls;
    std::function<void(DWORD)> onShellCall;
    std::function<void()> onTrack;
    // What the simulated Shell returns. FALSE plays a refused add or modify.
    BOOL shellAnswer = TRUE;
    std::vector<MenuItem> trackedMenu;
    UINT trackFlags = 0;
    HWND trackOwner = nullptr;
};

TEST_F(TrayTest, IconAndTipFollowTheSimulatedLink) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    HICON disconnected = TrayIcon(TrayIconSlot::kDisconnected);
    ASSERT_NE(disconnected, nullptr);
    // If both slots held the same icon, the comparisons below could not tell a linked state from
    // an unlinked one.
    ASSERT_NE(TrayIcon(TrayIconSlot::kSignalStep0), disconnected);

    view->UpdateTrayIcon();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(LastCall().message, static_cast<DWORD>(NIM_ADD));
    EXPECT_EQ(LastCall().window, view->m_hWnd);
    EXPECT_EQ(LastCall().id, 9000u);
    // 7 is NIF_MESSAGE (1), NIF_ICON (2) and NIF_TIP (4) together, so the callback, the icon and
    // the tip are all valid in the one call. The callback 1025 is WM_USER + 1.
    EXPECT_EQ(LastCall().flags, 7u);
    EXPECT_EQ(LastCall().callback, 1025u);
    EXPECT_EQ(LastCall().icon, disconnected);
    EXPECT_EQ(LastCall().tip, "Tray Utility is Disconnected ");
    EXPECT_EQ(g_trayIconShown, 1);

    LinkTo(OpenProfile("CafeFree"));
    // The expected icons fit the signal divided by 20 without remainder: 1 gives step 0, 20 gives
    // step 1, 45 gives step 2 and 99 gives step 4. 100 would give 5, beyond the last step, and
    // gets the unknown-signal icon. The values go up and down so that each redraw has to change
    // the icon.
    struct Case {
        const char* control;
        TrayIconSlot icon;
    } cases[] = {
        {"signal cafe 45", TrayIconSlot::kSignalStep2}, {"signal cafe 1", TrayIconSlot::kSignalStep0},
        {"signal cafe 99", TrayIconSlot::kSignalStep4}, {"signal cafe 100", TrayIconSlot::kUnknownSignal},
        {"signal cafe 20", TrayIconSlot::kSignalStep1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(1, SvSim_Control(c.control)) << c.control;
        view->UpdateTrayIcon();
        EXPECT_EQ(LastCall().message, static_cast<DWORD>(NIM_MODIFY)) << c.control;
        EXPECT_EQ(LastCall().icon, TrayIcon(c.icon)) << c.control;
        EXPECT_EQ(LastCall().tip, "Tray Utility is connected to CafeFree") << c.control;
        EXPECT_EQ(g_linked, 1) << c.control;
    }

    ASSERT_EQ(1, SvSim_Control("range cafe out"));
    view->UpdateTrayIcon();
    EXPECT_EQ(LastCall().icon, disconnected);
    EXPECT_EQ(g_linked, 0);
    // rfind with position 0 tests for a prefix only, so whatever follows "Disconnected" in the tip
    // is left open here.
    EXPECT_EQ(LastCall().tip.rfind("Tray Utility is Disconnected", 0), 0u) << LastCall().tip;

    // The library accepts the request although the key is wrong. The mismatch flag is then set,
    // and the icon has to stay the disconnected one.
    LinkTo(WrongWepProfile());
    view->UpdateTrayIcon();
    EXPECT_EQ(1, SV_GetStatusWEPKeyMisMatch());
    EXPECT_EQ(LastCall().icon, disconnected);
}

TEST_F(TrayTest, SsidTextByNetworkAndWindowsVersion) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // An ampersand in the name is multiplied by Windows version: one becomes four on Windows 2000
    // and Windows 7, but two on NT 4. A network named "ANY" is shown with no name at all, which
    // leaves the tip ending in a space.
    struct Case {
        const char* ssid;
        int osCode;
        const char* tip;
    } cases[] = {
        {"Bar & Grill", kOsCodeWindows7X64, "Tray Utility is connected to Bar &&&& Grill"},
        {"Bar & Grill", kOsCodeWindows2000, "Tray Utility is connected to Bar &&&& Grill"},
        {"Bar & Grill", kOsCodeWindowsNt4, "Tray Utility is connected to Bar && Grill"},
        {"ANY", kOsCodeWindows7X64, "Tray Utility is connected to "},
    };
    for (const Case& c : cases) {
        LinkTo(OpenProfile(c.ssid));
        // Changing the code after linking is enough, because the tip is built anew at each redraw.
        g_osCode = c.osCode;
        view->UpdateTrayIcon();
        EXPECT_EQ(LastCall().tip, c.tip) << c.ssid << " on " << c.osCode;
    }
}

TEST_F(TrayTest, TipIsCutTo63BeforeVistaAnd127After) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The caption is longer than the tip allows: of these 60 characters only 49 are expected in
    // the text, whatever the Windows version. The limit on the whole tip is applied on top of
    // that.
    g_trayCaption = std::string(60, 'P');
    ASSERT_EQ(1, SV_ACM_SoftAP_Enable(1));
    ASSERT_EQ(1, SV_ACM_SoftAP_Start());
    g_softApRunning = 1;
    LinkTo(OpenProfile("Bar & Grill"));
    ASSERT_EQ(1, SV_ACM_SoftAP_Set_connection("Hosted network of the tray test", "passphrase-1", 12, 0));
    char softApSsid[kSvSoftApSsidSize] = {};
    int stations = 0, maxStations = 0, channel = 0, authentication = 0, encryption = 0;
    ASSERT_EQ(1, SV_ACM_SoftAP_Query_connection(softApSsid, &stations, &maxStations, &channel,
                                                &authentication, &encryption));
    ASSERT_NE(softApSsid[0], '\0');
    std::string full = std::string(49, 'P') + " is connected to Bar &&&& Grill\nSoft AP [ " + softApSsid +
                       " ]  Channel (Frequency) : " + std::to_string(channel);
    // Without this the longest case would prove nothing, as substr returns a shorter string whole.
    ASSERT_GT(full.size(), 127u);
    // The lengths are the 64 and 128 character tip fields of the Shell structure less the
    // terminator. At 63 the tip holds the 49 caption characters and the 14 of " is connected ", so
    // the network name is lost entirely.
    struct Case {
        int osCode;
        size_t length;
    } cases[] = {{kOsCodeWindowsX64, 63}, {kOsCodeWindowsVistaX86, 127}, {kOsCodeWindows7X64, 127}};
    for (const Case& c : cases) {
        g_osCode = c.osCode;
        view->UpdateTrayIcon();
        EXPECT_EQ(LastCall().tip, full.substr(0, c.length)) << "os " << c.osCode;
    }
    // Uses the Windows 7 code left by the last case. With a caption of 4 characters and a Soft AP
    // name of 31 the text takes 103 characters plus the channel digits, so it fits into 127 and
    // must arrive uncut.
    g_trayCaption = "Util";
    view->UpdateTrayIcon();
    EXPECT_EQ(LastCall().tip, "Util is connected to Bar &&&& Grill\nSoft AP [ " + std::string(softApSsid) +
                                  " ]  Channel (Frequency) : " + std::to_string(channel));
}

TEST_F(TrayTest, IconComesAndGoesWithTheWishAndTheAdapter) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The steps build on each other and cannot be reordered. Unplugging deletes the icon but
    // leaves g_trayIconShown at 1, so the first redraw after the return sends NIM_MODIFY. The
    // Shell refuses that, the flag drops to 0, and the redraw after it adds the icon again. A
    // refused NIM_ADD likewise leaves 0, so the next redraw retries. Only dropping the wish clears
    // the flag together with the delete.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<DWORD> sent;
        BOOL answer;
        int shownAfter;
    } steps[] = {
        {"first redraw", [] {}, {NIM_ADD}, TRUE, 1},
        {"redraw", [] {}, {NIM_MODIFY}, TRUE, 1},
        {"unplugged", [] { g_adapterUnplugged = 1; }, {NIM_DELETE}, TRUE, 1},
        {"back: the modify fails", [] { g_adapterUnplugged = 0; }, {NIM_MODIFY}, FALSE, 0},
        {"added again", [] {}, {NIM_ADD}, TRUE, 1},
        {"not wanted", [] { g_trayIconWanted = 0; }, {NIM_DELETE}, TRUE, 0},
        {"still not wanted", [] {}, {}, TRUE, 0},
        {"wanted, the Shell refuses", [] { g_trayIconWanted = 1; }, {NIM_ADD}, FALSE, 0},
        {"the next tick adds", [] {}, {NIM_ADD}, TRUE, 1},
    };
    for (const Step& step : steps) {
        step.change();
        calls.clear();
        shellAnswer = step.answer;
        view->UpdateTrayIcon();
        std::vector<DWORD> sent;
        for (const ShellCall& call : calls)
            sent.push_back(call.message);
        EXPECT_EQ(sent, step.sent) << step.what;
        EXPECT_EQ(g_trayIconShown, step.shownAfter) << step.what;
    }
}

TEST_F(TrayTest, ClicksShowTheMainWindowAndRightClickTracksOneExitItem) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    struct Case {
        LPARAM mouse;
        bool shows;
    } cases[] = {{WM_LBUTTONDOWN, true},
                 {WM_LBUTTONDBLCLK, true},
                 {WM_MOUSEMOVE, false},
                 {WM_LBUTTONUP, false},
                 {WM_RBUTTONUP, false}};
    for (const Case& c : cases) {
        // Hidden before each message, so a window shown by the previous case cannot pass for the
        // effect of this one.
        g_pMainUIDlg->ShowWindow(SW_HIDE);
        EXPECT_EQ(view->SendMessage(WM_TRAY_NOTIFY, kTrayIconId, c.mouse), 0);
        // Tests the window's own style bit, since IsWindowVisible would also depend on its
        // parents.
        EXPECT_EQ((g_pMainUIDlg->GetStyle() & WS_VISIBLE) != 0, c.shows) << "mouse message " << c.mouse;
    }
    EXPECT_TRUE(trackedMenu.empty());
    g_pMainUIDlg->ShowWindow(SW_HIDE);
    view->SendMessage(WM_COMMAND, ID_TRAY_CONFIG);
    EXPECT_NE(g_pMainUIDlg->GetStyle() & WS_VISIBLE, 0u) << "Open Config Utility shows it as a click does";

    // The menu must be the same one item for both settings. It appears on the button going down;
    // the WM_RBUTTONUP case above left trackedMenu empty.
    for (int svSet : {0, 1}) {
        g_svSetEnabled = svSet;
        trackedMenu.clear();
        EXPECT_EQ(view->SendMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_RBUTTONDOWN), 0);
        ASSERT_EQ(trackedMenu.size(), 1u) << "SV_SET_ENABLE " << svSet;
        EXPECT_EQ(trackedMenu[0].id, static_cast<UINT>(ID_TRAY_QUIT));
        EXPECT_EQ(trackedMenu[0].text, "Exit");
        EXPECT_EQ(trackFlags, static_cast<UINT>(TPM_RIGHTALIGN | TPM_RIGHTBUTTON));
        EXPECT_EQ(trackOwner, view->m_hWnd);
    }
}

TEST_F(TrayTest, NestedRedrawsAndNotificationsAreIgnored) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    int nested = 0;
    // Re-enters the redraw from inside the first Shell call only. Should the view ever let nested
    // redraws through, the count limits the damage to one extra call instead of endless recursion.
    onShellCall = [&](DWORD) {
        if (nested++ == 0)
            view->UpdateTrayIcon();
    };
    view->UpdateTrayIcon();
    EXPECT_EQ(calls.size(), 1u) << "the redraw inside the Shell call did nothing";
    view->UpdateTrayIcon();
    EXPECT_EQ(calls.size(), 2u) << "the next redraw runs";

    g_pMainUIDlg->ShowWindow(SW_HIDE);
    // SendMessage on the same thread calls the window procedure directly, so this click reaches
    // the view while it is still inside the menu tracking.
    onTrack = [&] { view->SendMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_LBUTTONDOWN); };
    view->SendMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_RBUTTONDOWN);
    EXPECT_EQ(trackedMenu.size(), 1u);
    EXPECT_EQ(g_pMainUIDlg->GetStyle() & WS_VISIBLE, 0u) << "a click while the menu is tracked is ignored";
    // Without the hook the same click must work again, which shows that the view leaves its
    // tracking state when the menu closes.
    onTrack = nullptr;
    view->SendMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_LBUTTONDOWN);
    EXPECT_NE(g_pMainUIDlg->GetStyle() & WS_VISIBLE, 0u);
}

TEST_F(TrayTest, QuitStopsTheLinkThreadThenRemovesTheIconThenAsksTheFrameToClose) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->UpdateTrayIcon();
    ASSERT_EQ(g_trayIconShown, 1);
    ProfileRecord cafe = OpenProfile("CafeFree");
    ASSERT_NE(nullptr, StartLinkProfileThread(&cafe, 1, "CafeFree"));
    ASSERT_TRUE(LinkProfileThreadRunning());

    // Both start as true, the failing value, so the test also fails if the delete never comes and
    // the hook never samples them.
    bool threadRunningAtRemoval = true;
    bool closePostedAtRemoval = true;
    onShellCall = [&](DWORD message) {
        if (message != NIM_DELETE)
            return;
        threadRunningAtRemoval = LinkProfileThreadRunning();
        MSG msg{};
        // Only peeks, leaving a posted message in the queue for the final check below.
        closePostedAtRemoval =
            PeekMessageA(&msg, m_frame->m_hWnd, WM_UTILITY_CLOSE, WM_UTILITY_CLOSE, PM_NOREMOVE);
    };
    calls.clear();
    view->SendMessage(WM_COMMAND, ID_TRAY_QUIT);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_FALSE(threadRunningAtRemoval);
    EXPECT_FALSE(closePostedAtRemoval);
    EXPECT_EQ(g_trayIconShown, 0);
    // A zero timeout only polls: the event must already be set when the Quit command returns.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(g_linkThreadIdle, 0));
    MSG close{};
    // The close request is posted to the frame, so the view's command handler has finished before
    // the frame acts on it. Removing it here keeps it from being dispatched later.
    EXPECT_TRUE(PeekMessageA(&close, m_frame->m_hWnd, WM_UTILITY_CLOSE, WM_UTILITY_CLOSE, PM_REMOVE));
}

TEST_F(TrayTest, HideRemovesTheIconAndTheWishAndUnchecksTheBox) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->UpdateTrayIcon();
    ASSERT_EQ(g_trayIconShown, 1);
    m_frame->m_commandBar.CheckDlgButton(IDC_SHOW_TRAY_ICON, BST_CHECKED);
    // Both flags are cleared beforehand so that the values of 1 checked below can only come from
    // the Hide command.
    g_hideFramePending = 0;
    g_frameStartsHidden = 0;
    calls.clear();
    view->SendMessage(WM_COMMAND, ID_TRAY_HIDE);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(calls[0].id, 9000u);
    EXPECT_EQ(g_trayIconShown, 0);
    EXPECT_EQ(g_trayIconWanted, 0);
    EXPECT_EQ(g_hideFramePending, 1);
    EXPECT_EQ(g_frameStartsHidden, 1);
    EXPECT_EQ(m_frame->m_commandBar.IsDlgButtonChecked(IDC_SHOW_TRAY_ICON), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(m_frame->GetStyle() & WS_VISIBLE, 0u);
    calls.clear();
    view->UpdateTrayIcon();
    EXPECT_TRUE(calls.empty()) << "nothing shown until the icon is wanted again";
}

TEST_F(TrayTest, TheViewsEndRemovesTheIcon) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    view->UpdateTrayIcon();
    ASSERT_EQ(g_trayIconShown, 1);
    calls.clear();
    // Destroying the frame destroys its child view as well. The icon must be deleted exactly once
    // on that path, without a Quit command.
    m_frame->DestroyWindow();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(g_trayIconShown, 0);
}

TEST_F(TrayTest, TheViewReadsItsCommandTextsFromTheStringsFile) {
    // Without texts of its own (the program folder has no "String.ini"): the English ones.
    g_trayMenuText[kTrayMenuQuit] = "stale";
    ASSERT_NE(OpenView(), nullptr);
    EXPECT_EQ(g_trayMenuText[kTrayMenuQuit], "Quit");
    // Two texts given, the others keep their English defaults.
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The process id in the name keeps test processes running side by side from sharing one file.
    g_stringIniPath = std::string(temp) + "tray-texts-" + std::to_string(GetCurrentProcessId()) + ".ini";
    {
        // The inner block closes the stream, so the text is on disk before the view reads it.
        std::ofstream strings(g_stringIniPath);
        strings << "[PopupMEMU]\nHide=Verbergen\nSetting Network Name(SSID)=Netzname\n";
    }
    // Constructing a view is enough to load the texts; it needs no window. The file can therefore
    // be deleted straight afterwards.
    CSvWLanView reader;
    DeleteFileA(g_stringIniPath.c_str());
    // In the order of the menu text indexes. The key names in the file differ from the English
    // defaults: "Setting Network Name(SSID)" supplies the fifth text.
    const char* const expected[kTrayMenuTextCount] = {
        "Verbergen",     "About",    "Open Config Utility",
        "SV-Set Wizard", "Netzname", "Setting Internet Connection Sharing (ICS)",
        "Quit"};
    for (int index = 0; index < kTrayMenuTextCount; ++index)
        EXPECT_EQ(g_trayMenuText[index], expected[index]) << index;
}

// The General tab loads the link texts of the strings file; the tray's status routine uses them.
TEST_F(TrayTest, LinkStatusTextsComeFromTheStringsFileOnceTheGeneralTabIsMade) {
    ASSERT_NE(OpenView(), nullptr);
    LinkTo(OpenProfile("CafeFree"));
    char status[kLinkStatusTextSize] = {};
    char type[kLinkTypeTextSize] = {};
    char ssid[kLinkSsidTextSize] = {};
    unsigned char bssid[6] = {};
    EXPECT_TRUE(GetLinkStatusText(status, type, ssid, bssid));
    EXPECT_STREQ(status, "Associated");
    EXPECT_STREQ(type, "Infrastructure");
    EXPECT_STREQ(ssid, "CafeFree");

    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    g_stringIniPath = std::string(temp) + "link-texts-" + std::to_string(GetCurrentProcessId()) + ".ini";
    {
        std::ofstream strings(g_stringIniPath);
        strings << "[WLanGeneralPage]\nAssociated=Verbunden\n";
    }
    { CWLanGeneralPage page; }
    DeleteFileA(g_stringIniPath.c_str());
    // The page is already destroyed here, so the texts it loaded must outlive it.
    EXPECT_TRUE(GetLinkStatusText(status, type, ssid, bssid));
    EXPECT_STREQ(status, "Verbunden");

    // With the radio off the routine returns false but still fills in a status text, so callers
    // can show it in either case.
    g_hwRadioOff = 1;
    EXPECT_FALSE(GetLinkStatusText(status, type, ssid, bssid));
    EXPECT_STREQ(status, "Radio Switching is Off");
    g_hwRadioOff = 0;
    {
        // Making a page with no file to read puts the English texts back, replacing "Verbunden"
        // rather than keeping it.
        CWLanGeneralPage english; // the strings file is gone: the defaults again
    }
    EXPECT_TRUE(GetLinkStatusText(status, type, ssid, bssid));
    EXPECT_STREQ(status, "Associated");
}

TEST_F(TrayTest, SettingSsidRefusesShortAndDoubleByteNamesAndLinksAValidOne) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    LinkTo(OpenProfile("CafeFree"));
    sv::win::MessageBoxInterceptor boxes;
    // boxesAfter is a running total over all cases, as the interceptor is never reset. A name of
    // one character is refused silently, the two double-byte characters bring the only box, and
    // the valid name adds none. The valid case has to be last: it changes the link, while each
    // case expects the dialog to start with "CafeFree".
    struct Case {
        const char* text;
        bool closes;
        size_t boxesAfter;
    } cases[] = {
        {"A", false, 0},
        {"\xA4\xA4\xA4\xE5", false, 1},
        {"NewApName", true, 1},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that a name found in the journal later comes from this dialog.
        SvSim_ClearJournal();
        std::string shownAtStart;
        UINT limit = 0;
        bool stayedOpen = DriveDialog(
            "Setting SSID",
            [&](HWND dialog) {
                HWND edit = GetDlgItem(dialog, IDC_SET_SSID_EDIT);
                shownAtStart = sv::win::GetWindowTextString(edit);
                // 32 is the longest SSID, in bytes, that 802.11 allows.
                limit = static_cast<UINT>(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
                SetWindowTextA(edit, c.text);
                // Sent, not posted, so the dialog has accepted or refused the name before body
                // returns. A refused name leaves it open for the next tick to cancel.
                SendMessageA(dialog, WM_COMMAND, IDOK, 0);
            },
            [&] { view->SendMessage(WM_COMMAND, ID_TRAY_SET_SSID); });
        EXPECT_EQ(shownAtStart, "CafeFree") << c.text;
        EXPECT_EQ(limit, 32u);
        EXPECT_EQ(stayedOpen, !c.closes) << c.text;
        ASSERT_EQ(boxes.Count(), c.boxesAfter) << c.text;
        if (c.boxesAfter) {
            EXPECT_EQ(boxes.Boxes().back().text, "SSID does not suit the input Chinese !\n");
            EXPECT_EQ(boxes.Boxes().back().caption, "Input SSID");
            EXPECT_EQ(boxes.Boxes().back().flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
        }
        // The link is carried out after the dialog has closed, so messages are pumped until the
        // journal mentions the name or the wait runs out. This shows that the name reached the
        // library, not that a link came up.
        if (c.closes) {
            EXPECT_TRUE(sv::win::PumpUntil([] { return Journal().find("NewApName") != std::string::npos; },
                                           kTestWaitMs))
                << Journal();
        } else {
            EXPECT_FALSE(LinkProfileThreadRunning()) << c.text << " was linked";
        }
    }
}

TEST_F(TrayTest, SettingSsidIsNotOpenedTwice) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    int nestedShown = 0;
    DriveDialog(
        "Setting SSID",
        [&](HWND) {
            view->SendMessage(WM_COMMAND, ID_TRAY_SET_SSID); // returns at once: one is open
            HWND first = FindWindowA(nullptr, "Setting SSID");
            // Walks all top-level windows with this title, each search starting after the last
            // hit. One window means the second command opened nothing. The body leaves the dialog
            // open, and the next tick cancels it.
            for (HWND w = first; w; w = FindWindowExA(nullptr, w, nullptr, "Setting SSID"))
                ++nestedShown;
        },
        [&] { view->SendMessage(WM_COMMAND, ID_TRAY_SET_SSID); });
    EXPECT_EQ(nestedShown, 1);
}

TEST_F(TrayTest, SettingIcsStaysOpenAndRefreshesAnEmptyTableThenSharesTheChosenConnection) {
    CSvWLanView* view = OpenView();
    ASSERT_NE(view, nullptr);
    WLanSoft* page = FindIcsPage();
    ASSERT_NE(page, nullptr);
    g_opMode = kOpModeAccessPoint;
    ASSERT_EQ(SV_AP_SwitchToAPMode(), 1); // the sharing page lists connections in access-point operation
    ASSERT_EQ(page->IcsEntryCount, 0);
    // OK on an empty list has nothing to share, so the dialog must stay open and have the page
    // fetch its connections. The two ics sections of the scenario then give a count of 2.
    bool stayedOpen = DriveDialog(
        "Setting ICS",
        [&](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SET_ICS_LIST, CB_GETCOUNT, 0, 0), 0);
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        },
        [&] { view->SendMessage(WM_COMMAND, ID_TRAY_SET_ICS); });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(page->IcsEntryCount, 2) << "the page was refreshed";

    // Index 0 is what the dialog must preselect, and the name is blanked so that the result below
    // can only come from this run.
    page->IcsChosenIndex = 0;
    std::memset(g_icsPublicName, 0, sizeof g_icsPublicName);
    std::vector<std::string> listed;
    // CB_GETCURSEL gives -1 when nothing is selected, so -2 stands for a selection that was never
    // read.
    int selectedAtStart = -2;
    stayedOpen = DriveDialog(
        "Setting ICS",
        [&](HWND dialog) {
            HWND list = GetDlgItem(dialog, IDC_SET_ICS_LIST);
            for (int index = 0; index < SendMessageA(list, CB_GETCOUNT, 0, 0); ++index) {
                char text[128] = {};
                SendMessageA(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
                listed.push_back(text);
            }
            selectedAtStart = static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0));
            // CB_SETCURSEL sends no change notification to the dialog, so the choice counts only
            // if the dialog reads the selection when OK arrives.
            SendMessageA(list, CB_SETCURSEL, 1, 0);
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        },
        [&] { view->SendMessage(WM_COMMAND, ID_TRAY_SET_ICS); });
    EXPECT_EQ(listed, (std::vector<std::string>{"Onboard Gigabit Ethernet Adapter",
                                                "Generic Mobile Broadband Adapter"}));
    EXPECT_EQ(selectedAtStart, 0);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(page->IcsChosenIndex, 1);
    // The list shows device names but the connection name is stored: index 1 is listed as "Generic
    // Mobile Broadband Adapter" and becomes "Mobile Broadband Connection".
    EXPECT_STREQ(g_icsPublicName, "Mobile Broadband Connection");
}

// Lists `count` connections (as the library reports it), each device name filling its field.
class IcsListingDriver : public FakeShellDriver {
public:
    bool answer = true;
    int count = 0;
    // Fills the whole table whatever count says, so a reported 12 or -3 tests how the page limits
    // the number and not what the entries hold. On failure neither the table nor the count is
    // touched.
    bool EnumIcsConnections(const char*, IcsConnectionEntry* table, int* listed) override {
        if (!answer)
            return false;
        for (int index = 0; index < kIcsTableEntries; ++index) {
            table[index] = IcsConnectionEntry{};
            std::snprintf(table[index].ConnectionName, sizeof table[index].ConnectionName, "Connection %d",
                          index);
            // Leaves no terminator in the field, so the page has to end the name itself.
            std::memset(table[index].ConnectionDevice, 'D', sizeof table[index].ConnectionDevice);
        }
        *listed = count;
        return true;
    }
};

TEST(IcsPageTest, RequestedRefreshListsAtMostTheTableAndKeepsItWhenTheLibraryFails) {
    IcsListingDriver driver;
    driver.apMode = true;
    WLanSoft page;
    g_adapterReady = 1;
    g_opMode = kOpModeAccessPoint;
    g_wdsApMode = 0;
    g_refreshWhileHidden = 0;
    g_apIcsActive = 0;
    g_icsSetupIdle.SetEvent();
    // Replaces the page's waits with nothing, so that the refreshes run without delay.
    SetPageWaitFunction([](unsigned) {});
    struct Step {
        bool answer;
        int reported;
        bool requested; // a check was requested (the page's activation, the sharing worker's end)
        int listed;
    } steps[] = {
        {true, 2, true, 2},  {true, 12, true, kIcsTableEntries},
        {true, -3, true, 0}, {true, 3, true, 3},
        {false, 5, true, 3}, {true, 5, false, 5}, // a failure requests the next check by itself
        {true, 7, false, 5},                      // otherwise only every tenth call lists
    };
    for (const Step& step : steps) {
        driver.answer = step.answer;
        driver.count = step.reported;
        // Overwritten before every call, so the listing that follows the failed step cannot be due
        // to this flag: the page must remember the failure elsewhere. In the last step neither
        // reason applies, and the count stays at 5 although 7 are reported.
        g_icsListRefreshRequest = step.requested;
        page.UpdatePage(FALSE);
        EXPECT_EQ(page.IcsEntryCount, step.listed)
            << "reported " << step.reported << " answer " << step.answer;
    }
    EXPECT_STREQ(page.IcsConnectionTable[2].ConnectionName, "Connection 2");
    // The last character of the field gives way to the terminator, and the rest of the name is
    // kept.
    EXPECT_EQ(std::strlen(page.IcsConnectionTable[2].ConnectionDevice),
              sizeof page.IcsConnectionTable[2].ConnectionDevice - 1);
    // This test runs without the fixture, so it resets the wait function, the ready flag and the
    // operation mode itself for the tests that follow.
    SetPageWaitFunction(nullptr);
    g_adapterReady = 0;
    g_opMode = kOpModeStation;
}

} // namespace
