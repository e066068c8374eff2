// TAbout_Pop_Page: the About window, in its least form: its frame, its close button and its
// captions; the version texts come with its own work.
#pragma once

#include "classic/shell/background_drag.h"
#include "platform/vcl/vcl.h"

class TAbout_Pop_Page : public sv::vcl::TForm {
public:
    explicit TAbout_Pop_Page(sv::vcl::TComponent* AOwner);
    const char* ClassName() const override { return "TAbout_Pop_Page"; }

    sv::vcl::TImageEx* About_Pop_Img = nullptr;
    sv::vcl::TImageEx* About_Close_Btn = nullptr;

    void FormCreate(sv::vcl::TObject* Sender);
    void About_Pop_ImgMouseDown(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                                sv::vcl::TShiftState Shift, int X, int Y);
    void About_Pop_ImgMouseMove(sv::vcl::TObject* Sender, sv::vcl::TShiftState Shift, int X, int Y);
    void About_Pop_ImgMouseUp(sv::vcl::TObject* Sender, sv::vcl::TMouseButton Button,
                              sv::vcl::TShiftState Shift, int X, int Y);
    void About_Close_BtnClick(sv::vcl::TObject* Sender);

private:
    BackgroundDrag m_drag;
};

extern TAbout_Pop_Page* About_Pop_Page;
