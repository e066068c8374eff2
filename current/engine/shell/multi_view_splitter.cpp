/*
 * Lets views share a pane by passing the pane's window id from one to the other. Adding or showing
 * a view first hides the current one and takes its id away, then gives the id to the new one. The
 * maps tie view ids to panes and windows, so a hidden view can be found again.
 */
#include "current/engine/shell/multi_view_splitter.h"

IMPLEMENT_DYNAMIC(AW_CMultiViewSplitter, CSplitterWnd)

int AW_CMultiViewSplitter::AddView(int row, int col, CRuntimeClass* pViewClass, CCreateContext* pContext) {
    // The old view must give up the pane's id before CreateView, or GetPane below could not tell
    // the two windows apart.
    int previous = HideCurrentView(row, col);
    if (!CreateView(row, col, pViewClass, {10, 10}, pContext)) {
        if (previous != -1)
            ShowViewAt(row, col, previous);
        return -1;
    }
    int id = m_nextViewId;
    m_viewPosition[id] = Pack(row, col);
    m_viewWindow[id] = GetPane(row, col);
    ShowViewAt(row, col, id);
    UpdateWindow();
    Invalidate(TRUE);
    ++m_nextViewId;
    return id;
}

int AW_CMultiViewSplitter::HideCurrentView(int row, int col) {
    auto current = m_currentView.find(Pack(row, col));
    if (current == m_currentView.end())
        return -1;
    int id = current->second;
    if (CWnd* view = GetView(id)) {
        ::SetWindowLongPtrA(view->m_hWnd, GWLP_ID, 0);
        view->ShowWindow(SW_HIDE);
    }
    return id;
}

void AW_CMultiViewSplitter::ShowViewAt(int row, int col, int nViewId) {
    m_currentView[Pack(row, col)] = nViewId;
    if (CWnd* view = GetView(nViewId)) {
        ::SetWindowLongPtrA(view->m_hWnd, GWLP_ID, IdFromRowCol(row, col));
        view->ShowWindow(SW_SHOW);
    }
}

void AW_CMultiViewSplitter::ShowView(int nViewId) {
    auto position = m_viewPosition.find(nViewId);
    if (position == m_viewPosition.end())
        return;
    // Undoes Pack: row 0, column 1 is stored as 65536 and gives 0 and 1 again.
    int row = position->second & 0xFFFF;
    int col = position->second >> 16;
    HideCurrentView(row, col);
    ShowViewAt(row, col, nViewId);
    RecalcLayout();
}

CWnd* AW_CMultiViewSplitter::GetView(int nViewId) const {
    auto found = m_viewWindow.find(nViewId);
    return found == m_viewWindow.end() ? nullptr : found->second;
}
