// TPageControl and TTabSheet: containers for pages of controls. Here they are plain hidden
// holders (no tab strip is drawn); a sheet shows only while its page control does.
#pragma once

#include "platform/vcl/panel.h"

namespace sv::vcl {

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TPageControl"; }

protected:
    void CreateParams(TCreateParams& params) override;
};

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TTabSheet"; }

    bool TabVisible = true;

protected:
    void CreateParams(TCreateParams& params) override;
};

} // namespace sv::vcl
