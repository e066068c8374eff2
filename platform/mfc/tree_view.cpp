/*
 * Turns a view into a tree control by replacing its window class before creation and leaving
 * WM_PAINT to the control, so OnDraw is not used.
 */
#include "platform/mfc/tree_view.h"

IMPLEMENT_DYNCREATE(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
ON_WM_PAINT()
END_MESSAGE_MAP()

CTreeCtrl& CTreeView::GetTreeCtrl() const {
    m_treeCtrl.m_hWnd = m_hWnd;
    return m_treeCtrl;
}

BOOL CTreeView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = WC_TREEVIEWA;
    return CView::PreCreateWindow(cs);
}

void CTreeView::OnPaint() {
    Default();
}
