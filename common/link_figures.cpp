/*
 * Turns raw driver numbers into displayable figures and keeps the statistics baseline at or below
 * the counters.
 */
#include "common/link_figures.h"

#include <cstdio>

int HalfMbpsUnits(int driverRate) {
    constexpr int kHalfMbps = 5000; // in the driver's units of 100 bit/s
    return driverRate > 0 ? driverRate / kHalfMbps : 0;
}

TransmitSpeed TransmitSpeedOf(int driverRate, const std::string& mbpsUnit) {
    const int halves = HalfMbpsUnits(driverRate);
    char text[64];
    // A rate of 55000 is 11 halves, giving "5.5 " before the unit and 5 as the whole part.
    std::snprintf(text, sizeof text, "%d%s ", halves / 2, halves % 2 ? ".5" : "");
    return {text + mbpsUnit, halves / 2};
}

void RestartBaselineIfDropped(StatisticsCounterArray& baseline, const StatisticsCounterArray& counters) {
    for (int i = 0; i < kStatisticsCounters; ++i) {
        // One dropped counter replaces the entire baseline, so later differences cannot wrap below
        // zero.
        if (counters[i] < baseline[i]) {
            baseline = counters;
            return;
        }
    }
}
