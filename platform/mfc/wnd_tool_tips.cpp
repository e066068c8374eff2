// CWnd: tooltips of a window's own tools.
#include "platform/mfc/wnd.h"

#include "platform/mfc/win_app.h"

namespace {

// The range ends before the wheel messages, whose lParam holds screen rather than client
// coordinates.
bool IsToolTipMouseMessage(UINT message) {
    return message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK;
}

} // namespace

// The window must exist first, as it becomes the tooltip's owner. Enabling twice keeps the one
// control; disabling also forgets the current tool.
BOOL CWnd::EnableToolTips(BOOL bEnable) {
    if (!bEnable) {
        if (m_toolTip.window)
            ::DestroyWindow(m_toolTip.window);
        m_toolTip = {};
        return TRUE;
    }
    if (m_toolTip.window)
        return TRUE;
    AfxInitCommonControls();
    m_toolTip.window = ::CreateWindowExA(
        WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr);
    return m_toolTip.window != nullptr;
}

void CWnd::RelayToolTipEvent(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsToolTipMouseMessage(message))
        return;
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    const INT_PTR hit = OnToolHitTest(CPoint(lParam), &tool);
    if (hit != m_toolTip.hit) {
        if (m_toolTip.hit != -1) {
            TOOLINFOA previous{};
            previous.cbSize = sizeof previous;
            // The tooltip control knows a tool by its window and id together, so both are kept
            // from the time it was added.
            previous.hwnd = m_toolTip.toolWindow;
            previous.uId = m_toolTip.toolId;
            ::SendMessageA(m_toolTip.window, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&previous));
        }
        // Cleared before the add, so a failed add is tried again at the next mouse message. Moving
        // from tool 3 to tool 4 deletes 3, adds 4 and stores 4; further moves over 4 skip both
        // steps.
        m_toolTip.hit = -1;
        if (hit != -1 && ::SendMessageA(m_toolTip.window, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool))) {
            m_toolTip.hit = hit;
            m_toolTip.toolWindow = tool.hwnd;
            m_toolTip.toolId = tool.uId;
        }
    }
    if (m_toolTip.hit == -1) {
        ::SendMessageA(m_toolTip.window, TTM_POP, 0, 0);
        return;
    }
    MSG relayed{};
    relayed.hwnd = m_hWnd;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    relayed.time = static_cast<DWORD>(::GetMessageTime());
    DWORD position = ::GetMessagePos();
    // Screen coordinates are signed: 0xFFF6 is -10, a point left of or above the primary monitor's
    // origin.
    relayed.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::SendMessageA(m_toolTip.window, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}
