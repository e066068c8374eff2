// The adapter view's reactions to adapters plugged in or pulled out, to console session changes
// and to suspend and resume.
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/network_property.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"

#include <wtsapi32.h>

#include <string>

namespace {

// Pause before the second look at the adapter tree, taken when the first pass leaves the adapter
// not ready.
constexpr DWORD kRescanDelayMs = 500;

} // namespace

// Rebuilds the tree and acts only when UpdateTree returns a positive count. An adapter that is not
// ready gets a start attempt or waits for its plug; one that was ready but is now marked unplugged
// is taken out of use. The poll timer stays off throughout, so the message-pumping waits below
// cannot run a poll tick in the middle.
void CSvWLanView::CheckDeviceChange() {
    // Those waits can also dispatch another call of this method, which the flag turns away.
    if (g_deviceCheckBusy)
        return;
    g_deviceCheckBusy = 1;
    WriteLog(">> CheckDeviceChange ");
    KillTimer(kPollTimerId);
    // The adapter start and the second look wait dispatching messages: the view may end meanwhile.
    HWND self = m_hWnd;
    // Captures only the window handle, not the object, because the view may already be deleted
    // when this is asked. It clears the global busy flag on that path, otherwise later device
    // checks would return at once.
    auto viewGone = [self] {
        if (::IsWindow(self))
            return false;
        g_deviceCheckBusy = 0;
        return true;
    };
    if (UpdateTree() > 0) {
        auto* frame = AsAdapterViewHost(AfxGetMainWnd());
        g_deviceChangeSeen = 1;
        SelectStartedAdapter();
        WriteLog("OnTimer::DeviceChangeOccurred");
        if (!g_adapterReady) {
            WriteLog("OnTimer::DeviceChangeOccurred");
            // An adapter not noted as missing is started directly. One noted as missing is started
            // only once the unplugged mark is gone, and the note is cleared first. Each attempt
            // takes one from g_initRetryBudget.
            if (!g_adapterWasMissing) {
                WriteLog("Init Device 2\n");
                --g_initRetryBudget;
                OnDblclk(nullptr, nullptr);
                if (viewGone())
                    return;
            } else if (g_adapterUnplugged) {
                WriteLog("Wait plugin\n");
            } else {
                WriteLog("Init Device 1\n");
                g_adapterWasMissing = 0;
                --g_initRetryBudget;
                OnDblclk(nullptr, nullptr);
                if (viewGone())
                    return;
            }
            if (frame)
                frame->UpdateCommandBar(g_adapterReady != 0);
        } else if (g_adapterUnplugged) {
            // Clearing the ready flag here also makes the block below run, so a pulled adapter
            // gets the second look too.
            g_adapterReady = 0;
            if (g_uiType == 1 || g_uiType == 2) {
                g_firstLinkPending = 0;
                // Posted rather than sent, so this thread does not wait for the other window to
                // handle it.
                if (HWND other = FindWindowA(nullptr, g_otherUtilityTitle.c_str()))
                    ::PostMessageA(other, WM_OTHER_UTILITY_UNPLUGGED, 0, 0);
            }
            WriteLogNameText("OnTimer::SV_IsUnplug", "DevicePresent = false");
            g_disableThreadRunning = 0;
            g_applyUiConfigPending = 1;
            if (frame)
                frame->UpdateCommandBar(true);
            SetCardSelected(FALSE);
        }
        if (!g_adapterReady) {
            ViewWait(kRescanDelayMs);
            if (viewGone())
                return;
            if (UpdateTree() > 0)
                SelectStartedAdapter();
        }
        g_applyUiConfigPending = 1;
        g_deviceChangeSeen = 0;
    }
    SetTimer(kPollTimerId, kPollPeriodMs);
    WriteLog("<< CheckDeviceChange ");
    g_deviceCheckBusy = 0;
}

namespace {

constexpr char kWinlogonKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon";
constexpr int kGinaValueSize = 100;
constexpr DWORD kSessionSettleMs = 1000;
constexpr int kResumeRetryBudget = 60;

std::string s_winlogonKey = kWinlogonKey;

// A replacement logon module (older Windows) takes over the session notifications.
bool GinaDllInstalled() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, s_winlogonKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    // Only the success of the read counts, not the text. It fails when the value is absent or does
    // not fit these 100 bytes.
    char value[kGinaValueSize] = {};
    DWORD size = sizeof value;
    bool present = RegQueryValueExA(key, "GinaDLL", nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                                    &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return present;
}

// True when the session is one the service lists as active.
bool SessionIsActive(DWORD sessionId) {
    WTS_SESSION_INFOA* sessions = nullptr;
    DWORD count = 0;
    if (!WTSEnumerateSessionsA(WTS_CURRENT_SERVER_HANDLE, 0, 1, &sessions, &count))
        return false;
    // A session that is not in the list stays inactive.
    bool active = false;
    for (DWORD index = 0; index < count; ++index) {
        if (sessions[index].SessionId == sessionId)
            active = sessions[index].State == WTSActive;
    }
    WTSFreeMemory(sessions);
    return active;
}

AdapterViewHost* HostOf(CView* view) {
    return AsAdapterViewHost(view->GetParentFrame());
}

} // namespace

void SetWinlogonKeyPath(const char* path) {
    s_winlogonKey = path ? path : kWinlogonKey;
}

