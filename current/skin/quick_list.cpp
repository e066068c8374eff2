/*
 * Runs a list view whose cell contents are supplied by the parent window on demand. GetCellInfo
 * prepares the shared m_cell, lets the parent complete it through a synchronous message and
 * returns its address; display requests, searches, hit tests, tooltips and layout all read cells
 * this way, so each call replaces the previous result. PartsOf turns such a description into
 * rectangles for the check box, image and text. Clicks and the arrow keys meet in NavigateColumn,
 * where the parent can refuse or redirect the move before the navigated column changes.
 */
#include "current/skin/quick_list.h"

#include "current/skin/quick_list_messages.h"
#include "current/skin/quick_list_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Type-ahead scrolls by rows of this height.
constexpr int kTypeAheadRowPixels = 25;
// Tooltip tools: every id a cell can have.
constexpr UINT kFirstToolId = 0;
constexpr UINT kLastToolId = 0xFFFFFFFFu;
// The list view's header has no control id of its own.
constexpr UINT_PTR kHeaderControlId = 0;

ListRect ToListRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// The left and top edges count as inside, the right and bottom ones do not, so two parts that
// share an edge never both claim a point.
bool Contains(const ListRect& rect, CPoint point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The pointer position of the message being handled, in the window's client coordinates.
CPoint MessagePointIn(HWND hWnd) {
    DWORD position = ::GetMessagePos();
    // The halves are signed: on a monitor left of the primary one, 0xFFF6 has to become -10 and
    // not 65526.
    POINT point = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::ScreenToClient(hWnd, &point);
    return CPoint(point.x, point.y);
}

} // namespace

// Find and tooltip requests are mapped in both ANSI and Unicode forms, whose structures carry
// different character types. Find has a handler for each, while the tooltip handler tells them
// apart by the notification code.
BEGIN_MESSAGE_MAP(CQuickList, CListCtrl)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, OnGetDispInfo)
ON_NOTIFY_REFLECT(LVN_ODFINDITEMA, OnFindItem)
ON_NOTIFY_REFLECT(LVN_ODFINDITEMW, OnFindItemW)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
ON_NOTIFY_REFLECT(LVN_HOTTRACK, OnHotTrack)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, kFirstToolId, kLastToolId, OnToolTipText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, kFirstToolId, kLastToolId, OnToolTipText)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CQuickList::CQuickList() {
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kYellow = RGB(255, 255, 0);
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    m_gradient.SetColors({kRed, kYellow, kYellow, kGreen});
}

void CQuickList::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
}

bool CQuickList::HasFocus() const {
    return ::GetFocus() == m_hWnd;
}

bool CQuickList::FullRowSelect() const {
    return (GetExtendedStyle() & LVS_EX_FULLROWSELECT) != 0;
}

// The result points at m_cell and holds until the next call, so a caller that needs a value longer
// copies it. Selection, hot state, image list and alignment are filled in before the message goes
// out, which lets the parent read them and override them.
QuickListCellInfo* CQuickList::GetCellInfo(int row, int column) {
    m_cell.Reset();
    m_cell.row = row;
    m_cell.column = column;
    const bool rowSelected = (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    m_cell.selected = CellCountsSelected(rowSelected, column, FullRowSelect(), HasFocus(),
                                         (GetStyle() & LVS_SHOWSELALWAYS) != 0);
    m_cell.hot = row == GetHotItem();
    m_cell.imageList = GetImageList(LVSIL_SMALL);
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    CHeaderCtrl* header = GetHeaderCtrl();
    UINT alignment = DT_LEFT;
    if (header && header->GetItem(column, &item)) {
        if (item.fmt & HDF_CENTER)
            alignment = DT_CENTER;
        else if (item.fmt & HDF_RIGHT)
            alignment = DT_RIGHT;
    }
    // Text follows the alignment of its column header and stays left when there is none. DT_LEFT
    // is zero, so adding it changes no flag that Reset left.
    m_cell.textFormat |= alignment;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_QUICKLIST_GETCELLINFO, reinterpret_cast<WPARAM>(m_hWnd),
                            reinterpret_cast<LPARAM>(&m_cell));
    return &m_cell;
}

