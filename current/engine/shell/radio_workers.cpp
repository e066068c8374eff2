/*
 * Runs two background jobs, each through its own WorkerSlot: the radio task and the adapter's
 * state change. The start functions hand a thread body to its slot, and the stop and join
 * functions wait on that slot. Each body publishes its progress through shared marks:
 * g_radioTaskIdle for the radio task, g_disableThreadRunning and g_disableAdapterBusy for the
 * adapter change. The marks are set at the start of a body and put back at its end, whatever the
 * steps in between returned.
 */
#include "current/engine/shell/radio_workers.h"

#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/worker_frame.h"
#include "current/engine/shell/worker_steps.h"

#include <cstdio>

namespace {

constexpr DWORD kDisableStartWaitMs = 1000;
constexpr DWORD kNicGuidValueSize = 100;

WorkerSlot s_radioSlot(g_radioTaskIdle, &RfOffThread);
// Its own idle mark is g_disableThreadRunning; the event is one nothing waits on.
CEvent s_disableIdle(TRUE, TRUE);
WorkerSlot s_disableSlot(s_disableIdle, &DisabledeviceNicThread);

// "NicGuid" as the adapter start stored it, cut to the size of g_nicName.
void ReadStoredNicName() {
    char guid[kNicGuidValueSize] = {};
    DWORD size = sizeof guid;
    ReadUtilityRegValue(kUtilityRegKey, "NicGuid", guid, &size);
    // The last byte is forced to zero, so a value that fills the buffer still ends: at most 99
    // characters reach g_nicName.
    guid[sizeof guid - 1] = '\0';
    g_nicName.Set(guid);
}

} // namespace

bool StartRadioWorker() {
    return s_radioSlot.StartWhenEnded();
}

bool RadioWorkerRunning() {
    return s_radioSlot.Running();
}

bool StopRadioWorker() {
    return s_radioSlot.Stop(kWorkerStopWaitMs);
}

bool StartDisableAdapterWorker() {
    return s_disableSlot.StartWhenEnded();
}

DWORD RfOffThread() {
    g_radioTaskIdle.ResetEvent();
    WriteLog("RfOffThread Start");
    ShellRadioSteps steps(s_radioSlot);
    RunRadioTask(steps);
    g_radioTaskIdle.SetEvent();
    WriteLog("RfOffThread End");
    return 0;
}

DWORD DisabledeviceNicThread() {
    g_disableThreadRunning = 1;
    WriteLog(">>DisabledeviceNicThread Start");
    g_initRetryBudget = 0;
    // The adapter is touched only when this wait returns true; the marks below are put back in
    // either case.
    if (s_disableSlot.Wait(kDisableStartWaitMs)) {
        ReadStoredNicName();
        // The local string must outlive the change: AdapterStateChange is given only a pointer
        // into it.
        const std::string guid = g_nicName.Get();
        AdapterStateChange change{g_osCode, g_disableAdapterRequested != 0, guid.c_str(), g_vwifiEnabled != 0,
                                  g_vwifiIcsEnabled != 0};
        ShellAdapterStateSteps steps(s_disableSlot);
        if (!ChangeAdapterState(steps, change, GetProgramFolder()))
            WriteLog("DisabledeviceNicThread: no adapter to change");
    }
    WriteLog("<<DisabledeviceNicThread success");
    g_disableAdapterBusy = 0;
    PostUpdateCommandBar();
    g_forceRelink = 1;
    g_disableThreadRunning = 0;
    return 0;
}

bool JoinRadioWorkers(DWORD timeoutMs) {
    const DWORD started = GetTickCount();
    if (!s_radioSlot.Join(timeoutMs))
        return false;
    const DWORD spent = GetTickCount() - started;
    // Both joins share one limit: with 10000 ms allowed and 4000 spent on the radio worker, 6000
    // remain. The unsigned difference above stays right when the tick count wraps.
    return s_disableSlot.Join(spent < timeoutMs ? timeoutMs - spent : 0);
}
