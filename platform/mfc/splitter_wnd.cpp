/*
 * Lays out a fixed grid of child windows with bars between them. CreateStatic must come first,
 * since it sizes the row and column extents that the other methods index; CreateView then fills
 * the cells. The Set methods only store wishes, which RecalcLayout, run on each WM_SIZE or by a
 * caller, turns into current sizes through Distribute and applies to the panes.
 */
#include "platform/mfc/splitter_wnd.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    // The limit of 16 keeps pane ids unique: a row spans 16 ids, so column 16 of row 0 would get
    // the id of column 0 of row 1.
    if (m_hWnd || !pParentWnd || nRows < 1 || nCols < 1 || nRows > kMaxRowsCols || nCols > kMaxRowsCols)
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    // Sized before the window is created, because WM_SIZE can arrive during creation and
    // RecalcLayout then indexes both vectors.
    m_rows.assign(static_cast<size_t>(nRows), Extent{});
    m_cols.assign(static_cast<size_t>(nCols), Extent{});
    RECT none{0, 0, 0, 0};
    return Create(nullptr, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, none, pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext) {
    if (!m_hWnd || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || !pViewClass)
        return FALSE;
    auto* view = dynamic_cast<CWnd*>(pViewClass->CreateObject());
    if (!view)
        return FALSE;
    CCreateContext context;
    if (pContext)
        context = *pContext;
    context.m_pNewViewClass = pViewClass;
    // This size lasts only until the next RecalcLayout, which goes by the row and column extents;
    // it is not stored as their ideal.
    RECT rect{0, 0, sizeInit.cx, sizeInit.cy};
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this,
                      static_cast<UINT>(IdFromRowCol(row, col)), &context)) {
        delete view; // never got a window, so nothing else deletes it
        return FALSE;
    }
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return pane ? FromHandle(pane) : nullptr;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col < 0 || col >= m_nCols)
        return;
    // The current size stays as it was until the next RecalcLayout, and GetColumnInfo reports that
    // older value meanwhile.
    m_cols[static_cast<size_t>(col)].ideal = std::max(0, cxIdeal);
    m_cols[static_cast<size_t>(col)].minimum = std::max(0, cxMin);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row < 0 || row >= m_nRows)
        return;
    m_rows[static_cast<size_t>(row)].ideal = std::max(0, cyIdeal);
    m_rows[static_cast<size_t>(row)].minimum = std::max(0, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    cxCur = cxMin = 0;
    if (col < 0 || col >= m_nCols)
        return;
    cxCur = m_cols[static_cast<size_t>(col)].current;
    cxMin = m_cols[static_cast<size_t>(col)].minimum;
}

void CSplitterWnd::Distribute(std::vector<Extent>& extents, int total) {
    int left = total - kSplitterGap * static_cast<int>(extents.size() - 1);
    for (size_t index = 0; index < extents.size(); ++index) {
        Extent& extent = extents[index];
        bool last = index + 1 == extents.size();
        // An ideal below the minimum hides the pane (width 0), as a dragged-shut pane is.
        int want = extent.ideal < extent.minimum ? 0 : extent.ideal;
        // The last pane ignores its own ideal and minimum. With a total of 408 and three panes,
        // 400 is left after the gaps; ideals of 100 and 150 leave 150 for the last. When space
        // runs out, later panes get 0, not a negative size.
        extent.current = std::max(0, last ? left : std::min(want, left));
        left -= extent.current;
    }
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd)
        return;
    RECT client{};
    GetClientRect(&client);
    Distribute(m_cols, client.right);
    Distribute(m_rows, client.bottom);
    int y = 0;
    for (int row = 0; row < m_nRows; ++row) {
        int x = 0;
        int height = m_rows[static_cast<size_t>(row)].current;
        for (int col = 0; col < m_nCols; ++col) {
            int width = m_cols[static_cast<size_t>(col)].current;
            if (HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col)))
                ::MoveWindow(pane, x, y, width, height, TRUE);
            // Advances for an empty cell or a pane of width 0 too, so the bar beside it keeps its
            // place.
            x += width + kSplitterGap;
        }
        y += height + kSplitterGap;
    }
    Invalidate(TRUE);
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    // Painting covers the whole client area, but WS_CLIPCHILDREN from CreateStatic keeps it off
    // the panes, so it shows in the bars and in empty cells.
    CPaintDC dc(this);
    RECT client{};
    GetClientRect(&client);
    ::FillRect(dc.m_hDC, &client, ::GetSysColorBrush(COLOR_BTNFACE));
}
