/*
 * Keeps charts and their series linked in both directions and draws the series as lines with GDI.
 * A new point goes into the series' store and invalidates the parent chart; the later WM_PAINT
 * runs PaintTo, which scales the points through Span and ValueToPixel. SetParentChart is the one
 * place that adds a series to or removes it from a chart's list, so the two sides agree. Color,
 * Active, Automatic and similar members are plain fields: after changing one, the caller has to
 * call Invalidate to see it.
 */
#include "platform/chart/chart.h"

#include "platform/win/gdi.h"

#include <algorithm>

namespace sv::chart {

namespace {

constexpr int kPointerHalf = 2; // point marks are 5 x 5 pixels
constexpr COLORREF kAxisColor = RGB(0, 0, 0);

// clTeeColor has a bit set above the 24 RGB bits, so no colour made by RGB() can be mistaken for
// it.
COLORREF PointColor(const TChartSeries& series, const ChartPoint& point) {
    return point.color == clTeeColor ? series.SeriesColor : static_cast<COLORREF>(point.color);
}

} // namespace

void TChartAxis::SetMinimum(const double& value) {
    SetMinMax(value, m_maximum);
}

void TChartAxis::SetMaximum(const double& value) {
    SetMinMax(m_minimum, value);
}

// The stored ends know nothing of the range an automatic axis was drawn with. Setting only Minimum
// to 5 on a new axis gives 5..0, which ValueToPixel treats as an empty span, so set both ends
// together.
void TChartAxis::SetMinMax(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    Automatic = false;
    m_chart.Invalidate();
}

TChartSeries::TChartSeries(sv::vcl::TComponent* AOwner) : TComponent(AOwner) {}

TChartSeries::~TChartSeries() {
    SetParentChart(nullptr);
}

// The early return keeps a series from being listed, and so drawn, twice on the same chart. The
// old chart is left before the new one is joined; nullptr only detaches.
void TChartSeries::SetParentChart(TChart* const& chart) {
    if (chart == m_chart)
        return;
    if (m_chart)
        m_chart->RemoveSeries(this);
    m_chart = chart;
    if (m_chart)
        m_chart->AddSeries(this);
}

// Once the store is full the oldest point drops out and the others move down one, so the result
// stays at capacity - 1 (511 by default) and earlier indices no longer name the same points.
int TChartSeries::AddXY(double x, double y, const std::string&, uint32_t color) {
    m_points.Add({x, y, color});
    if (m_chart)
        m_chart->Invalidate();
    return Count() - 1;
}

void TChartSeries::Clear() {
    m_points.Clear();
    if (m_chart)
        m_chart->Invalidate();
}

TChart::TChart(sv::vcl::TComponent* AOwner) : TWinControl(AOwner) {}

// The loop runs over a copy because each SetParentChart(nullptr) calls RemoveSeries, which erases
// from m_series and would invalidate the iterators.
TChart::~TChart() {
    // The series may outlive the chart among the form's components.
    for (TChartSeries* series : std::vector<TChartSeries*>(m_series))
        series->SetParentChart(nullptr);
    DestroyHandle();
}

void TChart::AddSeries(TChartSeries* series) {
    m_series.push_back(series);
    Invalidate();
}

void TChart::RemoveSeries(TChartSeries* series) {
    m_series.erase(std::remove(m_series.begin(), m_series.end(), series), m_series.end());
    Invalidate();
}

void TChart::Invalidate() {
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr, FALSE);
}

void TChart::CreateParams(sv::vcl::TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TChart";
    params.systemClass = nullptr;
}

LRESULT TChart::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Nonzero tells Windows the background is dealt with; PaintTo fills the whole client area
    // itself, and a separate erase would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        sv::win::PaintScope paint(Handle());
        // Drawn off screen first, so a chart updated every second does not flicker.
        sv::win::MemoryDc memory(paint.Dc());
        // Made compatible with the window's DC, because a new memory DC holds a monochrome bitmap
        // and would yield a monochrome copy. The size is at least 1 x 1 even for an empty control.
        sv::win::BitmapHandle bitmap(
            CreateCompatibleBitmap(paint.Dc(), std::max(1, GetWidth()), std::max(1, GetHeight())));
        // Declared after the bitmap so that it is destroyed first: GDI does not delete a bitmap
        // still selected into a DC.
        sv::win::SelectScope select(memory.Dc(), bitmap.Get());
        PaintTo(memory.Dc());
        BitBlt(paint.Dc(), 0, 0, GetWidth(), GetHeight(), memory.Dc(), 0, 0, SRCCOPY);
        return 0;
    }
    case WM_PRINTCLIENT:
        PaintTo(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        return TWinControl::WndProc(message, wParam, lParam);
    }
}

