// The skinned list's rules: cell colours, cell parts, key texts, searches, tooltip texts.
#include "current/skin/quick_list_colors.h"
#include "current/skin/quick_list_geometry.h"
#include "current/skin/quick_list_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each system colour distinct, so a result names the rule that gave it.
const ListSystemColors kSystem = {0x000008, 0x000014, 0x000005, 0x000013, 0x000026, 0x000015};

// One row of the colour table: the cell's state, the colours set for it and the two colours
// expected. The name is printed when the row fails.
struct ColorCase {
    const char* name;
    CellLook look;
    CellColors colors;
    ListColor text;
    ListColor background;
};

// Eight values that differ from each other and from the system colours, so a wrong result shows
// which field was used by mistake.
CellColors Custom() {
    CellColors c;
    c.text = 0x101;
    c.background = 0x102;
    c.hotText = 0x103;
    c.selectedText = 0x104;
    c.selectedBackground = 0x105;
    c.selectedBackgroundNoFocus = 0x106;
    c.navigatedText = 0x107;
    c.navigatedBackground = 0x108;
    return c;
}

// Six bools in a row are easy to swap. Their order here is the one in the heading line of the case
// table.
CellLook Look(bool selected, bool ignore, bool navigation, bool navigated, bool focused, bool hot) {
    CellLook look;
    look.selected = selected;
    look.ignoreSelection = ignore;
    look.navigation = navigation;
    look.navigated = navigated;
    look.focused = focused;
    look.hot = hot;
    return look;
}

} // namespace

TEST(QuickListColors, TextAndBackgroundByTheFourRules) {
    // Sets just the background for a selected cell without focus. It has to win over the hot
    // colour, while the text still falls back to the system's.
    CellColors noFocusSet;
    noFocusSet.selectedBackgroundNoFocus = 0x206;
    // kListNoFill counts as a colour that has been set: it comes back unchanged instead of falling
    // back to the window colour.
    CellColors noFill;
    noFill.background = kListNoFill;
    // A colour left unset falls back to a system one. For a selected cell, focus decides first:
    // without it the custom result is 0x104 on 0x106 even when navigated, with it a navigated cell
    // gets 0x107 on 0x108. Hot changes a selected cell's default background only while navigation
    // is off, giving hotLight instead of highlight. An ignored selection is treated as no
    // selection, hence 0x103 on 0x102.
    const ColorCase kCases[] = {
        // selected, ignore, navigation, navigated, focused, hot
        {"plain", Look(false, false, true, false, true, false), {}, kSystem.windowText, kSystem.window},
        {"plain hot", Look(false, false, true, false, true, true), {}, kSystem.hotLight, kSystem.window},
        {"plain custom", Look(false, false, true, false, true, false), Custom(), 0x101, 0x102},
        {"hot custom", Look(false, false, true, false, false, true), Custom(), 0x103, 0x102},
        {"unfilled", Look(false, false, false, false, false, false), noFill, kSystem.windowText, kListNoFill},
        {"selected focused",
         Look(true, false, true, false, true, false),
         {},
         kSystem.highlightText,
         kSystem.highlight},
        {"selected unfocused",
         Look(true, false, true, false, false, false),
         {},
         kSystem.windowText,
         kSystem.buttonFace},
        {"selected navigated focused",
         Look(true, false, true, true, true, false),
         {},
         kSystem.highlightText,
         kSystem.hotLight},
        {"selected navigated unfocused", Look(true, false, true, true, false, false), Custom(), 0x104, 0x106},
        {"selected navigated focused custom", Look(true, false, true, true, true, false), Custom(), 0x107,
         0x108},
        {"selected focused custom", Look(true, false, true, false, true, true), Custom(), 0x104, 0x105},
        {"selected hot, navigation off",
         Look(true, false, false, false, true, true),
         {},
         kSystem.highlightText,
         kSystem.hotLight},
        {"selected hot, navigation on",
         Look(true, false, true, false, true, true),
         {},
         kSystem.highlightText,
         kSystem.highlight},
        {"selected hot unfocused, navigation off",
         Look(true, false, false, false, false, true),
         {},
         kSystem.windowText,
         kSystem.hotLight},
        {"selected unfocused with its own colour", Look(true, false, false, false, false, true), noFocusSet,
         kSystem.windowText, 0x206},
        {"selection ignored", Look(true, true, true, true, true, true), Custom(), 0x103, 0x102},
    };
    for (const ColorCase& c : kCases) {
        EXPECT_EQ(c.text, CellTextColor(c.colors, c.look, kSystem)) << c.name;
        EXPECT_EQ(c.background, CellBackgroundColor(c.colors, c.look, kSystem)) << c.name;
    }
}

