/*
 * Draws a progress bar by copying the frame bitmap whole, laying a left slice of the fill over it
 * and writing the percentage on top. SetBitmaps has to succeed once before that happens; until
 * then Paint leaves the drawing to the default window procedure. SetPos stores the value, and the
 * next paint reads it.
 */
#include "current/skin/process_static.h"

#include "current/skin/gauge_geometry.h"

namespace {
CSize PictureSize(const CBitmap& picture) {
    BITMAP info{};
    picture.GetBitmap(&info);
    return CSize(info.bmWidth, info.bmHeight);
}
} // namespace

BEGIN_MESSAGE_MAP(CProcessStatic, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CProcessStatic::PreSubclassWindow() {
    GetClientRect(m_clientRect);
    CStatic::PreSubclassWindow();
}

// A frame 206 wide at 50 percent gives (206 - 2 - 4) * 50 / 100 = 100. Frames narrower than both
// margins give 0, since a negative width would turn huge in the unsigned cast.
int CProcessStatic::FillWidth(int frameWidth, UINT percent) {
    if (frameWidth < kLeftMargin + kRightMargin)
        return 0;
    return static_cast<int>(static_cast<UINT>(frameWidth - kRightMargin - kLeftMargin) * percent / 100);
}

void CProcessStatic::SetBitmaps(UINT fillId, UINT frameId, HINSTANCE module) {
    if (!module || !fillId || !frameId)
        return;
    // Both pictures load into locals, whose destructors release whichever one did load when the
    // other fails.
    CBitmap fill;
    CBitmap frame;
    fill.Attach(::LoadBitmapA(module, MAKEINTRESOURCEA(fillId)));
    frame.Attach(::LoadBitmapA(module, MAKEINTRESOURCEA(frameId)));
    if (!fill.GetSafeHandle() || !frame.GetSafeHandle())
        return; // a bar without its pictures would shrink to nothing
    m_fill.DeleteObject();
    m_frame.DeleteObject();
    m_fill.Attach(fill.Detach());
    m_frame.Attach(frame.Detach());
    m_fillSize = PictureSize(m_fill);
    m_frameSize = PictureSize(m_frame);
    // A frame 20 high with a fill 14 high gives an inset of 3 above and below.
    m_inset = (m_frameSize.cy - m_fillSize.cy) / 2;
    m_ready = true;
    m_clientRect = CRect(0, 0, m_frameSize.cx, m_frameSize.cy);
    SetWindowPos(nullptr, 0, 0, m_frameSize.cx, m_frameSize.cy, SWP_NOMOVE | SWP_NOZORDER);
}

void CProcessStatic::SetPos(UINT value, BOOL redraw) {
    m_percent = ProgressPercent(value);
    if (redraw == TRUE)
        Invalidate(TRUE);
}

void CProcessStatic::OnPaint() {
    CPaintDC dc(this);
    Paint(&dc);
}

void CProcessStatic::Paint(CDC* dc) {
    if (!m_ready) {
        DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc->GetSafeHdc()), PRF_CLIENT);
        return;
    }
    CDC pictures;
    pictures.CreateCompatibleDC(dc);
    const HGDIOBJ previous = pictures.SelectObject(m_frame.m_hObject);
    dc->BitBlt(0, 0, m_frameSize.cx, m_frameSize.cy, &pictures, 0, 0, SRCCOPY);
    pictures.SelectObject(m_fill.m_hObject);
    dc->BitBlt(kLeftMargin, m_inset, FillWidth(m_frameSize.cx, m_percent), m_frameSize.cy - 2 * m_inset,
               &pictures, 0, 0, SRCCOPY);
    pictures.SelectObject(previous);
    dc->SetBkMode(TRANSPARENT);
    if (m_percent != 0) {
        CString text;
        text.Format("%d%%", static_cast<int>(m_percent));
        // Dividing by 200 starts the text about halfway along the filled part: 200 pixels at 50
        // percent gives x = 50.
        dc->TextOut(m_frameSize.cx * static_cast<int>(m_percent) / 200, m_inset / 2, text);
    }
}
