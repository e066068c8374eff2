// The idle events of the program's workers: manual-reset, created not signalled; the main
// frame's constructor signals all nine. An idle event is signalled while its worker does not run.
#pragma once

#include "platform/mfc/sync.h"

extern CEvent g_stationSwitchIdle;
extern CEvent g_apSwitchIdle;
extern CEvent g_meshSwitchIdle;
extern CEvent g_icsSetupIdle;
extern CEvent g_radioTaskIdle;
extern CEvent g_spareWorkerIdle; // signalled at start-up, never reset
extern CEvent g_surveyIdle;
extern CEvent g_linkThreadIdle;
extern CEvent g_adapterStartGate; // signalled at start-up, never reset

// Whether the idle event is signalled (its worker does not run).
inline bool IsIdle(const CEvent& idle) {
    return WaitForSingleObject(idle.m_hObject, 0) == WAIT_OBJECT_0;
}

// Signals all nine (the frame's construction).
void SignalAllIdleEvents();

// Rounds of kWorkerIdleRoundMs that WaitForWorkersIdle waits at most.
constexpr int kWorkerIdleWaitRounds = 3000;
constexpr unsigned kWorkerIdleRoundMs = 1;
// Waits until the radio task, the spare worker and the site survey are idle, dispatching this
// thread's messages between rounds; false when they were not idle in time.
bool WaitForWorkersIdle();
