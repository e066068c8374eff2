// TAbout_Pop_Page: the About window, a skinned window shown modeless over the main window. It
// shows the driver's version, read again at every showing, and the utility's version.
#pragma once

#include "classic/shell/background_drag.h"
#include "platform/vcl/vcl.h"

#include <string>

// The utility's version the About window shows.
constexpr const char* kAboutUtilityVersion = "7.0.0.c";

class TAbout_Pop_Page : public sv::vcl::TForm {
public:
    explicit TAbout_Pop_Page(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TAbout_Pop_Page"; }

    sv::vcl::TImageEx* About_Pop_Img = nullptr;
    sv::vcl::TLabel* Label1 = nullptr;
    sv::vcl::TLabel *Version_show_1 = nullptr, *Version_show_2 = nullptr, *Version_show_3 = nullptr,
                    *Version_show_4 = nullptr;
    sv::vcl::TLabel *About_Driver_ver = nullptr, *About_Utility_ver = nullptr;
    sv::vcl::TImageEx* About_Close_Btn = nullptr;

    void FormCreate(sv::vcl::TObject* Sender);
    void FormShow(sv::vcl::TObject* Sender);
    void LoadLanguage();
    void ApplyLanguageSection(const std::string& section);
    void About_Pop_ImgMouseDown(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                                sv::vcl::TShiftState Shift, int X, int Y);
    void About_Pop_ImgMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void About_Pop_ImgMouseUp(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                              sv::vcl::TShiftState Shift, int X, int Y);
    void About_Close_BtnClick(sv::vcl::TObject* Sender);
    void About_Close_BtnMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void About_Close_BtnMouseLeave(sv::vcl::TObject* Sender);

private:
    BackgroundDrag m_drag;
};

extern TAbout_Pop_Page* About_Pop_Page;
