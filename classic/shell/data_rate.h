// TData_Rate: the data-rate window, in its least form: its frame, its refresh timer (run by
// the main window's activation) and its captions; the graph comes with its own work.
#pragma once

#include "platform/vcl/vcl.h"

class TData_Rate : public sv::vcl::TForm {
public:
    explicit TData_Rate(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TData_Rate"; }

    sv::vcl::TImageEx* Data_Rate_Img = nullptr;
    sv::vcl::TTimer* Timer1 = nullptr;

    void FormCreate(sv::vcl::TObject* Sender);
};

extern TData_Rate* Data_Rate;
