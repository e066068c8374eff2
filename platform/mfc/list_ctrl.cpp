/*
 * Translates method calls into list view messages, packing arguments into LVITEMA or LVCOLUMNA and
 * unpacking the replies. Mask bits tell the control which fields count. The image list and header
 * wrappers are members lent to callers: they stay valid only as long as this object, and a later
 * call may point them at another handle.
 */
#include "platform/mfc/list_ctrl.h"

#include <iterator>

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    // -1 stands for "not given": the mask bit stays off and the control ignores the field. The
    // sub-item below works the same way.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem, int nImage) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    if (nImage != -1) {
        item.mask |= LVIF_IMAGE;
        item.iImage = nImage;
    }
    return InsertItem(&item);
}

// The row travels in the message's wParam, so the structure needs only the column and the text.
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText) {
    LVITEMA item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // The list copies at most the buffer it is given: grow until the text fits.
    CString text;
    for (int size = 256; size <= 65536; size *= 2) {
        LVITEMA item{};
        item.iSubItem = nSubItem;
        item.cchTextMax = size;
        item.pszText = text.GetBuffer(size);
        // Leaves an empty string if the message writes nothing.
        item.pszText[0] = '\0';
        int length = static_cast<int>(
            SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
        text.ReleaseBuffer();
        // A length of size - 1 fills the buffer and may be a cut text, so it is read again: 255
        // characters in a buffer of 256 lead to a second try with 512. Beyond the last size,
        // 65536, the text is returned cut.
        if (length < size - 1)
            break;
    }
    return text;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // 0 is also the answer on failure, so a stored 0 cannot be told from a missing item.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

// Only the bits in nMask change: LVIS_SELECTED in the mask with a state of 0 deselects the item
// and leaves its focus alone.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEMA item{};
    item.state = nState;
    item.stateMask = nMask;
    return static_cast<BOOL>(
        SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

HIMAGELIST CListCtrl::SetImageList(CImageList* pImageList, int nImageList) {
    return reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageList),
                    reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr)));
}

// Needed because the wrappers' own destructors run after this body and would destroy any list
// still attached.
CListCtrl::~CListCtrl() {
    // The wrappers never own the image lists they show.
    for (CImageList& wrapper : m_imageListWrapper)
        wrapper.Detach();
}

CImageList* CListCtrl::GetImageList(int nImageList) const {
    if (nImageList < 0 || nImageList >= static_cast<int>(std::size(m_imageListWrapper)))
        return nullptr;
    auto handle =
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageList)));
    if (!handle)
        return nullptr;
    CImageList& wrapper = m_imageListWrapper[nImageList];
    // Attach refuses while a handle is held, so without this the wrapper would keep showing an
    // earlier list.
    wrapper.Detach();
    wrapper.Attach(handle);
    return &wrapper;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info{};
    info.pt = pt;
    int item = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return item;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    // The message reads the wanted part of the item from left and then overwrites the whole
    // rectangle with the result.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(
        SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    // Top and left carry the column and area in, and the bounds come back in the same structure.
    // The local copy keeps ref unchanged on failure.
    RECT rect{};
    rect.top = iSubItem;
    rect.left = nArea;
    BOOL ok = static_cast<BOOL>(
        SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), reinterpret_cast<LPARAM>(&rect)));
    if (ok)
        ref = CRect(rect.left, rect.top, rect.right, rect.bottom);
    return ok;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (!header)
        return nullptr;
    // An object the program has already attached to the header wins, so its DrawItem override
    // stays in effect; the plain wrapper serves only when there is none.
    if (auto* own = dynamic_cast<CHeaderCtrl*>(FromHandlePermanent(header)))
        return own;
    if (m_headerWrapper.m_hWnd != header) {
        m_headerWrapper.Detach();
        m_headerWrapper.Attach(header);
    }
    return &m_headerWrapper;
}