ListRect CQuickList::CellRect(int row, int column) {
    CRect sub;
    GetSubItemRect(row, column, LVIR_BOUNDS, sub);
    CRect headerItem;
    CRect rowRect;
    CHeaderCtrl* header = GetHeaderCtrl();
    // For column 0 the list view reports the bounds of the whole row, so the edges of the first
    // header item and the left edge of the row go to CellRectangle to single out the cell. If one
    // of them cannot be had, the reported bounds are used as they are.
    if (column == 0 && header && header->GetItemRect(0, headerItem) && GetItemRect(row, rowRect, LVIR_BOUNDS))
        return CellRectangle(ToListRect(sub), column, headerItem.left, headerItem.right, rowRect.left);
    return ToListRect(sub);
}

// An index of -1 means the cell has no image. The sizes are written on success alone, so callers
// set their own starting values.
bool CQuickList::ImageSize(const QuickListCellInfo& info, int* width, int* height) const {
    if (info.imageIndex == -1 || !info.imageList || !info.imageList->GetSafeHandle())
        return false;
    IMAGEINFO image{};
    if (!info.imageList->GetImageInfo(info.imageIndex, &image))
        return false;
    *width = image.rcImage.right - image.rcImage.left;
    *height = image.rcImage.bottom - image.rcImage.top;
    return true;
}

// The order matters: the image is placed after the check box, and the text after both. A null
// pointer tells the next step that a part is absent, and the rectangle of an absent part is left
// as constructed.
CQuickList::CellParts CQuickList::PartsOf(const QuickListCellInfo& info) {
    CellParts parts;
    parts.cell = CellRect(info.row, info.column);
    parts.hasCheckBox = info.checkBox != 0;
    if (parts.hasCheckBox)
        parts.checkBox = CheckBoxRectangle(parts.cell, info.checkBoxCentred != 0);
    int width = 0;
    int height = 0;
    parts.hasImage = ImageSize(info, &width, &height);
    if (parts.hasImage)
        parts.image = ImageRectangle(parts.cell, parts.hasCheckBox ? &parts.checkBox : nullptr, width, height,
                                     info.imageCentred != 0);
    parts.text = TextRectangle(parts.cell, parts.hasCheckBox ? &parts.checkBox : nullptr,
                               parts.hasImage ? &parts.image : nullptr);
    return parts;
}

void CQuickList::NavigateColumn(int column) {
    CHeaderCtrl* header = GetHeaderCtrl();
    // Left from column 0 asks for -1 and Right from the last column asks for the column count;
    // both end here, so navigation does not wrap.
    if (!m_navigation || column < 0 || !header || column >= header->GetItemCount())
        return;
    // The move is allowed from the start, so a parent that does not handle the message permits it.
    // A parent that does may clear allow or put another column into newColumn.
    QuickListNavigateColumn request{m_navigatedColumn, column, 1};
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_QUICKLIST_NAVIGATECOLUMN, 0, reinterpret_cast<LPARAM>(&request));
    if (request.allow)
        SetNavigationColumn(request.newColumn);
}

// Scrolls first, so that the rectangles invalidated below are those of the final position. The old
// column is still needed in the loop, which is why m_navigatedColumn changes last.
void CQuickList::SetNavigationColumn(int column) {
    EnsureColumnVisible(column);
    const int count = GetItemCount();
    const int top = GetTopIndex();
    // The page count covers fully visible rows, so adding it to the top row also reaches one that
    // is partly visible. With top 10, 5 per page and 14 rows the limit is min(15, 13) = 13.
    const int last = std::min(top + GetCountPerPage(), count - 1);
    // Without the focus or the always-show style the selection is not shown, so moving the column
    // leaves nothing to repaint.
    const bool showsSelection = HasFocus() || (GetStyle() & LVS_SHOWSELALWAYS) != 0;
    for (int row = top; row <= last && showsSelection; ++row) {
        if (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) {
            InvalidateCells(row, row, m_navigatedColumn, kWholeCell, FALSE);
            InvalidateCells(row, row, column, kWholeCell, FALSE);
        }
    }
    m_navigatedColumn = column;
}

