// Which colour a cell of the skinned list paints its text and background in. Colours are
// 0x00BBGGRR; kListDefaultColor in a cell's colours stands for the system colour the rules
// give, kListNoFill leaves the area unfilled.
#pragma once

#include <cstdint>

using ListColor = std::uint32_t;

constexpr ListColor kListDefaultColor = 0xFF000000u;
constexpr ListColor kListNoFill = 0xFFFFFFFFu;

// The eight colours a cell description carries, in its order.
struct CellColors {
    ListColor text = kListDefaultColor;
    ListColor background = kListDefaultColor;
    ListColor hotText = kListDefaultColor;
    ListColor selectedText = kListDefaultColor;
    ListColor selectedBackground = kListDefaultColor;
    ListColor selectedBackgroundNoFocus = kListDefaultColor;
    ListColor navigatedText = kListDefaultColor;
    ListColor navigatedBackground = kListDefaultColor;
};

// The system colours the defaults stand for, read by the caller.
struct ListSystemColors {
    ListColor windowText;    // COLOR_WINDOWTEXT
    ListColor highlightText; // COLOR_HIGHLIGHTTEXT
    ListColor window;        // COLOR_WINDOW
    ListColor highlight;     // COLOR_HIGHLIGHT
    ListColor hotLight;      // COLOR_HOTLIGHT
    ListColor buttonFace;    // COLOR_BTNFACE
};

// What decides a cell's colours.
struct CellLook {
    bool selected = false;        // the cell counts as selected
    bool ignoreSelection = false; // the cell (or the part being painted) ignores selection
    bool navigation = false;      // cell navigation is on
    bool navigated = false;       // the cell is in the navigated column (with navigation on)
    bool focused = false;         // the list has the keyboard focus
    bool hot = false;             // the row is the list's hot item
};

ListColor CellTextColor(const CellColors& colors, const CellLook& look, const ListSystemColors& system);
ListColor CellBackgroundColor(const CellColors& colors, const CellLook& look, const ListSystemColors& system);

// A cell counts as selected when its row is, it is in column 0 or the list selects whole
// rows, and the list has the focus or always shows its selection.
bool CellCountsSelected(bool rowSelected, int column, bool fullRowSelect, bool focused, bool showSelAlways);
