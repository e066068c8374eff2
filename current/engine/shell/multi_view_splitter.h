// AW_CMultiViewSplitter: a static splitter in which one pane can hold several views, one of
// them visible, switched by view id. The visible view carries the pane's id, hidden ones 0.
#pragma once

#include "platform/mfc/splitter_wnd.h"

#include <map>

class AW_CMultiViewSplitter : public CSplitterWnd {
    DECLARE_DYNAMIC(AW_CMultiViewSplitter)
public:
    // The id of the new view (from 1), or -1 when it cannot be created; the view shown before
    // in that pane is then shown again.
    int AddView(int row, int col, CRuntimeClass* pViewClass, CCreateContext* pContext);
    void ShowView(int nViewId);
    CWnd* GetView(int nViewId) const;
    // The id of the view that was visible in the pane, or -1.
    int HideCurrentView(int row, int col);
    void ShowViewAt(int row, int col, int nViewId);

private:
    static int Pack(int row, int col) { return (row & 0xFFFF) | (col << 16); }

    std::map<int, int> m_viewPosition; // view id -> packed pane position
    std::map<int, int> m_currentView;  // packed pane position -> view id
    std::map<int, CWnd*> m_viewWindow; // view id -> window
    int m_nextViewId = 1;
};
