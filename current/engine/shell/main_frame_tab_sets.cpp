// The frame's tab sets (station, access point, mesh) and the adapter-state refresh.
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/switch_progress.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_mesh_set_view.h"
#include "current/pages/wlan_set_view.h"

#include <cstdio>

namespace {

// Process-wide values that only this file uses.
Flag g_vwifiEnabledBefore{0};
// A station rebuild stores the tab's position here, or, when the tab is left out, the tab count
// just before the NetworkProperty tab is appended.
std::atomic<int> g_vwifiTabIndex{0};

// Together with kPauseStepsMax this limits the wait to about 100 ms x 300 = 30 s, plus the time
// the dispatched message handlers take.
constexpr DWORD kPauseStepMs = 100;
// A paused refresh that never resumes must not hold the window thread for ever.
constexpr int kPauseStepsMax = 300;
// After a relink the station tabs are rebuilt once the link had time to come up.
constexpr DWORD kRelinkSettleMs = 2000;
// The access-point rebuild waits for the mode profile's link: first this long, then in steps.
constexpr DWORD kApLinkFirstWaitMs = 2000;
// 120 steps of 500 ms make the 60 s, counted after the first wait of 2 s.
constexpr DWORD kApLinkStepMs = 500;
// A link thread that never ends must not hold the window thread for ever (60 s).
constexpr int kApLinkStepsMax = 120;

// The zero timeout only polls the event, so this never blocks. Besides the link thread's end, it
// gives up on states in which waiting for an access-point link has no point: no ready adapter,
// either radio switch off, another operating mode, or an unplugged adapter.
bool ApLinkWaitOver() {
    return WaitForSingleObject(g_linkThreadIdle, 0) == WAIT_OBJECT_0 || !g_adapterReady || g_hwRadioOff ||
           g_swRadioOff || g_opMode != kOpModeAccessPoint || g_adapterUnplugged;
}

} // namespace

// Messages are dispatched during the wait, so other handlers can run before it returns. The result
// tells whether the adapter is ready, not whether the pause ended: after the last step the caller
// goes on even if g_refreshPaused is still set.
bool CMainFrame::WaitWhileRefreshPaused() {
    for (int step = 0; g_refreshPaused && step < kPauseStepsMax; ++step)
        WaitPumping(kPauseStepMs);
    return g_adapterReady != 0;
}

// Goes from the last tab down, so a removal never shifts an index still to be visited. With 7 tabs
// and keep 1 it removes 6 to 1 and leaves tab 0. A null view is accepted, so callers can pass the
// result of a dynamic_cast directly.
void CMainFrame::RemoveTabs(CPropertyView* view, int keep) {
    if (!view)
        return;
    for (int index = view->GetPageCount() - 1; index >= keep; --index)
        view->RemovePage(index);
}

// A page that already has a window counts as being in the set and is not added twice. False
// therefore means no view, a page already there, or a failed AddPage.
bool CMainFrame::AddTab(CPropertyView* view, CPropertyViewPage* page, int captionIndex) {
    if (!view || page->m_hWnd)
        return false;
    return view->AddPage(page, g_pageCaption[captionIndex].c_str()) != FALSE;
}

// Clears the whole set first, so the General tab is made anew too; RebuildStationPages alone would
// keep the first tab.
void CMainFrame::UpdateStationView() {
    WriteLog("************ Update Station View *************\n");
    RemoveTabs(dynamic_cast<CPropertyView*>(GetView(kStationView)), 0);
    RebuildStationPages();
}

// Tabs appear in the order of the AddTab calls. When the adapter is not ready after the pause, the
// method stops with at most the first tab left in the view.
void CMainFrame::RebuildStationPages() {
    auto* view = dynamic_cast<CWLanSetView*>(GetView(kStationView));
    if (!view)
        return;
    RemoveTabs(view, 1);
    if (!WaitWhileRefreshPaused())
        return;
    // The count is 1 when RemoveTabs kept the first tab, and 0 when UpdateStationView had emptied
    // the set.
    if (view->GetPageCount() == 0)
        AddTab(view, &view->m_generalPage, kCaptionGeneral);
    // While Zero Configuration owns the adapter the profile tab is left out, and
    // g_profileTabPresent records whether it really was added.
    bool wzcOwns = g_isXpOrLater && g_wzcOwnsAdapter;
    g_profileTabPresent = !wzcOwns && AddTab(view, &view->m_profilePage, kCaptionProfile);
    AddTab(view, &view->m_availableNetworkPage, kCaptionAvailableNetwork);
    AddTab(view, &view->m_advancedPage, kCaptionAdvanced);
    g_advancedPageShown = 1;
    AddTab(view, &view->m_statusPage, kCaptionStatus);
    AddTab(view, &view->m_statisticsPage, kCaptionStatistics);
    if (g_ezConfigPageShown)
        AddTab(view, &view->m_ezConfigPage, kCaptionEzConfig);
    if (g_simpleConfigPageShown)
        AddTab(view, &view->m_simpleConfigPage, kCaptionSimpleConfig);
    AddTab(view, &view->m_wpsPage, kCaptionWps);
    if (g_debugPageShown)
        AddTab(view, &view->m_debugPage, kCaptionDebug);
    if (g_vwifiEnabled && AddTab(view, &view->m_vwifiPage, kCaptionVirtualWifi))
        g_vwifiTabIndex = view->GetPageIndex(&view->m_vwifiPage);
    else
        g_vwifiTabIndex = view->GetPageCount();
    // This tab must stay last: UpdateVirtualWifiTab takes it off and appends it again to keep that
    // order.
    view->AddPage(&view->m_networkProperty, "NetworkProperty");
    view->SetActivePage(0);
    ShowView(kStationView);
}

