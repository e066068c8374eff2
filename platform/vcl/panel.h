// TPanel: a container window (class "TPanel") that draws its caption centred.
#pragma once

#include "platform/vcl/win_control.h"

namespace sv::vcl {

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TPanel"; }

protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
};

} // namespace sv::vcl
