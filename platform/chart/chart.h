// TChart: a line-chart control (class "TChart") with its axes and series, as the classic
// client's data-rate window uses them: a back colour and optional back picture, a left axis
// for the values and a bottom axis for the x of the points, line series with or without
// point marks. Axes are fixed ranges or, when Automatic, the range of the points.
//
//   Chart1->LeftAxis.SetMinMax(0, 50);
//   Series1->ParentChart = Chart1;          // a series draws on one chart
//   Series1->AddXY(81, 12, "", clTeeColor);
#pragma once

#include "platform/chart/chart_points.h"
#include "platform/vcl/vcl.h"

#include <string>
#include <vector>

namespace sv::chart {

class TChart;

// One axis of a chart: its range, fixed or following the points.
class TChartAxis {
public:
    explicit TChartAxis(TChart& chart) : m_chart(chart) {}
    TChartAxis(const TChartAxis&) = delete;
    TChartAxis& operator=(const TChartAxis&) = delete;

    // Assigning Minimum or Maximum fixes the range (Automatic off), as SetMinMax does.
    double GetMinimum() const { return m_minimum; }
    void SetMinimum(const double& value);
    double GetMaximum() const { return m_maximum; }
    void SetMaximum(const double& value);
    void SetMinMax(double minimum, double maximum);

    sv::vcl::Property<TChartAxis, double, &TChartAxis::GetMinimum, &TChartAxis::SetMinimum> Minimum{this};
    sv::vcl::Property<TChartAxis, double, &TChartAxis::GetMaximum, &TChartAxis::SetMaximum> Maximum{this};
    bool Automatic = true;
    bool Visible = true;

private:
    TChart& m_chart;
    double m_minimum = 0;
    double m_maximum = 0;
};

// A part of the chart that is only shown or hidden (title, legend, frame).
struct TChartPart {
    bool Visible = true;
};

struct TChartTitle : TChartPart {
    std::string Text;
};

struct TSeriesPointer {
    bool Visible = true;
};

// A line series: a component of the form that draws on its parent chart.
class TChartSeries : public sv::vcl::TComponent {
public:
    explicit TChartSeries(sv::vcl::TComponent* AOwner);
    ~TChartSeries() override;
    const char* ClassName() const override { return "TChartSeries"; }

    TChart* GetParentChart() const { return m_chart; }
    void SetParentChart(TChart* const& chart);
    sv::vcl::Property<TChartSeries, TChart*, &TChartSeries::GetParentChart, &TChartSeries::SetParentChart>
        ParentChart{this};

    COLORREF SeriesColor = RGB(0xFF, 0, 0);
    // Marks at the points; line series show them unless told otherwise.
    TSeriesPointer Pointer;
    bool Active = true;

    // Adds a point; the label is kept by no chart of ours. Returns the point's index.
    int AddXY(double x, double y, const std::string& label = "", uint32_t color = clTeeColor);
    void Clear();
    int Count() const { return static_cast<int>(m_points.Count()); }
    const ChartPoint& Point(int index) const { return m_points[static_cast<size_t>(index)]; }
    const ChartPointStore& Points() const { return m_points; }

private:
    TChart* m_chart = nullptr;
    ChartPointStore m_points;
};

// A line through the points, never with marks.
class TFastLineSeries : public TChartSeries {
public:
    explicit TFastLineSeries(sv::vcl::TComponent* AOwner) : TChartSeries(AOwner) { Pointer.Visible = false; }
    const char* ClassName() const override { return "TFastLineSeries"; }
};

class TLineSeries : public TChartSeries {
public:
    explicit TLineSeries(sv::vcl::TComponent* AOwner) : TChartSeries(AOwner) {}
    const char* ClassName() const override { return "TLineSeries"; }
};

class TChart : public sv::vcl::TWinControl {
public:
    explicit TChart(sv::vcl::TComponent* AOwner);
    ~TChart() override;
    const char* ClassName() const override { return "TChart"; }

    // Our charts are always flat; the property is kept for the forms that switch it off.
    bool View3D = true;
    TChartTitle Title;
    TChartPart Legend; // no legend is drawn; forms only hide it
    TChartPart Frame;
    // Space between the control's edges and the plot, in pixels.
    int MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    COLORREF Color = RGB(0xFF, 0xFF, 0xFF);
    // Drawn stretched over the plot, over the back colour; the chart does not own it.
    HBITMAP BackImage = nullptr;
    TChartAxis LeftAxis{*this};
    TChartAxis BottomAxis{*this};
    TChartAxis TopAxis{*this};

    int SeriesCount() const { return static_cast<int>(m_series.size()); }
    TChartSeries* Series(int index) const { return m_series.at(static_cast<size_t>(index)); }

    // Draws the whole chart at the DC's origin, as its window shows it.
    void PaintTo(HDC dc);
    // Asks for a repaint after a change of points, axes or looks.
    void Invalidate();

protected:
    void CreateParams(sv::vcl::TCreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class TChartSeries;
    void AddSeries(TChartSeries* series);
    void RemoveSeries(TChartSeries* series);
    AxisSpan Span(const TChartAxis& axis, bool horizontal) const;
    void DrawSeries(HDC dc, const TChartSeries& series, const RECT& plot) const;
    void DrawAxes(HDC dc, const RECT& plot) const;

    std::vector<TChartSeries*> m_series;
};

} // namespace sv::chart
