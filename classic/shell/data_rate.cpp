#include "classic/shell/data_rate.h"

#include "classic/core/language_captions.h"
#include "classic/shell/caption_loader.h"
#include "classic/shell/classic_globals.h"
#include "current/engine/runtime/program_folder.h"
#include "svwlandll/svwlandll.h"

using namespace sv::vcl;

TData_Rate* Data_Rate = nullptr;

namespace {

constexpr int kBackground = 1053;
constexpr unsigned kRefreshMs = 1000;

const FormSpec kDataRateForm = {"Data_Rate", "Data Rate", TFormBorderStyle::bsNone, 0, 0, 540, 317, {}};

const ControlSpec kControls[] = {
    {VCL_FIELD(TData_Rate, TImageEx, Data_Rate_Img), "", {0, 0, 540, 317}, "", 0, true, kParentFont},
    {VCL_FIELD(TData_Rate, TTimer, Timer1), "", {0, 0, 0, 0}, "", 0, true, kParentFont},
};

const EventSpec<TData_Rate> kEvents[] = {
    {"", EventKind::OnCreate, &TData_Rate::FormCreate},
    {"Data_Rate_Img", EventKind::OnMouseDown, &TData_Rate::Data_Rate_ImgMouseDown},
    {"Data_Rate_Img", EventKind::OnMouseMove, &TData_Rate::Data_Rate_ImgMouseMove},
    {"Data_Rate_Img", EventKind::OnMouseUp, &TData_Rate::Data_Rate_ImgMouseUp},
};

} // namespace

TData_Rate::TData_Rate(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(kDataRateForm, kControls, kEvents);
    Timer1->Enabled = false;
    Timer1->Interval = kRefreshMs;
}

void TData_Rate::FormCreate(TObject* Sender) {
    Data_Rate_Img->LoadFromResourceID(g_skinLibrary, kBackground);
    _ReinitializeDataRateForm(this, g_langId);
    sv::win::IniFile file(GetProgramFolder() + kDataRateLanguageFile);
    ApplyLanguageCaptions(*this, file, DialogLanguageSection(g_langId), g_langId);
}

void TData_Rate::Data_Rate_ImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                        int Y) {
    m_drag.MouseDown(*Data_Rate_Img, Button, X, Y);
}

void TData_Rate::Data_Rate_ImgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    m_drag.MouseMove(*this, *Data_Rate_Img, X, Y);
}

void TData_Rate::Data_Rate_ImgMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    m_drag.MouseUp(*Data_Rate_Img, Button);
}
