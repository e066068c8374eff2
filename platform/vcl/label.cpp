#include "platform/vcl/label.h"

#include "platform/vcl/image.h"
#include "platform/vcl/win_control.h"

namespace sv::vcl {

void TLabel::CreateParams(TCreateParams& params) {
    TControl::CreateParams(params);
    params.className = "TLabel";
    params.systemClass = "STATIC";
    params.style |= SS_LEFT | SS_NOTIFY;
}

void TLabel::SetTransparent(const bool& transparent) {
    m_transparent = transparent;
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr, TRUE);
}

void TLabel::PaintPicturesBehind(HDC dc) {
    // The label's background is the part of the pictures under it, drawn by the label itself
    // so it does not depend on the order in which the siblings paint.
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* image = dynamic_cast<TImage*>(parent->Controls(i));
        if (image && image->HasPicture() && image->GetVisible())
            image->DrawPicture(dc, image->GetLeft() - GetLeft(), image->GetTop() - GetTop());
    }
}

LRESULT TLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND && m_transparent) {
        PaintPicturesBehind(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    return TControl::WndProc(message, wParam, lParam);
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
