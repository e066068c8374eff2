#include "classic/shell/about_pop_page.h"

#include "classic/core/language_captions.h"
#include "classic/shell/caption_loader.h"
#include "classic/shell/classic_globals.h"
#include "current/engine/runtime/program_folder.h"
#include "svwlandll/svwlandll.h"

using namespace sv::vcl;

TAbout_Pop_Page* About_Pop_Page = nullptr;

namespace {

constexpr int kBackground = 1048;
constexpr int kCloseNormal = 1049;

const FormSpec kAboutForm = {"About_Pop_Page", "About", TFormBorderStyle::bsNone, 0, 0, 386, 278, {}};

const ControlSpec kControls[] = {
    {VCL_FIELD(TAbout_Pop_Page, TImageEx, About_Close_Btn), "", {356, 10, 20, 20}, "", 0, true, kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TImageEx, About_Pop_Img), "", {0, 0, 386, 278}, "", 0, true, kParentFont},
};

const EventSpec<TAbout_Pop_Page> kEvents[] = {
    {"", EventKind::OnCreate, &TAbout_Pop_Page::FormCreate},
    {"About_Pop_Img", EventKind::OnMouseDown, &TAbout_Pop_Page::About_Pop_ImgMouseDown},
    {"About_Pop_Img", EventKind::OnMouseMove, &TAbout_Pop_Page::About_Pop_ImgMouseMove},
    {"About_Pop_Img", EventKind::OnMouseUp, &TAbout_Pop_Page::About_Pop_ImgMouseUp},
    {"About_Close_Btn", EventKind::OnClick, &TAbout_Pop_Page::About_Close_BtnClick},
};

} // namespace

TAbout_Pop_Page::TAbout_Pop_Page(TComponent* AOwner) : TForm(AOwner) {
    LoadLayout(kAboutForm, kControls, kEvents);
}

void TAbout_Pop_Page::FormCreate(TObject* Sender) {
    About_Pop_Img->LoadFromResourceID(g_skinLibrary, kBackground);
    About_Close_Btn->LoadFromResourceID(g_skinLibrary, kCloseNormal);
    _ReinitializeAboutPopPageForm(this, g_langId);
    sv::win::IniFile file(GetProgramFolder() + kAboutLanguageFile);
    ApplyLanguageCaptions(*this, file, DialogLanguageSection(g_langId), g_langId);
}

void TAbout_Pop_Page::About_Close_BtnClick(TObject* Sender) {
    Close();
}

void TAbout_Pop_Page::About_Pop_ImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                             int Y) {
    m_drag.MouseDown(*About_Pop_Img, Button, X, Y);
}

void TAbout_Pop_Page::About_Pop_ImgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    m_drag.MouseMove(*this, *About_Pop_Img, X, Y);
}

void TAbout_Pop_Page::About_Pop_ImgMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                           int Y) {
    m_drag.MouseUp(*About_Pop_Img, Button);
}
