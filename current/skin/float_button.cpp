/*
 * Runs a push button that paints itself from two bitmaps. SetBitmaps loads them, switches the
 * button to owner drawing and sets its size. Mouse messages then change the hover flag and
 * invalidate, and the draw request that follows reaches Paint through DrawItem. Paint gets its
 * rectangles from PlanFloatButtonPaint and copies the picture. All sizes come from m_client, which
 * is read at subclassing, so that must happen before SetBitmaps.
 */
#include "current/skin/float_button.h"

#include "current/skin/float_button_geometry.h"
#include "current/skin/gauge_geometry.h"
#include "platform/mfc/win_app.h"

BEGIN_MESSAGE_MAP(CFloatButton, CButton)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_SETCURSOR()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CFloatButton::CFloatButton() = default;

void CFloatButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    GetClientRect(m_client);
}

void CFloatButton::SetBitmaps(UINT hoverId, UINT normalId, HINSTANCE module, int mode) {
    if (!module)
        module = AfxGetInstanceHandle();
    m_hoverPicture.Reset(::LoadBitmapA(module, MAKEINTRESOURCEA(hoverId)));
    m_normalPicture.Reset(::LoadBitmapA(module, MAKEINTRESOURCEA(normalId)));
    // A single loaded picture is dropped too, so SetOptions and Paint need to test only the hover
    // picture.
    if (!HasPictures()) {
        m_hoverPicture.Reset();
        m_normalPicture.Reset();
        return;
    }
    ModifyStyle(0, BS_OWNERDRAW);
    BITMAP picture{};
    ::GetObjectA(m_hoverPicture.Get(), sizeof picture, &picture);
    // The hover picture's size stands for both pictures; the normal one is copied with the same
    // source size.
    m_picture.SetRect(0, 0, picture.bmWidth, picture.bmHeight);
    const int width = m_client.Width();
    // A button 60 wide with a picture of 120 x 40 becomes 20 high. This size lasts only in the
    // keep-size mode; in other modes SetOptions below resizes again.
    ResizeTo(width, ButtonHeightForPicture(width, m_picture.Width(), m_picture.Height()));
    const FloatButtonOptions options = FloatButtonOptionsForMode(mode);
    SetOptions(options.sizeToPicture, options.handCursor, options.inset);
}

void CFloatButton::SetOptions(BOOL sizeToPicture, BOOL handCursor, int inset) {
    m_inset = inset;
    if (handCursor) {
        m_hand = 1;
        m_cursor = ::LoadCursorA(nullptr, IDC_HAND);
    }
    if (sizeToPicture && m_hoverPicture)
        ResizeTo(m_picture.Width(), m_picture.Height());
}

void CFloatButton::ResizeTo(int width, int height) {
    // There is no size handler, so m_client has to be updated here together with the window.
    m_client.SetRect(0, 0, width, height);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void CFloatButton::OnMouseMove(UINT nFlags, CPoint point) {
    // Only the entry repaints: further moves over the button change nothing.
    if (!m_hover) {
        m_hover = 1;
        // Windows reports a leave once per request, so every entry asks again. Without it m_hover
        // would stay set after the pointer has gone.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        Invalidate(TRUE);
    }
    Default();
}

void CFloatButton::OnMouseLeave() {
    m_hover = 0;
    Invalidate(FALSE);
}

BOOL CFloatButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (!m_hand)
        return static_cast<BOOL>(Default());
    ::SetCursor(m_cursor);
    // TRUE ends the handling; passing the message on would put the class cursor back.
    return TRUE;
}

void CFloatButton::OnLButtonUp(UINT nFlags, CPoint point) {
    // The pressed look was drawn on the release; the full repaint puts the hover look back.
    Invalidate(TRUE);
    Default();
}

void CFloatButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    Paint(lpDrawItemStruct->hDC, lpDrawItemStruct->itemAction);
}

void CFloatButton::Paint(HDC dc, UINT itemAction) {
    if (!m_hoverPicture)
        return;
    const FloatButtonPaint paint = PlanFloatButtonPaint(
        (itemAction & ODA_SELECT) != 0, (itemAction & ODA_DRAWENTIRE) != 0, m_hover != 0, m_inset,
        m_client.Width(), m_client.Height(), m_picture.Width(), m_picture.Height());
    // A call that only reports a focus change plans no copy, so the button keeps the look it has.
    if (!paint.blit)
        return;
    sv::win::MemoryDc memory(dc);
    sv::win::SelectScope select(memory.Dc(), m_hover ? m_hoverPicture.Get() : m_normalPicture.Get());
    const PictureBlit& b = paint.picture;
    ::StretchBlt(dc, m_client.left + b.x, m_client.top + b.y, b.width, b.height, memory.Dc(), b.srcX, b.srcY,
                 b.srcWidth, b.srcHeight, SRCCOPY);
    if (paint.focusRect) {
        CRect focus = m_client;
        focus.DeflateRect(1, 1);
        ::DrawFocusRect(dc, focus);
    }
}
