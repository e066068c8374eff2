// The messages a skinned list (CQuickList) sends its parent window, and their records.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// wParam: the list's window; lParam: the QuickListCellInfo to fill. The answer is ignored.
constexpr UINT WM_QUICKLIST_GETCELLINFO = 3003;
// lParam: QuickListNavigateColumn; clear allow to veto, change newColumn to redirect.
constexpr UINT WM_QUICKLIST_NAVIGATECOLUMN = 3004;
// lParam: QuickListClick, after a click on a cell.
constexpr UINT WM_QUICKLIST_CLICK = 3005;
// lParam: QuickListHeaderRightClick.
constexpr UINT WM_QUICKLIST_HEADERRIGHTCLICK = 3006;

#pragma pack(push, 1)
struct QuickListNavigateColumn {
    std::int32_t oldColumn;
    std::int32_t newColumn;
    std::uint8_t allow; // 1 on entry
};
static_assert(sizeof(QuickListNavigateColumn) == 9);
static_assert(offsetof(QuickListNavigateColumn, allow) == 8);

struct QuickListClick {
    std::int32_t row;
    std::int32_t column;
    std::uint8_t onImage;
    std::uint8_t onCheckBox;
};
static_assert(sizeof(QuickListClick) == 10);
static_assert(offsetof(QuickListClick, onCheckBox) == 9);

struct QuickListHeaderRightClick {
    std::int32_t column; // -1: no header item under the pointer
    std::int32_t x;      // the pointer in screen coordinates
    std::int32_t y;
};
static_assert(sizeof(QuickListHeaderRightClick) == 12);
#pragma pack(pop)