// Adds or removes the one tab to match g_vwifiEnabled and leaves the other tabs alone, apart from
// moving NetworkProperty. When tab and flag already agree, only the station view is shown.
void CMainFrame::UpdateVirtualWifiTab() {
    auto* view = dynamic_cast<CWLanSetView*>(GetView(kStationView));
    if (!view)
        return;
    int present = view->GetPageIndex(&view->m_vwifiPage);
    if (g_vwifiEnabled && present < 0) {
        // Tabs are appended; the NetworkProperty tab is taken off and put back behind it.
        int property = view->GetPageIndex(&view->m_networkProperty);
        if (property >= 0)
            view->RemovePage(property);
        AddTab(view, &view->m_vwifiPage, kCaptionVirtualWifi);
        g_vwifiTabIndex = view->GetPageIndex(&view->m_vwifiPage);
        view->AddPage(&view->m_networkProperty, "NetworkProperty");
        view->SetActivePage(&view->m_vwifiPage);
    } else if (!g_vwifiEnabled && present >= 0) {
        view->RemovePage(present);
        view->SetActivePage(0);
    }
    ShowView(kStationView);
}

LRESULT CMainFrame::OnUpdateStationView(WPARAM, LPARAM) {
    UpdateStationView();
    return 0;
}

// Empties the set and builds it again, so the General tab needs no check for an existing one.
// RefreshAdapterState also calls this directly, not only through a message.
LRESULT CMainFrame::OnUpdateApView(WPARAM, LPARAM) {
    WriteLog("************ Update AP View *************\n");
    auto* view = dynamic_cast<CWLanAPSetView*>(GetView(kApView));
    if (!view)
        return 0;
    RemoveTabs(view, 0);
    if (!WaitWhileRefreshPaused())
        return 0;
    AddTab(view, &view->m_generalPage, kCaptionGeneral);
    AddTab(view, &view->m_advancedPage, kCaptionAdvanced);
    AddTab(view, &view->m_statisticsPage, kCaptionStatistics);
    // The WDS tab and the sharing tab exclude each other; WDS mode wins even when the sharing page
    // is enabled.
    if (g_wdsApMode)
        AddTab(view, &view->m_wdsPage, kCaptionWds);
    else if (g_isXpOrLater && g_icsPageShown)
        AddTab(view, &view->m_icsPage, kCaptionIcs);
    if (g_macFilterPageShown)
        AddTab(view, &view->m_macFilterPage, kCaptionMacFilter);
    view->SetActivePage(0);
    ShowView(kApView);
    return 0;
}

LRESULT CMainFrame::OnUpdateMeshView(WPARAM, LPARAM) {
    WriteLog("************ Update Mesh View *************\n");
    auto* view = dynamic_cast<CWLanMeshSetView*>(GetView(kMeshView));
    if (!view)
        return 0;
    RemoveTabs(view, 0);
    if (!WaitWhileRefreshPaused())
        return 0;
    // Both pages use the same caption, so the mesh mode decides which of them stands behind the
    // General tab.
    if (g_meshMode == kMeshModeMap)
        AddTab(view, &view->m_mapGeneralPage, kCaptionGeneral);
    else
        AddTab(view, &view->m_generalPage, kCaptionGeneral);
    AddTab(view, &view->m_availableNetworkPage, kCaptionAvailableNetwork);
    AddTab(view, &view->m_macFilterPage, kCaptionMacFilter);
    view->SetActivePage(2);
    view->SetActivePage(0);
    ShowView(kMeshView);
    return 0;
}

