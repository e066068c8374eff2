// The workers that switch the adapter between station, access-point and mesh operation. Each
// runs on its own thread, owns a manual-reset idle event (signalled while it does not run) and
// hands the rest of the switch to the window thread through the rebuild-pending flags.
#pragma once

#include <windows.h>

// Start the worker unless it runs (its idle event not signalled); false when it was running
// or could not be started.
bool StartSwitchToApWorker();
bool StartSwitchToStationWorker();
bool StartSwitchToMeshWorker();

// The thread bodies; all return 0.
DWORD SWtoAPThread();
DWORD SWtoStationThread();
DWORD SWtoMeshThread();

// The mesh switch lets the mesh settle this long after it began before it sets the mesh role.
constexpr DWORD kMeshSettleMs = 8000;
constexpr DWORD kMeshSettleStepMs = 100;

// Waits (dispatching this thread's messages) until every worker of the shell started so far
// (switches, radio, adapter disable, sharing set-up) has ended; false when one is still running
// after timeoutMs.
bool JoinModeSwitchWorkers(DWORD timeoutMs);
