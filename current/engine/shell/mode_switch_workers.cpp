#include "current/engine/shell/mode_switch_workers.h"

#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/shell_driver.h"
#include "platform/win/worker_thread.h"

#include <mutex>

namespace {

constexpr int kSoftApStarted = 2;

struct WorkerSlot {
    CEvent& idle;
    DWORD (*body)();
    sv::win::UniqueHandle thread;
};

std::mutex s_slotLock;
WorkerSlot s_apSlot{g_apSwitchIdle, &SWtoAPThread, {}};
WorkerSlot s_stationSlot{g_stationSwitchIdle, &SWtoStationThread, {}};

bool StartWorker(WorkerSlot& slot) {
    if (WaitForSingleObject(slot.idle.m_hObject, 0) != WAIT_OBJECT_0)
        return false;
    slot.idle.ResetEvent();
    sv::win::UniqueHandle thread = sv::win::StartThread(slot.body);
    if (!thread) {
        slot.idle.SetEvent();
        return false;
    }
    std::lock_guard<std::mutex> lock(s_slotLock);
    slot.thread = std::move(thread);
    return true;
}

} // namespace

bool StartSwitchToApWorker() {
    return StartWorker(s_apSlot);
}

bool StartSwitchToStationWorker() {
    return StartWorker(s_stationSlot);
}

DWORD SWtoAPThread() {
    ShellDriver& driver = CurrentShellDriver();
    WriteLog(">>**SWtoAPThread**");
    if (IsWindows7OrLater(g_osCode))
        driver.SoftApEnable(false);
    if (IsAccessPointMode(g_opMode) || driver.GetMeshMode() != kMeshModeNone) {
        g_refreshPaused = 1;
        driver.ApSwitchToApMode();
        g_meshActive = 0;
    }
    g_apSwitchIdle.SetEvent();
    WriteLog("<<**SWtoAPThread**");
    g_refreshPaused = 0;
    g_applyUiConfigPending = 1;
    g_apViewRebuildPending = 1;
    return 0;
}

DWORD SWtoStationThread() {
    ShellDriver& driver = CurrentShellDriver();
    g_refreshPaused = 1;
    WriteLog(">>**SWtoStationThread**");
    driver.AcknowledgeHardwarePushButton();
    if (IsWindows7OrLater(g_osCode) && g_vwifiShown) {
        if (g_adapterReady && driver.SoftApIsEnable()) {
            g_vwifiEnabled = 1;
            g_softApStatus = driver.SoftApGetStatus();
            g_softApRunning = g_softApStatus == kSoftApStarted;
        } else {
            g_vwifiEnabled = 0;
            g_softApRunning = 0;
        }
    }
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

bool JoinModeSwitchWorkers(DWORD timeoutMs) {
    HANDLE threads[2] = {};
    {
        std::lock_guard<std::mutex> lock(s_slotLock);
        threads[0] = s_apSlot.thread.Get();
        threads[1] = s_stationSlot.thread.Get();
    }
    DWORD started = GetTickCount();
    for (HANDLE thread : threads) {
        DWORD spent = GetTickCount() - started;
        if (thread && !sv::win::JoinThread(thread, spent < timeoutMs ? timeoutMs - spent : 0))
            return false;
    }
    return true;
}
