/*
 * Runs a hover icon that shows one of two pictures according to m_look. SetBitmaps loads the
 * pictures and resets the look; entering and leaving change it and invalidate, and OnPaint draws
 * whichever picture it then names. The client rectangle is read once at subclassing, and later
 * size changes are not followed.
 */
#include "current/skin/float_static.h"

#include "current/skin/skin_picture.h"

BEGIN_MESSAGE_MAP(CFloatStatic, CStatic)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_PAINT()
END_MESSAGE_MAP()

void CFloatStatic::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    GetClientRect(&m_clientRect);
    // SS_NOTIFY lets the static receive mouse messages; without it the hover would never start.
    ModifyStyle(0, WS_VISIBLE | SS_NOTIFY);
}

void CFloatStatic::SetBitmaps(UINT hoverId, UINT normalId, HINSTANCE module) {
    m_hoverPicture = LoadSkinPicture(module, hoverId);
    m_normalPicture = LoadSkinPicture(module, normalId);
    m_look.Reset();
    // The hover picture's size serves as the source size for both pictures.
    m_sourceSize = PictureSize(m_hoverPicture.Get());
}

// The look changes once per entry; moves within the icon repaint nothing.
void CFloatStatic::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_look.Enter()) {
        // A leave request is used up by one leave, so it is renewed on each entry.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        Redraw();
    }
    Default();
}

void CFloatStatic::OnMouseLeave() {
    if (m_look.Leave())
        Redraw();
}

void CFloatStatic::Redraw() {
    Invalidate(TRUE);
}

void CFloatStatic::OnPaint() {
    sv::win::PaintScope paint(m_hWnd);
    Paint(paint.Dc());
}

void CFloatStatic::Paint(HDC dc) {
    const HoverLook look = m_look.ToShow();
    HBITMAP picture = nullptr;
    if (look == HoverLook::kHover)
        picture = m_hoverPicture.Get();
    else if (look == HoverLook::kNormal)
        picture = m_normalPicture.Get();
    if (!picture)
        return;
    SetBkMode(dc, TRANSPARENT);
    CRect target = m_clientRect;
    target.OffsetRect(-HoverFloat(look), -HoverFloat(look));
    StretchPicture(dc, target, picture, RECT{0, 0, m_sourceSize.cx, m_sourceSize.cy});
}
