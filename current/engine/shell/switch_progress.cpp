/*
 * Copies the progress counters out of the globals, lets FinishProgressTicks end them and writes
 * all four back, so a change made to the globals between load and store is lost.
 */
#include "current/engine/shell/switch_progress.h"

#include "current/engine/runtime/globals.h"

ProgressTicks LoadProgressTicks() {
    ProgressTicks ticks;
    ticks.tick = g_progressTick;
    ticks.total = g_progressTotal;
    ticks.step = g_progressStep;
    ticks.finishing = g_progressFinishing != 0;
    return ticks;
}

void StoreProgressTicks(const ProgressTicks& ticks) {
    g_progressTick = ticks.tick;
    g_progressTotal = ticks.total;
    g_progressStep = ticks.step;
    g_progressFinishing = ticks.finishing ? 1 : 0;
}

void FinishProgress() {
    ProgressTicks ticks = LoadProgressTicks();
    FinishProgressTicks(ticks);
    StoreProgressTicks(ticks);
}
