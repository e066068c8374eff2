#include "platform/vcl/label.h"

namespace sv::vcl {

void TLabel::CreateParams(TCreateParams& params) {
    TControl::CreateParams(params);
    params.className = "TLabel";
    params.systemClass = "STATIC";
    params.style |= SS_LEFT | SS_NOTIFY;
}

void TLabel::CommandNotification(WORD code) {
    if (code == STN_CLICKED)
        Click();
}

HBRUSH TLabel::ControlColor(HDC dc) {
    SetTextColor(dc, GetFont().Color);
    SetBkMode(dc, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
}

} // namespace sv::vcl
