// CSplitterWnd (static form): a grid of panes, each a child with the id of its row and
// column (AFX_IDW_PANE_FIRST + 16 x row + column); the columns and rows take their ideal
// sizes and the last one takes what is left.
#pragma once

#include "platform/mfc/create_context.h"
#include "platform/mfc/wnd.h"

#include <vector>

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    static constexpr int kMaxRowsCols = 16;
    // Width of the bar between two panes, in pixels.
    static constexpr int kSplitterGap = 4;

    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // Creates a view of the class in the pane; FALSE when the class cannot make one.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                            CCreateContext* pContext);
    // The window that carries the pane's id now, or nullptr.
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    virtual void RecalcLayout();

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    struct Extent {
        int ideal = 0;
        int minimum = 0;
        int current = 0;
    };
    static void Distribute(std::vector<Extent>& extents, int total);

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<Extent> m_rows;
    std::vector<Extent> m_cols;
};
