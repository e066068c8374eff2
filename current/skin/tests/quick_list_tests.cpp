// The skinned list on a dialog of the test's own resources, driven with messages.
#include "current/skin/image_quick_list.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/skin_language_table.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"

#include "quick_list_test_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 3;
// Inserted in OnInitDialog, so the columns start at x = 0, 120 and 200. The first width also gives
// column 0 its right edge where a test builds that rectangle by hand.
constexpr int kColumnWidths[kColumns] = {120, 80, 80};
constexpr COLORREF kPictureColor = RGB(0, 128, 255);
// Canvas fills itself with this colour first, so a pixel that still has it after painting was
// never drawn on.
constexpr COLORREF kPoison = RGB(1, 2, 3);
constexpr int kPumpMs = 200;

using Row = std::array<std::string, kColumns>;
using Cell = std::pair<int, int>;

// The page a skinned list sits on: answers the list's requests from a table and records what
// the list tells it.
class CListHostDialog : public CDialog {
public:
    CListHostDialog() : CDialog(IDD_QUICK_LIST_TEST) {}

    CImageQuickList list;
    std::vector<Row> rows;
    // Handed out as the tooltip of any cell asked about, by pointer, so it must stay unchanged
    // while the list still reads the answer.
    std::string tooltip;
    // Overrides for single cells. They are applied after colors, so they win over the customColors
    // setting.
    std::map<Cell, COLORREF> backgrounds;
    bool customColors = false;
    CellColors colors;                        // every cell's, when customColors
    std::map<Cell, std::pair<int, int>> bars; // value, maximum
    std::map<Cell, UINT> checkBoxes;          // the check box's DFCS_* state
    // One entry per request, repeats included. Tests clear it before the step they measure.
    std::vector<Cell> requests;
    std::vector<int> selections; // rows that became selected, in order
    std::vector<QuickListClick> clicks;
    // Counts NM_CLICK as delivered through the dialog's own message map, separately from the
    // WM_QUICKLIST_CLICK reports kept in clicks.
    int parentClicks = 0;
    std::vector<QuickListNavigateColumn> navigations;
    bool vetoNavigation = false;
    std::vector<QuickListHeaderRightClick> headerClicks;

    // The dialog item has to be attached to list before InsertColumn, because the columns are
    // added through the attached window.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        list.SubclassDlgItem(IDC_QUICK_LIST, this);
        static const char* const kNames[kColumns] = {"Profile", "SSID", "Signal"};
        for (int i = 0; i < kColumns; ++i)
            list.InsertColumn(i, kNames[i], LVCFMT_LEFT, kColumnWidths[i]);
        return TRUE;
    }

    // The table is stored before the count is set, because the list may ask for cells as soon as
    // it knows of them. The list receives just the number of rows, and texts are fetched later
    // through OnGetCellInfo.
    void SetRows(std::vector<Row> table) {
        rows = std::move(table);
        list.SetItemCount(static_cast<int>(rows.size()));
    }

protected:
    // Fills the request in place. The text and tooltip are pointers into rows and tooltip, so they
    // hold only until those strings change. Fields with no matching entry in the maps keep what
    // the list put there before asking.
    afx_msg LRESULT OnGetCellInfo(WPARAM wParam, LPARAM lParam) {
        auto* info = reinterpret_cast<QuickListCellInfo*>(lParam);
        EXPECT_EQ(reinterpret_cast<HWND>(wParam), list.m_hWnd);
        requests.push_back({info->row, info->column});
        // A row or column outside the table leaves info->text untouched instead of indexing past
        // the end.
        if (info->row >= 0 && info->row < static_cast<int>(rows.size()) && info->column >= 0 &&
            info->column < kColumns)
            info->text = rows[static_cast<size_t>(info->row)][static_cast<size_t>(info->column)].c_str();
        info->tooltip = tooltip.c_str();
        // The general colours go in first, since this assignment replaces the whole structure and
        // would wipe out a background set for a single cell.
        if (customColors)
            info->colors = colors;
        auto background = backgrounds.find({info->row, info->column});
        if (background != backgrounds.end())
            info->colors.background = background->second;
        auto check = checkBoxes.find({info->row, info->column});
        if (check != checkBoxes.end()) {
            // An entry in checkBoxes is what gives a cell a check box. A stored state of 0
            // therefore means an unchecked box, not the absence of one.
            info->checkBox = 1;
            info->checkBoxState = check->second;
        }
        auto bar = bars.find({info->row, info->column});
        if (bar != bars.end()) {
            info->progressValue = bar->second.first;
            info->progressMaximum = bar->second.second;
        }
        return 0;
    }
    // The request is copied before the veto is written, so navigations keeps it as it arrived.
    // Clearing allow in the caller's structure is what refuses the move.
    afx_msg LRESULT OnNavigateColumn(WPARAM, LPARAM lParam) {
        auto* request = reinterpret_cast<QuickListNavigateColumn*>(lParam);
        navigations.push_back(*request);
        if (vetoNavigation)
            request->allow = 0;
        return 0;
    }
    afx_msg LRESULT OnListClick(WPARAM, LPARAM lParam) {
        clicks.push_back(*reinterpret_cast<QuickListClick*>(lParam));
        return 0;
    }
    afx_msg LRESULT OnHeaderRightClick(WPARAM, LPARAM lParam) {
        headerClicks.push_back(*reinterpret_cast<QuickListHeaderRightClick*>(lParam));
        return 0;
    }
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
        auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
        // The notification also arrives for focus changes and for rows losing their selection.
        // Just the change from unselected to selected is recorded, so a row that merely gains the
        // focus adds nothing.
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
            !(change->uOldState & LVIS_SELECTED))
            selections.push_back(change->iItem);
        *pResult = 0;
    }
    afx_msg void OnParentClick(NMHDR*, LRESULT* pResult) {
        ++parentClicks;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListHostDialog, CDialog)
