// CMainFrame's mode commands (menu "Mode") and the commands and starters of its workers: the
// mode switches, the radio box 11007 and the disable box 11008; the workers' posts to the frame.
#include "current/engine/shell/main_frame.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/mode_switch_workers.h"
#include "current/engine/shell/progress_dig.h"
#include "current/engine/shell/radio_workers.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/switch_progress.h"

namespace {

// OnDisableAdapter waits for the radio worker in these steps, at most kWorkerStopWaitMs.
constexpr DWORD kRadioIdleStepMs = 500;

bool BoxChecked(HWND bar, int id) {
    return bar && ::IsDlgButtonChecked(bar, id) == BST_CHECKED;
}

// A bar without a window is passed over, so callers need no test of their own.
void EnableBox(HWND bar, int id, bool enable) {
    if (bar)
        ::EnableWindow(::GetDlgItem(bar, id), enable ? TRUE : FALSE);
}

} // namespace

// The mode is stored before the tests, so g_opMode holds the requested mode even when the result
// is false. g_meshMode is reset only on success.
bool CMainFrame::ModeCommandAllowed(int opMode, bool pauseMatters) {
    g_opMode = opMode;
    if (!g_adapterReady || !::GetMenu(m_hWnd) || (pauseMatters && g_refreshPaused))
        return false;
    g_meshMode = kMeshModeNone;
    return true;
}

