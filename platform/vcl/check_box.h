// TCheckBox: a check box (class "TCheckBox"). Setting Checked in code to a new state fires
// OnClick, as a click does; a click toggles Checked.
#pragma once

#include "platform/vcl/win_control.h"

namespace sv::vcl {

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TCheckBox"; }

    bool GetChecked() const { return m_checked; }
    void SetChecked(const bool& checked);
    Property<TCheckBox, bool, &TCheckBox::GetChecked, &TCheckBox::SetChecked> Checked{this};

    void CommandNotification(WORD code) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    bool m_checked = false;
};

} // namespace sv::vcl