ON_MESSAGE(WM_QUICKLIST_GETCELLINFO, OnGetCellInfo)
ON_MESSAGE(WM_QUICKLIST_NAVIGATECOLUMN, OnNavigateColumn)
ON_MESSAGE(WM_QUICKLIST_CLICK, OnListClick)
ON_MESSAGE(WM_QUICKLIST_HEADERRIGHTCLICK, OnHeaderRightClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_QUICK_LIST, OnItemChanged)
ON_NOTIFY(NM_CLICK, IDC_QUICK_LIST, OnParentClick)
END_MESSAGE_MAP()

// A 32-bit bitmap selected into a memory DC, filled with one colour.
class Canvas {
public:
    // The bitmap the DC held before is kept, because it has to go back before the new one can be
    // deleted.
    Canvas(int width, int height) : m_bitmap(sv::win::CreateBitmap32(width, height)) {
        m_previous = ::SelectObject(m_dc.Dc(), m_bitmap.Get());
        sv::win::FillSolidRect(m_dc.Dc(), {0, 0, width, height}, kPoison);
    }
    // GDI does not delete a bitmap that is still selected into a DC. This body runs before the
    // members are destroyed, so m_bitmap is free by the time its handle is released.
    ~Canvas() { ::SelectObject(m_dc.Dc(), m_previous); }
    HDC Dc() const { return m_dc.Dc(); }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_dc.Dc(), x, y); }
    // Right and bottom are exclusive, as usual for a RECT. GetPixel gives CLR_INVALID outside the
    // bitmap, so such points match no real colour and are not counted.
    int Count(const RECT& area, COLORREF color) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += Pixel(x, y) == color;
        return count;
    }

private:
    sv::win::MemoryDc m_dc;
    sv::win::BitmapHandle m_bitmap;
    HGDIOBJ m_previous;
};

class QuickListTest : public ::testing::Test {
protected:
    CListHostDialog dialog;
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_QUICK_LIST_TEST));
        ASSERT_NE(dialog.list.m_hWnd, nullptr);
        // Placing the dialog at the screen origin makes the screen points derived from its cells
        // independent of where the window was first opened.
        dialog.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    // The window goes first and the queue is emptied afterwards, so messages left over from one
    // test are not handled during the next.
    void TearDown() override {
        dialog.DestroyWindow();
        sv::win::PumpPendingMessages();
    }
    // Gives a client point 10 pixels into the cell at half the row's height. With the columns
    // unscrolled, column 2 starts at 200 and the point has x = 210.
    CPoint CellPoint(int row, int column) {
        CRect cell;
        dialog.list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        // For column 0, LVIR_BOUNDS describes the whole row rather than the first cell, so the
        // left edge is taken as 0.
        int left = column == 0 ? 0 : cell.left;
        return CPoint(left + 10, cell.CenterPoint().y);
    }
    // The pointer over a cell for the messages handled next.
    void PointerOver(int row, int column) {
        CPoint point = CellPoint(row, column);
        dialog.list.ClientToScreen(&point);
        ASSERT_TRUE(::SetCursorPos(point.x, point.y));
        // The position reported by GetMessagePos belongs to the last message taken from the queue,
        // and sent messages do not update it. Posting and pumping an empty message makes the new
        // pointer position current.
        dialog.list.PostMessage(WM_NULL);
        sv::win::PumpPendingMessages();
    }
    // Gives the first selected row, or -1 if no row is selected.
    int Selected() const { return dialog.list.GetNextItem(-1, LVNI_SELECTED); }
};

