// TButton: a push button (class "TButton"); a click fires OnClick.
#pragma once

#include "platform/vcl/win_control.h"

namespace sv::vcl {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TButton"; }

    void CommandNotification(WORD code) override;

protected:
    void CreateParams(TCreateParams& params) override;
};

} // namespace sv::vcl
