// Wine tests of the skin gauges and the gradient painter: the controls on a dialog, with the
// skin library's pictures, drawn into 32-bit memory bitmaps whose pixels are compared with the
// pictures'.
#include "current/skin/gauge_geometry.h"
#include "current/skin/gradient_runs.h"
#include "current/skin/picture_static.h"
#include "current/skin/process_static.h"
#include "current/skin/signal_static.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"

#include "brennic_ids.h"
#include "gauge_test_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Marks pixels that nothing has drawn on, so a test can tell an untouched pixel from a painted
// one.
constexpr COLORREF kPoison = RGB(0xde, 0xad, 0xbe);
constexpr int kGraphWidth = 160;
constexpr int kGraphHeight = 60;
constexpr DWORD kPumpLimitMs = 5000;

// Loaded at the first call and kept for the whole run. A failed load is remembered as null too and
// not tried again; GaugeTest::SetUp stops on it.
HMODULE SkinLibrary() {
    static HMODULE library = LoadLibraryA(BRENNICIMG_FILE_NAME);
    return library;
}

// A picture of the skin library, readable pixel by pixel.
class Picture {
public:
    // Members are initialised in the order they are declared, not in the order of this list:
    // bitmap, device context, selection. The selection needs both of the others, so that order
    // must stay.
    explicit Picture(UINT id)
        : m_bitmap(static_cast<HBITMAP>(LoadBitmapA(SkinLibrary(), MAKEINTRESOURCEA(id)))),
          m_select(m_dc.Dc(), m_bitmap.Get()) {
        BITMAP info{};
        GetObjectA(m_bitmap.Get(), sizeof info, &info);
        width = info.bmWidth;
        height = info.bmHeight;
    }
    COLORREF At(int x, int y) const { return GetPixel(m_dc.Dc(), x, y); }
    int width = 0;
    int height = 0;

private:
    sv::win::BitmapHandle m_bitmap;
    sv::win::MemoryDc m_dc;
    sv::win::SelectScope m_select;
};

// A 32-bit memory bitmap filled with kPoison, drawn on through a CDC.
class Canvas {
public:
    // The CDC only borrows the handle that m_dc owns, so tests can pass a CDC pointer to the Paint
    // methods.
    Canvas(int width, int height)
        : m_bitmap(sv::win::CreateBitmap32(width, height)), m_select(m_dc.Dc(), m_bitmap.Get()) {
        dc.Attach(m_dc.Dc());
        dc.FillSolidRect(0, 0, width, height, kPoison);
    }
    // Without this the CDC's destructor would delete a device context that belongs to m_dc.
    ~Canvas() { dc.Detach(); }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    CDC dc;

private:
    sv::win::BitmapHandle m_bitmap;
    sv::win::MemoryDc m_dc;
    sv::win::SelectScope m_select;
};

// Binds the three gauges to their dialog controls, so each test drives real windows.
class CGaugeDialog : public CDialog {
public:
    CGaugeDialog() : CDialog(IDD_GAUGE_TEST) {}
    CSignalStatic m_signal;
    CProcessStatic m_progress;
    CPictureStatic m_graph;

    BOOL OnInitDialog() override {
        // The graph takes its size when it is bound: a round size for the rows and points.
        ::SetWindowPos(::GetDlgItem(m_hWnd, IDC_GAUGE_GRAPH), nullptr, 0, 0, kGraphWidth, kGraphHeight,
                       SWP_NOMOVE | SWP_NOZORDER);
        // The base class runs DoDataExchange, which binds the controls, so the resize above has to
        // come first.
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_GAUGE_SIGNAL, m_signal);
        DDX_Control(pDX, IDC_GAUGE_PROGRESS, m_progress);
        DDX_Control(pDX, IDC_GAUGE_GRAPH, m_graph);
    }
};

