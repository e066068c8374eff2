/*
 * Draws a bar of ten pictures, lit up to the current level and dark after it. PreSubclassWindow
 * stores the client area, from which SetBitmaps works out the gap, so the control must be
 * subclassed before its pictures are set. SetLevel only invalidates; the drawing happens in Paint,
 * through OnPaint or for a caller's own device context.
 */
#include "current/skin/signal_static.h"

#include "current/skin/gauge_geometry.h"

namespace {
// Skin pictures are drawn for this resolution.
constexpr double kSkinDpi = 96.0;
} // namespace

BEGIN_MESSAGE_MAP(CSignalStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CSignalStatic::PreSubclassWindow() {
    GetClientRect(m_clientRect);
    CStatic::PreSubclassWindow();
}

void CSignalStatic::SetBitmaps(UINT litId, UINT darkId, HINSTANCE module) {
    if (!module)
        module = AfxGetInstanceHandle();
    // Attach needs empty bitmap objects, so the old pictures are released first.
    m_lit.DeleteObject();
    m_dark.DeleteObject();
    m_lit.Attach(::LoadBitmapA(module, MAKEINTRESOURCEA(litId)));
    m_dark.Attach(::LoadBitmapA(module, MAKEINTRESOURCEA(darkId)));
    // One missing picture drops the other too, so the bar is never drawn half.
    if (!HasPictures()) {
        m_lit.DeleteObject();
        m_dark.DeleteObject();
        return;
    }
    BITMAP lit{};
    m_lit.GetBitmap(&lit);
    m_sourceSize = CSize(lit.bmWidth, lit.bmHeight);
    CClientDC screen(nullptr);
    const double scale = screen.GetDeviceCaps(LOGPIXELSX) / kSkinDpi;
    // Sizes are truncated: at 120 dpi a 10-pixel picture becomes 12 wide, and a 200-pixel control
    // then leaves 80 pixels for nine gaps, about 8.9 each.
    m_segment = CRect(0, 0, static_cast<int>(lit.bmWidth * scale), static_cast<int>(lit.bmHeight * scale));
    // Ten segments and nine gaps fill the control's width.
    m_gap =
        static_cast<double>(m_clientRect.right - kSignalSegments * m_segment.Width() - m_clientRect.left) /
        (kSignalSegments - 1);
}

void CSignalStatic::SetLevel(UINT value) {
    const UINT level = SignalLevel(value);
    if (level == m_level)
        return;
    m_level = level;
    Invalidate(TRUE);
}

void CSignalStatic::OnPaint() {
    CPaintDC dc(this);
    Paint(&dc);
}

void CSignalStatic::Paint(CDC* dc) {
    dc->SetBkMode(TRANSPARENT);
    if (!HasPictures()) {
        DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc->GetSafeHdc()), PRF_CLIENT);
        return;
    }
    CDC pictures;
    pictures.CreateCompatibleDC(dc);
    // This first selection serves to fetch the original bitmap, which is put back at the end so
    // that no member bitmap stays selected when the memory context is deleted.
    const HGDIOBJ previous = pictures.SelectObject(m_dark.m_hObject);
    for (int i = 0; i < kSignalSegments; ++i) {
        pictures.SelectObject(static_cast<UINT>(i) < m_level ? m_lit.m_hObject : m_dark.m_hObject);
        dc->StretchBlt(SignalSegmentX(m_segment.Width(), m_gap, i), 0, m_segment.Width(), m_segment.Height(),
                       &pictures, 0, 0, m_sourceSize.cx, m_sourceSize.cy, SRCCOPY);
    }
    pictures.SelectObject(previous);
}
