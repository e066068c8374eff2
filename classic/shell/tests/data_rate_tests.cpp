// The data-rate window: placed centred over the main window, points every second whether shown
// or not, on the plot scale, the axes one step on per point, the last 80 seconds drawn as
// white lines, a bounded store.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/core/data_rate_scale.h"
#include "platform/win/gdi.h"

using namespace sv::vcl;
using sv::chart::TChart;

namespace {

// The tests feed two global rates to the timer handler by direct call, so minutes of ticks pass
// without waiting. Each tick goes from the globals through the plot scale into one new point per
// series and moves the time axes, and the tests then read the series, the axes and the captions.
// For the drawing, a chart paints itself into a memory bitmap whose pixels are compared at places
// worked out with the chart's own value-to-pixel function. The windows must exist before the first
// tick, because the handler is reached through the data-rate form.
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGreen = RGB(0, 0x80, 0);

// A chart drawn into a 32-bit bitmap of its size.
class ChartCapture : public sv::win::MemoryBitmap {
public:
    // The chart is painted once, here, so the picture shows the points present at construction and
    // later ticks do not reach it.
    explicit ChartCapture(TChart& chart) : MemoryBitmap(chart.Width, chart.Height) { chart.PaintTo(Dc()); }
};

class DataRateTest : public ClassicShellTest {
protected:
    void Tick(uint32_t tx, uint32_t rx) {
        g_txKbps = tx;
        g_rxKbps = rx;
        Data_Rate->Timer1Timer(Data_Rate->Timer1);
    }
    // The rates are globals that outlive the fixture, so they go back to 0 before the next test.
    void TearDown() override {
        g_txKbps = 0;
        g_rxKbps = 0;
        ClassicShellTest::TearDown();
    }
};

// Each width is halved on its own with integer division, which is not the same as halving the
// difference: widths 100 and 51 give 50 - 25 = 25, while (100 - 51) / 2 gives 24.
TEST_F(DataRateTest, TheLinkInfoButtonOpensItCentredByHalvesOverTheMainWindow) {
    CreateForms();
    Main_Form->SetBounds(100, 50, Main_Form->Width, Main_Form->Height);
    Main_Form->L01_BTN_PIC_01Click(nullptr);
    EXPECT_TRUE(Data_Rate->Visible);
    EXPECT_EQ(Data_Rate->Left, 100 + Main_Form->Width / 2 - Data_Rate->Width / 2);
    EXPECT_EQ(Data_Rate->Top, 50 + Main_Form->Height / 2 - Data_Rate->Height / 2);
    Data_Rate->Data_Close_BtnClick(Data_Rate->Data_Close_Btn);
    EXPECT_FALSE(Data_Rate->Visible);
}

TEST_F(DataRateTest, ItsPlacesPictureRegionAndAxesAtCreation) {
    CreateForms();
    EXPECT_EQ(Data_Rate->Data_Rate_img->PictureId(), 1053);
    RECT client{};
    GetClientRect(Data_Rate->Handle(), &client);
    EXPECT_EQ(client.right, 540);
    EXPECT_EQ(client.bottom, 317);
    // The design's rectangle (12, 35)-(540, 329) from its client origin (4, 35).
    sv::win::RegionHandle region(CreateRectRgn(0, 0, 0, 0));
    sv::win::RegionHandle expected(CreateRoundRectRgn(8, 0, 536, 294, 0, 0));
    // GetWindowRgn copies into a region that must already exist, hence the empty one above. ERROR
    // means the window has no region, and the comparison would then say nothing.
    ASSERT_NE(GetWindowRgn(Data_Rate->Handle(), region.Get()), ERROR);
    EXPECT_TRUE(EqualRgn(region.Get(), expected.Get()));
    struct Place {
        TControl* control;
        int left, top, width, height;
    } places[] = {{Data_Rate->Chart1, 40, 152, 209, 113},
                  {Data_Rate->Chart2, 296, 152, 209, 113},
                  {Data_Rate->Data_Close_Btn, 504, 16, 20, 20}};
    for (const Place& p : places) {
        EXPECT_EQ(p.control->Left, p.left) << p.control->Name.Get();
        EXPECT_EQ(p.control->Top, p.top) << p.control->Name.Get();
        EXPECT_EQ(p.control->Width, p.width) << p.control->Name.Get();
        EXPECT_EQ(p.control->Height, p.height) << p.control->Name.Get();
    }
    for (TChart* chart : {Data_Rate->Chart1, Data_Rate->Chart2}) {
        EXPECT_FALSE(chart->View3D);
        EXPECT_FALSE(chart->LeftAxis.Automatic);
        EXPECT_EQ(chart->LeftAxis.GetMaximum(), 50);
        EXPECT_EQ(chart->BottomAxis.GetMinimum(), 0);
        EXPECT_EQ(chart->BottomAxis.GetMaximum(), 80);
        EXPECT_EQ(chart->TopAxis.GetMaximum(), 80);
    }
    EXPECT_EQ(Data_Rate->Series1->ParentChart.Get(), Data_Rate->Chart1);
    EXPECT_EQ(Data_Rate->Series2->ParentChart.Get(), Data_Rate->Chart2);
    EXPECT_FALSE(Data_Rate->Series2->Pointer.Visible);
    EXPECT_EQ(Data_Rate->Timer1->Interval, 1000u);
}

TEST_F(DataRateTest, TheFirstTickAddsPointsAtEightyOneAndScrollsEveryAxis) {
    CreateForms();
    // The counter is compared with its value before the tick, so the test does not depend on where
    // it starts.
    const uint32_t before = Data_Rate->PointCounter();
    ASSERT_FALSE(Data_Rate->Visible);
    Tick(99, 60000);
    EXPECT_EQ(Data_Rate->PointCounter(), before + 1);
    ASSERT_EQ(Data_Rate->Series1->Count(), 1) << "points come while the window is hidden";
    EXPECT_EQ(Data_Rate->Series1->Point(0).x, 81);
    EXPECT_EQ(Data_Rate->Series1->Point(0).y, 21);
    EXPECT_EQ(Data_Rate->Series1->Point(0).color, sv::chart::clTeeColor);
    ASSERT_EQ(Data_Rate->Series2->Count(), 1);
    EXPECT_EQ(Data_Rate->Series2->Point(0).x, 81);
    EXPECT_EQ(Data_Rate->Series2->Point(0).y, 48);
    for (TChart* chart : {Data_Rate->Chart1, Data_Rate->Chart2})
        for (sv::chart::TChartAxis* axis : {&chart->BottomAxis, &chart->TopAxis}) {
            EXPECT_EQ(axis->GetMinimum(), 1);
            EXPECT_EQ(axis->GetMaximum(), 81);
        }
    EXPECT_EQ(Data_Rate->Chart1->LeftAxis.GetMinimum(), 0);
    EXPECT_EQ(Data_Rate->Chart1->LeftAxis.GetMaximum(), 50);
    // The captions show the rates as they came, while the points hold scaled values: 99 is plotted
    // at 21 and 60000 at 48.
    EXPECT_EQ(Data_Rate->Tx_Rate->Caption.Get(), "99");
    EXPECT_EQ(Data_Rate->Rx_Rate->Caption.Get(), "60000");
}

TEST_F(DataRateTest, TenMinutesLaterTheChartsShowTheLastEightySecondsAsWhiteLines) {
    CreateForms();
    // The first tick lands at x = 81, so tick n, counted from 0, lands at 81 + n. The rate changes
    // at tick 560, which is x = 641, and the last tick is x = 680. In the view of 600 to 680, 620
    // therefore lies in the old half and 660 in the new one.
    for (int second = 0; second < 600; ++second)
        Tick(second < 560 ? 0 : 10, second < 560 ? 0 : 60000);
    EXPECT_LE(Data_Rate->Series1->Count(), 512);
    EXPECT_GE(Data_Rate->Series1->Count(), 80);
    EXPECT_EQ(Data_Rate->Chart1->BottomAxis.GetMaximum(), 680);
    // Transmit: 0 for the older half of the view, 10 for the last 40 seconds.
    ChartCapture tx(*Data_Rate->Chart1);
    // The vertical scale is inverted: 0 is the bottom row, 112 of 113. 10 is a fifth of the axis,
    // 22.4 rows up, which rounds to row 90.
    const int row0 = sv::chart::ValueToPixel(0, {0, 50}, 0, 113, true);
    const int row10 = sv::chart::ValueToPixel(10, {0, 50}, 0, 113, true);
    EXPECT_EQ(row0, 112);
    EXPECT_EQ(row10, 90);
    const int oldX = sv::chart::ValueToPixel(620, {600, 680}, 0, 209, false);
    const int newX = sv::chart::ValueToPixel(660, {600, 680}, 0, 209, false);
    EXPECT_EQ(tx.At(oldX, row0), kWhite);
    EXPECT_EQ(tx.At(oldX, row10), kGreen);
    EXPECT_EQ(tx.At(newX, row10), kWhite);
    EXPECT_EQ(tx.At(newX, row0), kGreen);
    EXPECT_EQ(tx.At(208, row10), kWhite) << "the newest point at the right edge";
    // The row above the line is still background, so the line does not spread upwards.
    EXPECT_EQ(tx.At(newX, row10 - 1), kGreen);
    // Receive: 60,000 kbit/s is drawn at 48, below the top of the axis.
    ChartCapture rx(*Data_Rate->Chart2);
    const int row48 = sv::chart::ValueToPixel(48, {0, 50}, 0, 113, true);
    EXPECT_EQ(row48, 4);
    EXPECT_EQ(rx.At(newX, row48), kWhite);
    EXPECT_EQ(rx.At(newX, 0), kGreen);

    // With the 600 before, 2600 points have now been added to each series, far over the limit of
    // 512, so old ones must have been dropped.
    for (int second = 0; second < 2000; ++second)
        Tick(1, 1);
    EXPECT_LE(Data_Rate->Series1->Count(), 512) << "the store stays bounded";
    EXPECT_LE(Data_Rate->Series2->Count(), 512);
}

} // namespace
