/*
 * Keeps a scroll offset, limits it by the total size and moves the window's contents to match.
 * Scroll messages go through ScrollBy, which works out a target, to ScrollToPosition, which has
 * UpdateBars clamp it before the pixels move; OnSize goes to UpdateBars directly. m_scrollPos is
 * the state they share, and OnPrepareDC turns it into the viewport origin for drawing.
 */
#include "platform/mfc/scroll_view.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_MESSAGE(WM_HSCROLL, OnHScroll)
ON_MESSAGE(WM_VSCROLL, OnVScroll)
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = {std::max<LONG>(0, sizeTotal.cx), std::max<LONG>(0, sizeTotal.cy)};
    // A size of zero both ways asks for a default: a tenth of the total for the page, a tenth of
    // the page for the line. A total of 1000 x 2000 gives 100 x 200 and 10 x 20.
    m_pageDev = sizePage.cx || sizePage.cy ? sizePage : SIZE{m_totalLog.cx / 10, m_totalLog.cy / 10};
    m_lineDev = sizeLine.cx || sizeLine.cy ? sizeLine : SIZE{m_pageDev.cx / 10, m_pageDev.cy / 10};
    if (m_hWnd)
        UpdateBars();
}

void CScrollView::ScrollToPosition(POINT pt) {
    POINT old = m_scrollPos;
    m_scrollPos = pt;
    if (!m_hWnd)
        return;
    // UpdateBars clamps m_scrollPos, so the distance scrolled below is the one really moved:
    // asking for 5000 from position 0, where 700 is the limit, scrolls by 700.
    UpdateBars();
    ::ScrollWindowEx(m_hWnd, old.x - m_scrollPos.x, old.y - m_scrollPos.y, nullptr, nullptr, nullptr, nullptr,
                     SW_INVALIDATE | SW_ERASE | SW_SCROLLCHILDREN);
}

void CScrollView::OnPrepareDC(CDC* pDC) {
    ::SetMapMode(pDC->m_hDC, m_nMapMode);
    ::SetViewportOrgEx(pDC->m_hDC, -m_scrollPos.x, -m_scrollPos.y, nullptr);
}

void CScrollView::UpdateBars() {
    // Showing or hiding a bar changes the client area and sends WM_SIZE, which comes back here
    // through OnSize; the flag stops that nested run.
    if (m_updatingBars)
        return;
    m_updatingBars = true;
    RECT client{};
    GetClientRect(&client);
    // The client area without the bars decides whether a bar is needed at all.
    LONG width = client.right + (GetStyle() & WS_VSCROLL ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
    LONG height = client.bottom + (GetStyle() & WS_HSCROLL ? ::GetSystemMetrics(SM_CYHSCROLL) : 0);
    bool needH = m_totalLog.cx > width;
    bool needV = m_totalLog.cy > height;
    if (needH)
        height -= ::GetSystemMetrics(SM_CYHSCROLL);
    if (needV)
        width -= ::GetSystemMetrics(SM_CXVSCROLL);
    needH = m_totalLog.cx > width;
    needV = m_totalLog.cy > height;
    m_scrollPos.x = needH ? std::clamp<LONG>(m_scrollPos.x, 0, m_totalLog.cx - width) : 0;
    m_scrollPos.y = needV ? std::clamp<LONG>(m_scrollPos.y, 0, m_totalLog.cy - height) : 0;

    SCROLLINFO info{sizeof info, SIF_ALL | SIF_DISABLENOSCROLL};
    // nMax is the last position inside the content, not the furthest scroll position. A total of
    // 1000 and a width of 300 give nMax 999 and nPage 300, so the thumb stops at 999 - 300 + 1 =
    // 700, the same limit as the clamp above.
    info.nMax = needH ? m_totalLog.cx - 1 : 0;
    info.nPage = needH ? static_cast<UINT>(width) : 0;
    info.nPos = m_scrollPos.x;
    ::ShowScrollBar(m_hWnd, SB_HORZ, needH);
    if (needH)
        ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
    info.nMax = needV ? m_totalLog.cy - 1 : 0;
    info.nPage = needV ? static_cast<UINT>(height) : 0;
    info.nPos = m_scrollPos.y;
    ::ShowScrollBar(m_hWnd, SB_VERT, needV);
    if (needV)
        ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    m_updatingBars = false;
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::ScrollBy(int bar, UINT code) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    if (!::GetScrollInfo(m_hWnd, bar, &info))
        return;
    bool horizontal = bar == SB_HORZ;
    LONG line = std::max<LONG>(1, horizontal ? m_lineDev.cx : m_lineDev.cy);
    LONG page = std::max<LONG>(1, static_cast<LONG>(info.nPage));
    LONG pos = info.nPos;
    switch (code) {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        // This lies beyond the furthest position; the clamp under ScrollToPosition brings it back.
        pos = info.nMax;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // nTrackPos holds the full 32-bit thumb position, while the message itself carries only 16
        // bits.
        pos = info.nTrackPos;
        break;
    default:
        return;
    }
    POINT target = m_scrollPos;
    (horizontal ? target.x : target.y) = pos;
    ScrollToPosition(target);
}

LRESULT CScrollView::OnHScroll(WPARAM wParam, LPARAM) {
    ScrollBy(SB_HORZ, LOWORD(wParam));
    return 0;
}

LRESULT CScrollView::OnVScroll(WPARAM wParam, LPARAM) {
    ScrollBy(SB_VERT, LOWORD(wParam));
    return 0;
}
