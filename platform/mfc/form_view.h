// CFormView: a scrolling view whose window is a child dialog built from a template; its
// controls exchange data like a dialog's.
#pragma once

#include "platform/mfc/scroll_view.h"

class CDataExchange;

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)) {}

    // The template gives the window; style visibility, id and position come from the caller.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void OnInitialUpdate() override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) {}

    LPCSTR m_lpszTemplateName;
    // The window's size as the template made it: the scroll size.
    SIZE m_templateSize{0, 0};
};
