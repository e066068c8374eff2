/*
 * Draws a line graph that a window timer keeps moving. SetValue only converts a value to a row;
 * the next OnTimer hands that row to GraphTick and invalidates the control, which leads to OnPaint
 * and Paint. The control must be attached to its window before values arrive, since the rows are
 * scaled to the client height read in PreSubclassWindow.
 */
#include "current/skin/picture_static.h"

BEGIN_MESSAGE_MAP(CPictureStatic, CStatic)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_PAINT()
END_MESSAGE_MAP()

void CPictureStatic::PreSubclassWindow() {
    // The size is read once, so points, scale and stretched background all keep to this rectangle.
    GetClientRect(m_clientRect);
    m_sourceRect = m_clientRect;
    m_points = GraphPoints(m_clientRect.Width(), m_clientRect.Height());
    SetTimer(kGraphTimerId, kGraphPeriodMs);
    CStatic::PreSubclassWindow();
}

void CPictureStatic::SetBackground(UINT bitmapId, HINSTANCE module) {
    m_background.DeleteObject();
    // When loading fails there is no background, and Paint then leaves the drawing to the static
    // control.
    if (!m_background.Attach(::LoadBitmapA(module, MAKEINTRESOURCEA(bitmapId))))
        return;
    BITMAP info{};
    m_background.GetBitmap(&info);
    m_sourceRect = CRect(0, 0, info.bmWidth, info.bmHeight);
}

void CPictureStatic::SetValue(double value) {
    m_currentPosition = GraphRow(value, m_clientRect.Height());
}

void CPictureStatic::OnTimer(UINT_PTR nIDEvent) {
    if (!m_points.empty()) {
        GraphTick(m_points, m_currentPosition, m_lastPosition);
        Invalidate(TRUE);
    }
    CStatic::OnTimer(nIDEvent);
}

void CPictureStatic::OnDestroy() {
    KillTimer(kGraphTimerId);
    CStatic::OnDestroy();
}

void CPictureStatic::OnPaint() {
    CPaintDC dc(this);
    Paint(&dc);
}

void CPictureStatic::Paint(CDC* dc) {
    if (!m_background.GetSafeHandle()) {
        // Without a background the graph line isn't drawn either.
        DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc->GetSafeHdc()), PRF_CLIENT);
        return;
    }
    CDC picture;
    picture.CreateCompatibleDC(dc);
    const HGDIOBJ previousBitmap = picture.SelectObject(m_background.m_hObject);
    dc->StretchBlt(m_clientRect.left, m_clientRect.top, m_clientRect.Width(), m_clientRect.Height(), &picture,
                   m_sourceRect.left, m_sourceRect.top, m_sourceRect.Width(), m_sourceRect.Height(), SRCCOPY);
    // The bitmap must leave the memory DC before that DC goes, so it can be selected again at the
    // next paint or deleted by SetBackground.
    picture.SelectObject(previousBitmap);
    if (m_points.size() < 2)
        return;
    // The extra last point only carries the newest row; the line ends at the left edge.
    std::vector<POINT> line;
    for (int i = 0; i < kGraphPoints; ++i)
        line.push_back({m_points[i].x, m_points[i].y});
    const HGDIOBJ previousPen = dc->SelectObject(m_pen.m_hObject);
    dc->Polyline(line.data(), kGraphPoints);
    // Likewise, the member pen must not stay selected in the caller's DC.
    dc->SelectObject(previousPen);
}
