#include "current/engine/runtime/idle_events.h"

#include "platform/win/message_loop.h"

#include <initializer_list>

// Construction order is this file's order; destruction is the reverse.
CEvent g_stationSwitchIdle(FALSE, TRUE);
CEvent g_apSwitchIdle(FALSE, TRUE);
CEvent g_meshSwitchIdle(FALSE, TRUE);
CEvent g_icsSetupIdle(FALSE, TRUE);
CEvent g_radioTaskIdle(FALSE, TRUE);
CEvent g_spareWorkerIdle(FALSE, TRUE);
CEvent g_surveyIdle(FALSE, TRUE);
CEvent g_linkThreadIdle(FALSE, TRUE);
CEvent g_adapterStartGate(FALSE, TRUE);

void SignalAllIdleEvents() {
    for (CEvent* idle :
         {&g_stationSwitchIdle, &g_apSwitchIdle, &g_meshSwitchIdle, &g_icsSetupIdle, &g_radioTaskIdle,
          &g_spareWorkerIdle, &g_surveyIdle, &g_linkThreadIdle, &g_adapterStartGate})
        idle->SetEvent();
}

bool WaitForWorkersIdle() {
    HANDLE workers[] = {g_radioTaskIdle, g_spareWorkerIdle, g_surveyIdle};
    for (int round = 0; round < kWorkerIdleWaitRounds; ++round) {
        if (WaitForMultipleObjects(3, workers, TRUE, kWorkerIdleRoundMs) == WAIT_OBJECT_0)
            return true;
        sv::win::PumpPendingMessages();
    }
    return false;
}