// The SSIDs of rows 1 and 3 start with a bracket, and the others start with different letters.
// "cafe" in row 2 and "charlie" in row 4 share a first letter in different columns, which shows
// which column a key search reads.
const std::vector<Row> kRows = {
    {"home", "alpha", "80"},   {"office", "(lab)", "60"},  {"cafe", "bravo", "40"},
    {"depot", "(yard)", "20"}, {"annex", "charlie", "10"},
};

} // namespace

TEST_F(QuickListTest, PaintingAsksTheParentPerCellAndDisplayTextsComeFromIt) {
    dialog.SetRows(kRows);
    dialog.backgrounds[{2, 1}] = RGB(10, 200, 30);
    // Setting the rows may already have caused requests, and those must not count as coming from
    // the painting below.
    dialog.requests.clear();
    CRect client;
    dialog.list.GetClientRect(client);
    Canvas canvas(client.Width(), client.Height());
    // Paints synchronously into the canvas, so the result does not depend on the window being
    // visible or on a pending WM_PAINT.
    dialog.list.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    // The set drops repeated requests: a cell may be asked about more than once, but it must be
    // asked about at least once.
    std::set<Cell> asked(dialog.requests.begin(), dialog.requests.end());
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row)
        for (int column = 0; column < kColumns; ++column)
            EXPECT_TRUE(asked.count({row, column})) << row << "," << column;
    CRect cell;
    dialog.list.GetSubItemRect(2, 1, LVIR_BOUNDS, cell);
    // The sample lies near the bottom right corner, well away from the short left-aligned text, so
    // it shows background and not a glyph.
    EXPECT_EQ(RGB(10, 200, 30), canvas.Pixel(cell.right - 3, cell.bottom - 2)) << "the parent's background";
    // Row 3 has no entry in backgrounds, so the same spot must show the system window colour. The
    // override for row 2 must not leak into other rows.
    dialog.list.GetSubItemRect(3, 1, LVIR_BOUNDS, cell);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), canvas.Pixel(cell.right - 3, cell.bottom - 2));

    for (int row = 0; row < static_cast<int>(kRows.size()); ++row)
        for (int column = 0; column < kColumns; ++column)
            EXPECT_EQ(CString(kRows[static_cast<size_t>(row)][static_cast<size_t>(column)].c_str()),
                      dialog.list.GetItemText(row, column));
}

TEST_F(QuickListTest, CheckBoxesAndImagesReachTheListView) {
    dialog.SetRows(kRows);
    LVITEMA item{};
    item.mask = LVIF_IMAGE | LVIF_TEXT;
    char text[8] = {};
    item.pszText = text;
    // The limit includes the terminating null, so two characters of "annex" fit and the result is
    // "an". The array itself is larger than the limit given.
    item.cchTextMax = 3; // copied with at most the buffer's size
    item.iItem = 4;
    item.iSubItem = 0;
    // A value that cannot be mistaken for the answer: finding -1 afterwards proves the field was
    // written.
    item.iImage = 0x5eed;
    ASSERT_TRUE(dialog.list.GetItem(&item));
    EXPECT_STREQ("an", text);
    EXPECT_EQ(-1, item.iImage) << "no image";
}

TEST_F(QuickListTest, CheckBoxStatesAnswerDisplayRequestsAndClicksOnThemAreReported) {
    dialog.SetRows(kRows);
    dialog.checkBoxes[{0, 0}] = DFCS_CHECKED;
    dialog.checkBoxes[{1, 0}] = 0;
    struct Case {
        int row;
        UINT mask;
        UINT state;
    };
    // State image indexes sit in bits 12 to 15 and count from 1: index 1, 0x1000, is the unchecked
    // box and index 2, 0x2000, the checked one. Row 2 has no check box, so its mask must not gain
    // LVIF_STATE and its state must keep the marker value.
    const Case kCases[] = {
        {0, LVIF_IMAGE | LVIF_STATE, 0x2000}, {1, LVIF_IMAGE | LVIF_STATE, 0x1000}, {2, LVIF_IMAGE, 0xdead}};
    for (const Case& c : kCases) {
        NMLVDISPINFOA request{};
        request.hdr = {dialog.list.m_hWnd, IDC_QUICK_LIST, static_cast<UINT>(LVN_GETDISPINFOA)};
        request.item.mask = LVIF_IMAGE;
        request.item.iItem = c.row;
        request.item.state = 0xdead;
        // Sent to the dialog because a list view addresses its notifications to its parent. The
        // answer comes back in the same structure.
        dialog.SendMessage(WM_NOTIFY, IDC_QUICK_LIST, reinterpret_cast<LPARAM>(&request));
        EXPECT_EQ(c.mask, request.item.mask) << c.row;
        EXPECT_EQ(c.state, request.item.state) << c.row;
        EXPECT_EQ(-1, request.item.iImage) << c.row;
    }

    CRect cell;
    dialog.list.GetSubItemRect(1, 0, LVIR_BOUNDS, cell);
    NMITEMACTIVATE click{};
    click.hdr = {dialog.list.m_hWnd, IDC_QUICK_LIST, static_cast<UINT>(NM_CLICK)};
    // Two pixels from the left edge of the row is inside the check box of column 0.
    click.ptAction = CPoint(2, cell.CenterPoint().y);
    dialog.SendMessage(WM_NOTIFY, IDC_QUICK_LIST, reinterpret_cast<LPARAM>(&click));
    ASSERT_EQ(1u, dialog.clicks.size());
    EXPECT_EQ(1, dialog.clicks[0].row);
    EXPECT_EQ(1, dialog.clicks[0].onCheckBox);
    EXPECT_EQ(0u, dialog.checkBoxes[Cell(1, 0)]) << "the list never toggles a check box itself";
}

