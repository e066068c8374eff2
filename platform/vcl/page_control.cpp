/*
 * Gives both containers their own class names and no system class, and clips their child windows
 * out of the area they paint, so a repaint does not draw over the children.
 */
#include "platform/vcl/page_control.h"

namespace sv::vcl {

void TPageControl::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TPageControl";
    params.systemClass = nullptr;
    params.style |= WS_CLIPCHILDREN;
}

void TTabSheet::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.className = "TTabSheet";
    params.systemClass = nullptr;
    params.style |= WS_CLIPCHILDREN;
}

} // namespace sv::vcl
