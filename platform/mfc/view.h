// CView: a child window that shows a document. The frame creates it from a CCreateContext,
// sends it WM_INITIALUPDATE when the document is ready, and routes commands to it first;
// what the view does not handle goes on to its document.
#pragma once

#include "platform/mfc/create_context.h"
#include "platform/mfc/wnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;

    // Joins the context's document before the window exists, so OnCreate can use it.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) {}
    virtual void OnPrepareDC(CDC* pDC) {}
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {}

    CDocument* m_pDocument = nullptr;

protected:
    // Views are created dynamically and die with their windows.
    void PostNcDestroy() override { delete this; }
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()
};
