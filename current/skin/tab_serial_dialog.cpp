/*
 * Makes, switches and tears down the pages of one owner window, with the page core keeping the
 * list and the back-stack. AddPage reads the owner and the frame rectangle, so both must be set
 * before it; a later change does not move existing pages.
 */
#include "current/skin/tab_serial_dialog.h"

#include "platform/mfc/dialog.h"
#include "platform/mfc/object.h"

CTabSerialDialog::~CTabSerialDialog() {
    DestroyPages();
}

void CTabSerialDialog::SetFrameRect(int left, int top, int right, int bottom) {
    m_frame = {left, top, right, bottom};
}

BOOL CTabSerialDialog::AddPage(CWnd** ppPage, UINT nIDTemplate, CRuntimeClass* pPageClass) {
    CObject* object = pPageClass ? pPageClass->CreateObject() : nullptr;
    CWnd* page = dynamic_cast<CWnd*>(object);
    if (!page)
        delete object;
    *ppPage = page;
    if (!page)
        return FALSE;

    // A WS_CHILD template cannot make a top-level window, so the owner is the parent from the
    // start; a template that does not load leaves the object without a window.
    if (CDialog* dialog = dynamic_cast<CDialog*>(page))
        dialog->Create(nIDTemplate, m_pOwner);
    if (page->GetSafeHwnd()) {
        page->ModifyStyle(0, WS_CHILD);
        ::SetParent(page->GetSafeHwnd(), m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr);
        // SetWindowPos takes a size, so the edges are subtracted: the default frame 0, 0, 100, 100
        // gives 100 by 100.
        page->SetWindowPos(nullptr, m_frame.left, m_frame.top, m_frame.right - m_frame.left,
                           m_frame.bottom - m_frame.top, SWP_NOZORDER | SWP_HIDEWINDOW);
    }
    // A page whose template failed is hosted too, so that DestroyPages deletes it; the other
    // methods test for a window first.
    m_core.Add(page);
    return TRUE;
}

BOOL CTabSerialDialog::ShowPage(CWnd* pPage) {
    const bool matched = m_core.Show(pPage, [](CWnd* page, bool shown) {
        if (page->GetSafeHwnd())
            page->ShowWindow(shown ? SW_SHOWNORMAL : SW_HIDE);
    });
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->Invalidate(TRUE);
    return matched ? TRUE : FALSE;
}

void CTabSerialDialog::DestroyPages() {
    for (CWnd* page : m_core.TakeAll()) {
        if (page->IsWindow())
            page->DestroyWindow();
        delete page;
    }
}