class GaugeTest : public ::testing::Test {
protected:
    CGaugeDialog dialog;
    void SetUp() override {
        ASSERT_NE(SkinLibrary(), nullptr)
            << "LoadLibrary(" BRENNICIMG_FILE_NAME "), error " << GetLastError();
        // Creating the dialog runs OnInitDialog, so the controls are bound when this returns; the
        // pump then handles the first paints.
        ASSERT_TRUE(dialog.Create(IDD_GAUGE_TEST));
        sv::win::PumpPendingMessages();
    }
    void TearDown() override { dialog.DestroyWindow(); }
    static CRect ClientOf(const CWnd& wnd) {
        CRect rect;
        wnd.GetClientRect(rect);
        return rect;
    }
    // Whether the control waits for a repaint; clears the wait.
    static bool TakeInvalidation(CWnd& wnd) {
        const bool invalid = GetUpdateRect(wnd.m_hWnd, nullptr, FALSE) != FALSE;
        // Validates the whole client area, so the next call reports only what was invalidated
        // after this one. It also drops the pending paint, which is why tests draw through Paint
        // on a canvas.
        ValidateRect(wnd.m_hWnd, nullptr);
        return invalid;
    }
};

} // namespace

TEST_F(GaugeTest, SignalBarLightsAsManySegmentsAsItsLevel) {
    dialog.m_signal.SetBitmaps(IDB_SKIN_BAR_LIT, IDB_SKIN_BAR_DARK, SkinLibrary());
    dialog.m_signal.SetLevel(3);
    const CRect client = ClientOf(dialog.m_signal);
    Canvas canvas(client.Width(), client.Height());
    dialog.m_signal.Paint(&canvas.dc);

    const Picture lit(IDB_SKIN_BAR_LIT);
    const Picture dark(IDB_SKIN_BAR_DARK);
    // The bar scales its segments to the screen's resolution: a picture 8 pixels wide would take 8
    // * 120 / 96 = 10 at 120 dpi.
    const int dpi = canvas.dc.GetDeviceCaps(LOGPIXELSX);
    const int segmentWidth = lit.width * dpi / 96;
    const int segmentHeight = lit.height * dpi / 96;
    const COLORREF litCentre = lit.At(lit.width / 2, lit.height / 2);
    const COLORREF darkCentre = dark.At(dark.width / 2, dark.height / 2);
    // If both pictures had the same centre colour, the loop below could not tell lit from dark.
    ASSERT_NE(litCentre, darkCentre);
    // The width left over by the segments is shared among the gaps, one fewer than there are
    // segments.
    const double gap =
        static_cast<double>(client.Width() - kSignalSegments * segmentWidth) / (kSignalSegments - 1);
    // The last check reads the pixel just right of segment 0, so the gap must be at least one
    // pixel wide.
    ASSERT_GE(gap, 1.0) << client.Width();
    int litSegments = 0;
    for (int i = 0; i < kSignalSegments; ++i) {
        const COLORREF centre =
            canvas.At(SignalSegmentX(segmentWidth, gap, i) + segmentWidth / 2, segmentHeight / 2);
        EXPECT_EQ(i < 3 ? litCentre : darkCentre, centre) << "segment " << i;
        litSegments += centre == litCentre;
    }
    EXPECT_EQ(3, litSegments);
    EXPECT_EQ(kPoison, canvas.At(segmentWidth, segmentHeight / 2)) << "the gap keeps the page behind";
}

TEST_F(GaugeTest, SignalBarRepaintsOnlyForANewLevel) {
    CSignalStatic& bar = dialog.m_signal;
    TakeInvalidation(bar);
    struct Step {
        UINT value, level;
        bool repaint;
    };
    // The comparison is between wrapped levels, not the values passed in: 11 wraps to the starting
    // level 0, and 21 wraps to 10, which is already shown, so neither repaints.
    static const Step kSteps[] = {
        {11, 0, false}, {15, 4, true}, {4, 4, false}, {10, 10, true}, {21, 10, false}};
    for (const Step& step : kSteps) {
        bar.SetLevel(step.value);
        EXPECT_EQ(step.level, bar.GetLevel()) << step.value;
        EXPECT_EQ(step.repaint, TakeInvalidation(bar)) << step.value;
    }
}

