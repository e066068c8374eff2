/*
 * Keeps columns and rows in vectors and mirrors each change into the system list view when its
 * window exists. CreateWnd replays the stored settings, columns and rows into a new window, so
 * callers may fill the list before there is one. Sorting reorders the vector and then rebuilds the
 * window's rows from it. Selection lives in the window alone, while clicks, key presses and custom
 * drawing come back as messages and are passed to the handlers.
 */
#include "platform/vcl/list_view.h"

#include <commctrl.h>

#include <algorithm>
#include <numeric>

namespace sv::vcl {

namespace {

int ColumnFormat(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taCenter:
        return LVCFMT_CENTER;
    case TAlignment::taRightJustify:
        return LVCFMT_RIGHT;
    default:
        return LVCFMT_LEFT;
    }
}

} // namespace

void TListView::CreateParams(TCreateParams& params) {
    // The system list view's class comes with the common controls.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    TWinControl::CreateParams(params);
    params.className = "TListView";
    params.systemClass = WC_LISTVIEWA;
    // The image list belongs to its TImageList, never to the window.
    params.style |= WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

// Columns and rows go in by ascending index, so each lands at the same position in the window as
// in its vector. Later calls rely on that match, because they use one index for both.
void TListView::CreateWnd() {
    ApplyExtendedStyle();
    ApplySmallImages();
    for (int i = 0; i < ColumnCount(); ++i)
        InsertColumnWindow(i);
    for (int i = 0; i < ItemCount(); ++i)
        InsertItemWindow(i);
}

// Only the pointer is kept, so the image list has to outlive its use here.
void TListView::SetSmallImages(TImageList* const& images) {
    m_smallImages = images;
    ApplySmallImages();
}

void TListView::SetRowSelect(const bool& rowSelect) {
    m_rowSelect = rowSelect;
    ApplyExtendedStyle();
}

void TListView::SetGridLines(const bool& gridLines) {
    m_gridLines = gridLines;
    ApplyExtendedStyle();
}

void TListView::ApplyExtendedStyle() {
    if (!HandleAllocated())
        return;
    // The mask limits the message to these two bits: a bit that is in the mask but not in the
    // style is switched off, and other extended styles stay as they are.
    const DWORD mask = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
    const DWORD style = (m_rowSelect ? LVS_EX_FULLROWSELECT : 0) | (m_gridLines ? LVS_EX_GRIDLINES : 0);
    SendMessageA(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, mask, style);
}

void TListView::ApplySmallImages() {
    if (!HandleAllocated())
        return;
    // Asking for the handle builds the system image list if it does not exist yet. A null handle
    // takes the current images away from the window.
    HIMAGELIST images = m_smallImages ? m_smallImages->Handle() : nullptr;
    SendMessageA(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
}

void TListView::AddColumn(const TListColumn& column) {
    m_columns.push_back(column);
    if (HandleAllocated())
        InsertColumnWindow(ColumnCount() - 1);
}

void TListView::InsertColumnWindow(int index) {
    const TListColumn& column = Column(index);
    LVCOLUMNA data{};
    data.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    // The first column of a list view is always left-aligned by the system.
    data.fmt = ColumnFormat(column.Alignment);
    data.cx = column.Width;
    data.pszText = const_cast<char*>(column.Caption.c_str());
    SendMessageA(Handle(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&data));
}

int TListView::AddItem(const TListItem& item) {
    m_items.push_back(item);
    int index = ItemCount() - 1;
    if (HandleAllocated())
        InsertItemWindow(index);
    return index;
}

// Inserts the caption as the row itself and then fills in the other cells, since a sub-item can
// only be set on a row that exists. The item must already be in the vector, as its text is read
// from there.
void TListView::InsertItemWindow(int index) {
    const TListItem& item = Item(index);
    LVITEMA row{};
    row.mask = LVIF_TEXT | LVIF_IMAGE;
    row.iItem = index;
    row.iImage = item.ImageIndex;
    row.pszText = const_cast<char*>(item.Caption.c_str());
    SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
    for (size_t i = 0; i < item.SubItems.size(); ++i) {
        LVITEMA cell{};
        // Sub-item 0 is the caption, so SubItems[0] goes to column 1 and SubItems[1] to column 2.
        cell.iSubItem = static_cast<int>(i) + 1;
        cell.pszText = const_cast<char*>(item.SubItems[i].c_str());
        SendMessageA(Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&cell));
    }
}

// An index outside the rows is ignored, which keeps the vector and the window in step. Rows after
// the deleted one move up by one in both.
void TListView::Delete(int index) {
    if (index < 0 || index >= ItemCount())
        return;
    m_items.erase(m_items.begin() + index);
    if (HandleAllocated())
        SendMessageA(Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
}

void TListView::Clear() {
    m_items.clear();
    if (HandleAllocated())
        SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0);
}

int TListView::Selected() const {
    if (!HandleAllocated())
        return -1;
    // The search starts at -1, before the first row, so row 0 is included. The message itself
    // returns -1 when no row is selected.
    return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Does nothing without a window, as the selection is not stored in the object.
void TListView::Select(int index) {
    if (!HandleAllocated())
        return;
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Index -1 addresses all rows at once. The state is still zero here, so this clears both
    // selection and focus before the new row gets them.
    SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (index < 0 || index >= ItemCount())
        return;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&state));
}

