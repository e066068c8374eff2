#include "platform/chart/chart_points.h"

#include <algorithm>
#include <cmath>

namespace sv::chart {

ChartPointStore::ChartPointStore(size_t capacity) : m_capacity(std::max<size_t>(capacity, 1)) {}

void ChartPointStore::Add(const ChartPoint& point) {
    if (m_points.size() == m_capacity)
        m_points.pop_front();
    m_points.push_back(point);
}

int ValueToPixel(double value, AxisSpan span, int start, int length, bool upward) {
    if (length <= 0)
        return start;
    const double range = span.maximum - span.minimum;
    const int last = length - 1;
    double fraction = range > 0 && std::isfinite(value) ? (value - span.minimum) / range : 0.0;
    // Beyond ten axis lengths on either side the direction of a line no longer changes visibly.
    fraction = std::clamp(fraction, -10.0, 11.0);
    const int offset = static_cast<int>(std::lround(fraction * last));
    return upward ? start + last - offset : start + offset;
}

} // namespace sv::chart
