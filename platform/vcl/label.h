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

protected:
    void CreateParams(TCreateParams& params) override;
};

} // namespace sv::vcl