TEST_F(QuickListTest, DownFirstSearchesAnOpeningBracketThenMoves) {
    dialog.SetRows(kRows);
    dialog.list.SetFocus();
    // The focus is set along with the selection because the list view moves from the focused row
    // when it handles an arrow key.
    dialog.list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Selecting row 1 has just been recorded itself, and front() below must be the first row
    // chosen by the key.
    dialog.selections.clear();
    // One key press gives two selections. From "(lab)" in row 1 the bracket search reaches
    // "(yard)" in row 3, then the normal handling goes one down from row 1 and ends on row 2.
    dialog.list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    ASSERT_FALSE(dialog.selections.empty());
    EXPECT_EQ(3, dialog.selections.front()) << "the next row whose SSID starts with (";
    EXPECT_EQ(2, Selected()) << "then the list view's own move";
}

TEST_F(QuickListTest, ShiftedLetterFindsAnEmptySsidAndLettersFindByFirstCharacter) {
    std::vector<Row> rows = kRows;
    rows[3][1] = "";
    dialog.SetRows(rows);
    dialog.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // Virtual key codes of letters are the capitals, yet the lower-case "charlie" is found. Row 2
    // is passed over although its profile "cafe" starts with the same letter, so the search reads
    // the SSID column.
    dialog.list.SendMessage(WM_KEYDOWN, 'C', 0);
    EXPECT_EQ(4, Selected()) << "charlie";
    // A sent key message does not change the state GetKeyState reports, so these messages are the
    // list's only sign that Shift is held.
    dialog.list.SendMessage(WM_KEYDOWN, VK_SHIFT, 0);
    dialog.selections.clear();
    // No SSID starts with q, so a hit on row 3 can only come from its empty SSID. The first
    // recorded selection is checked because later handling of the same key may move on.
    dialog.list.SendMessage(WM_KEYDOWN, 'Q', 0);
    ASSERT_FALSE(dialog.selections.empty());
    EXPECT_EQ(3, dialog.selections.front()) << "the empty SSID";
    // Releasing Shift must bring back the plain letter search, which the next key shows by finding
    // "bravo".
    dialog.list.SendMessage(WM_KEYUP, VK_SHIFT, 0);
    dialog.list.SendMessage(WM_KEYDOWN, 'B', 0);
    EXPECT_EQ(2, Selected()) << "bravo";
}

TEST_F(QuickListTest, HoveringNeverSelects) {
    dialog.SetRows(kRows);
    // With these styles an ordinary list view selects the row the pointer rests on, so the test
    // would fail if mouse moves reached it unfiltered.
    dialog.list.SetExtendedStyle(LVS_EX_TRACKSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FULLROWSELECT);
    dialog.selections.clear();
    for (int row : {0, 2, 4}) {
        CPoint point = CellPoint(row, 1);
        dialog.list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        sv::win::PumpPendingMessages();
    }
    EXPECT_TRUE(dialog.selections.empty()) << dialog.selections.size();
    EXPECT_EQ(-1, Selected());
    EXPECT_EQ(-1, dialog.list.GetHotItem()) << "the list view never saw the pointer";

    NMLISTVIEW hot{};
    hot.hdr = {dialog.list.m_hWnd, IDC_QUICK_LIST, static_cast<UINT>(LVN_HOTTRACK)};
    hot.iItem = 2;
    // A nonzero answer to LVN_HOTTRACK tells the list view to skip its own track selection.
    EXPECT_EQ(-1, dialog.SendMessage(WM_NOTIFY, IDC_QUICK_LIST, reinterpret_cast<LPARAM>(&hot)))
        << "hot tracking is refused";
}

