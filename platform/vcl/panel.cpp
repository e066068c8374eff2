/*
 * Sets up a container window and paints its caption on one centred line. WndProc takes over
 * WM_PAINT completely and hands every other message to the base class.
 */
#include "platform/vcl/panel.h"

#include "platform/win/gdi.h"

namespace sv::vcl {

void TPanel::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TPanel";
    params.systemClass = nullptr;
    params.style |= WS_CLIPCHILDREN;
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint();
        return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

void TPanel::Paint() {
    // Opened even when there is no caption to draw, because WndProc never passes WM_PAINT on.
    sv::win::PaintScope paint(Handle());
    std::string caption = GetText();
    if (caption.empty())
        return;
    RECT client;
    GetClientRect(Handle(), &client);
    HFONT font = CurrentFont();
    // Declared after the paint scope, so it is destroyed first, while the device context is still
    // open.
    sv::win::SelectScope select(paint.Dc(),
                                font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(paint.Dc(), TRANSPARENT);
    SetTextColor(paint.Dc(), GetFont().Color);
    // DT_VCENTER works only together with DT_SINGLELINE; DT_NOPREFIX draws an ampersand as it is.
    DrawTextA(paint.Dc(), caption.c_str(), static_cast<int>(caption.size()), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace sv::vcl
