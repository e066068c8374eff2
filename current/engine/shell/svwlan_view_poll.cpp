// The adapter view's 800 ms poll: registry requests of other programs, the resume work, the
// tray redraw, and on every fourth tick the adapter check, the page refresh and the first link.
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "platform/mfc/frame_wnd.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// g_disableThreadRunning as the last work tick saw it.
Flag g_disableThreadRunningBefore{0};

constexpr int kTicksPerWork = 4;
// The work runs on the ticks where the counter, counted down from kTicksPerWork, reads this.
constexpr int kWorkTick = 3;
constexpr int kAdapterFailuresBeforeQuit = 5;
constexpr DWORD kResumeSettleMs = 3000;
constexpr DWORD kShowRequestDelayMs = 100;
// The "show" request takes the tray double click's road: message 1025 with these parameters.
constexpr WPARAM kShowRequestWParam = 1024;

// "ReStart" requests.
enum RestartRequest { kRequestShow = 1, kRequestReadShowIcon = 2, kRequestTrayOff = 3, kRequestQuit = 4 };
constexpr char kRequestServed[] = "0";
constexpr char kRequestAdapterFailed[] = "9";

constexpr int kRequestBufferSize = 100;
// "DoLinkProfile" is read into two bytes: its first character and the terminator.
constexpr int kLinkRequestBufferSize = 2;

std::string ReadRequest(const char* name, DWORD bufferSize) {
    char text[kRequestBufferSize] = {};
    DWORD size = bufferSize;
    ReadUtilityRegValue(kUtilityRegKey, name, text, &size);
    return text;
}

void WriteRequest(const char* name, const char* text) {
    WriteUtilityRegValue(kUtilityRegKey, name, text);
}

// The number of a request text; 0 for an empty text, text that does not start with a number, or
// a number out of range.
long RequestNumber(const std::string& text) {
    errno = 0;
    long number = std::strtol(text.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : number;
}

void AcknowledgeHardwarePushButton() {
    ShellDriver& driver = CurrentShellDriver();
    if (driver.HardwarePushButtonPressed())
        driver.AcknowledgeHardwarePushButton();
}

// One page of a set view as the refresh dispatcher sees it: its window, whether its refresh is
// switched on, and its refresh (none for the pages that have no refresh of their own).
struct PageRefresh {
    CPropertyViewPage* page;
    bool enabled;
    std::function<void(BOOL)> refresh;
};

template <class Page> PageRefresh Refreshing(Page& page, bool enabled = true) {
    return {&page, enabled, [&page](BOOL force) { page.UpdatePage(force); }};
}

PageRefresh NoRefresh(CPropertyViewPage& page, bool enabled = true) {
    return {&page, enabled, nullptr};
}

// Forced: every enabled page whose window exists, in table order.
void RefreshAll(const std::vector<PageRefresh>& pages) {
    for (const PageRefresh& entry : pages) {
        if (entry.enabled && entry.page->m_hWnd && entry.refresh)
            entry.refresh(TRUE);
    }
}

// Not forced: the enabled page on the active tab.
void RefreshActive(CPropertyView* view, const std::vector<PageRefresh>& pages) {
    CPropertyViewPage* active = view->GetPage(view->GetActiveIndex());
    for (const PageRefresh& entry : pages) {
        if (entry.page == active && entry.enabled && entry.refresh)
            entry.refresh(FALSE);
    }
}

ViewWaitFunction s_viewWait = nullptr;

} // namespace

void SetViewWaitFunction(ViewWaitFunction wait) {
    s_viewWait = wait;
}

void ViewWait(DWORD ms) {
    if (s_viewWait)
        s_viewWait(ms);
    else
        WaitPumping(ms);
}

bool CSvWLanView::WaitKeepingView(DWORD ms) {
    HWND self = m_hWnd;
    ViewWait(ms);
    return ::IsWindow(self) != FALSE;
}

void CSvWLanView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kPollTimerId)
        return;
    if (ServeRestartRequest())
        return;
    if (g_resumePending) {
        // A nested loop of the resume work itself must not start it again.
        if (g_refreshPaused || g_pollWorkBusy)
            return;
        if (!RunResumeWork())
            return;
    }
    UpdateTrayIcon();
    if (--g_tickCounter <= 0)
        g_tickCounter = kTicksPerWork;
    // The next adapter start makes the skinned window again.
    if (g_adapterUnplugged)
        ReleaseSkinMainDialog();
    if (g_pollWorkBusy || g_adapterUnplugged || g_tickCounter != kWorkTick)
        return;
    g_pollWorkBusy = 1;
    RunPollWork();
    g_pollWorkBusy = 0;
    g_disableThreadRunningBefore = g_disableThreadRunning.load();
}

