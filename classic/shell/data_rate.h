// TData_Rate: the data-rate window, in its least form: its frame, its refresh timer (run by
// the main window's activation) and its captions; the graph comes with its own work.
#pragma once

#include "classic/shell/background_drag.h"
#include "platform/vcl/vcl.h"

class TData_Rate : public sv::vcl::TForm {
public:
    explicit TData_Rate(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TData_Rate"; }

    sv::vcl::TImageEx* Data_Rate_Img = nullptr;
    sv::vcl::TTimer* Timer1 = nullptr;

    void FormCreate(sv::vcl::TObject* Sender);
    void Data_Rate_ImgMouseDown(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                                sv::vcl::TShiftState Shift, int X, int Y);
    void Data_Rate_ImgMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void Data_Rate_ImgMouseUp(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                              sv::vcl::TShiftState Shift, int X, int Y);

private:
    BackgroundDrag m_drag;
};

extern TData_Rate* Data_Rate;