// Three conditions must all hold: the row is selected, the cell is in column 0 or full-row
// selection is on, and the list has focus or shows its selection always. Column 1 of a selected,
// focused row therefore counts only with fullRow.
TEST(QuickListColors, WhichCellsCountAsSelected) {
    struct Case {
        bool rowSelected;
        int column;
        bool fullRow, focused, showAlways, expected;
    };
    const Case kCases[] = {
        {true, 0, false, true, false, true}, {true, 1, false, true, false, false},
        {true, 1, true, true, false, true},  {true, 0, false, false, false, false},
        {true, 0, false, false, true, true}, {false, 0, true, true, true, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.expected, CellCountsSelected(c.rowSelected, c.column, c.fullRow, c.focused, c.showAlways))
            << c.rowSelected << c.column << c.fullRow << c.focused << c.showAlways;
    }
}

// For column 0 a list view reports the bounds of the whole row, here -30 to 170. The right edge
// must come from the header instead: 80 shifted by the scroll of -30 gives 50. Other columns
// already have their own rectangle and pass through unchanged.
TEST(QuickListGeometry, CellRectangleOfColumnZeroFollowsTheHeader) {
    const ListRect row{-30, 20, 170, 37};
    EXPECT_EQ((ListRect{-30, 20, 50, 37}), CellRectangle(row, 0, 0, 80, -30));
    const ListRect sub{50, 20, 120, 37};
    EXPECT_EQ(sub, CellRectangle(sub, 1, 0, 80, -30));
}

TEST(QuickListGeometry, CheckBoxImageAndTextAreas) {
    const ListRect cell{10, 20, 110, 36}; // 100 x 16
    // The box is a square as high as the cell: 16 pixels, from 10 to 26. Centred, it starts at 10
    // + (100 - 16) / 2 = 52.
    const ListRect box = CheckBoxRectangle(cell, false);
    EXPECT_EQ((ListRect{10, 20, 26, 36}), box);
    EXPECT_EQ((ListRect{52, 20, 68, 36}), CheckBoxRectangle(cell, true));

    struct Case {
        const char* name;
        bool withBox;
        int width, height;
        bool centred;
        ListRect expected;
    };
    // An image starts at the box's right edge, 26, or one pixel inside the cell, 11, and is
    // centred vertically: 20 + (16 - 12) / 2 = 22. A height of 17 in a 16-pixel cell is kept, 18
    // is cut to 16, and a width of 140 is cut to the cell's 100. Centring ignores the box: 10 +
    // (100 - 20) / 2 = 50.
    const Case kCases[] = {
        {"after the box", true, 12, 12, false, {26, 22, 38, 34}},
        {"no box: one pixel in", false, 12, 12, false, {11, 22, 23, 34}},
        {"one pixel taller keeps its height", false, 12, 17, false, {11, 20, 23, 37}},
        {"two pixels taller takes the cell's", false, 12, 18, false, {11, 20, 23, 36}},
        {"wider than the cell is clipped", false, 140, 12, false, {11, 22, 111, 34}},
        {"centred", true, 20, 10, true, {50, 23, 70, 33}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.expected, ImageRectangle(cell, c.withBox ? &box : nullptr, c.width, c.height, c.centred))
            << c.name;
    }
    // The text takes what is left after the last thing drawn: from 38 after the image, from 26
    // after the box alone, or the whole cell when there is neither.
    const ListRect image = ImageRectangle(cell, &box, 12, 12, false);
    EXPECT_EQ((ListRect{38, 20, 110, 36}), TextRectangle(cell, &box, &image));
    EXPECT_EQ((ListRect{26, 20, 110, 36}), TextRectangle(cell, &box, nullptr));
    EXPECT_EQ(cell, TextRectangle(cell, nullptr, nullptr));
}

