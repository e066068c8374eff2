// The data-rate graph's rules: the logarithm-like scale that fits 0 to 50,000 kbit/s into a
// plot range of 0 to 50, and the one-second step of its charts.
#pragma once

#include <cstdint>

// Plot value of a throughput in kbit/s: 0 to 10 as it is, then 10 per decade (ranges closed
// at their upper ends: 100 gives 21, 1,000 31, 10,000 41), 10,000 to 50,000 at 4,500 a step,
// and never above 48, so the line stays on the 0 to 50 axis.
uint32_t RateToPlotValue(uint32_t kbps);

// The charts show this many seconds; a new point lands this far right of the counter.
constexpr int kDataRateSeconds = 80;
// The plot range of the left axis.
constexpr int kDataRatePlotMaximum = 50;

struct AxisRange {
    double minimum;
    double maximum;
};
// One step on for an axis spanning kDataRateSeconds: by a kDataRateSeconds-th of its span.
AxisRange ScrolledAxis(AxisRange axis);
// The x of the point of a tick, after the counter has been increased.
inline double DataRatePointX(uint32_t counter) {
    return static_cast<double>(counter) + kDataRateSeconds;
}
