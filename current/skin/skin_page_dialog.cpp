/*
 * Stops the commands of Enter and Escape before the message map sees them, and reports the
 * background as erased without drawing.
 */
#include "current/skin/skin_page_dialog.h"

IMPLEMENT_DYNCREATE(CSkinPageDialog, CDialog)

BEGIN_MESSAGE_MAP(CSkinPageDialog, CDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

LRESULT CSkinPageDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Buttons with these two ids are stopped as well, not only the keys.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
        return 1;
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CSkinPageDialog::OnEraseBkgnd(CDC*) {
    return TRUE;
}
