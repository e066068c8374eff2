/*
 * Turns a cell's state and its own colours into one text and one background colour. Both functions
 * first settle whether the selection shows, then let a system colour stand in for a colour left at
 * its default.
 */
#include "current/skin/quick_list_colors.h"

namespace {

ListColor OrDefault(ListColor color, ListColor fallback) {
    return color == kListDefaultColor ? fallback : color;
}

bool ShowsSelection(const CellLook& look) {
    return look.selected && !look.ignoreSelection;
}

} // namespace

ListColor CellTextColor(const CellColors& colors, const CellLook& look, const ListSystemColors& system) {
    if (ShowsSelection(look)) {
        if (look.navigated && look.focused)
            return OrDefault(colors.navigatedText, system.highlightText);
        return OrDefault(colors.selectedText, look.focused ? system.highlightText : system.windowText);
    }
    if (look.hot)
        return OrDefault(colors.hotText, system.hotLight);
    return OrDefault(colors.text, system.windowText);
}

ListColor CellBackgroundColor(const CellColors& colors, const CellLook& look,
                              const ListSystemColors& system) {
    if (!ShowsSelection(look))
        return OrDefault(colors.background, system.window);
    // Only a focused list sets the navigated cell apart; without the focus it falls through to the
    // ordinary selected colours.
    if (look.navigated && look.focused)
        return OrDefault(colors.navigatedBackground, system.hotLight);
    ListColor chosen = look.focused ? colors.selectedBackground : colors.selectedBackgroundNoFocus;
    if (chosen != kListDefaultColor)
        return chosen;
    // With navigation on, the hot-light colour marks the navigated cell, so a hot selected row
    // takes it only when navigation is off.
    if (!look.navigation && look.hot)
        return system.hotLight;
    return look.focused ? system.highlight : system.buttonFace;
}

bool CellCountsSelected(bool rowSelected, int column, bool fullRowSelect, bool focused, bool showSelAlways) {
    return rowSelected && (column == 0 || fullRowSelect) && (focused || showSelAlways);
}
