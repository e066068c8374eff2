// The chart control drawn into a bitmap: back colour, line pixels where the axes put them,
// point marks, a chart repainted by its window, and series that outlive their chart.
#include "platform/chart/chart.h"

#include "platform/win/gdi.h"

#include <gtest/gtest.h>

#include <memory>

namespace sv::chart {
namespace {

using namespace sv::vcl;

constexpr COLORREF kGreen = RGB(0, 0x80, 0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
// With 209 x 113 pixels the last column is 208 and the last row 112, so the middle value of a
// vertical axis falls exactly on row 56.
constexpr int kWidth = 209;
constexpr int kHeight = 113;

class TChartForm : public TForm {
public:
    explicit TChartForm(TComponent* owner);
    TChart* Chart1 = nullptr;
    TFastLineSeries* Series1 = nullptr;
    TLineSeries* Series2 = nullptr;
};

const FormSpec kForm = {"ChartForm", "Chart", TFormBorderStyle::bsNone, 0, 0, 300, 200, {}};
const ControlSpec kControls[] = {
    {VCL_FIELD(TChartForm, TChart, Chart1), "", {40, 20, kWidth, kHeight}, "", 0, true, kParentFont},
    {VCL_FIELD(TChartForm, TFastLineSeries, Series1), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
    {VCL_FIELD(TChartForm, TLineSeries, Series2), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
};

TChartForm::TChartForm(TComponent* owner) : TForm(owner) {
    LoadLayout(kForm, kControls);
}

using Capture = sv::win::MemoryBitmap;

class ChartDrawingTest : public ::testing::Test {
protected:
    // Hides everything but the back colour and the series, so a pixel is either kGreen or drawn by
    // a series. Hidden axes still scale the points: Span does not look at Visible.
    void SetUp() override {
        m_form.reset(TForm::New<TChartForm>(nullptr));
        TChart& chart = *m_form->Chart1;
        chart.View3D = false;
        chart.Title.Visible = false;
        chart.Legend.Visible = false;
        chart.Frame.Visible = false;
        chart.LeftAxis.Visible = false;
        chart.BottomAxis.Visible = false;
        chart.TopAxis.Visible = false;
        chart.Color = kGreen;
        chart.LeftAxis.SetMinMax(0, 50);
        chart.BottomAxis.SetMinMax(0, 80);
    }

    std::unique_ptr<TChartForm> m_form;
};

// Value 25 of 0..50 is half of the 112 row steps: 112 - 56 = row 56. Column 208 checks the
// separately set last pixel, which LineTo leaves out, and the rows next to 56 check that the line
// is one pixel thick.
TEST_F(ChartDrawingTest, ALevelLineIsDrawnOnTheRowItsValueMapsTo) {
    TChart& chart = *m_form->Chart1;
    m_form->Series1->ParentChart = &chart;
    m_form->Series1->SeriesColor = kWhite;
    for (int x = 0; x <= 80; ++x)
        m_form->Series1->AddXY(x, 25, "", clTeeColor);
    Capture capture(kWidth, kHeight);
    chart.PaintTo(capture.Dc());
    const int row = ValueToPixel(25, {0, 50}, 0, kHeight, true);
    EXPECT_EQ(row, 56);
    for (int x : {0, 1, 100, 207, 208})
        EXPECT_EQ(capture.At(x, row), kWhite) << "x " << x;
    for (int y : {0, row - 1, row + 1, kHeight - 1})
        EXPECT_EQ(capture.At(104, y), kGreen) << "y " << y;
}

// On the axis 1..81, x 1 falls on column 0 and x 81 on column 208. Value 10 is a fifth of 112
// steps, 22.4, rounded to 22, so the level line is on row 90, well away from the point at the top
// right.
TEST_F(ChartDrawingTest, PointsFollowTheScrolledAxisAndMarksShowOnlyWithThePointer) {
    TChart& chart = *m_form->Chart1;
    for (TChartSeries* series :
         {static_cast<TChartSeries*>(m_form->Series1), static_cast<TChartSeries*>(m_form->Series2)}) {
        series->ParentChart = &chart;
        series->SeriesColor = kWhite;
    }
    EXPECT_FALSE(m_form->Series1->Pointer.Visible);
    EXPECT_TRUE(m_form->Series2->Pointer.Visible);
    m_form->Series2->Pointer.Visible = false;
    chart.BottomAxis.SetMinMax(1, 81);
    // Series1 a level line at 10, Series2 one point at the right edge at 50.
    m_form->Series1->AddXY(1, 10);
    m_form->Series1->AddXY(81, 10);
    // A single point has no segment, so only the SetPixel after the line loop makes it visible.
    m_form->Series2->AddXY(81, 50);
    Capture capture(kWidth, kHeight);
    chart.PaintTo(capture.Dc());
    const int row10 = ValueToPixel(10, {0, 50}, 0, kHeight, true);
    EXPECT_EQ(capture.At(0, row10), kWhite);
    EXPECT_EQ(capture.At(kWidth - 1, row10), kWhite);
    EXPECT_EQ(capture.At(kWidth - 1, 0), kWhite) << "the newest point at the top right";
    EXPECT_EQ(capture.At(kWidth - 3, 2), kGreen) << "no mark around it";

    // The mark around (208, 0) reaches from column 206 and down to row 2, so (206, 2) is its lower
    // left corner; the rest beyond the plot is clipped. The second PaintTo refills the background,
    // so the same bitmap can be used again.
    m_form->Series2->Pointer.Visible = true;
    chart.PaintTo(capture.Dc());
    EXPECT_EQ(capture.At(kWidth - 3, 2), kWhite) << "a 5 x 5 mark";
}

TEST_F(ChartDrawingTest, TheWindowPaintsTheChartAndSeriesOutliveTheirChart) {
    TChart& chart = *m_form->Chart1;
    m_form->Series1->ParentChart = &chart;
    m_form->Series1->SeriesColor = kWhite;
    m_form->Series1->AddXY(0, 0);
    m_form->Series1->AddXY(80, 0);
    EXPECT_EQ(chart.SeriesCount(), 1);
    Capture capture(kWidth, kHeight);
    // Goes through the window procedure, which takes the target DC from wParam, and so needs no
    // visible window or WM_PAINT.
    SendMessageA(chart.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(capture.Dc()), PRF_CLIENT);
    EXPECT_EQ(capture.At(50, kHeight - 1), kWhite);
    EXPECT_EQ(capture.At(50, kHeight - 2), kGreen);

    // The chart's destructor detaches the series but leaves its two points alone, so the next
    // AddXY returns index 2 and has no chart to invalidate.
    delete m_form->Chart1;
    m_form->Chart1 = nullptr;
    EXPECT_EQ(m_form->Series1->ParentChart.Get(), nullptr);
    EXPECT_EQ(m_form->Series1->AddXY(1, 1), 2);
}

TEST_F(ChartDrawingTest, AnAutomaticAxisSpansThePoints) {
    TChart& chart = *m_form->Chart1;
    // Turns the ranges fixed by SetUp back into automatic ones. The points then span 100..300 by
    // 7..9, which puts (100, 7) at column 0, row 112 and (300, 9) at column 208, row 0.
    chart.LeftAxis.Automatic = true;
    chart.BottomAxis.Automatic = true;
    m_form->Series1->ParentChart = &chart;
    m_form->Series1->SeriesColor = kWhite;
    m_form->Series1->AddXY(100, 7);
    m_form->Series1->AddXY(200, 7);
    m_form->Series1->AddXY(300, 9);
    Capture capture(kWidth, kHeight);
    chart.PaintTo(capture.Dc());
    EXPECT_EQ(capture.At(0, kHeight - 1), kWhite) << "the lowest value on the bottom row";
    EXPECT_EQ(capture.At(kWidth - 1, 0), kWhite) << "the highest at the top right";
}

} // namespace
} // namespace sv::chart
