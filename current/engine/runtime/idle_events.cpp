/*
 * Signals the worker idle events together, and waits for three of them in short rounds on a thread
 * that must keep its messages moving.
 */
#include "current/engine/runtime/idle_events.h"

#include "platform/win/message_loop.h"

#include <initializer_list>

// The events themselves are defined with the other global objects (globals.cpp).

void SignalAllIdleEvents() {
    for (CEvent* idle :
         {&g_stationSwitchIdle, &g_apSwitchIdle, &g_meshSwitchIdle, &g_icsSetupIdle, &g_radioTaskIdle,
          &g_spareWorkerIdle, &g_surveyIdle, &g_linkThreadIdle, &g_adapterStartGate})
        idle->SetEvent();
}

bool WaitForWorkersIdle() {
    HANDLE workers[] = {g_radioTaskIdle, g_spareWorkerIdle, g_surveyIdle};
    for (int round = 0; round < kWorkerIdleWaitRounds; ++round) {
        // TRUE asks for all three at once, so one busy worker costs the round; a timeout and a
        // failed wait both lead to the next one.
        if (WaitForMultipleObjects(3, workers, TRUE, kWorkerIdleRoundMs) == WAIT_OBJECT_0)
            return true;
        sv::win::PumpPendingMessages();
    }
    return false;
}
