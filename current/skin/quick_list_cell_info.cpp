/*
 * Restores every default of a cell record but carries the tooltip across.
 */
#include "current/skin/quick_list_cell_info.h"

void QuickListCellInfo::Reset() {
    CString keptTooltip = tooltip;
    *this = QuickListCellInfo();
    tooltip = keptTooltip;
}
