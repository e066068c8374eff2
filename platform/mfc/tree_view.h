// CTreeView: a view whose window is the common-controls tree itself. Notifications the tree
// sends its parent come back to the view through reflection (ON_NOTIFY_REFLECT entries).
#pragma once

#include "platform/mfc/tree_ctrl.h"
#include "platform/mfc/view.h"

class CTreeView : public CView {
    DECLARE_DYNCREATE(CTreeView)
public:
    // The tree control of this view's window.
    CTreeCtrl& GetTreeCtrl() const;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    // The control paints itself.
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // A wrapper of this view's window that does not route its messages.
    mutable CTreeCtrl m_treeCtrl;
};
