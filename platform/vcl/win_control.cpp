/*
 * Manages the child controls of a window: it lists them, creates their windows after its own, and
 * returns to each child the messages Windows sends to the parent about it. A message that no child
 * takes goes on to TControl::WndProc. The list holds plain pointers and does not own the controls.
 */
#include "platform/vcl/win_control.h"

#include <algorithm>

namespace sv::vcl {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // Must happen in this body, while m_controls still exists; the base destructors run after it
    // is gone.
    DestroyComponents();
    // Children owned elsewhere outlive this window; they lose their parent, not their object.
    for (TControl* control : std::vector<TControl*>(m_controls))
        control->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* control) {
    m_controls.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) {
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), control), m_controls.end());
}

void TWinControl::HandleNeeded() {
    // Taken before the base call to tell whether this call created the window. Children are
    // visited only then, not on repeated calls or after a failed creation.
    bool hadHandle = HandleAllocated();
    TControl::HandleNeeded();
    if (hadHandle || !HandleAllocated())
        return;
    // Walks a copy, so a change of m_controls during the loop cannot invalidate the iteration.
    for (TControl* control : std::vector<TControl*>(m_controls))
        control->HandleNeeded();
}

namespace {

TControl* ControlOf(HWND hwnd) {
    return sv::win::WindowObject::FromHandleAs<TControl>(hwnd);
}

} // namespace

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // lParam is the sending control's window; commands from menus and accelerators carry none
        // and go to the base class.
        if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
            control->CommandNotification(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
            control->ScrollNotification(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT result = 0;
        TControl* control = header ? ControlOf(header->hwndFrom) : nullptr;
        // The child's result counts only if it says it handled the notification.
        if (control && control->NotifyNotification(*header, result))
            return result;
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
            // Without a brush from the child, the default colours apply.
            if (HBRUSH brush = control->ControlColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    }
    return TControl::WndProc(message, wParam, lParam);
}

} // namespace sv::vcl
