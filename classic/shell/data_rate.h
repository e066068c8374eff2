// TData_Rate: the data-rate window, a skinned window with two line charts of the last 80
// seconds of transmit and receive throughput. Its timer adds a point to each chart every
// second, shown or not, so the window opens on the recent past.
#pragma once

#include "classic/shell/background_drag.h"
#include "platform/chart/chart.h"
#include "platform/vcl/vcl.h"

#include <cstdint>
#include <string>

class TData_Rate : public sv::vcl::TForm {
public:
    explicit TData_Rate(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TData_Rate"; }

    sv::vcl::TImageEx* Data_Rate_img = nullptr;
    sv::chart::TChart *Chart1 = nullptr, *Chart2 = nullptr;
    sv::chart::TFastLineSeries* Series1 = nullptr;
    sv::chart::TLineSeries* Series2 = nullptr;
    sv::vcl::TLabel *Tx_Rate = nullptr, *Rx_Rate = nullptr;
    sv::vcl::TLabel *Label83 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
                    *Label81 = nullptr;
    sv::vcl::TLabel *Label4 = nullptr, *Label3 = nullptr, *Label2 = nullptr, *Label1 = nullptr,
                    *Label35 = nullptr, *Label5 = nullptr;
    sv::vcl::TImageEx *ImageEx5 = nullptr, *ImageEx6 = nullptr, *ImageEx7 = nullptr;
    sv::vcl::TImageEx* Data_Close_Btn = nullptr;
    sv::vcl::TTimer* Timer1 = nullptr;

    void FormCreate(sv::vcl::TObject* Sender);
    void LoadLanguage();
    void ApplyLanguageSection(const std::string& section);
    void Timer1Timer(sv::vcl::TObject* Sender);
    // One point per chart at the next x, then every axis one step on.
    void AddPoints(uint32_t txPlot, uint32_t rxPlot);
    void ScrollAxis(sv::chart::TChartAxis& axis);
    void Data_Close_BtnClick(sv::vcl::TObject* Sender);
    void Data_Close_BtnMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void Data_Close_BtnMouseLeave(sv::vcl::TObject* Sender);
    void Data_Rate_imgMouseDown(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                                sv::vcl::TShiftState Shift, int X, int Y);
    void Data_Rate_imgMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void Data_Rate_imgMouseUp(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                              sv::vcl::TShiftState Shift, int X, int Y);

    // The points added since the process started; never reset.
    uint32_t PointCounter() const { return m_pointCounter; }

private:
    void SetupChart(sv::chart::TChart& chart, sv::chart::TChartSeries& series);

    BackgroundDrag m_drag;
    uint32_t m_pointCounter = 0;
};

extern TData_Rate* Data_Rate;