bool CSvWLanView::ServeRestartRequest() {
    std::string text = ReadRequest("ReStart", kRequestBufferSize);
    switch (RequestNumber(text)) {
    case kRequestTrayOff:
        WriteRequest("ReStart", kRequestServed);
        RemoveTrayIcon();
        g_trayIconWanted = 0;
        return false;
    case kRequestReadShowIcon: {
        WriteRequest("ReStart", kRequestServed);
        std::string showIcon = ReadRequest("ShowIcon", kRequestBufferSize);
        if (!showIcon.empty())
            g_trayIconWanted = RequestNumber(showIcon) == 1;
        return false;
    }
    case kRequestShow:
        WriteRequest("ReStart", kRequestServed);
        if (!WaitKeepingView(kShowRequestDelayMs))
            return true;
        SendMessage(WM_TRAY_NOTIFY, kShowRequestWParam, WM_LBUTTONDBLCLK);
        return false;
    case kRequestQuit:
        WriteLog("ReStart ==4 ,QUIT UI");
        g_trayIconWanted = 0;
        RemoveTrayIcon();
        WriteRequest("ReStart", kRequestServed);
        OnQuit();
        // The quit has stopped the adapter: the rest of the tick must not start it again.
        return true;
    default:
        return false;
    }
}

bool CSvWLanView::RunResumeWork() {
    g_pollWorkBusy = 1;
    bool viewKept = WaitKeepingView(kResumeSettleMs);
    if (!viewKept) {
        g_pollWorkBusy = 0;
        return false;
    }
    // The suspend marked the adapter unplugged. A real removal meanwhile is found again by the
    // tree scan and the link state; without this the poll would never check the adapter again.
    g_adapterUnplugged = 0;
    if (!g_wzcOwnsAdapter && !g_hwRadioOff && !g_swRadioOff) {
        ShellDriver& driver = CurrentShellDriver();
        bool softApWasStarted = g_softApRunning;
        if (softApWasStarted)
            driver.SoftApStop();
        // The sleep powered the adapter down: it is opened again whatever the flags say.
        g_adapterReady = 0;
        CheckDeviceChange();
        UILinkDefaultProfile();
        if (g_vwifiShown && g_vwifiEnabled && !g_classicApMode && softApWasStarted)
            driver.SoftApStart();
        if (g_reshowFrameAfterResume) {
            if (CFrameWnd* frame = GetParentFrame())
                frame->ShowWindow(SW_SHOWNORMAL);
        }
    }
    g_pollWorkBusy = 0;
    g_resumePending = 0;
    return true;
}

void CSvWLanView::RunPollWork() {
    if (g_hideFramePending) {
        if (HWND main = ::FindWindowA(nullptr, g_windowTitle))
            ::ShowWindow(main, SW_HIDE);
        g_hideFramePending = 0;
    }
    if (g_refreshPaused || g_linkInProgress)
        return;
    if (!g_adapterReady) {
        CheckAdapterNotReady();
        return;
    }
    if (g_ipChangeRequest && IsBeforeWindows2000(g_osCode)) {
        g_disableThreadRunning = 1;
        g_refreshPaused = 1;
        WriteLog("ChangeIP");
        g_ipChangeRequest = 0;
        g_adapterReady = 0;
        const std::string nicName = g_nicName.Get();
        CurrentShellDriver().NicChangeState(nicName.c_str(), false);
        CurrentShellDriver().NicChangeState(nicName.c_str(), true);
        g_refreshPaused = 0;
        g_disableThreadRunning = 0;
    } else {
        RefreshPages(FALSE);
    }
    if (g_firstLinkPending)
        RunFirstLink();
    g_adapterFailCount = 0;
}

void CSvWLanView::CheckAdapterNotReady() {
    if (g_initRetryBudget == 0)
        return;
    CheckDeviceChange();
    if (g_adapterReady) {
        g_adapterFailCount = 0;
        return;
    }
    ++g_adapterFailCount;
    if (!UpdateTree()) {
        g_adapterFailCount = 0;
        return;
    }
    SelectStartedAdapter();
    if (g_adapterFailCount <= kAdapterFailuresBeforeQuit)
        return;
    RemoveTrayIcon();
    g_trayIconWanted = 0;
    WriteRequest("ReStart", kRequestAdapterFailed);
    OnQuit();
}

