// CSkinPageDialog: what every skinned page hosted in the skinned main window shares. Enter and
// Escape never end a page (the host decides which page shows), and a page erases nothing: the
// main window paints the background picture behind it.
#pragma once

#include "platform/mfc/dialog.h"

class CSkinPageDialog : public CDialog {
    DECLARE_DYNCREATE(CSkinPageDialog)
public:
    CSkinPageDialog() = default;
    explicit CSkinPageDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr)
        : CDialog(nIDTemplate, pParentWnd) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
