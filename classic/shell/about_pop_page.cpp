/*
 * Builds the About window from constant tables and answers its events. The constructor hands the
 * tables to LoadLayout, then sets the stacking and transparency of the controls. FormCreate
 * applies the captions of the current language, while FormShow loads the background, cuts the
 * window's region and fills in both versions. Mouse events on the background go to m_drag, which
 * moves the window, and those on the close button tell ShowCloseButton whether the pointer is over
 * it.
 */
#include "classic/shell/about_pop_page.h"

#include "classic/core/language_captions.h"
#include "classic/shell/caption_loader.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/main_form.h"
#include "classic/shell/driver_version.h"
#include "classic/shell/skinned_window.h"
#include "current/engine/runtime/program_folder.h"
#include "svwlandll/svwlandll.h"

using namespace sv::vcl;

// The constructor does not set this, so creating a window is not enough: its creator has to store
// the pointer here.
TAbout_Pop_Page* About_Pop_Page = nullptr;

namespace {

constexpr int kBackground = 1048;
// A RECT holds left, top, right and bottom, so this spans 386 - 4 = 382 by 309 - 35 = 274. The
// control tables give width and height instead: the close button at 352 with width 20 ends at 372.
constexpr RECT kDesignRegion = {4, 35, 386, 309};

const TFont kVersionFont = {"MS Sans Serif", -11, true, RGB(0, 0, 0xFF)};

// With bsNone there is no title bar, so the window needs its own close button and has to be
// dragged by its picture.
const FormSpec kAboutForm = {"About_Pop_Page", "About", TFormBorderStyle::bsNone, 0, 0, 386, 278, {}};

const ControlSpec kControls[] = {
    {VCL_FIELD(TAbout_Pop_Page, TImageEx, About_Pop_Img), "", {0, 0, 386, 278}, "", 0, true, kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, Label1), "", {40, 60, 300, 13}, kMainCaption, 0, false, kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, Version_show_1),
     "",
     {40, 110, 90, 13},
     "Driver Version:",
     0,
     true,
     kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, Version_show_2),
     "",
     {40, 135, 90, 13},
     "Utility Version:",
     0,
     true,
     kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, About_Driver_ver),
     "",
     {135, 110, 200, 13},
     "",
     0,
     true,
     kVersionFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, About_Utility_ver),
     "",
     {135, 135, 200, 13},
     "",
     0,
     true,
     kVersionFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, Version_show_3),
     "",
     {40, 200, 300, 13},
     "Copyright (C) 2007 Brennic",
     0,
     false,
     kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TLabel, Version_show_4),
     "",
     {40, 220, 300, 13},
     "All rights reserved.",
     0,
     false,
     kParentFont},
    {VCL_FIELD(TAbout_Pop_Page, TImageEx, About_Close_Btn), "", {352, 16, 20, 20}, "", 0, true, kParentFont},
};

// An empty name means the form itself; the others must match a control in kControls. They are
// plain strings, so the compiler does not notice when a control is renamed and its rows here are
// not.
const EventSpec<TAbout_Pop_Page> kEvents[] = {
    {"", EventKind::OnCreate, &TAbout_Pop_Page::FormCreate},
    {"", EventKind::OnShow, &TAbout_Pop_Page::FormShow},
    {"About_Pop_Img", EventKind::OnMouseDown, &TAbout_Pop_Page::About_Pop_ImgMouseDown},
    {"About_Pop_Img", EventKind::OnMouseMove, &TAbout_Pop_Page::About_Pop_ImgMouseMove},
    {"About_Pop_Img", EventKind::OnMouseUp, &TAbout_Pop_Page::About_Pop_ImgMouseUp},
    {"About_Close_Btn", EventKind::OnClick, &TAbout_Pop_Page::About_Close_BtnClick},
    {"About_Close_Btn", EventKind::OnMouseMove, &TAbout_Pop_Page::About_Close_BtnMouseMove},
    {"About_Close_Btn", EventKind::OnMouseLeave, &TAbout_Pop_Page::About_Close_BtnMouseLeave},
};

} // namespace

TAbout_Pop_Page::TAbout_Pop_Page(TComponent* AOwner) : TForm(AOwner) {
    // Has to come first: the control pointers used below are null until the layout has created the
    // controls.
    LoadLayout(kAboutForm, kControls, kEvents);
    // The background lies under the texts.
    SetWindowPos(About_Pop_Img->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // An opaque label would paint a box of its own colour over the background picture.
    for (TLabel* label : {Label1, Version_show_1, Version_show_2, Version_show_3, Version_show_4,
                          About_Driver_ver, About_Utility_ver})
        label->Transparent = true;
}

void TAbout_Pop_Page::FormCreate(TObject* Sender) {
    ShowCloseButton(*About_Close_Btn, false);
    _ReinitializeAboutPopPageForm(this, g_langId);
    // Runs after the reinitialisation, so captions from the language file are applied last.
    LoadLanguage();
    // These three have false in their kControls rows, unlike the other controls, and are turned on
    // only once the captions are in place.
    Label1->Visible = true;
    Version_show_3->Visible = true;
    Version_show_4->Visible = true;
}

void TAbout_Pop_Page::LoadLanguage() {
    // The section follows g_langId at the time of the call, so calling this again after a language
    // change relabels the window.
    ApplyLanguageSection(DialogLanguageSection(g_langId));
}

void TAbout_Pop_Page::ApplyLanguageSection(const std::string& section) {
    // The two parts are joined as they stand, so one of them has to bring the path separator.
    sv::win::IniFile file(GetProgramFolder() + kAboutLanguageFile);
    ApplyLanguageCaptions(*this, file, section, g_langId);
}

void TAbout_Pop_Page::FormShow(TObject* Sender) {
    About_Pop_Img->LoadFromResourceID(g_skinLibrary, kBackground);
    SetSkinnedWindowRegion(*this, kDesignRegion);
    // Read at every showing, so an updated driver shows at once.
    About_Driver_ver->Caption = ReadDriverVersion();
    About_Utility_ver->Caption = kAboutUtilityVersion;
}

void TAbout_Pop_Page::About_Close_BtnClick(TObject* Sender) {
    Close();
}

void TAbout_Pop_Page::About_Close_BtnMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    ShowCloseButton(*About_Close_Btn, true);
}

void TAbout_Pop_Page::About_Close_BtnMouseLeave(TObject* Sender) {
    ShowCloseButton(*About_Close_Btn, false);
}

void TAbout_Pop_Page::About_Pop_ImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                             int Y) {
    m_drag.MouseDown(*About_Pop_Img, Button, X, Y);
}

void TAbout_Pop_Page::About_Pop_ImgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    // Called for every move, pressed or not; m_drag ignores it unless a left press has marked the
    // picture.
    m_drag.MouseMove(*this, *About_Pop_Img, X, Y);
}

void TAbout_Pop_Page::About_Pop_ImgMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                           int Y) {
    m_drag.MouseUp(*About_Pop_Img, Button);
}
