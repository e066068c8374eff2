#include "current/engine/shell/switch_progress.h"

#include "current/engine/runtime/globals.h"

void FinishProgress() {
    int total = g_progressTotal;
    if (total == 0)
        return;
    g_progressFinishing = 1;
    g_progressTick = (total + g_progressTick) / 2;
}
