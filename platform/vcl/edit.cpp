#include "platform/vcl/edit.h"

namespace sv::vcl {

void TEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TEdit";
    params.systemClass = "EDIT";
    params.style |= ES_AUTOHSCROLL | WS_TABSTOP;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::CreateWnd() {
    ApplyLimit(m_maxLength);
}

void TEdit::ApplyLimit(int length) {
    if (HandleAllocated())
        SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
}

void TEdit::SetMaxLength(const int& length) {
    m_maxLength = length < 0 ? 0 : length;
    ApplyLimit(m_maxLength);
}

void TEdit::SetText(const std::string& text) {
    if (text == GetText())
        return;
    // The edit's own EN_CHANGE is not passed on here: OnChange fires once, below. The limit
    // is lifted meanwhile so that code may set a longer text than the user may type.
    m_settingText = true;
    ApplyLimit(0);
    TWinControl::SetText(text);
    ApplyLimit(m_maxLength);
    m_settingText = false;
    Change();
}

void TEdit::Change() {
    GuardedCall(OnChange, this);
}

void TEdit::CommandNotification(WORD code) {
    if (code == EN_CHANGE && !m_settingText)
        Change();
}

bool TEdit::SetEvent(EventKind kind, TNotifyEvent handler) {
    if (kind != EventKind::OnChange)
        return TWinControl::SetEvent(kind, std::move(handler));
    OnChange = std::move(handler);
    return true;
}

} // namespace sv::vcl