TEST_F(QuickListTest, TooltipIsTheCellsTextCutTo79Characters) {
    dialog.SetRows(kRows);
    // The 100 characters change letter at 60, so the cut is visible in the content: 79 characters
    // are 60 a's and 19 b's. With the terminating null they fill the 80 places of szText.
    dialog.tooltip = std::string(60, 'a') + std::string(40, 'b');
    dialog.list.EnableToolTips(TRUE);
    PointerOver(2, 1);

    NMTTDISPINFOA narrow{};
    narrow.hdr = {dialog.list.m_hWnd, static_cast<UINT_PTR>(CellToolId(2, 1)), TTN_NEEDTEXTA};
    // Filling the buffer without a null means the comparison below also fails if the text is not
    // terminated.
    memset(narrow.szText, 'x', sizeof narrow.szText);
    dialog.list.SendMessage(WM_NOTIFY, narrow.hdr.idFrom, reinterpret_cast<LPARAM>(&narrow));
    EXPECT_EQ(std::string(60, 'a') + std::string(19, 'b'), std::string(narrow.szText));

    NMTTDISPINFOW wide{};
    wide.hdr = {dialog.list.m_hWnd, static_cast<UINT_PTR>(CellToolId(2, 1)), TTN_NEEDTEXTW};
    dialog.list.SendMessage(WM_NOTIFY, wide.hdr.idFrom, reinterpret_cast<LPARAM>(&wide));
    EXPECT_EQ(79u, wcslen(wide.szText));
    // Index 78 is the last character kept, and it already lies in the part made of b's.
    EXPECT_EQ(L'b', wide.szText[78]);

    dialog.tooltip.clear();
    NMTTDISPINFOA empty{};
    empty.hdr = narrow.hdr;
    dialog.list.SendMessage(WM_NOTIFY, empty.hdr.idFrom, reinterpret_cast<LPARAM>(&empty));
    EXPECT_STREQ("", empty.szText) << "an empty tooltip gives no text";
}

