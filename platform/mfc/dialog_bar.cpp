/*
 * Builds a bar from a dialog template and docks it in a frame. Create makes the window, records
 * its size and registers it; OnWndMsg later passes commands to the owner, and the destructor
 * unregisters the bar.
 */
#include "platform/mfc/dialog_bar.h"

#include "platform/mfc/child_dialog.h"
#include "platform/mfc/frame_wnd.h"

IMPLEMENT_DYNAMIC(CDialogBar, CWnd)

CDialogBar::~CDialogBar() {
    // The owner is found again by handle, and a parent that is not a frame is skipped.
    if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWndOwner)))
        frame->RemoveControlBar(this);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    if (m_hWnd || !pParentWnd || !pParentWnd->m_hWnd)
        return FALSE;
    HWND hWnd = CreateChildDialog(*this, MAKEINTRESOURCEA(nIDTemplate), pParentWnd->m_hWnd);
    if (!hWnd)
        return FALSE;
    m_dwStyle = nStyle;
    m_hWndOwner = pParentWnd->m_hWnd;
    RECT created{};
    ::GetWindowRect(hWnd, &created);
    // Measured before docking: a window 300 by 40 pixels passes 40 to AddControlBar as its height.
    m_sizeDefault = {created.right - created.left, created.bottom - created.top};
    ::SetWindowLongPtrA(hWnd, GWLP_ID, static_cast<LONG_PTR>(nID));
    // A template may describe a captioned pop-up; a docked bar has to be a plain child.
    ModifyStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_CHILD | WS_CLIPSIBLINGS);
    ShowWindow(SW_SHOWNOACTIVATE);
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) {
        frame->AddControlBar(this, nStyle, m_sizeDefault.cy);
        frame->RecalcLayout();
    }
    return TRUE;
}

BOOL CDialogBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Commands of the bar's controls are the frame's commands.
    if (message == WM_COMMAND && m_hWndOwner) {
        *pResult = ::SendMessageA(m_hWndOwner, WM_COMMAND, wParam, lParam);
        // Stops here, so the bar's own handlers do not see the command as well.
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}
