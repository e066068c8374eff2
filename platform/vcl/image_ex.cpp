/*
 * Turns the layer's mouse-enter and mouse-leave messages into calls of the two matching handlers.
 * SetEvent stores those handlers by event kind, and WndProc looks for the messages; other kinds
 * and messages go on to the plain image.
 */
#include "platform/vcl/image_ex.h"

#include "platform/vcl/messages.h"

namespace sv::vcl {

bool TImageEx::SetEvent(EventKind kind, TNotifyEvent handler) {
    switch (kind) {
    case EventKind::OnMouseEnter:
        OnMouseEnter = std::move(handler);
        return true;
    case EventKind::OnMouseLeave:
        OnMouseLeave = std::move(handler);
        return true;
    default:
        return TImage::SetEvent(kind, std::move(handler));
    }
}

LRESULT TImageEx::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The two notifications end here; the base class never sees them.
    if (message == CM_MOUSEENTER) {
        GuardedCall(OnMouseEnter, this);
        return 0;
    }
    if (message == CM_MOUSELEAVE) {
        GuardedCall(OnMouseLeave, this);
        return 0;
    }
    return TImage::WndProc(message, wParam, lParam);
}

} // namespace sv::vcl
