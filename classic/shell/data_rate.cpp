/*
 * Builds the throughput window from tables of controls and events, then feeds two scrolling charts
 * from a one-second timer. The constructor creates the controls and sets up the charts; FormCreate
 * adds the skin, the window region and the captions, and needs g_skinLibrary and g_langId set by
 * then. Each tick reads g_txKbps and g_rxKbps, turns them into plot heights, adds one point to
 * each series and moves the time axes on.
 */
#include "classic/shell/data_rate.h"

#include "classic/core/data_rate_scale.h"
#include "classic/core/language_captions.h"
#include "classic/shell/caption_loader.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/skinned_window.h"
#include "current/engine/runtime/program_folder.h"
#include "svwlandll/svwlandll.h"

using namespace sv::vcl;
using sv::chart::TChart;
using sv::chart::TChartAxis;
using sv::chart::TChartSeries;
using sv::chart::TFastLineSeries;
using sv::chart::TLineSeries;

TData_Rate* Data_Rate = nullptr;

namespace {

constexpr int kBackground = 1053;
constexpr RECT kDesignRegion = {12, 35, 540, 329};
constexpr unsigned kRefreshMs = 1000;
constexpr COLORREF kChartBackColor = RGB(0, 0x80, 0);
constexpr COLORREF kLineColor = RGB(0xFF, 0xFF, 0xFF);

const FormSpec kDataRateForm = {"Data_Rate", "Data Rate", TFormBorderStyle::bsNone, 0, 0, 540, 317, {}};

// Fixes the height at 13 and takes the parent's font, so a row gives only its place, width and
// caption.
#define LABEL(Field, left, top, width, caption)                                                              \
    VCL_FIELD(TData_Rate, TLabel, Field), "", {left, top, width, 13}, caption, 0, true, kParentFont
// The scale captions sit between the charts, each centred on the row of its plot value.
#define SCALE(Field, top, caption) LABEL(Field, 252, top, 40, caption)
// A guide runs from 307 to 494, inside Chart2 (296 to 505) with 11 pixels free on either side.
#define GUIDE(Field, top)                                                                                    \
    VCL_FIELD(TData_Rate, TImageEx, Field), "", {307, top, 187, 1}, "", 0, true, kParentFont

// The scale rows belong together by their numbers: a caption at top 236 and 13 high has its middle
// at 242, the row of ImageEx5. In the same way 213 gives 219 and 191 gives 197, the rows of the
// other two guides. Move a chart, and its captions and guides have to move with it.
const ControlSpec kControls[] = {
    {VCL_FIELD(TData_Rate, TImageEx, Data_Rate_img), "", {0, 0, 540, 317}, "", 0, true, kParentFont},
    {VCL_FIELD(TData_Rate, TChart, Chart1), "", {40, 152, 209, 113}, "", 0, true, kParentFont},
    {VCL_FIELD(TData_Rate, TFastLineSeries, Series1), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
    {VCL_FIELD(TData_Rate, TChart, Chart2), "", {296, 152, 209, 113}, "", 0, true, kParentFont},
    {VCL_FIELD(TData_Rate, TLineSeries, Series2), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
    {LABEL(Label81, 20, 12, 120, "Data Rate")},
    {LABEL(Label83, 40, 280, 60, "Transmit:")},
    {LABEL(Tx_Rate, 100, 280, 60, "")},
    {LABEL(Label7, 165, 280, 30, "kpbs")},
    {LABEL(Label6, 296, 280, 60, "Receive:")},
    {LABEL(Rx_Rate, 356, 280, 60, "")},
    {LABEL(Label8, 421, 280, 30, "kpbs")},
    {SCALE(Label4, 258, "0")},
    {SCALE(Label3, 236, "10")},
    {SCALE(Label2, 213, "100")},
    {SCALE(Label1, 191, "1000")},
    {SCALE(Label35, 168, "10000")},
    {SCALE(Label5, 150, "50000")},
    {GUIDE(ImageEx5, 242)},
    {GUIDE(ImageEx6, 219)},
    {GUIDE(ImageEx7, 197)},
    {VCL_FIELD(TData_Rate, TImageEx, Data_Close_Btn), "", {504, 16, 20, 20}, "", 0, true, kParentFont},
    {VCL_FIELD(TData_Rate, TTimer, Timer1), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
};

#undef LABEL
#undef SCALE
#undef GUIDE

// The empty name binds the event to the form itself; the other names are those of controls in
// kControls.
const EventSpec<TData_Rate> kEvents[] = {
    {"", EventKind::OnCreate, &TData_Rate::FormCreate},
    {"Timer1", EventKind::OnTimer, &TData_Rate::Timer1Timer},
    {"Data_Rate_img", EventKind::OnMouseDown, &TData_Rate::Data_Rate_imgMouseDown},
    {"Data_Rate_img", EventKind::OnMouseMove, &TData_Rate::Data_Rate_imgMouseMove},
    {"Data_Rate_img", EventKind::OnMouseUp, &TData_Rate::Data_Rate_imgMouseUp},
    {"Data_Close_Btn", EventKind::OnClick, &TData_Rate::Data_Close_BtnClick},
    {"Data_Close_Btn", EventKind::OnMouseMove, &TData_Rate::Data_Close_BtnMouseMove},
    {"Data_Close_Btn", EventKind::OnMouseLeave, &TData_Rate::Data_Close_BtnMouseLeave},
};

} // namespace

TData_Rate::TData_Rate(TComponent* AOwner) : TForm(AOwner) {
    // Has to come first: it fills the control pointers, which are null until then and are used by
    // the lines below.
    LoadLayout(kDataRateForm, kControls, kEvents);
    // The adapter's start runs the timer.
    Timer1->Enabled = false;
    Timer1->Interval = kRefreshMs;
    // Puts the background picture under the other controls, which it would cover otherwise,
    // without moving, resizing or activating anything.
    SetWindowPos(Data_Rate_img->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (TLabel* label : {Tx_Rate, Rx_Rate, Label83, Label6, Label7, Label8, Label81, Label4, Label3, Label2,
                          Label1, Label35, Label5})
        label->Transparent = true;
    SetupChart(*Chart1, *Series1);
    SetupChart(*Chart2, *Series2);
    // Without its point marks Series2 is a plain line, like the one in the other chart.
    Series2->Pointer.Visible = false;
}

// Leaves only the line on its background, since the form's labels and guides serve as the scale.
// The left axis keeps this range for good, so a plot value lies at the same height as its caption
// whatever the rate; the bottom axis gets only its starting range here and is moved by ScrollAxis.
void TData_Rate::SetupChart(TChart& chart, TChartSeries& series) {
    chart.View3D = false;
    chart.Title.Visible = false;
    chart.Legend.Visible = false;
    chart.Frame.Visible = false;
    for (TChartAxis* axis : {&chart.LeftAxis, &chart.BottomAxis, &chart.TopAxis})
        axis->Visible = false;
    // With no margins the plot fills the whole chart, which the rows of the captions and guides
    // count on.
    chart.MarginLeft = chart.MarginTop = chart.MarginRight = chart.MarginBottom = 0;
    chart.Color = kChartBackColor;
    chart.LeftAxis.SetMinMax(0, kDataRatePlotMaximum);
    chart.BottomAxis.SetMinMax(0, kDataRateSeconds);
    series.ParentChart = &chart;
    series.SeriesColor = kLineColor;
}

void TData_Rate::FormCreate(TObject* Sender) {
    Data_Rate_img->LoadFromResourceID(g_skinLibrary, kBackground);
    ShowCloseButton(*Data_Close_Btn, false);
    SetSkinnedWindowRegion(*this, kDesignRegion);
    // The top axes start with the range SetupChart gave the bottom ones, so all four scroll in
    // step.
    Chart1->TopAxis.SetMinMax(0, kDataRateSeconds);
    Chart2->TopAxis.SetMinMax(0, kDataRateSeconds);
    // Runs before LoadLanguage, so a caption set by both ends up with the language file's text.
    _ReinitializeDataRateForm(this, g_langId);
    LoadLanguage();
}

void TData_Rate::LoadLanguage() {
    ApplyLanguageSection(DialogLanguageSection(g_langId));
}

void TData_Rate::ApplyLanguageSection(const std::string& section) {
    sv::win::IniFile file(GetProgramFolder() + kDataRateLanguageFile);
    ApplyLanguageCaptions(*this, file, section, g_langId);
}

// Copies each rate once, so the plotted point and the printed number come from the same reading.
// The chart gets the scaled value, the label the plain one.
void TData_Rate::Timer1Timer(TObject* Sender) {
    const uint32_t tx = g_txKbps;
    const uint32_t rx = g_rxKbps;
    AddPoints(RateToPlotValue(tx), RateToPlotValue(rx));
    Tx_Rate->Caption = std::to_string(tx);
    Rx_Rate->Caption = std::to_string(rx);
}

void TData_Rate::AddPoints(uint32_t txPlot, uint32_t rxPlot) {
    // Raised before use, so the first point is number 1; both series share the same x.
    ++m_pointCounter;
    const double x = DataRatePointX(m_pointCounter);
    Series1->AddXY(x, txPlot, "", sv::chart::clTeeColor);
    Series2->AddXY(x, rxPlot, "", sv::chart::clTeeColor);
    ScrollAxis(Chart1->TopAxis);
    ScrollAxis(Chart1->BottomAxis);
    ScrollAxis(Chart2->TopAxis);
    ScrollAxis(Chart2->BottomAxis);
}

// Works out the next range from the axis's present one, not from the point counter. Each axis must
// therefore be scrolled exactly once per point, or it drifts away from the line it shows.
void TData_Rate::ScrollAxis(TChartAxis& axis) {
    const AxisRange next = ScrolledAxis({axis.GetMinimum(), axis.GetMaximum()});
    axis.SetMinMax(next.minimum, next.maximum);
}

void TData_Rate::Data_Close_BtnClick(TObject* Sender) {
    Close();
}

void TData_Rate::Data_Close_BtnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    ShowCloseButton(*Data_Close_Btn, true);
}

void TData_Rate::Data_Close_BtnMouseLeave(TObject* Sender) {
    ShowCloseButton(*Data_Close_Btn, false);
}

// The form has no border or title bar to drag, so the background picture's mouse events go to
// m_drag, which keeps the state from press through move to release.
void TData_Rate::Data_Rate_imgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                        int Y) {
    m_drag.MouseDown(*Data_Rate_img, Button, X, Y);
}

void TData_Rate::Data_Rate_imgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    m_drag.MouseMove(*this, *Data_Rate_img, X, Y);
}

void TData_Rate::Data_Rate_imgMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    m_drag.MouseUp(*Data_Rate_img, Button);
}