// The pause is set here and left set. The switch workers clear it when they end; until then a
// rebuild is held back in WaitWhileRefreshPaused. Messages are pumped for a second before the
// pages go.
void CMainFrame::RemoveAllPages() {
    g_refreshPaused = 1;
    WaitPumping(1000);
    for (int index : {kApView, kStationView, kMeshView}) {
        auto* view = dynamic_cast<CPropertyView*>(GetView(index));
        RemoveTabs(view, 0);
    }
}

// Puts the frame back at the rectangle in g_frameRect, which RefreshAdapterState has stored
// through RememberFrameRect before it reaches a rebuild.
void CMainFrame::FinishSwitch() {
    FinishProgress();
    if (!g_frameStartsHidden) {
        MoveWindow(g_frameRect.left, g_frameRect.top, g_frameRect.width, g_frameRect.height);
        ShowWindow(SW_SHOW);
    }
}

// Brings the command bar in line with the driver, then serves at most one pending view rebuild,
// then updates the radio boxes. It touches windows and pumps messages, so it belongs on the window
// thread. With force set, the virtual Wi-Fi tab and the radio box are updated even without a
// change.
void CMainFrame::RefreshAdapterState(bool force) {
    if (g_adapterUnplugged)
        return;
    if (g_applyUiConfigPending) {
        ApplyUiConfig();
        g_applyUiConfigPending = 0;
    }
    ShellDriver& driver = CurrentShellDriver();
    bool hardwareOff = driver.HardwareRadioOff();
    if (!g_frameStartsHidden)
        RememberFrameRect();
    HWND bar = m_commandBar.m_hWnd;
    // One check box, IDC_ZERO_CONFIG, serves two purposes: Zero Configuration's ownership up to
    // XP, and virtual Wi-Fi from Windows 7 on. In the remaining cases the virtual Wi-Fi flags are
    // cleared.
    if (IsXpOrEarlier(g_osCode)) {
        // Zero Configuration's versions: the box tells whether it owns the adapter.
        if (g_isXpOrLater && bar)
            ::CheckDlgButton(bar, IDC_ZERO_CONFIG, g_wzcOwnsAdapter ? BST_CHECKED : BST_UNCHECKED);
    } else if (IsWindows7OrLater(g_osCode) && g_vwifiShown && bar) {
        // snprintf cuts a long caption to 127 characters and the terminator.
        char text[128];
        const char* caption = g_pageCaption[kCaptionVirtualWifi].c_str();
        if (g_adapterReady) {
            if (!g_icsBusy)
                ::EnableWindow(::GetDlgItem(bar, IDC_ZERO_CONFIG), TRUE);
            // While the link is busy the driver is not asked; the box and the text are then drawn
            // from the values read last.
            if (!g_linkStateBusy) {
                g_vwifiEnabled = driver.SoftApIsEnable();
                WriteLogNameValue("bVwifi", g_vwifiEnabled);
                if (g_vwifiEnabled) {
                    g_softApStatus = driver.SoftApGetStatus();
                    WriteLogNameValue("VWifi_SoftAP_Status", g_softApStatus);
                    g_softApRunning = g_softApStatus == 2;
                }
            }
            ::CheckDlgButton(bar, IDC_ZERO_CONFIG, g_vwifiEnabled ? BST_CHECKED : BST_UNCHECKED);
            // The update shows the station view and can change the active tab, so it runs only on
            // a change or when forced.
            if (g_vwifiEnabled != g_vwifiEnabledBefore || force)
                UpdateVirtualWifiTab();
            g_vwifiEnabledBefore = g_vwifiEnabled.load();
            // The flag is tested before the status, which is only read while the flag is set.
            // Enabled with status 2 gives "started", status 1 "Not started", any other value "Not
            // available".
            if (!g_vwifiEnabled)
                std::snprintf(text, sizeof text, "%s disallowed", caption);
            else if (g_softApRunning)
                std::snprintf(text, sizeof text, "%s allowed - started", caption);
            else if (g_softApStatus != 1)
                std::snprintf(text, sizeof text, "%s allowed - Not available", caption);
            else
                std::snprintf(text, sizeof text, "%s allowed - Not started", caption);
        } else {
            g_vwifiEnabled = 0;
            g_softApRunning = 0;
            ::CheckDlgButton(bar, IDC_ZERO_CONFIG, BST_UNCHECKED);
            std::snprintf(text, sizeof text, "%s disallowed", caption);
        }
        ::SetDlgItemTextA(bar, IDC_ZERO_CONFIG_TEXT, text);
    } else {
        g_vwifiEnabled = 0;
        g_softApRunning = 0;
    }
    ShowDisableAdapterBox();
    // The radio box is disabled while the radio worker runs; the code for the hardware switch
    // below relies on this.
    if (bar)
        ::EnableWindow(::GetDlgItem(bar, IDC_RADIO_OFF),
                       WaitForSingleObject(g_radioTaskIdle, 0) == WAIT_OBJECT_0);
    if (!g_adapterReady) {
        if (bar) {
            ::ShowWindow(::GetDlgItem(bar, IDC_RADIO_OFF), SW_HIDE);
            ::ShowWindow(::GetDlgItem(bar, IDC_RADIO_HW_OFF), SW_HIDE);
        }
        // Rebuild flags that are pending stay set, so a later call serves them once the adapter is
        // ready.
        return;
    }
    // A busy link postpones the rebuilds. The else-if chain serves one per call, in the order
    // station, access point, mesh, and the others keep their flags for a later refresh.
    if (!g_linkStateBusy) {
        if (g_stationViewRebuildPending) {
            // Cleared before the work, because the pumping waits below dispatch messages, and a
            // refresh entered from one of them would start the same rebuild again.
            g_stationViewRebuildPending = 0;
            UILinkDefaultProfile();
            WaitPumping(kRelinkSettleMs);
            OnUpdateStationView();
            ApplyUiConfig();
            UpdateCommandBar(true);
            FinishSwitch();
        } else if (g_apViewRebuildPending) {
            g_apViewRebuildPending = 0;
            g_apIcsActive = 0;
            ProfileRecord modeProfile{};
            LoadModeProfile(modeProfile);
            // With virtual Wi-Fi on and not in classic mode, the link uses the hosted network's
            // profile name, otherwise the access point's.
            bool hosted = g_vwifiShown && g_vwifiEnabled && !g_classicApMode;
            StartLinkProfileThread(&modeProfile, 1,
                                   hosted ? g_hostedNetworkProfileName.c_str() : g_apProfileName.c_str());
            WaitPumping(kApLinkFirstWaitMs);
            // The test comes before each step, so a link that ended within the first 2 s costs no
            // further wait. The longest wait is about 2 s + 60 s = 62 s.
            for (int step = 0; !ApLinkWaitOver() && step < kApLinkStepsMax; ++step)
                WaitPumping(kApLinkStepMs);
            UpdateCommandBar(true);
            OnUpdateApView();
            ApplyUiConfig();
            FinishSwitch();
            if (!g_wdsApMode) {
                // The sharing page checks the sharing state again and re-lists the connections.
                g_apIcsActive = 0;
                g_refreshWhileHidden = 1;
            }
        } else if (g_meshActive && g_meshViewRebuildPending) {
            g_meshViewRebuildPending = 0;
            OnUpdateMeshView();
            ApplyUiConfig();
            UpdateCommandBar(true);
            FinishSwitch();
        }
    }
    if (!bar)
        return;
    if (hardwareOff) {
        // g_hwRadioOff still holds the former state here, so the link worker is ended only on the
        // change from on to off, and not in access-point mode.
        if (!g_hwRadioOff && !IsAccessPointMode(g_opMode))
            TerminateLinkWorker();
        g_hwRadioOff = 1;
        // A disabled box means the radio worker is running; the swap then waits for a later
        // refresh.
        if (::IsWindowEnabled(::GetDlgItem(bar, IDC_RADIO_OFF))) {
            ::ShowWindow(::GetDlgItem(bar, IDC_RADIO_OFF), SW_HIDE);
            ::ShowWindow(::GetDlgItem(bar, IDC_RADIO_HW_OFF), SW_SHOW);
            ::CheckDlgButton(bar, IDC_RADIO_HW_OFF, BST_CHECKED);
            ::EnableWindow(::GetDlgItem(bar, IDC_RADIO_HW_OFF), FALSE);
        }
    } else {
        HWND radio = ::GetDlgItem(bar, IDC_RADIO_OFF);
        // A visible but disabled box belongs to a running radio worker and is left alone; a hidden
        // box is brought back in either case.
        if (force && (!::IsWindowVisible(radio) || ::IsWindowEnabled(radio))) {
            ::ShowWindow(::GetDlgItem(bar, IDC_RADIO_HW_OFF), SW_HIDE);
            ::ShowWindow(radio, SW_SHOW);
            g_swRadioOff = driver.IsRadioOff();
            ::CheckDlgButton(bar, IDC_RADIO_OFF, g_swRadioOff ? BST_CHECKED : BST_UNCHECKED);
            ::EnableWindow(radio, TRUE);
        }
        // With the link busy the flag stays set, so a later refresh makes up for the relink.
        if (g_hwRadioOff && !g_linkStateBusy) {
            g_hwRadioOff = 0;
            g_forceRelink = 1;
            UILinkDefaultProfile();
        }
    }
}
