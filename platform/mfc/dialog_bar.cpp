#include "platform/mfc/dialog_bar.h"

#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"

IMPLEMENT_DYNAMIC(CDialogBar, CWnd)

namespace {

INT_PTR CALLBACK PassiveBarProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

} // namespace

CDialogBar::~CDialogBar() {
    if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWndOwner)))
        frame->RemoveControlBar(this);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    if (m_hWnd || !pParentWnd || !pParentWnd->m_hWnd)
        return FALSE;
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceA(instance, MAKEINTRESOURCEA(nIDTemplate), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
    HGLOBAL loaded = resource ? ::LoadResource(instance, resource) : nullptr;
    auto* dialogTemplate = loaded ? static_cast<LPCDLGTEMPLATE>(::LockResource(loaded)) : nullptr;
    if (!dialogTemplate)
        return FALSE;
    AfxInitCommonControls();
    HWND hWnd = nullptr;
    {
        sv::win::AttachNextWindow attach(*this);
        hWnd = ::CreateDialogIndirectParamA(instance, dialogTemplate, pParentWnd->m_hWnd, &PassiveBarProc, 0);
    }
    if (!hWnd)
        return FALSE;
    m_dwStyle = nStyle;
    m_hWndOwner = pParentWnd->m_hWnd;
    RECT created{};
    ::GetWindowRect(hWnd, &created);
    m_sizeDefault = {created.right - created.left, created.bottom - created.top};
    ::SetWindowLongPtrA(hWnd, GWLP_ID, static_cast<LONG_PTR>(nID));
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
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}
