// CListCtrl: the common-controls list view.
#pragma once

#include "platform/mfc/image_list.h"
#include "platform/mfc/wnd.h"

// Drives a list-view window by messages: the inline methods pack their arguments into wParam and
// lParam, send one LVM_ message and cast the reply back. No rows, columns or selection are cached
// here, so the control is the only holder of that state and a window must exist before the other
// calls mean anything. Check marks are not stored separately either; they are read and written as
// part of an item's state bits. Owner drawing runs the other way, from DrawReflectedItem into the
// virtual DrawItem.
class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
    }
    // The zero wParam is the mask, and zero means every extended style is replaced: a style
    // missing from dwNewStyle is switched off. To add one, combine it with GetExtendedStyle()
    // first. The result is the previous set.
    DWORD SetExtendedStyle(DWORD dwNewStyle) {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle));
    }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol) {
        return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
    }
    int GetColumnWidth(int nCol) const {
        return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
    }
    BOOL SetColumnWidth(int nCol, int cx) {
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), cx));
    }

    int InsertItem(int nItem, LPCSTR lpszItem, int nImage = -1);
    // Returns the index the row really got, which can differ from pItem->iItem in a sorted list,
    // or -1 on failure.
    int InsertItem(const LVITEMA* pItem) {
        return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItem(const LVITEMA* pItem) {
        return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    // The caller fills in mask, iItem and iSubItem first, plus pszText and cchTextMax when asking
    // for text. Read the text through pszText afterwards, as the control may point it at another
    // buffer.
    BOOL GetItem(LVITEMA* pItem) const {
        return static_cast<BOOL>(SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem)));
    }
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
    }
    // Later rows move up by one, so a loop that deletes several rows by index must run from the
    // last to the first.
    BOOL DeleteItem(int nItem) {
        return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
    }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    BOOL SetItemCount(int nItems) {
        return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems)));
    }
    // The search begins after nItem, which is itself excluded; pass -1 to include the first row. A
    // result of -1 means no further match.
    int GetNextItem(int nItem, int nFlags) const {
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), nFlags));
    }
    int SetHotItem(int index) {
        return static_cast<int>(SendMessage(LVM_SETHOTITEM, static_cast<WPARAM>(index)));
    }
    int GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
    int SetSelectionMark(int iIndex) {
        return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, iIndex));
    }
    UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    BOOL EnsureVisible(int nItem, BOOL bPartialOK) {
        return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
    }
    // The state image index sits in bits 12 to 15: 1 is unchecked, 2 is checked. So 0x2000 gives 2
    // - 1 = 1, TRUE, and 0x1000 gives 0, FALSE. With no state image, 0 - 1 wraps to a large
    // unsigned value, which is also FALSE.
    BOOL GetCheck(int nItem) const { return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE) {
        // The macro shifts the index left by 12, giving 0x2000 or 0x1000. The mask limits the
        // change to those bits, so selection and focus stay as they are.
        return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
    }
    // nImageList: LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE; returns the previous list's handle.
    HIMAGELIST SetImageList(CImageList* pImageList, int nImageList);
    BOOL RedrawItems(int nFirst, int nLast) {
        return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast));
    }
    // Owner-drawn: draws one item when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}

protected:
    BOOL DrawReflectedItem(LPDRAWITEMSTRUCT item) override {
        DrawItem(item);
        return TRUE;
    }
};
