/*
 * Implements the item calls of the tree wrapper that need a structure. Setters, getters and the
 * long insertion fill a zeroed TVITEMA or TVINSERTSTRUCTA, whose mask tells the control which
 * fields count, and pass it to GetItem, SetItem or the InsertItem overload that sends the message.
 * GetItemState alone sends its own message.
 */
#include "platform/mfc/tree_ctrl.h"

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    insert.item.pszText = const_cast<LPSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

// Tries buffers of 256, 1024, 4096, 16384 and 65536 characters. A text of 300 characters fills the
// first with 255, which equals size - 1, so the next pass fetches it whole. Text that still fills
// the last buffer gives an empty string, as does a failed lookup.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    // The control copies at most the buffer it is given: grow until the text fits.
    for (int size = 256; size <= 65536; size *= 4) {
        CString text;
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = hItem;
        item.pszText = text.GetBuffer(size);
        // Keeps the buffer a valid string for ReleaseBuffer even if the control writes nothing.
        item.pszText[0] = '\0';
        item.cchTextMax = size;
        BOOL found = GetItem(&item);
        text.ReleaseBuffer();
        if (!found)
            return CString();
        if (text.GetLength() < size - 1)
            return text;
    }
    return CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCSTR lpszItem) {
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    // Zero means either a failed lookup or stored data of zero; use GetItem where the difference
    // matters.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    TVITEMA item{};
    item.mask = TVIF_STATE;
    item.hItem = hItem;
    item.state = nState;
    // Only the bits in the mask change: a state of 0 with mask TVIS_BOLD clears bold and leaves
    // selection and expansion alone.
    item.stateMask = nStateMask;
    return SetItem(&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEMA item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    // On failure both output arguments keep the caller's values.
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    TVITEMA item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}
