// QuickListCellInfo: what a skinned list asks its parent about one cell (WM_QUICKLIST_GETCELLINFO).
// The list keeps one record, resets it before each request and fills row, column, selected,
// hot, image list and the column's alignment; the parent sets the rest.
#pragma once

#include "current/skin/quick_list_colors.h"
#include "platform/mfc/mfc.h"

// DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER.
constexpr UINT kQuickListTextFormat = 0x8024;
// ILD_BLEND50.
constexpr UINT kQuickListImageBlend = 4;

struct QuickListCellInfo {
    CString text;
    CString tooltip; // kept from the last fill: the parent sets it for every cell
    BYTE noSelection = 0;
    BYTE bold = 0;
    BYTE italic = 0;
    UINT textFormat = kQuickListTextFormat;
    int imageIndex = -1;
    CImageList* imageList = nullptr;
    BYTE imageNoSelection = 1;
    BYTE imageCentred = 0;
    UINT imageBlendStyle = kQuickListImageBlend;
    UINT checkBoxState = 0; // DrawFrameControl DFCS_* flags
    BYTE checkBox = 0;
    BYTE checkBoxCentred = 0;
    BYTE checkBoxNoSelection = 1;
    int progressMaximum = -1; // a bar from 1 on
    int progressValue = 0;
    COLORREF progressTextColor = kListDefaultColor;
    UINT progressEdge = EDGE_SUNKEN; // 0: no edge
    CellColors colors;
    int row = 0;
    int column = 0;
    BYTE selected = 0;
    BYTE hot = 0;

    // Back to the values of a fresh request; the tooltip stays.
    void Reset();
};
