// CQuickList: the owner-data report list of the skinned pages. It stores no texts: for every
// cell it paints, and every text, image, tooltip or search it needs, it asks its parent
// (WM_QUICKLIST_GETCELLINFO) and paints the cell itself through custom draw: check box, image,
// progress bar and text in the colours the parent gives. The keyboard moves a highlighted
// column (cell navigation) and finds rows by their first character; each cell has a tooltip;
// clicks are reported to the parent.
#pragma once

#include "current/skin/gradient_runs.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_geometry.h"
#include "platform/mfc/mfc.h"

#include <string>

// Which part of a cell InvalidateCells repaints.
enum QuickListCellPart { kWholeCell = 0, kCheckBoxPart = 1, kImagePart = 2, kTextPart = 3 };

struct QuickListHit {
    int row = -1; // -1: no row under the point
    int column = -1;
    bool onCheckBox = false;
    bool onImage = false;
};

class CQuickList : public CListCtrl {
public:
    CQuickList();

    // The reset cell record of the row and column, filled by the parent. Valid until the next
    // request; callers that keep it take a copy.
    virtual QuickListCellInfo* GetCellInfo(int row, int column);

    void SetNavigation(BOOL navigation) { m_navigation = navigation != FALSE; }
    BOOL GetNavigation() const { return m_navigation; }
    int GetNavigationColumn() const { return m_navigatedColumn; }
    // -1: searches use the navigated column.
    void SetFindColumn(int column) { m_findColumn = column; }
    // Asks the parent, then moves the highlighted column.
    void NavigateColumn(int column);
    void SetNavigationColumn(int column);
    void EnsureColumnVisible(int column);
    void InvalidateCells(int firstRow, int lastRow, int column, int part, BOOL erase);
    QuickListHit HitTestCell(CPoint point);
    // Paints one cell into the device context, as custom draw does.
    void DrawCell(HDC dc, int row, int column);

    void PreSubclassWindow() override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFindItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFindItemW(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnHotTrack(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct CellParts {
        ListRect cell;
        bool hasCheckBox = false;
        ListRect checkBox;
        bool hasImage = false;
        ListRect image;
        ListRect text;
    };
    CellParts PartsOf(const QuickListCellInfo& info);
    ListRect CellRect(int row, int column);
    bool ImageSize(const QuickListCellInfo& info, int* width, int* height) const;
    bool HasFocus() const;
    bool FullRowSelect() const;
    void SendHeaderRightClick();
    void TypeAhead(UINT nChar);
    // The row from start on, wrapping round, whose find-column text begins with the search.
    int FindRow(int start, const std::string& search);

    CGradient m_gradient;
    bool m_shift = false;
    int m_findColumn = -1;
    bool m_navigation = true;
    int m_navigatedColumn = 0;
    QuickListCellInfo m_cell;
};
