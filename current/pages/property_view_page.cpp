/*
 * Gives a property page the life of a tab: it loses its caption on creation, loads its controls
 * when activated and stores them when left. The owning view sets m_pOwnerView and calls these
 * methods, and the page passes its modified state back through it.
 */
#include "current/pages/property_view_page.h"

#include "current/pages/property_view.h"

IMPLEMENT_DYNAMIC(CPropertyViewPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPropertyViewPage, CPropertyPage)
ON_WM_CREATE()
END_MESSAGE_MAP()

bool IsTabSwitchKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !(GetKeyState(VK_CONTROL) & 0x8000))
        return false;
    switch (msg.wParam) {
    case VK_TAB:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_F4:
    case VK_F6:
        return true;
    default:
        return false;
    }
}

CPropertyViewPage::CPropertyViewPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), m_nCaptionId(nIDCaption) {}

// Returning FALSE without the base call keeps the dialog handling from taking Ctrl+Tab before the
// view sees it.
BOOL CPropertyViewPage::PreTranslateMessage(MSG* pMsg) {
    if (IsTabSwitchKey(*pMsg))
        return FALSE; // left to the view
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CPropertyViewPage::OnApply() {
    BOOL result = UpdateData(TRUE);
    OnOK();
    return result;
}

// The flag skips one load, then clears itself; later activations refresh the controls from the
// members.
BOOL CPropertyViewPage::OnSetActive() {
    if (m_bJustActivated)
        m_bJustActivated = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

// Fails when the controls' data does not validate, which keeps the view on this page.
BOOL CPropertyViewPage::OnKillActive() {
    return UpdateData(TRUE);
}

void CPropertyViewPage::SetModified(BOOL bModified) {
    if (m_pOwnerView)
        m_pOwnerView->SetModifiedFlag(bModified);
    m_bModified = bModified;
}

void CPropertyViewPage::OnInitialUpdate() {
    UpdateData(FALSE);
    OnUpdate(nullptr, 0, nullptr);
}

int CPropertyViewPage::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // A page on a tab has no caption bar of its own.
    lpCreateStruct->style &= ~(WS_CAPTION | WS_SYSMENU);
    if (CPropertyPage::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(WS_CAPTION | WS_SYSMENU, 0, SWP_FRAMECHANGED);
    // The view takes this as the page's smallest size when it fits to the page.
    m_createdWidth = lpCreateStruct->cx;
    m_createdHeight = lpCreateStruct->cy;
    if (m_nCaptionId) {
        CString caption;
        if (caption.LoadString(m_nCaptionId))
            SetWindowText(caption);
    }
    return 0;
}
