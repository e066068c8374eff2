// Connection sharing set-up towards a chosen public connection (the ICS dialog, the ICS page
// and the easy setup wizard start it), run by EzSetupNicSetPublicThread.
#pragma once

#include <windows.h>

// Nothing in access-point (WDS) mode. In the program's own sharing mode (g_uiType 1) an access
// point gets its fixed address at once. Otherwise, unless the worker runs, the name (at most 127
// characters) goes to g_icsPublicName and the worker starts: a non-empty name in access-point
// mode is shared, anything else ends the sharing and renews the adapter's address.
void StartIcsSetup(const char* publicConnection);
bool IcsSetupWorkerRunning();
// Asks a running set-up to end and waits (pumping) for it; then g_icsSetupIdle is signalled.
// False when it was still running after the bound.
bool StopIcsSetupWorker();

// The thread body; returns 0.
DWORD EzSetupNicSetPublicThread();

bool JoinIcsSetupWorker(DWORD timeoutMs);
