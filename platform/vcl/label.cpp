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

} // namespace sv::vcl
