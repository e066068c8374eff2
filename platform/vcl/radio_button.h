// TRadioButton: a radio button (class "TRadioButton"). Checking it, in code or by a click,
// clears the other radio buttons of its parent and fires OnClick; clearing it fires nothing.
#pragma once

#include "platform/vcl/win_control.h"

namespace sv::vcl {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner) : TWinControl(AOwner) {}
    const char* ClassName() const override { return "TRadioButton"; }

    bool GetChecked() const { return m_checked; }
    void SetChecked(const bool& checked);
    Property<TRadioButton, bool, &TRadioButton::GetChecked, &TRadioButton::SetChecked> Checked{this};

    void CommandNotification(WORD code) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void ShowCheck();

    bool m_checked = false;
};

} // namespace sv::vcl