TEST(QuickListGeometry, ProgressBarAndItsFill) {
    const ListRect bar = ProgressBarRectangle({0, 0, 100, 20});
    EXPECT_EQ((ListRect{1, 5, 98, 15}), bar);
    // The flag moves the inner area in by 2 pixels on each side; without it the fill may use the
    // whole bar.
    EXPECT_EQ((ListRect{3, 7, 96, 13}), ProgressInnerRectangle(bar, true));
    EXPECT_EQ(bar, ProgressInnerRectangle(bar, false));
    struct Case {
        int inner, value, maximum, expected;
    };
    // The width is inner * value / maximum, so 90 * 30 / 60 = 45. Values below zero give 0 and
    // values over the maximum give the full width, so the fill cannot leave the bar.
    const Case kCases[] = {{90, 30, 60, 45}, {90, 0, 60, 0},   {90, -5, 60, 0},
                           {90, 60, 60, 90}, {90, 99, 60, 90}, {93, 1, 3, 31}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, ProgressFillWidth(c.inner, c.value, c.maximum)) << c.value << "/" << c.maximum;
}

TEST(QuickListGeometry, HeaderPicturePlace) {
    struct Case {
        ListRect item;
        int width, height;
        ListPoint expected;
    };
    // The side margin comes from the free height, which puts the first picture at x = 187. A
    // picture as high as the item, or higher, has no free height and takes a fixed place: 2 pixels
    // from the right edge (200 - 10 - 2 = 188) and 1 from the top.
    const Case kCases[] = {
        {{100, 0, 200, 20}, 10, 8, {200 - 3 - 10, 6}}, // (20 - 8) / 4 = 3, (20 - 8) / 2 = 6
        {{100, 0, 200, 20}, 10, 20, {188, 1}},         // as high as the item
        {{100, 0, 200, 20}, 10, 30, {188, 1}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, HeaderPicturePosition(c.item, c.width, c.height)) << c.height;
}

// Both values fit row * 1000 + column + 1: the first cell gives 1, not 0, and row 3, column 2
// gives 3003.
TEST(QuickListGeometry, ToolIdsAreDistinctPerCell) {
    EXPECT_EQ(1, CellToolId(0, 0));
    EXPECT_EQ(3003, CellToolId(3, 2));
}

TEST(QuickListText, KeyTables) {
    struct Case {
        unsigned key;
        const char* shifted;
        const char* unshifted;
    };
    // A null means the table has no text for the key. The digits have a shifted text only, and
    // letters appear in neither table.
    const Case kCases[] = {{192, "~", "`"},    {220, "|", "\\"},       {222, "\"", "'"},
                           {191, "?", "/"},    {48, ")", nullptr},     {50, "@", nullptr},
                           {57, "(", nullptr}, {65, nullptr, nullptr}, {40, nullptr, nullptr}};
    for (const Case& c : kCases) {
        const char* shifted = ShiftedKeyText(c.key);
        const char* unshifted = UnshiftedKeyText(c.key);
        // A null becomes "-" on both sides, because a std::string must not be built from a null
        // pointer. No case expects a real "-", so the two cannot be confused.
        EXPECT_EQ(std::string(c.shifted ? c.shifted : "-"), std::string(shifted ? shifted : "-")) << c.key;
        EXPECT_EQ(std::string(c.unshifted ? c.unshifted : "-"), std::string(unshifted ? unshifted : "-"))
            << c.key;
    }
}

// Without shift, a key missing from the table stands for the character of its own code, so 112
// gives "p". With shift, a letter has no table entry and yields an empty text, yet still counts as
// a search. Codes 31 and 127 do not search and must leave the output alone, which the "poison"
// text proves.
TEST(QuickListText, TypeAheadTextOfAKey) {
    struct Case {
        unsigned key;
        bool shift;
        bool searches;
        const char* text;
    };
    const Case kCases[] = {
        {'A', false, true, "A"}, {'A', true, true, ""},   {40, false, true, "("}, {'1', false, true, "1"},
        {'1', true, true, "!"},  {189, false, true, "-"}, {189, true, true, "_"}, {31, false, false, ""},
        {127, false, false, ""}, {112, false, true, "p"}, {32, false, true, " "}, {220, false, true, "\\"},
    };
    for (const Case& c : kCases) {
        std::string text = "poison";
        EXPECT_EQ(c.searches, TypeAheadText(c.key, c.shift, &text)) << c.key;
        if (c.searches)
            EXPECT_EQ(c.text, text) << c.key << " shift " << c.shift;
        else
            EXPECT_EQ("poison", text) << c.key;
    }
}

// The search begins one row below the selection and comes round to the top, ignoring case and
// matching the start of the text. From row 1, "a" passes rows 2 to 4 and finds "Alpine" at 5; from
// row 5, "A" wraps to "alpha" at 1. An empty search finds only the empty row: from 0 it skips
// "alpha" and stops at 2.
TEST(QuickListText, TypeAheadStartsAfterTheSelectionAndWraps) {
    const std::vector<std::string> rows = {"(home)", "alpha", "", "(lab)", "beta", "Alpine"};
    RowText textOf = [&](int row) { return rows.at(row); };
    struct Case {
        int selected;
        const char* search;
        int expected;
    };
    const Case kCases[] = {
        {-1, "(", 0}, {0, "(", 3}, {3, "(", 0},  {1, "a", 5}, {5, "A", 1},
        {0, "", 2},   {4, "", 2},  {0, "z", -1}, {2, "B", 4},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, TypeAheadMatch(static_cast<int>(rows.size()), c.selected, c.search, textOf))
            << c.selected << " '" << c.search << "'";
}

// Unlike the type-ahead search, this one tests the start row itself, so "HOME" from row 2 stays on
// "homestead". A start outside the rows, 9 or -1, begins at row 0. An empty search matches the
// first row it meets.
TEST(QuickListText, FindWrapsRoundOnce) {
    const std::vector<std::string> rows = {"office", "Home", "homestead", "lab"};
    int asked = 0;
    RowText textOf = [&](int row) {
        ++asked;
        return rows.at(row);
    };
    struct Case {
        int start;
        const char* search;
        int expected;
    };
    const Case kCases[] = {{0, "home", 1}, {2, "HOME", 2}, {3, "home", 1}, {9, "off", 0},
                           {1, "lab", 3},  {0, "zz", -1},  {0, "", 0},     {-1, "o", 0}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, FindRowWithWrap(4, c.start, c.search, textOf)) << c.start << " " << c.search;
    // Reset because the cases above also counted. From row 1 the search asks for rows 1, 2, 3 and
    // 0 and then gives up, so a text that is not there still ends the loop.
    asked = 0;
    EXPECT_EQ(-1, FindRowWithWrap(4, 1, "zz", textOf));
    EXPECT_EQ(4, asked) << "each row once";
    asked = 0;
    EXPECT_EQ(-1, FindRowWithWrap(0, 0, "", textOf));
    EXPECT_EQ(0, asked) << "no rows: the parent is not asked";
}

// The tooltip structure has room for 80 characters including the closing zero, so 100 are cut to
// 79 and exactly 79 stay whole. Ampersands are doubled because a tooltip may take a single one as
// a prefix mark and not draw it.
TEST(QuickListText, TooltipCutAndAmpersands) {
    EXPECT_EQ(std::string(79, 'x'), TooltipBufferText(std::string(100, 'x')));
    EXPECT_EQ("short", TooltipBufferText("short"));
    EXPECT_EQ(std::string(79, 'y'), TooltipBufferText(std::string(79, 'y')));
    EXPECT_EQ("R&&D && more&&", DoubleAmpersands("R&D & more&"));
}
