#include "platform/vcl/win_control.h"

#include <algorithm>

namespace sv::vcl {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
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
    bool hadHandle = HandleAllocated();
    TControl::HandleNeeded();
    if (hadHandle || !HandleAllocated())
        return;
    for (TControl* control : std::vector<TControl*>(m_controls))
        control->HandleNeeded();
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam) {
        HWND child = reinterpret_cast<HWND>(lParam);
        if (auto* control = sv::win::WindowObject::FromHandleAs<TControl>(child)) {
            control->CommandNotification(HIWORD(wParam));
            return 0;
        }
    }
    return TControl::WndProc(message, wParam, lParam);
}

} // namespace sv::vcl
