// The workers that switch the adapter between station and access-point operation. Each runs on
// its own thread, owns a manual-reset idle event (signalled while it does not run) and hands
// the rest of the switch to the window thread through the rebuild-pending flags.
#pragma once

#include <windows.h>

// Start the worker unless it runs (its idle event not signalled); false when it was running
// or could not be started.
bool StartSwitchToApWorker();
bool StartSwitchToStationWorker();

// The thread bodies; both return 0.
DWORD SWtoAPThread();
DWORD SWtoStationThread();

// Waits (dispatching this thread's messages) until the threads started here have ended; false
// when one is still running after timeoutMs.
bool JoinModeSwitchWorkers(DWORD timeoutMs);
