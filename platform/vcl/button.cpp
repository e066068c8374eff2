/*
 * Builds a TButton window on the system BUTTON class and turns its BN_CLICKED notification into
 * Click.
 */
#include "platform/vcl/button.h"

namespace sv::vcl {

void TButton::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TButton";
    params.systemClass = "BUTTON";
    params.style |= BS_PUSHBUTTON | WS_TABSTOP;
}

void TButton::CommandNotification(WORD code) {
    if (code == BN_CLICKED)
        Click();
}

} // namespace sv::vcl
