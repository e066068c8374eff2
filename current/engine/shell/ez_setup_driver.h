// The main frame's easy setup wizard (command 32786): its start (one wizard at a time, the wait
// for the adapter, the Zero Configuration hand-over), the run of its steps and its end.
#pragma once

#include <functional>

class CMainFrame;

// Runs one wizard on the window thread and returns when it is over.
void RunEzSetupWizard(CMainFrame& frame);

// The wait for the adapter at the start: true when it became ready within maxMs. Tests replace
// it; an empty function restores the pumping wait.
using EzSetupAdapterWait = std::function<bool(unsigned maxMs)>;
void SetEzSetupAdapterWait(EzSetupAdapterWait wait);