// Id 9999 stands for a picture that does not load. The lit one alone must not be drawn, even at
// level 3.
TEST_F(GaugeTest, SignalBarWithoutBothPicturesDrawsNoSegment) {
    dialog.m_signal.SetBitmaps(IDB_SKIN_BAR_LIT, 9999, SkinLibrary());
    dialog.m_signal.SetLevel(3);
    const CRect client = ClientOf(dialog.m_signal);
    Canvas canvas(client.Width(), client.Height());
    dialog.m_signal.Paint(&canvas.dc);
    const Picture lit(IDB_SKIN_BAR_LIT);
    EXPECT_NE(lit.At(lit.width / 2, lit.height / 2), canvas.At(lit.width / 2, lit.height / 2));
}

// The progress bar against the frame and fill pictures: what each pixel must be.
class ProgressPictures {
public:
    const Picture frame{IDB_SKIN_WPS_PROGRESS_FRAME};
    const Picture fill{IDB_SKIN_WPS_PROGRESS_FILL};
    int Inset() const { return (frame.height - fill.height) / 2; }
    // Models the finished bar without its number. The fill starts at the left margin, is centred
    // vertically in the frame, and ends at the percentage or at its own picture's edge, whichever
    // comes first; elsewhere the frame shows.
    COLORREF Expected(int x, int y, UINT percent) const {
        const int width = CProcessStatic::FillWidth(frame.width, percent);
        const int fx = x - CProcessStatic::kLeftMargin;
        const int fy = y - Inset();
        if (fx >= 0 && fx < width && fx < fill.width && fy >= 0 && fy < fill.height)
            return fill.At(fx, fy);
        return frame.At(x, y);
    }
};

TEST_F(GaugeTest, ProgressBarTakesTheFrameSizeAndFillsItsPercentage) {
    CProcessStatic& bar = dialog.m_progress;
    const ProgressPictures pictures;
    CRect before;
    bar.GetWindowRect(before);
    bar.SetBitmaps(IDB_SKIN_WPS_PROGRESS_FILL, IDB_SKIN_WPS_PROGRESS_FRAME, SkinLibrary());
    const CRect client = ClientOf(bar);
    EXPECT_EQ(pictures.frame.width, client.Width());
    EXPECT_EQ(pictures.frame.height, client.Height());
    CRect after;
    bar.GetWindowRect(after);
    EXPECT_EQ(before.left, after.left) << "not moved";
    EXPECT_EQ(before.top, after.top) << "not moved";

    // Taking on the frame's size may itself cause a repaint, so that is cleared before SetPos is
    // checked.
    TakeInvalidation(bar);
    bar.SetPos(50, TRUE);
    EXPECT_EQ(50u, bar.GetPos());
    EXPECT_TRUE(TakeInvalidation(bar));
    Canvas canvas(client.Width(), client.Height());
    bar.Paint(&canvas.dc);
    const int width = CProcessStatic::FillWidth(pictures.frame.width, 50);
    // Six pixels of the frame's width are never filled: a frame 206 wide would get (206 - 6) * 50
    // / 100 = 100 at 50 percent.
    EXPECT_EQ((pictures.frame.width - 6) * 50 / 100, width);
    const int y = pictures.Inset() + pictures.fill.height / 2;
    const int left = CProcessStatic::kLeftMargin;
    // The fill must differ from the frame just past its end, or a fill one column too wide would
    // go unnoticed.
    ASSERT_NE(pictures.fill.At(width, y - pictures.Inset()), pictures.frame.At(left + width, y));
    // Probes the pixels on both sides of the fill's left and right ends.
    for (int x : {left - 1, left, left + width - 1, left + width})
        EXPECT_EQ(pictures.Expected(x, y, 50), canvas.At(x, y)) << "x " << x;
}

