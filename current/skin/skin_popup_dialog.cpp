/*
 * Paints a popup's background picture, places the popup and lets it be dragged. LoadBackground has
 * to run before the first paint, since painting and BackgroundSize use what it stores; without a
 * picture, painting falls back to the default handling.
 */
#include "current/skin/skin_popup_dialog.h"

#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_picture.h"
#include "current/skin/skin_window_helpers.h"
#include "platform/mfc/win_app.h"

BEGIN_MESSAGE_MAP(CSkinPopupDialog, CSkinPageDialog)
ON_WM_PAINT()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

void CSkinPopupDialog::LoadBackground() {
    m_background = LoadSkinPicture(AfxGetResourceHandle(), m_backgroundId);
    m_backgroundSize = PictureSize(m_background.Get());
}

void CSkinPopupDialog::CenterOverSkinnedWindow() {
    // With neither a live main window nor an owner, the popup stays where it is.
    HWND reference =
        g_pMainUIDlg && g_pMainUIDlg->IsWindow() ? g_pMainUIDlg->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if (reference)
        CenterWindowOver(m_hWnd, reference);
}

BOOL CSkinPopupDialog::PaintBackground(HDC dc) {
    if (!m_background)
        return FALSE;
    const RECT source = {0, 0, m_backgroundSize.cx, m_backgroundSize.cy};
    // Unscaled, the picture keeps its own size from the client area's top left corner, whatever
    // the size of the popup.
    RECT target = source;
    if (m_fit == BackgroundFit::Stretched)
        ::GetClientRect(m_hWnd, &target);
    StretchPicture(dc, target, m_background.Get(), source);
    return TRUE;
}

void CSkinPopupDialog::OnPaint() {
    if (!m_background) {
        // The default handling validates the window. Returning without it or BeginPaint would make
        // WM_PAINT come again and again.
        Default();
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    PaintBackground(dc);
    ::EndPaint(m_hWnd, &ps);
}

// The popup has no caption: any point of its own client area drags it.
LRESULT CSkinPopupDialog::OnNcHitTest(CPoint point) {
    // The point arrives in screen coordinates, while the client rectangle starts at 0, 0.
    POINT client = {point.x, point.y};
    ::ScreenToClient(m_hWnd, &client);
    RECT area = {};
    ::GetClientRect(m_hWnd, &area);
    // Windows treats a press on HTCAPTION as one on a title bar and moves the window. Child
    // windows answer their own hit tests, so buttons still get their clicks.
    if (::PtInRect(&area, client))
        return HTCAPTION;
    return CSkinPageDialog::OnNcHitTest(point);
}
