/*
 * Turns timer ticks into bar positions as tick times step. StartProgressTicks comes first, then
 * AdvanceProgressTicks runs once per timer tick until it reports done; FinishProgressTicks may
 * come between them to move the tick ahead.
 */
#include "current/engine/core/progress_ticks.h"

namespace {

constexpr int kShortProgressSeconds = 2;
constexpr int kTicksPerSecond = 2;
constexpr int kShortProgressTicks = 3;
constexpr int kHalfway = kProgressFull / 2;

} // namespace

int StartProgressTicks(ProgressTicks& ticks, int seconds) {
    ticks.finishing = false;
    ticks.tick = 1;
    // Leaving here also keeps zero seconds away from the division below. The bar then shows 500,
    // 500, 1000 and is done on the third tick.
    if (seconds < kShortProgressSeconds) {
        ticks.total = kShortProgressTicks;
        ticks.step = kHalfway;
        return kHalfway;
    }
    ticks.total = kTicksPerSecond * seconds;
    // Five seconds give 10 ticks of 100. A rounded-down step is made up by the last position,
    // which is always kProgressFull.
    ticks.step = kProgressFull / ticks.total;
    return 0;
}

int AdvanceProgressTicks(ProgressTicks& ticks, bool& done) {
    int position = kProgressFull;
    done = !(ticks.tick < ticks.total && ticks.tick * ticks.step <= kProgressFull);
    if (!done)
        position = ticks.tick * ticks.step;
    else
        ticks.finishing = false;
    ++ticks.tick;
    if (ticks.finishing) {
        const int jump = (ticks.total + ticks.tick) / 2;
        // Near the end the halfway point no longer lies ahead, and the tick must not move back.
        if (jump > ticks.tick)
            ticks.tick = jump;
    }
    return position;
}

void FinishProgressTicks(ProgressTicks& ticks) {
    if (ticks.total == 0)
        return;
    ticks.finishing = true;
    ticks.tick = (ticks.total + ticks.tick) / 2;
}