// Without OnCompare the captions are compared by character value, so "Z" comes before "a". A
// handler that leaves Compare alone reports the rows as equal, because it starts at 0.
void TListView::AlphaSort(int data) {
    CustomSort([this, data](const TListItem& a, const TListItem& b) {
        int compare = 0;
        if (OnCompare)
            OnCompare(this, a, b, data, compare);
        else
            compare = a.Caption.compare(b.Caption);
        return compare;
    });
}

// Sorts a list of row indexes rather than the rows, so the old position of each row is still known
// when the selection is carried over. The compare function must order rows consistently, as
// std::stable_sort requires. If it throws, the rows are still in their old order, because nothing
// is moved until the sort has finished.
void TListView::CustomSort(const std::function<int(const TListItem&, const TListItem&)>& compare) {
    std::vector<int> order(m_items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(m_items[static_cast<size_t>(a)], m_items[static_cast<size_t>(b)]) < 0;
    });
    // Read before the window is emptied, while its row numbers still match the old order.
    const int selected = Selected();
    std::vector<TListItem> sorted;
    sorted.reserve(m_items.size());
    int newSelected = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(m_items[static_cast<size_t>(order[i])]));
        // With captions C, A, B and row 0 selected, the order becomes 1, 2, 0. The old row 0 turns
        // up at position 2, so row 2 is selected afterwards. With no selection, no index matches
        // -1 and newSelected stays -1.
        if (order[i] == selected)
            newSelected = static_cast<int>(i);
    }
    m_items = std::move(sorted);
    if (!HandleAllocated())
        return;
    // Drawing is off while the rows are removed and inserted again, so the half-filled list is not
    // shown. Repaint at the end draws what was held back.
    SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
    SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < ItemCount(); ++i)
        InsertItemWindow(i);
    SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
    Select(newSelected);
    Repaint();
}

COLORREF TListView::ItemBackground(int index) {
    COLORREF background = RGB(255, 255, 255);
    if (OnCustomDrawItem)
        OnCustomDrawItem(this, index, background);
    return background;
}

void TListView::Repaint() {
    // Only marks the window as needing paint; the rows are drawn when it next handles WM_PAINT.
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr, TRUE);
}

// Returning true marks the notification as handled. Column clicks and mouse clicks count as
// handled even when no handler is set, while custom drawing without a handler is left to the
// default.
bool TListView::NotifyNotification(NMHDR& header, LRESULT& result) {
    switch (header.code) {
    case LVN_COLUMNCLICK:
        if (OnColumnClick) {
            int column = reinterpret_cast<NMLISTVIEW&>(header).iSubItem;
            GuardedCall([&](TObject* sender) { OnColumnClick(sender, column); }, this);
        }
        return true;
    case NM_CLICK:
        GuardedCall(OnClick, this);
        return true;
    case NM_DBLCLK:
        GuardedCall(OnDblClick, this);
        return true;
    case NM_CUSTOMDRAW: {
        auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
        if (!OnCustomDrawItem)
            return false;
        if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
            // The first stage concerns the whole control. This answer asks for a further
            // notification before each row; without it the row stage below would not come.
            result = CDRF_NOTIFYITEMDRAW;
            return true;
        }
        if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            // The row number arrives in dwItemSpec. The control paints the row itself and takes
            // the colour from the structure, so it has to be set before returning.
            draw.clrTextBk = ItemBackground(static_cast<int>(draw.nmcd.dwItemSpec));
            result = CDRF_DODEFAULT;
            return true;
        }
        return false;
    }
    }
    return false;
}

void TListView::KeyEvent(const TKeyEvent& handler, WPARAM key) {
    if (!handler)
        return;
    WORD code = static_cast<WORD>(key);
    // GetKeyState sets the top bit of its result while a key is down, which makes the value
    // negative.
    TShiftState shift = (GetKeyState(VK_SHIFT) < 0 ? ssShift : 0) |
                        (GetKeyState(VK_CONTROL) < 0 ? ssCtrl : 0) | (GetKeyState(VK_MENU) < 0 ? ssAlt : 0);
    GuardedCall([&](TObject* sender) { handler(sender, code, shift); }, this);
}

LRESULT TListView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN)
        KeyEvent(OnKeyDown, wParam);
    else if (message == WM_KEYUP)
        KeyEvent(OnKeyUp, wParam);
    // Keys go on to the base class after the handler has run, so the list's own keyboard handling
    // still takes place.
    return TWinControl::WndProc(message, wParam, lParam);
}

} // namespace sv::vcl
