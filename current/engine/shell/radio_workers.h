// The radio worker (box 11007: radio off and on again) and the adapter's disable worker (box
// 11008: disable, or enable again). Both run on their own threads and stop at their waits.
#pragma once

#include <windows.h>

// How long a stop or the frame's wait for the radio worker waits at most.
constexpr DWORD kWorkerStopWaitMs = 30000;

// Starts RfOffThread unless it runs; false when it ran or could not be started.
bool StartRadioWorker();
bool RadioWorkerRunning();
// Asks a running RfOffThread to end and waits (pumping) for it; then g_radioTaskIdle is
// signalled. False when it was still running after kWorkerStopWaitMs.
bool StopRadioWorker();
// Starts DisabledeviceNicThread unless it runs.
bool StartDisableAdapterWorker();

// The thread bodies; both return 0.
DWORD RfOffThread();
DWORD DisabledeviceNicThread();

// Waits (pumping) until both have ended; false after timeoutMs.
bool JoinRadioWorkers(DWORD timeoutMs);