void CQuickList::EnsureColumnVisible(int column) {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header || column < 0)
        return;
    const int columns = header->GetItemCount();
    if (column >= columns)
        return;
    // The user can drag columns into another order, so widths are summed as displayed: with the
    // order 2, 0, 1, column 1 starts after the widths of columns 2 and 0.
    std::vector<int> order(static_cast<size_t>(columns));
    if (!GetColumnOrderArray(order.data(), columns))
        return;
    CRect row;
    GetItemRect(0, row, LVIR_BOUNDS);
    // The left edge of the row goes negative as the list scrolls right, so x is already a client
    // coordinate.
    int x = row.left;
    for (int i = 0; i < columns && order[static_cast<size_t>(i)] != column; ++i)
        x += GetColumnWidth(order[static_cast<size_t>(i)]);
    CRect client;
    GetClientRect(client);
    if (x < 0 || client.right < x + GetColumnWidth(column)) {
        // The scroll is relative and brings the column's left edge toward the client's: x = -40
        // moves back 40 pixels, x = 300 moves on by up to 300.
        Scroll(CSize(x, 0));
        Invalidate(FALSE);
        UpdateWindow();
    }
}

void CQuickList::InvalidateCells(int firstRow, int lastRow, int column, int part, BOOL erase) {
    const int count = GetItemCount();
    if (count == 0)
        return;
    const int top = GetTopIndex();
    const int bottom = std::min(top + GetCountPerPage(), count - 1);
    // A range wholly outside the visible rows is dropped. This also covers row -1, which OnKeyDown
    // passes when no row has the focus.
    if ((firstRow < top && lastRow < top) || (firstRow > bottom && lastRow > bottom))
        return;
    // Rows 3 to 40 with 10 to 20 visible become 10 to 20.
    firstRow = std::max(firstRow, top);
    lastRow = std::min(lastRow, bottom);
    // The parts are returned by value, because measuring the last row refills the cell description
    // used for the first.
    auto partRect = [&](int row) {
        CellParts parts = PartsOf(*GetCellInfo(row, column));
        switch (part) {
        case kWholeCell:
            return parts.cell;
        case kCheckBoxPart:
            return parts.checkBox;
        case kImagePart:
            return parts.image;
        default:
            return parts.text;
        }
    };
    const ListRect first = partRect(firstRow);
    const ListRect last = partRect(lastRow);
    // Just the two outer rows are measured; the rectangle around both spans the rows between them.
    CRect joined(std::min(first.left, last.left), std::min(first.top, last.top),
                 std::max(first.right, last.right), std::max(first.bottom, last.bottom));
    InvalidateRect(joined, erase);
}

// A point beside the rows returns the hit as constructed. Otherwise the part flags are tested
// against the same layout that PartsOf gives for invalidation, so both agree on where a part lies.
QuickListHit CQuickList::HitTestCell(CPoint point) {
    QuickListHit hit;
    LVHITTESTINFO test{};
    test.pt = point;
    SubItemHitTest(&test);
    if (test.iItem < 0)
        return hit;
    hit.row = test.iItem;
    hit.column = test.iSubItem;
    CellParts parts = PartsOf(*GetCellInfo(hit.row, hit.column));
    hit.onCheckBox = parts.hasCheckBox && Contains(parts.checkBox, point);
    hit.onImage = parts.hasImage && Contains(parts.image, point);
    return hit;
}

void CQuickList::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    switch (draw->nmcd.dwDrawStage) {
    // The same reply asks for item notifications in the first stage and for subitem notifications
    // in the second, which brings the painting down to single cells.
    case CDDS_PREPAINT:
    case CDDS_ITEMPREPAINT:
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
        return;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // The item number is the row. Skipping the default afterwards keeps the control from
        // drawing its own version over the cell.
        DrawCell(draw->nmcd.hdc, static_cast<int>(draw->nmcd.dwItemSpec), draw->iSubItem);
        *pResult = CDRF_SKIPDEFAULT;
        return;
    default:
        *pResult = CDRF_DODEFAULT;
    }
}

