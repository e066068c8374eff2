/*
 * Turns a dialog template into a view's window: Create builds the dialog, restyles it as a child
 * and takes its size as the scroll size, and OnInitialUpdate later fills the controls through
 * UpdateData.
 */
#include "platform/mfc/form_view.h"

#include "platform/mfc/child_dialog.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/document.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       void* pContext) {
    if (m_hWnd || !pParentWnd)
        return FALSE;
    // The view joins the document before its window exists, so handlers that run during creation
    // find it attached; the failure path below takes it out again.
    auto* context = static_cast<CCreateContext*>(pContext);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    HWND hWnd = CreateChildDialog(*this, m_lpszTemplateName, pParentWnd->m_hWnd);
    if (!hWnd) {
        if (m_pDocument)
            m_pDocument->RemoveView(this);
        return FALSE;
    }
    RECT created{};
    ::GetWindowRect(hWnd, &created);
    // Measured before MoveWindow applies the caller's rectangle, which would otherwise become the
    // scroll size.
    m_templateSize = {created.right - created.left, created.bottom - created.top};
    ::SetWindowLongPtrA(hWnd, GWLP_ID, static_cast<LONG_PTR>(nID));
    ModifyStyle(WS_CAPTION | WS_POPUP | WS_SYSMENU | WS_THICKFRAME, WS_CHILD | (dwStyle & WS_BORDER));
    MoveWindow(&rect, FALSE);
    SetScrollSizes(MM_TEXT, m_templateSize);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}