// An automatic axis covers the points of all series on the chart, including those with Active off.
// Values 7, 7 and 9 give 7..9; without points the span is 0..0.
AxisSpan TChart::Span(const TChartAxis& axis, bool horizontal) const {
    if (!axis.Automatic)
        return {axis.GetMinimum(), axis.GetMaximum()};
    bool any = false;
    AxisSpan span{0, 0};
    for (const TChartSeries* series : m_series)
        for (size_t i = 0; i < series->Points().Count(); ++i) {
            const ChartPoint& point = series->Points()[i];
            const double value = horizontal ? point.x : point.y;
            span = any ? AxisSpan{std::min(span.minimum, value), std::max(span.maximum, value)}
                       : AxisSpan{value, value};
            any = true;
        }
    return span;
}

// Later steps cover earlier ones: back colour, picture, axes, series, title, then the frame on the
// outer edge.
void TChart::PaintTo(HDC dc) {
    const RECT client = {0, 0, GetWidth(), GetHeight()};
    sv::win::FillSolidRect(dc, client, Color);
    // Margins wider than the control give an empty plot, not one with its right edge left of its
    // left edge.
    const RECT plot = {MarginLeft, MarginTop, std::max(MarginLeft, GetWidth() - MarginRight),
                       std::max(MarginTop, GetHeight() - MarginBottom)};
    if (BackImage) {
        BITMAP info{};
        GetObject(BackImage, sizeof(info), &info);
        sv::win::MemoryDc picture(dc);
        sv::win::SelectScope select(picture.Dc(), BackImage);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top, picture.Dc(), 0,
                   0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    DrawAxes(dc, plot);
    for (const TChartSeries* series : m_series)
        if (series->Active)
            DrawSeries(dc, *series, plot);
    if (Title.Visible && !Title.Text.empty()) {
        RECT title = client;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kAxisColor);
        DrawTextA(dc, Title.Text.c_str(), static_cast<int>(Title.Text.size()), &title,
                  DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (Frame.Visible) {
        sv::win::BrushHandle frame(CreateSolidBrush(kAxisColor));
        FrameRect(dc, &client, frame.Get());
    }
}

// LineTo leaves out its end pixel, so ending at plot.right or plot.bottom, which lie just outside
// the plot, still fills the last column or row.
void TChart::DrawAxes(HDC dc, const RECT& plot) const {
    sv::win::PenHandle pen(CreatePen(PS_SOLID, 1, kAxisColor));
    sv::win::SelectScope select(dc, pen.Get());
    if (LeftAxis.Visible) {
        MoveToEx(dc, plot.left, plot.top, nullptr);
        LineTo(dc, plot.left, plot.bottom);
    }
    if (BottomAxis.Visible) {
        MoveToEx(dc, plot.left, plot.bottom - 1, nullptr);
        LineTo(dc, plot.right, plot.bottom - 1);
    }
    if (TopAxis.Visible) {
        MoveToEx(dc, plot.left, plot.top, nullptr);
        LineTo(dc, plot.right, plot.top);
    }
}

// Each segment takes the colour of the point it leads to, hence a pen per segment.
void TChart::DrawSeries(HDC dc, const TChartSeries& series, const RECT& plot) const {
    const ChartPointStore& points = series.Points();
    if (points.Count() == 0)
        return;
    const AxisSpan xSpan = Span(BottomAxis, true);
    const AxisSpan ySpan = Span(LeftAxis, false);
    const int width = plot.right - plot.left;
    const int height = plot.bottom - plot.top;
    auto place = [&](const ChartPoint& point) {
        return POINT{ValueToPixel(point.x, xSpan, plot.left, width, false),
                     ValueToPixel(point.y, ySpan, plot.top, height, true)};
    };
    // ValueToPixel can place points up to ten axis lengths outside the plot; the clip cuts those
    // lines at its edge, and RestoreDC removes it again.
    sv::win::RegionHandle clip(CreateRectRgnIndirect(&plot));
    SaveDC(dc);
    SelectClipRgn(dc, clip.Get());
    POINT from = place(points[0]);
    for (size_t i = 1; i < points.Count(); ++i) {
        const POINT to = place(points[i]);
        sv::win::PenHandle pen(CreatePen(PS_SOLID, 1, PointColor(series, points[i])));
        sv::win::SelectScope select(dc, pen.Get());
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
        from = to;
    }
    // A line leaves out its last pixel: the newest point is set on its own.
    SetPixel(dc, from.x, from.y, PointColor(series, points[points.Count() - 1]));
    if (series.Pointer.Visible)
        for (size_t i = 0; i < points.Count(); ++i) {
            const POINT at = place(points[i]);
            // The right and bottom edges are exclusive, hence the + 1: a point at x 100 fills
            // columns 98 to 102. At the plot's edge the clip cuts the mark.
            const RECT mark = {at.x - kPointerHalf, at.y - kPointerHalf, at.x + kPointerHalf + 1,
                               at.y + kPointerHalf + 1};
            sv::win::FillSolidRect(dc, mark, PointColor(series, points[i]));
        }
    RestoreDC(dc, -1);
}

} // namespace sv::chart