TEST_F(GaugeTest, ProgressBarShowsItsNumberOnlyAboveZero) {
    CProcessStatic& bar = dialog.m_progress;
    const ProgressPictures pictures;
    bar.SetBitmaps(IDB_SKIN_WPS_PROGRESS_FILL, IDB_SKIN_WPS_PROGRESS_FRAME, SkinLibrary());
    struct Case {
        UINT value, percent;
        bool text;
    };
    // 101 wraps to 0 and so shows no number, while 100 is kept as it is.
    static const Case kCases[] = {{101, 0, false}, {0, 0, false}, {60, 60, true}, {100, 100, true}};
    for (const Case& c : kCases) {
        TakeInvalidation(bar);
        // 2 is nonzero but not TRUE, which is 1; the position is stored all the same.
        bar.SetPos(c.value, 2);
        EXPECT_EQ(c.percent, bar.GetPos()) << c.value;
        EXPECT_FALSE(TakeInvalidation(bar)) << "only exactly TRUE repaints";
        Canvas canvas(pictures.frame.width, pictures.frame.height);
        bar.Paint(&canvas.dc);
        // Every pixel is the frame's or the fill's, except where the number is written,
        // which starts at half the percentage of the frame's width.
        const int textLeft = pictures.frame.width * static_cast<int>(c.percent) / 200;
        int written = 0;
        for (int y = 0; y < pictures.frame.height; ++y) {
            for (int x = 0; x < pictures.frame.width; ++x) {
                // A text pixel that happens to match the picture beneath is not counted, so only
                // the presence of writing is checked, not its exact size.
                if (canvas.At(x, y) == pictures.Expected(x, y, c.percent))
                    continue;
                ++written;
                EXPECT_GE(x, textLeft) << c.value;
            }
        }
        EXPECT_EQ(c.text, written > 0) << c.value << ": " << written;
    }
}

// Each call lacks a picture in its own way: no library, id 0, and an id that does not load. One
// comparison at the end suffices, since a resize by an earlier call would still show.
TEST_F(GaugeTest, ProgressBarKeepsItsSizeWithoutBothPictures) {
    CProcessStatic& bar = dialog.m_progress;
    const CRect before = ClientOf(bar);
    bar.SetBitmaps(IDB_SKIN_WPS_PROGRESS_FILL, IDB_SKIN_WPS_PROGRESS_FRAME, nullptr);
    bar.SetBitmaps(IDB_SKIN_WPS_PROGRESS_FILL, 0, SkinLibrary());
    bar.SetBitmaps(IDB_SKIN_WPS_PROGRESS_FILL, 9999, SkinLibrary());
    EXPECT_EQ(before, ClientOf(bar));
}

TEST_F(GaugeTest, GraphRowsAndTicks) {
    CPictureStatic& graph = dialog.m_graph;
    ASSERT_EQ(CRect(0, 0, kGraphWidth, kGraphHeight), ClientOf(graph));
    ASSERT_EQ(static_cast<size_t>(kGraphPoints + 1), graph.Points().size());
    EXPECT_EQ(kGraphWidth, graph.Points()[0].x);
    EXPECT_EQ(0, graph.Points()[kGraphPoints - 1].x);

    struct Case {
        double value;
        int row;
    };
    // The control's row is not limited to the graph: 59 - 10 * 6 = -1 for a million, and -11 for
    // ten million, both above the top edge.
    static const Case kCases[] = {{0.5, 59}, {1, 59}, {1000, 29}, {1e6, -1}, {1e7, -11}};
    for (const Case& c : kCases) {
        graph.SetValue(c.value);
        EXPECT_EQ(c.row, graph.GetCurrentPosition()) << c.value;
    }
    graph.SetValue(1000);
    EXPECT_EQ(kGraphHeight - 1, graph.Points()[0].y) << "the graph changes at the next tick";
    TakeInvalidation(graph);
    // The tick is sent by hand. The control's own timer messages arrive only when messages are
    // pumped, which this test does not do, so exactly one tick is seen.
    graph.SendMessage(WM_TIMER, CPictureStatic::kGraphTimerId);
    EXPECT_EQ(29, graph.Points()[0].y);
    EXPECT_EQ(29, graph.Points()[1].y);
    EXPECT_EQ(kGraphHeight - 1, graph.Points()[2].y);
    EXPECT_TRUE(TakeInvalidation(graph));
}

