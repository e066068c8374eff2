// CPropertyView: a scrolling view that holds property pages on the tabs of its tab control
// and shows one page at a time. Pages are objects of the derived view; AddPage creates a
// page's window and RemovePage destroys it, so the same page can come and go.
#pragma once

#include "current/pages/property_view_page.h"
#include "platform/mfc/scroll_view.h"
#include "platform/mfc/tab_ctrl.h"

constexpr UINT kPropertyTabCtrlId = 29029;

class CPropertyView : public CScrollView {
    DECLARE_DYNAMIC(CPropertyView)
public:
    CPropertyView() = default;

    BOOL AddPage(CPropertyViewPage* pPage, LPCSTR lpszCaption = nullptr, int nImage = -1);
    BOOL RemovePage(int nIndex);
    BOOL RemovePage(CPropertyViewPage* pPage, int nIndex);
    CPropertyViewPage* GetPage(int nIndex) const;
    int GetPageIndex(const CPropertyViewPage* pPage) const;
    int GetPageCount() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nIndex);
    BOOL SetActivePage(CPropertyViewPage* pPage);
    void ShowPage(CPropertyViewPage* pPage, BOOL bShow);
    CTabCtrl& GetTabControl() { return m_tabCtrl; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC*) override {}
    virtual void SetModifiedFlag(BOOL bModified = TRUE);
    virtual void PreCreateTabCtrl(RECT& rect, DWORD& style) {}

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnSetFocusMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CTabCtrl m_tabCtrl;
    BOOL m_bSizedOnce = FALSE;
    BOOL m_bMultiLine = FALSE;
    int m_nActive = -1;
    BOOL m_bFitToPage = TRUE;

private:
    // Places the tab control and the page for the client size (cx, cy).
    void FitPage(CPropertyViewPage* pPage, int cx, int cy);
    // The resize rule, also run when a page is added after the first resize.
    void Relayout(int cx, int cy);
    bool HasWindows() const { return m_hWnd && m_tabCtrl.m_hWnd; }
};
