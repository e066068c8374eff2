// The portable half of the chart control: a series' points, kept in a bounded window of the
// newest, and the mapping of axis values to pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace sv::chart {

// A point's colour that means "the series' own colour".
constexpr uint32_t clTeeColor = 0x20000000;

struct ChartPoint {
    double x;
    double y;
    uint32_t color; // COLORREF, or clTeeColor
};

// Enough for several minutes of one point a second: far more than a chart shows at once, and
// a series fed for the life of a tray program still stays this small.
constexpr size_t kDefaultPointCapacity = 512;

// A series' points in the order they came; once full, each new point drops the oldest.
class ChartPointStore {
public:
    explicit ChartPointStore(size_t capacity = kDefaultPointCapacity);

    void Add(const ChartPoint& point);
    void Clear() { m_points.clear(); }
    size_t Count() const { return m_points.size(); }
    size_t Capacity() const { return m_capacity; }
    const ChartPoint& operator[](size_t index) const { return m_points.at(index); }

private:
    std::deque<ChartPoint> m_points;
    size_t m_capacity;
};

struct AxisSpan {
    double minimum;
    double maximum;
};

// The pixel of `value` on an axis of `length` pixels that starts at pixel `start`: the minimum
// falls on the first pixel, the maximum on the last. An upward axis (a vertical one) counts
// from the bottom. Values far outside the span are held a little beyond the axis, so the
// lines toward them keep their direction and nothing overflows.
int ValueToPixel(double value, AxisSpan span, int start, int length, bool upward);

} // namespace sv::chart