void CQuickList::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(pNMHDR)->item;
    if (!(item.mask & (LVIF_TEXT | LVIF_IMAGE)))
        return;
    // One request to the parent serves both text and image; the reference stays good because no
    // other cell is asked for below.
    const QuickListCellInfo& info = *GetCellInfo(item.iItem, item.iSubItem);
    // The buffer belongs to the caller. A longer text is cut to cchTextMax - 1 characters and
    // still gets its terminator.
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0)
        ::lstrcpynA(item.pszText, info.text.GetString(), item.cchTextMax);
    if (item.mask & LVIF_IMAGE) {
        item.iImage = info.imageIndex;
        // The check box travels as a state image, although the list asked for an image. LVIF_STATE
        // has to be added so that the state is read, and a checked box becomes index 2 shifted to
        // 0x2000.
        if (info.checkBox) {
            constexpr UINT kUnchecked = 1;
            constexpr UINT kChecked = 2;
            item.mask |= LVIF_STATE;
            item.stateMask = LVIS_STATEIMAGEMASK;
            item.state = INDEXTOSTATEIMAGEMASK((info.checkBoxState & DFCS_CHECKED) ? kChecked : kUnchecked);
        }
    }
}

void CQuickList::OnFindItem(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* find = reinterpret_cast<NMLVFINDITEMA*>(pNMHDR);
    // Only text searches carry a text; a search by item data finds nothing here.
    *pResult = find->lvfi.psz ? FindRow(find->iStart, find->lvfi.psz) : -1;
}

void CQuickList::OnFindItemW(NMHDR* pNMHDR, LRESULT* pResult) {
    auto* find = reinterpret_cast<NMLVFINDITEMW*>(pNMHDR);
    *pResult = -1;
    if (!find->lvfi.psz)
        return;
    // A length of -1 makes the count include the terminator: "abc" measures 4, and the resize
    // after the conversion brings it back to 3. Without that the search text would end in a zero
    // character and compare unequal.
    const int length = ::WideCharToMultiByte(CP_ACP, 0, find->lvfi.psz, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return;
    std::string search(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, find->lvfi.psz, -1, &search[0], length, nullptr, nullptr);
    search.resize(static_cast<size_t>(length - 1));
    *pResult = FindRow(find->iStart, search);
}

int CQuickList::FindRow(int start, const std::string& search) {
    // A find column of -1 means the search follows the column the user has navigated to.
    const int column = m_findColumn == -1 ? m_navigatedColumn : m_findColumn;
    // Each row examined costs a message to the parent. The text is copied because the next row
    // overwrites m_cell.
    return FindRowWithWrap(GetItemCount(), start, search,
                           [&](int row) { return std::string(GetCellInfo(row, column)->text.GetString()); });
}

BOOL CQuickList::OnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    // The hit is a copy, so it survives the cell requests that navigation makes.
    const QuickListHit hit = HitTestCell(CPoint(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->ptAction));
    if (hit.row >= 0) {
        // Navigation comes first, so the parent learns of the click after the column has settled.
        // It hears of the click even if it refused the move.
        NavigateColumn(hit.column);
        QuickListClick click{hit.row, hit.column, static_cast<std::uint8_t>(hit.onImage),
                             static_cast<std::uint8_t>(hit.onCheckBox)};
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_QUICKLIST_CLICK, 0, reinterpret_cast<LPARAM>(&click));
    }
    // The parent still receives the click.
    return FALSE;
}

void CQuickList::OnHotTrack(NMHDR*, LRESULT* pResult) {
    // Hovering never selects a row.
    *pResult = -1;
}

INT_PTR CQuickList::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const {
    LVHITTESTINFO test{};
    test.pt = point;
    SubItemHitTest(&test);
    if (test.iItem < 0 || !(test.flags & LVHT_ONITEM))
        return -1;
    // Each cell has its own tool id, so moving to another cell counts as a new tool and brings up
    // a new tip, though the rectangle is the whole client area.
    const int id = CellToolId(test.iItem, test.iSubItem);
    if (pTI) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(id);
        // The text is not looked up here; the tooltip asks for it later, and OnToolTipText
        // answers.
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
        GetClientRect(&pTI->rect);
    }
    return id;
}

