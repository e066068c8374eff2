// TLabel: a static text window (class "TLabel"); its caption is readable while hidden.
#pragma once

#include "platform/vcl/control.h"

namespace sv::vcl {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner) : TControl(AOwner) {}
    const char* ClassName() const override { return "TLabel"; }

    void CommandNotification(WORD code) override;
    HBRUSH ControlColor(HDC dc) override;

    // A transparent label shows the pictures under it behind its text.
    bool GetTransparent() const { return m_transparent; }
    void SetTransparent(const bool& transparent);
    Property<TLabel, bool, &TLabel::GetTransparent, &TLabel::SetTransparent> Transparent{this};

protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PaintPicturesBehind(HDC dc);

    bool m_transparent = false;
};

} // namespace sv::vcl
