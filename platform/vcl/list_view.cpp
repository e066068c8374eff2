#include "platform/vcl/list_view.h"

#include <commctrl.h>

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
    params.style |= WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

void TListView::CreateWnd() {
    for (int i = 0; i < ColumnCount(); ++i)
        InsertColumnWindow(i);
    for (int i = 0; i < ItemCount(); ++i)
        InsertItemWindow(i);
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
        cell.iSubItem = static_cast<int>(i) + 1;
        cell.pszText = const_cast<char*>(item.SubItems[i].c_str());
        SendMessageA(Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&cell));
    }
}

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
    return static_cast<int>(SendMessageA(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

} // namespace sv::vcl