LRESULT CSvWLanView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // In this case both the session and the power handling below are skipped, and messages go
    // straight to the base class.
    if (IsXpOrEarlier(g_osCode) && GinaDllInstalled())
        return CView::WindowProc(message, wParam, lParam);
    if (message == WM_POWERBROADCAST)
        OnPowerBroadcast(static_cast<int>(wParam), static_cast<int>(lParam));
    else if (message == WM_WTSSESSION_CHANGE && !OnSessionChange(wParam))
        return 0;
    return CView::WindowProc(message, wParam, lParam);
}

// Recomputes the active-console flag for every code, then acts on console connect and disconnect
// only. Returns false when the view did not survive a wait, and the caller must then not touch the
// object.
bool CSvWLanView::OnSessionChange(WPARAM code) {
    DWORD sessionId = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &sessionId);
    g_sessionIsActiveConsole =
        static_cast<int>(sessionId) == g_startSessionId && SessionIsActive(sessionId) ? 1 : 0;
    HWND self = m_hWnd;
    if (code == WTS_CONSOLE_CONNECT) {
        WriteLogNameValue("[WTS_CONSOLE_CONNECT] m_nSessionID", static_cast<long>(sessionId));
        if (!g_sessionIsActiveConsole)
            return true;
        WriteLog("[WTS_CONSOLE_CONNECT] SetTimer()");
        return WaitKeepingView(kSessionSettleMs);
    }
    if (code != WTS_CONSOLE_DISCONNECT)
        return true;
    WriteLogNameValue("[WTS_CONSOLE_DISCONNECT] m_nSessionID", static_cast<long>(sessionId));
    if (!g_adapterReady)
        return true;
    // The poll starts the adapter again when it finds it in the tree and not ready.
    g_adapterReady = 0;
    // The plain wait is used because the stop below must run even if the view is destroyed
    // meanwhile. What follows uses globals and the local handle, no members.
    ViewWait(kSessionSettleMs);
    WriteLog("[WTS_CONSOLE_DISCONNECT] SV_Stop");
    CurrentShellDriver().Stop();
    g_forceRelink = 1;
    WaitForWorkersIdle();
    return ::IsWindow(self) != FALSE;
}

int CSvWLanView::OnPowerBroadcast(int eventType, int) {
    WriteLogOwnerNameValue("<<CSvWLanView::OnPowerBroadcast>>", "nEventType", eventType);
    switch (eventType) {
    case PBT_APMQUERYSUSPEND:
    case PBT_APMQUERYSTANDBY:
    case PBT_APMSUSPEND:
    case PBT_APMSTANDBY:
        OnSuspending();
        break;
    // A refused suspend is recovered from as a resume: the adapter was already taken down.
    case PBT_APMQUERYSUSPENDFAILED:
    case PBT_APMQUERYSTANDBYFAILED:
    case PBT_APMRESUMECRITICAL:
    case PBT_APMRESUMESUSPEND:
    case PBT_APMRESUMESTANDBY:
    case PBT_APMRESUMEAUTOMATIC:
        OnResumed();
        break;
    default:
        break;
    }
    return 1;
}

void CSvWLanView::OnSuspending() {
    g_forceRelink = 1;
    // A query and the suspend itself can both arrive. Without this return the second call would
    // save the already cleared tray flag: wanted 1 is saved as 1 and set to 0, then 0 would be
    // saved and the icon would not come back on resume.
    if (g_suspended)
        return;
    WriteLog(">>**CSvWLanView::OnPowerBroadcast** (SUSPEND or STANDBY)");
    CancelOpenPropertyEditor();
    AdapterViewHost* frame = HostOf(this);
    // Read before OnAdapterRemoved, which may change the adapter state. An adapter ready in access
    // point mode brings the frame back even if it was hidden; otherwise its visibility decides
    // below.
    g_reshowFrameAfterResume = g_adapterReady && IsAccessPointMode(g_opMode) ? 1 : 0;
    g_adapterUnplugged = 1;
    // Suspended before the removal: it starts the adapter again at once when it is still
    // listed, and that start must leave the unplugged mark for the resume work.
    g_suspended = 1;
    if (frame)
        frame->OnAdapterRemoved();
    g_refreshPaused = 1;
    g_trayWantedBeforeSuspend = g_trayIconWanted.load();
    g_trayIconWanted = 0;
    if (!frame)
        return;
    CFrameWnd* frameWindow = GetParentFrame();
    if (!g_reshowFrameAfterResume)
        g_reshowFrameAfterResume = frameWindow->IsWindowVisible() ? 1 : 0;
    frameWindow->ShowWindow(SW_HIDE);
}

void CSvWLanView::OnResumed() {
    WriteLog("<<**CSvWLanView::OnPowerBroadcast** (Wakeuped1)");
    g_refreshPaused = 1;
    // Several resume events can follow one suspend. The first clears the mark and does the work;
    // later ones only pass through the refresh pause.
    if (g_suspended) {
        g_suspended = 0;
        WriteLog("<<**CSvWLanView::OnPowerBroadcast** (Wakeuped2)");
        // Only marks the work as pending; the adapter is not started inside the power message.
        g_resumePending = 1;
        if (g_trayWantedBeforeSuspend) {
            g_trayIconWanted = 1;
            UpdateTrayIcon();
        }
        g_initRetryBudget = kResumeRetryBudget;
        g_forceRelink = 1;
        g_deviceChangeSeen = 1;
        // The unplugged mark set at suspend still stands, so until it is cleared CheckDeviceChange
        // takes its waiting branch for an adapter that is not ready and spends none of the 60
        // attempts.
        g_adapterWasMissing = 1;
    }
    g_refreshPaused = 0;
}