// Without a menu the result is false. For an item the menu lacks, GetMenuState returns all bits
// set, which reads as checked, so the mode commands then end early.
bool CMainFrame::MenuItemChecked(UINT commandId) const {
    HMENU menu = ::GetMenu(m_hWnd);
    return menu && (::GetMenuState(menu, commandId, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void CMainFrame::OnStationMode() {
    if (!ModeCommandAllowed(kOpModeStation, true) || MenuItemChecked(ID_MODE_STATION))
        return;
    // The setup worker is stopped and its progress ended before the switch begins, so the two do
    // not run side by side.
    if (IcsSetupWorkerRunning()) {
        StopIcsSetupWorker();
        FinishProgress();
    }
    g_classicApMode = 0;
    StartSwitchToStation();
    // The two values together record the mode: 0 and 0 for station, nAPtype 1 or 2 for the access
    // point without or with WDS, nMeshtype 1 to 3 for mesh. They are written even if the starter
    // returned early because its worker was still busy.
    WriteUtilityRegValue(kUtilityRegKey, "nAPtype", "0");
    WriteUtilityRegValue(kUtilityRegKey, "nMeshtype", "0");
}

void CMainFrame::OnAccessPointMode() {
    if (!ModeCommandAllowed(kOpModeAccessPoint, true))
        return;
    ShellDriver& driver = CurrentShellDriver();
    // Done before the menu test, so choosing this command ends the driver's WDS mode even when the
    // item is already checked.
    if (driver.GetIsWdsMode())
        driver.SetIsWdsMode(false);
    if (MenuItemChecked(ID_MODE_ACCESS_POINT))
        return;
    g_wdsApMode = 0;
    g_classicApMode = 1;
    StartSwitchToAp();
    WriteUtilityRegValue(kUtilityRegKey, "nAPtype", "1");
    WriteUtilityRegValue(kUtilityRegKey, "nMeshtype", "0");
    g_apIcsActive = 0;
}

void CMainFrame::OnApWdsMode() {
    if (!ModeCommandAllowed(kOpModeAccessPointWds, true) || MenuItemChecked(ID_MODE_AP_WDS))
        return;
    // Progress is shown here only when the driver is not yet in access point mode.
    if (!CurrentShellDriver().ApGetIsApMode())
        ShowWorkerProgress(WorkerProgress::ToAccessPointWds);
    g_wdsApMode = 1;
    StartSwitchToAp();
    WriteUtilityRegValue(kUtilityRegKey, "nAPtype", "2");
    WriteUtilityRegValue(kUtilityRegKey, "nMeshtype", "0");
}

void CMainFrame::OnMeshMode(UINT nID) {
    if (nID < ID_MODE_MESH_MP || nID > ID_MODE_MESH_MPP)
        return;
    // A paused refresh blocks only ID_MODE_MESH_MP; the other mesh commands go through.
    if (!ModeCommandAllowed(kOpModeMesh, nID == ID_MODE_MESH_MP) || MenuItemChecked(nID))
        return;
    // Has to follow ModeCommandAllowed, which resets g_meshMode. The command ids must be
    // consecutive, because their offset picks both the mode and the registry text: offset 1 gives
    // kMeshModeMp + 1 and "2".
    g_meshMode = static_cast<int>(kMeshModeMp + (nID - ID_MODE_MESH_MP));
    StartSwitchToMesh();
    const char* type[] = {"1", "2", "3"};
    WriteUtilityRegValue(kUtilityRegKey, "nMeshtype", type[nID - ID_MODE_MESH_MP]);
}

void CMainFrame::StartSwitchToStation() {
    // While the previous switch is still running the call changes nothing: the profiles and the
    // view stay as they are.
    if (!IsIdle(g_stationSwitchIdle))
        return;
    DeleteAccessPointProfiles();
    ShowView(kNoAdapterView);
    StartSwitchToStationWorker();
}

void CMainFrame::StartSwitchToAp() {
    if (!IsIdle(g_apSwitchIdle))
        return;
    ShowView(kNoAdapterView);
    ShellDriver& driver = CurrentShellDriver();
    HWND bar = m_commandBar.m_hWnd;
    if (IsXpOrEarlier(g_osCode) && g_isXpOrLater && g_adapterReady && driver.ZeroConfigService()) {
        g_wzcOwnsAdapter = BoxChecked(bar, IDC_ZERO_CONFIG);
        // Either sign is enough, the checked box or the driver's own report. Registry, driver,
        // flag and box are then changed together, before the worker starts. CheckDlgButton sends
        // no click, so the box's command handler does not run.
        if (g_wzcOwnsAdapter || driver.IsXpConfig()) {
            // An access point is the program's own: Zero Configuration lets go of the adapter.
            WriteUtilityRegValue(kUtilityRegKey, "WZC", "0");
            driver.EnableZeroConfig(false);
            g_wzcOwnsAdapter = 0;
            if (bar)
                ::CheckDlgButton(bar, IDC_ZERO_CONFIG, BST_UNCHECKED);
        }
    }
    StartSwitchToApWorker();
}

void CMainFrame::StartSwitchToMesh() {
    if (!IsIdle(g_meshSwitchIdle))
        return;
    ShowView(kNoAdapterView);
    StartSwitchToMeshWorker();
}

void CMainFrame::OnRadioOff() {
    if (RadioWorkerRunning()) {
        WriteLog("RfOffThread IsDoing");
        return;
    }
    if (g_disableThreadRunning) {
        WriteLog("DisabledeviceNicThread IsDoing");
        return;
    }
    HWND bar = m_commandBar.m_hWnd;
    // Greyed before the worker starts, so no second click can arrive meanwhile. A disabled box
    // still reports its check state, so the read that follows is valid.
    EnableBox(bar, IDC_RADIO_OFF, false);
    g_radioOffRequested = BoxChecked(bar, IDC_RADIO_OFF);
    StartRadioWorker();
}

void CMainFrame::OnDisableAdapter() {
    g_disableAdapterBusy = 1;
    HWND bar = m_commandBar.m_hWnd;
    EnableBox(bar, IDC_DISABLE_ADAPTER, false);
    // Waits in steps until the radio worker is idle, then goes on even if the limit ran out first.
    // With a limit of 2000, for example, that would be four steps at most.
    for (DWORD waited = 0; !IsIdle(g_radioTaskIdle) && waited < kWorkerStopWaitMs; waited += kRadioIdleStepMs)
        WaitPumping(kRadioIdleStepMs);
    // Read only after the wait; the box has been grey since before it, so the user cannot have
    // changed the choice in between.
    const bool disable = BoxChecked(bar, IDC_DISABLE_ADAPTER);
    g_disableAdapterRequested = disable;
    g_selectedAdapterUnusable = disable;
    WriteUtilityRegValue(kUtilityRegKey, "Disable", disable ? "1" : "0");
    StartDisableAdapterWorker();
}

// Workers post here so that the progress window is handled on the frame's thread; wParam carries
// the WorkerProgress value as a number.
LRESULT CMainFrame::OnWorkerShowProgress(WPARAM wParam, LPARAM) {
    ShowWorkerProgress(static_cast<WorkerProgress>(wParam));
    return 0;
}

LRESULT CMainFrame::OnWorkerFinishProgress(WPARAM, LPARAM) {
    FinishProgress();
    return 0;
}

LRESULT CMainFrame::OnWorkerUpdateCommandBar(WPARAM wParam, LPARAM) {
    UpdateCommandBar(wParam != 0);
    return 0;
}