BOOL CQuickList::OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    if (id == 0)
        return TRUE;
    LVHITTESTINFO test{};
    // The cell is found again from the pointer position instead of being worked back from the id.
    test.pt = MessagePointIn(m_hWnd);
    SubItemHitTest(&test);
    if (test.iItem < 0)
        return FALSE;
    const std::string text = TooltipBufferText(GetCellInfo(test.iItem, test.iSubItem)->tooltip.GetString());
    if (text.empty())
        return FALSE;
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        ::lstrcpynA(tip->szText, text.c_str(), static_cast<int>(sizeof tip->szText));
        tip->lpszText = tip->szText;
    } else {
        auto* tip = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        constexpr int kChars = static_cast<int>(sizeof tip->szText / sizeof tip->szText[0]);
        // An explicit length converts no terminator, so one place is held back and filled from the
        // returned count. A failed conversion returns 0 and gives an empty tip.
        int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()),
                                           tip->szText, kChars - 1);
        tip->szText[length] = L'\0';
        tip->lpszText = tip->szText;
    }
    return TRUE;
}

BOOL CQuickList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The header is a child of the list, so its notifications arrive here. The base class still
    // handles the right click after the parent has been told.
    if (header->code == static_cast<UINT>(NM_RCLICK) && header->idFrom == kHeaderControlId)
        SendHeaderRightClick();
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

void CQuickList::SendHeaderRightClick() {
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!header)
        return;
    CPoint point = MessagePointIn(header->m_hWnd);
    // Column -1 stands when the click lies beyond the last header item. Items are tested by column
    // index, so a column that was dragged elsewhere still reports its own index.
    QuickListHeaderRightClick click{-1, 0, 0};
    for (int i = 0; i < header->GetItemCount(); ++i) {
        CRect item;
        if (header->GetItemRect(i, item) && item.PtInRect(point)) {
            click.column = i;
            break;
        }
    }
    // The point is taken in the header's coordinates and reported from the list's: the header
    // sits at the list's top left.
    ClientToScreen(&point);
    click.x = point.x;
    click.y = point.y;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_QUICKLIST_HEADERRIGHTCLICK, 0, reinterpret_cast<LPARAM>(&click));
}

BOOL CQuickList::PreTranslateMessage(MSG* pMsg) {
    // Enter goes to the list instead of the dialog's default button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageA(pMsg);
        // The message has already been dispatched, and TRUE stops the caller from handling it a
        // second time.
        return TRUE;
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

void CQuickList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_navigation && (nChar == VK_LEFT || nChar == VK_RIGHT)) {
        const int old = m_navigatedColumn;
        NavigateColumn(nChar == VK_LEFT ? old - 1 : old + 1);
        // The parent may have refused the move, so the outcome is read from the field and not from
        // the key.
        if (m_navigatedColumn != old) {
            const int focused = GetNextItem(-1, LVNI_FOCUSED);
            // SetNavigationColumn repaints selected rows; the focused row need not be one of them,
            // so its two cells are invalidated here.
            InvalidateCells(focused, focused, old, kWholeCell, FALSE);
            InvalidateCells(focused, focused, m_navigatedColumn, kWholeCell, FALSE);
        }
        // The list view does not get the arrow key, which it would use to scroll sideways.
        return;
    }
    if (nChar == VK_SHIFT)
        m_shift = true;
    TypeAhead(nChar);
    Default();
}

void CQuickList::TypeAhead(UINT nChar) {
    std::string search;
    if (!TypeAheadText(nChar, m_shift, &search))
        return;
    // The search looks at column 1, whatever column is navigated, and is given the selected row,
    // or -1 if there is none.
    const int match = TypeAheadMatch(GetItemCount(), GetNextItem(-1, LVNI_SELECTED), search,
                                     [&](int row) { return std::string(GetItemText(row, 1).GetString()); });
    if (match < 0)
        return;
    SetItemState(match, LVIS_SELECTED, LVIS_SELECTED);
    // The scroll position counts rows while Scroll takes pixels: a match at 30 with position 10
    // moves down 20 * 25 = 500. A match above gives a negative distance and moves up.
    Scroll(CSize(0, (match - ::GetScrollPos(m_hWnd, SB_VERT)) * kTypeAheadRowPixels));
}

void CQuickList::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SHIFT)
        m_shift = false;
    Default();
}

void CQuickList::OnMouseMove(UINT, CPoint) {
    // Swallowed: the list view never sees the pointer move, so it never tracks or selects.
}