TEST_F(QuickListTest, PointerMovesRenewTheToolPerCell) {
    dialog.SetRows(kRows);
    dialog.tooltip = "signal of this network";
    dialog.list.EnableToolTips(TRUE);
    HWND tip = nullptr;
    // The two cells differ in both row and column, so the second move has to replace the tool made
    // for the first.
    for (const Cell& cell : {Cell{1, 0}, Cell{3, 2}}) {
        CPoint point = CellPoint(cell.first, cell.second);
        dialog.list.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        tip = dialog.list.GetToolTipWindow();
        ASSERT_NE(tip, nullptr);
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        // Enumerating index 0 returns the first registered tool. Together with the count of 1
        // below, this shows that the earlier cell's tool is gone and not just joined by another.
        ASSERT_TRUE(::SendMessageA(tip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
        EXPECT_EQ(static_cast<UINT_PTR>(CellToolId(cell.first, cell.second)), tool.uId);
        EXPECT_EQ(1, ::SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0)) << "one tool per list";
    }
    EXPECT_EQ(Selected(), -1);
}

TEST_F(QuickListTest, FindWrapsFromTheStartRowInTheNavigatedColumn) {
    dialog.SetRows(kRows);
    LVFINDINFOA find{};
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    find.psz = "OFF";
    // A start of -1 means from the first row. "OFF" matches "office" as a prefix and without
    // regard to case.
    EXPECT_EQ(
        1, dialog.list.SendMessage(LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    find.psz = "ho";
    // The search begins after row 2, finds nothing in rows 3 and 4, and continues from the top to
    // "home" in row 0.
    EXPECT_EQ(0, dialog.list.SendMessage(LVM_FINDITEMA, 2, reinterpret_cast<LPARAM>(&find))) << "wraps";
    dialog.list.SetFindColumn(1);
    find.psz = "(";
    // With column 1 chosen the same start row leads to "(yard)" in row 3. The bracket in row 1
    // would be met only after wrapping.
    EXPECT_EQ(3, dialog.list.SendMessage(LVM_FINDITEMA, 2, reinterpret_cast<LPARAM>(&find)));
    find.psz = "zulu";
    EXPECT_EQ(-1, dialog.list.SendMessage(LVM_FINDITEMA, 0, reinterpret_cast<LPARAM>(&find)));
}

TEST_F(QuickListTest, ClickReportsTheCellAndReachesTheParentToo) {
    dialog.SetRows(kRows);
    NMITEMACTIVATE click{};
    click.hdr = {dialog.list.m_hWnd, IDC_QUICK_LIST, static_cast<UINT>(NM_CLICK)};
    click.ptAction = CellPoint(3, 2);
    // One notification has three effects checked below: the cell report in clicks, the dialog's
    // own NM_CLICK handler, and the move of the navigated column from 0 to 2.
    dialog.SendMessage(WM_NOTIFY, IDC_QUICK_LIST, reinterpret_cast<LPARAM>(&click));
    ASSERT_EQ(1u, dialog.clicks.size());
    EXPECT_EQ(3, dialog.clicks[0].row);
    EXPECT_EQ(2, dialog.clicks[0].column);
    EXPECT_EQ(0, dialog.clicks[0].onCheckBox);
    EXPECT_EQ(1, dialog.parentClicks);
    EXPECT_EQ(2, dialog.list.GetNavigationColumn()) << "the click navigates to its column";
    ASSERT_EQ(1u, dialog.navigations.size());
    EXPECT_EQ(0, dialog.navigations[0].oldColumn);
    EXPECT_EQ(2, dialog.navigations[0].newColumn);
}

TEST_F(QuickListTest, LeftAndRightMoveTheNavigatedColumnWithinTheHeader) {
    dialog.SetRows(kRows);
    struct Step {
        UINT key;
        bool veto;
        int column;
        size_t asked; // navigation requests so far
    };
    // The steps build on each other. Left at column 0 and Right at column 2 have nowhere to go, so
    // they ask nothing and the count stays. A vetoed move is asked about, raising the count from 2
    // to 3, but the column stays at 2.
    const Step kSteps[] = {
        {VK_LEFT, false, 0, 0},  {VK_RIGHT, false, 1, 1}, {VK_RIGHT, false, 2, 2},
        {VK_RIGHT, false, 2, 2}, {VK_LEFT, true, 2, 3},   {VK_LEFT, false, 1, 4},
    };
    for (const Step& step : kSteps) {
        dialog.vetoNavigation = step.veto;
        dialog.list.SendMessage(WM_KEYDOWN, step.key, 0);
        EXPECT_EQ(step.column, dialog.list.GetNavigationColumn()) << step.key << " veto " << step.veto;
        EXPECT_EQ(step.asked, dialog.navigations.size());
    }
    EXPECT_EQ(-1, Selected()) << "no key selected a row";
}

TEST_F(QuickListTest, SelectedColoursOfAListWithoutFullRowSelectionStayBehindTheText) {
    constexpr COLORREF kBackground = RGB(250, 250, 240);
    constexpr COLORREF kSelected = RGB(0, 200, 0);
    dialog.customColors = true;
    dialog.colors.background = kBackground;
    dialog.colors.selectedBackground = kSelected;
    // Both variants get the same colour, so the outcome does not depend on whether the list has
    // the focus.
    dialog.colors.selectedBackgroundNoFocus = kSelected;
    dialog.SetRows(kRows);
    dialog.list.SetNavigation(FALSE); // as the skinned pages have it: no navigated colours
    dialog.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    CRect client;
    dialog.list.GetClientRect(client);
    Canvas canvas(client.Width(), client.Height());
    CRect second;
    dialog.list.GetSubItemRect(0, 1, LVIR_BOUNDS, second);
    // Built by hand because the bounds of column 0 would cover the full row, and the count would
    // then include the other columns.
    CRect first(0, second.top, kColumnWidths[0], second.bottom);
    // The cells are drawn at their client coordinates, so rectangles from GetSubItemRect can be
    // used directly on the canvas.
    dialog.list.DrawCell(canvas.Dc(), 0, 0);
    dialog.list.DrawCell(canvas.Dc(), 0, 1);
    EXPECT_EQ(0, canvas.Count(second, kSelected)) << "column 1 of a selected row is not selected";
    EXPECT_EQ(kBackground, canvas.Pixel(second.right - 2, second.CenterPoint().y));
    EXPECT_GT(canvas.Count(first, kSelected), 0) << "column 0: behind the glyphs";
    EXPECT_EQ(kBackground, canvas.Pixel(first.right - 2, first.CenterPoint().y)) << "not beside them";

    dialog.list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // Drawn over the earlier result on the same canvas. The sampled pixel held the plain
    // background a moment ago, so the style alone accounts for the change.
    dialog.list.DrawCell(canvas.Dc(), 0, 1);
    EXPECT_EQ(kSelected, canvas.Pixel(second.right - 2, second.CenterPoint().y)) << "full-row selection";
}

TEST_F(QuickListTest, ProgressBarFillsItsShareWithTheGradient) {
    constexpr COLORREF kBackground = RGB(250, 250, 240);
    dialog.customColors = true;
    dialog.colors.background = kBackground;
    // Rows as high as the image list's images, so the bar has room.
    CImageList images;
    ASSERT_TRUE(images.Create(4, 26, ILC_COLOR32, 1, 1));
    // The image list is set before the rows, so their height is settled before any rectangle is
    // measured.
    dialog.list.SetImageList(&images, LVSIL_SMALL);
    dialog.SetRows(kRows);
    dialog.bars[{1, 2}] = {30, 60};
    // An empty text keeps glyphs from covering the pixels sampled along the bar. The change is
    // picked up because the cell is asked for again when it is drawn.
    dialog.rows[1][2].clear();
    CRect client;
    dialog.list.GetClientRect(client);
    Canvas canvas(client.Width(), client.Height());
    dialog.list.DrawCell(canvas.Dc(), 1, 2);
    CRect cell;
    dialog.list.GetSubItemRect(1, 2, LVIR_BOUNDS, cell);
    // The rectangle comes from the layout functions themselves, so the samples follow the bar if
    // its margins change.
    const ListRect inner =
        ProgressInnerRectangle(ProgressBarRectangle({cell.left, cell.top, cell.right, cell.bottom}), true);
    ASSERT_GT(inner.Height(), 2);
    const int y = (inner.top + inner.bottom) / 2;
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(inner.left, y)) << "red at the start";
    // 30 of 60 fills half the inner width. The gradient runs from red towards yellow and reaches
    // yellow at the half, so the last filled pixels are yellow and the next ones are background.
    const int half = inner.left + inner.Width() / 2;
    EXPECT_EQ(RGB(255, 255, 0), canvas.Pixel(half - 1, y)) << "yellow up to the fill edge";
    EXPECT_EQ(kBackground, canvas.Pixel(half + 1, y)) << "unfilled beyond it";
    EXPECT_EQ(kBackground, canvas.Pixel(cell.left + 1, cell.top + 1)) << "around the bar";
    // The images are destroyed when this test body ends, while the list lives on until TearDown,
    // so it must let go of them first.
    dialog.list.SetImageList(nullptr, LVSIL_SMALL);
}

TEST_F(QuickListTest, HeaderRightClickReportsTheColumnUnderThePointer) {
    dialog.SetRows(kRows);
    HWND header = ListView_GetHeader(dialog.list.m_hWnd);
    ASSERT_NE(header, nullptr);
    RECT item{};
    Header_GetItemRect(header, 1, &item);
    POINT point = {item.left + 5, item.top + 3};
    ::ClientToScreen(header, &point);
    // The notification below is a bare NMHDR without a position, so the column has to be worked
    // out from the pointer. It is put 5 pixels into column 1 and made current with an empty
    // message, as in PointerOver.
    ASSERT_TRUE(::SetCursorPos(point.x, point.y));
    dialog.list.PostMessage(WM_NULL);
    sv::win::PumpPendingMessages();
    NMHDR click = {header, 0, static_cast<UINT>(NM_RCLICK)};
    // A header reports to its parent, which is the list and not the dialog. The list passes the
    // click on with the column and the screen coordinates.
    dialog.list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    ASSERT_EQ(1u, dialog.headerClicks.size());
    EXPECT_EQ(1, dialog.headerClicks[0].column);
    EXPECT_EQ(point.x, dialog.headerClicks[0].x);
    EXPECT_EQ(point.y, dialog.headerClicks[0].y);
}

// The header: the picture from column 1 on, no resizing by the user.
class ImageQuickListHeaderTest : public QuickListTest {
protected:
    HWND Header() const { return ListView_GetHeader(dialog.list.m_hWnd); }
    std::vector<int> Widths() const {
        std::vector<int> widths;
        for (int i = 0; i < kColumns; ++i)
            widths.push_back(dialog.list.GetColumnWidth(i));
        return widths;
    }
    // Paints the header into a canvas the size of its client area.
    bool PicturePainted(Canvas& canvas, int item) const {
        RECT rect{};
        Header_GetItemRect(Header(), item, &rect);
        // Reads a canvas the header has already been painted into. The picture is 10 by 8 pixels,
        // so adding 5 and 4 samples its centre, away from the edges.
        const ListPoint at = HeaderPicturePosition({rect.left, rect.top, rect.right, rect.bottom}, 10, 8);
        return canvas.Pixel(at.x + 5, at.y + 4) == kPictureColor;
    }
};

TEST_F(ImageQuickListHeaderTest, PictureOnlyFromColumnOne) {
    ASSERT_TRUE(dialog.list.SetHeaderBitmap(IDB_HEADER_PICTURE));
    // Column 0 is owner-drawn as well, although it shows no picture, so its button look has to be
    // drawn by the list's own code.
    for (int i = 0; i < kColumns; ++i) {
        HDITEMA item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(Header(), i, &item);
        EXPECT_TRUE(item.fmt & HDF_OWNERDRAW) << i;
    }
    RECT client{};
    ::GetClientRect(Header(), &client);
    Canvas canvas(client.right, client.bottom);
    ::SendMessageA(Header(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    EXPECT_FALSE(PicturePainted(canvas, 0));
    EXPECT_TRUE(PicturePainted(canvas, 1));
    EXPECT_TRUE(PicturePainted(canvas, 2));
    EXPECT_NE(kPoison, canvas.Pixel(1, 1)) << "column 0 is drawn as a button";
}

TEST_F(ImageQuickListHeaderTest, MissingPictureLeavesOwnerDrawnItemsBlank) {
    // Setting a picture that cannot be found still succeeds and still switches the items to owner
    // drawing.
    ASSERT_TRUE(dialog.list.SetHeaderBitmap(IDB_MISSING_PICTURE));
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(Header(), 1, &item);
    EXPECT_TRUE(item.fmt & HDF_OWNERDRAW);
    RECT client{};
    ::GetClientRect(Header(), &client);
    Canvas canvas(client.right, client.bottom);
    ::SendMessageA(Header(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    RECT rect{};
    Header_GetItemRect(Header(), 1, &rect);
    EXPECT_EQ(0, canvas.Count(rect, kPictureColor));
    // No text, no button: the inside of the item is one colour.
    CRect inside(rect);
    // Three pixels are taken off each side to leave out the item's border. Any pixel inside can
    // then supply the reference colour, since the rest must equal it.
    inside.DeflateRect(3, 3);
    const COLORREF blank = canvas.Pixel(inside.left, inside.top);
    EXPECT_EQ(inside.Width() * inside.Height(), canvas.Count(inside, blank));
}

TEST_F(ImageQuickListHeaderTest, DividerDragsAndDoubleClicksLeaveTheWidths) {
    ASSERT_TRUE(dialog.list.SetHeaderBitmap(IDB_HEADER_PICTURE));
    const std::vector<int> before = Widths();
    RECT item{};
    Header_GetItemRect(Header(), 0, &item);
    // One pixel inside the right edge of column 0 falls within the zone where a header starts a
    // resize: x is 119 for a width of 120.
    const int x = item.right - 1;
    const int y = (item.top + item.bottom) / 2;
    ::SendMessageA(Header(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageA(Header(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y));
    ::SendMessageA(Header(), WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y));
    sv::win::PumpPendingMessages();
    EXPECT_EQ(before, Widths()) << "after a drag";
    ::SendMessageA(Header(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageA(Header(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    sv::win::PumpPendingMessages();
    EXPECT_EQ(before, Widths()) << "after a double click";

    // The same on a plain list view resizes its first column.
    HWND plain = ::GetDlgItem(dialog.m_hWnd, IDC_PLAIN_LIST);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    // The same width as the skinned list's first column, so the coordinates computed above hit the
    // divider here too. This proves that the sent messages do resize an ordinary list, and that
    // the unchanged widths above mean something.
    column.cx = 120;
    ::SendMessageA(plain, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    HWND plainHeader = ListView_GetHeader(plain);
    ::SendMessageA(plainHeader, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::SendMessageA(plainHeader, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y));
    ::SendMessageA(plainHeader, WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y));
    sv::win::PumpPendingMessages();
    EXPECT_NE(120, ListView_GetColumnWidth(plain, 0)) << "the drag works on a plain list";
}

// The list font: Cyrillic while the skinned interface runs in Russian, else the template's.
class RussianReader : public LanguageIniReader {
public:
    // Answers a single key of the Russian section and returns empty text for the rest, ignoring
    // the default passed in.
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string&) const override {
        return section == "Russian" && key == "IDS_LAB_PROFILE_NAME" ? "name" : "";
    }
};

TEST(ImageQuickListFont, RussianGivesCyrillicCharsetOtherwiseTheTemplates) {
    // The table is global to the process, so it is copied here and put back at the end for the
    // tests that follow.
    const SkinLanguageTable saved = g_SkinLanguageTable;
    struct Case {
        bool russian;
        bool cyrillic;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        g_SkinLanguageTable = c.russian ? SkinLanguageTable("C:\\T914\\T914-V3-VEV7.exe", RussianReader())
                                        : SkinLanguageTable();
        CListHostDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_QUICK_LIST_TEST));
        LOGFONTA listFont{};
        LOGFONTA dialogFont{};
        ::GetObjectA(dialog.list.GetFontHandle(), sizeof listFont, &listFont);
        ::GetObjectA(dialog.GetFontHandle(), sizeof dialogFont, &dialogFont);
        if (c.cyrillic) {
            // 204 is RUSSIAN_CHARSET. The face name must still be the template's, so the character
            // set is what sets the two fonts apart.
            EXPECT_EQ(204, listFont.lfCharSet);
            EXPECT_STREQ(dialogFont.lfFaceName, listFont.lfFaceName) << "the template's font otherwise";
        } else {
            EXPECT_EQ(dialogFont.lfCharSet, listFont.lfCharSet);
            // Comparing handles is stricter than comparing descriptions: the list must use the
            // very same font object as the dialog.
            EXPECT_EQ(dialog.GetFontHandle(), dialog.list.GetFontHandle()) << "the template's own font";
        }
        // Holds in both cases, so the Cyrillic character set found on the list cannot have come
        // from the template.
        EXPECT_NE(204, dialogFont.lfCharSet);
        dialog.DestroyWindow();
    }
    g_SkinLanguageTable = saved;
}