TEST_F(GaugeTest, GraphOfAnUnchangedValueIsFlatAfterEightyTicks) {
    CPictureStatic& graph = dialog.m_graph;
    graph.SetBackground(IDB_SKIN_CHART_BACK, SkinLibrary());
    graph.SetValue(1000);
    // Each tick moves the rows on by one point, so this many replace the starting row across the
    // whole width.
    for (int tick = 0; tick < kGraphPoints; ++tick)
        graph.SendMessage(WM_TIMER, CPictureStatic::kGraphTimerId);
    Canvas canvas(kGraphWidth, kGraphHeight);
    graph.Paint(&canvas.dc);
    const COLORREF white = CPictureStatic::kLineColour;
    // Column 0, where the points end, is left out; GDI lines do not draw their end pixel.
    for (int x = 1; x < kGraphWidth; ++x)
        ASSERT_EQ(white, canvas.At(x, 29)) << "x " << x;
    // Elsewhere the stretched background.
    const Picture back(IDB_SKIN_CHART_BACK);
    // Below the line the pixel must be neither the line's colour nor untouched, so the background
    // was really painted there.
    EXPECT_NE(white, canvas.At(kGraphWidth / 2, 40));
    EXPECT_NE(kPoison, canvas.At(kGraphWidth / 2, 40));
    EXPECT_EQ(back.At(0, 0), canvas.At(0, 0));
}

TEST_F(GaugeTest, GraphMovesOnItsOwnTimer) {
    CPictureStatic& graph = dialog.m_graph;
    graph.SetValue(1000);
    // No tick is sent here, so the row can only arrive through the control's timer. The wait ends
    // as soon as it does; the limit merely bounds a failure.
    EXPECT_TRUE(sv::win::PumpUntil([&] { return graph.Points()[0].y == 29; }, kPumpLimitMs));
}

// Four colours make three runs of 30 pixels over the 90 between x 5 and 95: red to yellow, level
// yellow, yellow to green. A channel changes by 255 / 30 = 8.5 per pixel with the fraction of the
// change dropped, so at 61 red is 255 - 8 = 247. The right and bottom edges are not painted.
TEST(GradientPaint, ProgressBarStopsShowTheirRunColours) {
    CGradient gradient;
    gradient.SetColors({RGB(255, 0, 0), RGB(255, 255, 0), RGB(255, 255, 0), RGB(0, 255, 0)});
    Canvas canvas(100, 10);
    gradient.Draw(&canvas.dc, 5, 2, 95, 8, 0, -1, 0);
    for (int i = 0; i < 90; ++i) {
        COLORREF expected = RGB(255, 255, 0);
        if (i < 30)
            expected = RGB(255, static_cast<int>(i * 8.5), 0);
        else if (i >= 60)
            expected = RGB(255 + static_cast<int>((i - 60) * -8.5), 255, 0);
        ASSERT_EQ(expected, canvas.At(5 + i, 5)) << i;
    }
    EXPECT_EQ(RGB(247, 255, 0), canvas.At(5 + 61, 5)); // red 255, 247, 238
    EXPECT_EQ(RGB(238, 255, 0), canvas.At(5 + 62, 5));
    EXPECT_EQ(kPoison, canvas.At(4, 5));
    EXPECT_EQ(kPoison, canvas.At(95, 5));
    EXPECT_EQ(kPoison, canvas.At(50, 1));
    EXPECT_EQ(kPoison, canvas.At(50, 8));
}

// Position 0 is the bottom row, so position p lies at y = 89 - p. An end of 45 paints positions 0
// to 44, the last at y = 45, and leaves y = 44 alone. The colours still follow the full length of
// 90: position 44 is in the yellow run.
TEST(GradientPaint, AnEndPaintsUpToItAlongTheDirection) {
    CGradient gradient;
    gradient.SetColors({RGB(255, 0, 0), RGB(255, 255, 0), RGB(255, 255, 0), RGB(0, 255, 0)});
    gradient.SetDirection(kGradientBottomToTop);
    Canvas canvas(10, 90);
    gradient.Draw(&canvas.dc, 0, 0, 10, 90, 0, 45, 0);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(5, 89));
    EXPECT_EQ(RGB(255, 8, 0), canvas.At(5, 88));
    EXPECT_EQ(RGB(255, 255, 0), canvas.At(5, 45));
    EXPECT_EQ(kPoison, canvas.At(5, 44));
}
