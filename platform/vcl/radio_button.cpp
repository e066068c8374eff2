/*
 * Keeps the checked state in the object and copies it to the system button. A click and an
 * assignment in code both end in SetChecked, which also enforces one checked button per parent.
 */
#include "platform/vcl/radio_button.h"

namespace sv::vcl {

void TRadioButton::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TRadioButton";
    params.systemClass = "BUTTON";
    // BS_RADIOBUTTON does not change its own mark when clicked, so SetChecked decides what is
    // shown.
    params.style |= BS_RADIOBUTTON | WS_TABSTOP;
}

void TRadioButton::CreateWnd() {
    ShowCheck();
}

void TRadioButton::ShowCheck() {
    if (HandleAllocated())
        SendMessageA(Handle(), BM_SETCHECK, m_checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(const bool& checked) {
    // A repeated click on the checked button stops here and fires no second event.
    if (checked == m_checked)
        return;
    m_checked = checked;
    ShowCheck();
    if (!checked)
        return;
    if (TWinControl* parent = GetParent()) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
            if (sibling && sibling != this)
                sibling->SetChecked(false);
        }
    }
    Click();
}

void TRadioButton::CommandNotification(WORD code) {
    if (code == BN_CLICKED)
        SetChecked(true);
}

} // namespace sv::vcl
