#include "classic/core/data_rate_scale.h"

namespace {

// Each range: values up to and including `upTo` are divided by `divisor` and raised by `base`.
struct ScaleRange {
    uint32_t upTo;
    uint32_t divisor;
    uint32_t base;
};

constexpr ScaleRange kRanges[] = {
    {10, 1, 0}, {100, 9, 10}, {1000, 90, 20}, {10000, 900, 30}, {50000, 4500, 40},
};
constexpr uint32_t kPlotCap = 48;

} // namespace

uint32_t RateToPlotValue(uint32_t kbps) {
    for (const ScaleRange& range : kRanges)
        if (kbps <= range.upTo) {
            const uint32_t value = kbps / range.divisor + range.base;
            return value < kPlotCap ? value : kPlotCap;
        }
    return kPlotCap;
}

AxisRange ScrolledAxis(AxisRange axis) {
    const double step = (axis.maximum - axis.minimum) / kDataRateSeconds;
    return {axis.minimum + step, axis.maximum + step};
}
