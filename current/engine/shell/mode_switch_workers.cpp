/*
 * Changes the adapter's operating mode on worker threads that call the driver, while the tabs are
 * left to the window thread. A switch raises g_refreshPaused before it changes the driver's mode,
 * which holds back tab rebuilds, and lowers it at the end. The end also signals the worker's idle
 * event and raises the flags from which CMainFrame::RefreshAdapterState applies the settings and
 * rebuilds the view. The station switch, and the mesh switch from Windows XP on, also stop
 * connection sharing on the way.
 */
#include "current/engine/shell/mode_switch_workers.h"

#include "current/engine/core/address_renewal.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/radio_workers.h"
#include "current/engine/shell/worker_frame.h"
#include "current/engine/shell/worker_slot.h"
#include "current/engine/shell/worker_steps.h"

namespace {

constexpr int kSoftApStarted = 2;

WorkerSlot s_apSlot(g_apSwitchIdle, &SWtoAPThread);
WorkerSlot s_stationSlot(g_stationSwitchIdle, &SWtoStationThread);
WorkerSlot s_meshSlot(g_meshSwitchIdle, &SWtoMeshThread);

// Reads the sharing pair into g_icsState and stops it, whatever the read returned.
void StopSharingPair(WorkerSlot& slot, bool showProgress) {
    ShellIcsSteps steps(slot);
    IcsSharingPair pair;
    ReadIcsSharingPair(steps, pair);
    SetIcsState(pair);
    if (showProgress)
        PostWorkerProgress(WorkerProgress::ToStation);
    // The state was first published as read; now it is published as off, with the names kept
    // because SetSharing needs them.
    pair.enabled = 0;
    SetIcsState(pair);
    steps.SetSharing(false, pair.privateName, pair.publicName);
}

// The access-point and mesh switches' end: idle, refresh resumed, the rest to the window thread.
void EndSwitch(CEvent& idle, const char* endLine, Flag& viewRebuildPending) {
    // The pause is lifted before the rebuild is requested, so the rebuild does not get stuck in
    // WaitWhileRefreshPaused.
    idle.SetEvent();
    WriteLog(endLine);
    g_refreshPaused = 0;
    g_applyUiConfigPending = 1;
    viewRebuildPending = 1;
}

} // namespace

bool StartSwitchToApWorker() {
    return s_apSlot.StartWhenIdle();
}

bool StartSwitchToStationWorker() {
    return s_stationSlot.StartWhenIdle();
}

bool StartSwitchToMeshWorker() {
    return s_meshSlot.StartWhenIdle();
}

DWORD SWtoAPThread() {
    ShellDriver& driver = CurrentShellDriver();
    WriteLog(">>**SWtoAPThread**");
    if (IsWindows7OrLater(g_osCode))
        driver.SoftApEnable(false);
    // When neither condition holds the driver's mode is left as it is, but EndSwitch still
    // requests the rebuild.
    if (IsAccessPointMode(g_opMode) || driver.GetMeshMode() != kMeshModeNone) {
        PostWorkerProgress(WorkerProgress::ToAccessPoint);
        g_refreshPaused = 1;
        driver.ApSwitchToApMode();
        g_meshActive = 0;
    }
    EndSwitch(g_apSwitchIdle, "<<**SWtoAPThread**", g_apViewRebuildPending);
    return 0;
}

DWORD SWtoStationThread() {
    ShellDriver& driver = CurrentShellDriver();
    g_refreshPaused = 1;
    WriteLog(">>**SWtoStationThread**");
    driver.AcknowledgeHardwarePushButton();
    if (IsWindows7OrLater(g_osCode) && g_vwifiShown) {
        // Readiness is tested first, so the driver is not asked about the soft AP without a ready
        // adapter.
        if (g_adapterReady && driver.SoftApIsEnable()) {
            g_vwifiEnabled = 1;
            g_softApStatus = driver.SoftApGetStatus();
            g_softApRunning = g_softApStatus == kSoftApStarted;
        } else {
            g_vwifiEnabled = 0;
            g_softApRunning = 0;
        }
    }
    StopSharingPair(s_stationSlot, true);
    ShellIcsSteps steps(s_stationSlot);
    RenewAddress(steps, g_osCode);
    // A started soft AP keeps the driver's mode unchanged.
    if (!g_softApRunning)
        driver.ApSwitchToStationMode();
    g_meshActive = 0;
    g_applyUiConfigPending = 1;
    g_refreshPaused = 0;
    WriteLog("<<**SWtoStationThread**");
    g_stationSwitchIdle.SetEvent();
    g_stationViewRebuildPending = 1;
    return 0;
}

DWORD SWtoMeshThread() {
    ShellDriver& driver = CurrentShellDriver();
    g_refreshPaused = 1;
    // The old association and mesh role are dropped first; the new role is set only after the
    // settling time.
    driver.Disassociate();
    driver.ApSwitchToStationMode();
    driver.SetMeshMode(kMeshModeNone);
    if (g_osCode >= kOsCodeWindowsXp) {
        StopSharingPair(s_meshSlot, false);
        driver.SetNicTcpipAddr(g_nicName.Get().c_str(), 1, "", "", "", "");
    }
    WriteLog(">>**SWtoMeshThread**");
    PostWorkerProgress(WorkerProgress::ToMesh);
    const DWORD began = GetTickCount();
    if (g_meshMode == kMeshModeMap)
        driver.ApSwitchToApMode();
    if (g_wzcOwnsAdapter) {
        driver.EnableZeroConfig(false);
        g_wzcOwnsAdapter = 0;
    }
    g_meshActive = 1;
    // Time spent in the driver calls since began counts: after 3000 ms of them, 5000 ms or 50
    // steps remain. A failed Wait ends the settling early, and the role is still set.
    for (DWORD waited = GetTickCount() - began; waited < kMeshSettleMs; waited += kMeshSettleStepMs) {
        if (!s_meshSlot.Wait(kMeshSettleStepMs))
            break;
    }
    driver.SetMeshMode(g_meshMode);
    UILinkDefaultProfile();
    EndSwitch(g_meshSwitchIdle, "<<**SWtoMeshThread**", g_meshViewRebuildPending);
    return 0;
}

bool JoinModeSwitchWorkers(DWORD timeoutMs) {
    const DWORD started = GetTickCount();
    // All joins share one budget: of 5000 ms, a first join that took 3000 leaves 2000 for the
    // rest. The comparison keeps the unsigned subtraction from wrapping once the time is used up.
    auto left = [&] {
        const DWORD spent = GetTickCount() - started;
        return spent < timeoutMs ? timeoutMs - spent : 0;
    };
    // The radio worker may start a mesh switch: it is joined first.
    return JoinRadioWorkers(left()) && JoinIcsSetupWorker(left()) && s_apSlot.Join(left()) &&
           s_stationSlot.Join(left()) && s_meshSlot.Join(left());
}