void CSvWLanView::RunFirstLink() {
    std::string request = ReadRequest("DoLinkProfile", kLinkRequestBufferSize);
    if ((!request.empty() && request[0] == '1') || g_linkOnStartRequest) {
        WriteRequest("DoLinkProfile", kRequestServed);
        UILinkDefaultProfile();
        g_linkOnStartRequest = 0;
    }
    if (HWND other = ::FindWindowA(nullptr, g_otherUtilityTitle.c_str())) {
        if (g_adapterReady)
            ::PostMessageA(other, WM_OTHER_UTILITY_LINKED, 0, 0);
        g_firstLinkPending = 0;
    }
}

void CSvWLanView::RefreshPages(BOOL force) {
    CFrameWnd* frameWindow = GetParentFrame();
    AdapterViewHost* frame = AsAdapterViewHost(frameWindow);
    if (!frame || g_refreshPaused)
        return;
    if (m_firstRefresh) {
        m_firstRefresh = 0;
        force = TRUE;
    }
    bool frameVisible = frameWindow->IsWindowVisible() != FALSE;
    if (!frameVisible && !force && !g_refreshWhileHidden) {
        frame->RefreshAdapterState(false);
        return;
    }
    if (!frameVisible)
        g_refreshToggle = 0;
    if (!g_adapterReady) {
        if (auto* view = dynamic_cast<CPropertyView*>(
                frame->GetView(IsAccessPointMode(g_opMode) ? kApView : kStationView))) {
            for (int index = view->GetPageCount() - 1; index >= 0; --index)
                view->RemovePage(index);
        }
        frame->ShowView(kNoAdapterView);
        frame->UpdateCommandBar(false);
        g_forceRelink = 1;
    } else if (IsAccessPointMode(g_opMode)) {
        RefreshApPages(frame, force);
        AcknowledgeHardwarePushButton();
        frame->UpdateCommandBar(true);
    } else if (RefreshStationPages(frame, force)) {
        AcknowledgeHardwarePushButton();
        frame->UpdateCommandBar(true);
    }
    g_refreshToggle = !g_refreshToggle;
    frame->RefreshAdapterState(force != FALSE);
}

void CSvWLanView::RefreshApPages(AdapterViewHost* frame, BOOL force) {
    auto* view = dynamic_cast<CWLanAPSetView*>(frame->GetView(kApView));
    if (!view)
        return;
    if (force) {
        RefreshAll({Refreshing(view->m_generalPage), Refreshing(view->m_advancedPage),
                    Refreshing(view->m_statisticsPage), Refreshing(view->m_icsPage),
                    Refreshing(view->m_wdsPage)});
        return;
    }
    if (view->GetActiveIndex() != -1 && g_refreshToggle)
        RefreshActive(view, {Refreshing(view->m_generalPage), Refreshing(view->m_advancedPage),
                             Refreshing(view->m_statisticsPage), Refreshing(view->m_wdsPage)});
    // The sharing page follows the connection list whatever tab is shown.
    view->m_icsPage.UpdatePage(FALSE);
}

bool CSvWLanView::RefreshStationPages(AdapterViewHost* frame, BOOL force) {
    auto* view = dynamic_cast<CWLanSetView*>(frame->GetView(kStationView));
    if (!view)
        return true;
    bool xpWithZeroConfig = g_isXpOrLater && IsXpOrEarlier(g_osCode);
    // The Profile tab is there exactly when the view was built without Zero Configuration.
    if (xpWithZeroConfig && (g_wzcOwnsAdapter != 0) == (g_profileTabPresent != 0))
        frame->RebuildStationPages();
    std::vector<PageRefresh> pages = {Refreshing(view->m_generalPage),
                                      NoRefresh(view->m_profilePage, !(xpWithZeroConfig && g_wzcOwnsAdapter)),
                                      Refreshing(view->m_availableNetworkPage),
                                      Refreshing(view->m_advancedPage, g_advancedPageShown),
                                      Refreshing(view->m_statusPage),
                                      Refreshing(view->m_statisticsPage),
                                      Refreshing(view->m_ezConfigPage, g_ezConfigPageShown),
                                      NoRefresh(view->m_simpleConfigPage, g_simpleConfigPageShown),
                                      Refreshing(view->m_debugPage, g_debugPageShown),
                                      Refreshing(view->m_vwifiPage, g_vwifiShown)};
    if (force)
        RefreshAll(pages);
    else if (view->GetActiveIndex() != -1 && g_refreshToggle)
        RefreshActive(view, pages);
    if (!g_wpsPageShown)
        return true;
    if (view->m_wpsPage.m_hWnd && g_adapterReady)
        view->m_wpsPage.CheckHardwarePushButton();
    frame->UpdateCommandBar(true);
    return false;
}
