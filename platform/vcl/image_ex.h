// TImageEx: an image that reports the mouse entering and leaving it (the layer's
// CM_MOUSEENTER and CM_MOUSELEAVE), for pictures that change under the mouse.
#pragma once

#include "platform/vcl/image.h"

namespace sv::vcl {

class TImageEx : public TImage {
public:
    explicit TImageEx(TComponent* AOwner) : TImage(AOwner) {}
    const char* ClassName() const override { return "TImageEx"; }

    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;

    bool SetEvent(EventKind kind, TNotifyEvent handler) override;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace sv::vcl
