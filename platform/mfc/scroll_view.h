// CScrollView: a view whose drawing is larger than its window; the scroll bars follow the
// total size set with SetScrollSizes.
#pragma once

#include "platform/mfc/view.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return CSize(m_totalLog.cx, m_totalLog.cy); }
    CPoint GetScrollPosition() const { return CPoint(m_scrollPos.x, m_scrollPos.y); }
    void ScrollToPosition(POINT pt);
    int GetMapMode() const { return m_nMapMode; }

    void OnPrepareDC(CDC* pDC) override;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
    // Shows or hides the bars and clamps the position for the current client size.
    void UpdateBars();

    DECLARE_MESSAGE_MAP()

private:
    void ScrollBy(int bar, UINT code);

    int m_nMapMode = MM_TEXT;
    SIZE m_totalLog{0, 0};
    SIZE m_pageDev{0, 0};
    SIZE m_lineDev{0, 0};
    POINT m_scrollPos{0, 0};
    bool m_updatingBars = false;
};
