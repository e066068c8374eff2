#include "current/engine/shell/switch_progress.h"

#include "current/engine/core/progress_ticks.h"
#include "current/engine/runtime/globals.h"

void FinishProgress() {
    ProgressTicks ticks;
    ticks.tick = g_progressTick;
    ticks.total = g_progressTotal;
    ticks.step = g_progressStep;
    ticks.finishing = g_progressFinishing != 0;
    FinishProgressTicks(ticks);
    g_progressTick = ticks.tick;
    g_progressFinishing = ticks.finishing ? 1 : 0;
}
