/*
 * Keeps the checked state in m_checked and copies it to the system check box, for clicks and code
 * alike.
 */
#include "platform/vcl/check_box.h"

namespace sv::vcl {

void TCheckBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TCheckBox";
    params.systemClass = "BUTTON";
    // A BS_CHECKBOX does not toggle itself, so CommandNotification has to flip the state through
    // SetChecked.
    params.style |= BS_CHECKBOX | WS_TABSTOP;
}

void TCheckBox::CreateWnd() {
    SendMessageA(Handle(), BM_SETCHECK, m_checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::SetChecked(const bool& checked) {
    if (checked == m_checked)
        return;
    m_checked = checked;
    if (HandleAllocated())
        SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    Click();
}

void TCheckBox::CommandNotification(WORD code) {
    if (code == BN_CLICKED)
        SetChecked(!m_checked);
}

} // namespace sv::vcl
