#include "platform/vcl/label.h"

namespace sv::vcl {

void TLabel::CreateParams(TCreateParams& params) {
    TControl::CreateParams(params);
    params.className = "TLabel";
    params.systemClass = "STATIC";
    params.style |= SS_LEFT | SS_NOTIFY;
    if (m_transparent)
        params.exStyle |= WS_EX_TRANSPARENT;
}

void TLabel::SetTransparent(const bool& transparent) {
    m_transparent = transparent;
    if (!HandleAllocated())
        return;
    LONG_PTR exStyle = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
    exStyle = transparent ? (exStyle | WS_EX_TRANSPARENT) : (exStyle & ~WS_EX_TRANSPARENT);
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, exStyle);
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::CommandNotification(WORD code) {
    if (code == STN_CLICKED)
        Click();
}

HBRUSH TLabel::ControlColor(HDC dc) {
    SetTextColor(dc, GetFont().Color);
    SetBkMode(dc, TRANSPARENT);
    if (m_transparent)
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    return GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace sv::vcl
