// The frame's part in adapters coming and going: device-change notifications and the removal of
// the started adapter (also reported by the suspend handling and the link page).
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/network_property.h"

#include <cstdio>

namespace {

Flag g_statusAdapterGone{0}; // a process-wide value only this file uses

void DebugOutput(const char* text) {
    OutputDebugStringA(text);
}

// Tells the other utility that the adapter is gone (it links through this program).
void NotifyOtherUtilityUnplugged() {
    // For other values of g_uiType nothing happens, and g_firstLinkPending keeps its value. The
    // message is posted, not sent, so a hung window in the other program cannot hold up the
    // removal here.
    if (g_uiType != 1 && g_uiType != 2)
        return;
    g_firstLinkPending = 0;
    if (HWND other = ::FindWindowA(nullptr, g_otherUtilityTitle.c_str()))
        ::PostMessageA(other, WM_OTHER_UTILITY_UNPLUGGED, 0, 0);
}

} // namespace

LRESULT CMainFrame::OnDeviceChange(WPARAM wParam, LPARAM lParam) {
    const std::string nicName = g_nicName.Get();
    char line[128];
    std::snprintf(line, sizeof line, "(DeviceChange) => %s \n", nicName.c_str());
    DebugOutput(line);
    bool selected = false;
    // Starts from the stored state, so if DevicesChange leaves it untouched, the write back to
    // g_adapterUnplugged changes nothing.
    bool unplugged = g_adapterUnplugged != 0;
    if (!CurrentShellDriver().DevicesChange(nicName.c_str(), wParam, lParam, &selected, &unplugged))
        return 0;
    if (selected) {
        // Must be stored before OnAdapterRemoved runs, because that method tears down only when
        // g_adapterUnplugged is set.
        g_adapterUnplugged = unplugged;
        g_initRetryBudget = 0;
        if (unplugged) {
            DebugOutput("(IS Unplug) \n");
            OnAdapterRemoved();
        } else {
            DebugOutput("(IS plugin) \n");
            g_adapterWasMissing = 0;
            g_forceRelink = 1;
            g_initRetryBudget = 1;
        }
        g_disableAdapterBusy = 0;
        // OnDisableAdapter greys this box, and an event for the selected adapter opens it again.
        // The bar may have no window at this moment, hence the test.
        if (m_commandBar.m_hWnd)
            ::EnableWindow(::GetDlgItem(m_commandBar.m_hWnd, IDC_DISABLE_ADAPTER), TRUE);
        return 0;
    }
    DebugOutput("(not Selected Adapter Change) \n");
    auto* view = dynamic_cast<CSvWLanView*>(GetView(kTreeView));
    if (!view) {
        DebugOutput("(AdapterListView = NULL) \n");
        return 0;
    }
    if (view->UpdateTree() == 0)
        return 0;
    view->SelectStartedAdapter();
    if (g_statusAdapterGone || !g_adapterReady) {
        g_statusAdapterGone = 0;
        DebugOutput("(IS plugin) NIC !=0\n");
        g_forceRelink = 1;
        g_initRetryBudget = 10;
        g_adapterWasMissing = 0;
        WaitPumping(1000);
        g_deviceChangeSeen = 1;
        view->CheckDeviceChange();
    }
    return 0;
}

// Leaves g_adapterUnplugged as it is, so the full teardown follows only if that flag was set
// beforehand.
LRESULT CMainFrame::OnAdapterRemovedSeen(WPARAM, LPARAM) {
    OnAdapterRemoved();
    return 0;
}

// The teardown needs both g_adapterUnplugged and g_adapterReady, and clears the latter. A second
// report of the same removal, with the adapter still not ready, therefore only marks it missing
// and applies the UI configuration again.
void CMainFrame::OnAdapterRemoved() {
    g_adapterWasMissing = 1;
    if (g_adapterUnplugged && g_adapterReady) {
        CancelOpenPropertyEditor();
        g_adapterReady = 0;
        SetCurrentProfile(ProfileRecord{});
        g_initRetryBudget = 0;
        ShowWindow(SW_HIDE);
        if (auto* view = dynamic_cast<CSvWLanView*>(GetView(kTreeView))) {
            NotifyOtherUtilityUnplugged();
            if (!IsAccessPointMode(g_opMode))
                TerminateLinkWorker();
            g_disableThreadRunning = 0;
            g_applyUiConfigPending = 1;
            UpdateCommandBar(true);
            view->SetCardSelected(FALSE);
            // A nonzero result turns the removal into a new start: the retry budget goes from 0 to
            // 10 and g_adapterWasMissing from 1 back to 0. The profile is emptied again after the
            // selection, before CheckDeviceChange runs.
            if (view->UpdateTree() != 0) {
                DebugOutput("(IS plugin) NIC !=0\n");
                view->SelectStartedAdapter();
                SetCurrentProfile(ProfileRecord{});
                g_forceRelink = 1;
                g_statusAdapterGone = 0;
                g_initRetryBudget = 10;
                g_adapterWasMissing = 0;
                g_deviceChangeSeen = 1;
                view->CheckDeviceChange();
            }
        }
    }
    ApplyUiConfig();
}
