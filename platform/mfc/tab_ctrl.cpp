/*
 * Fills a TCITEMA on the stack and hands it to the control by SendMessage, to add a tab or to read
 * back its lParam.
 */
#include "platform/mfc/tab_ctrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, int nImage, LPARAM lParam) {
    TCITEMA item{};
    item.mask = nMask;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    item.lParam = lParam;
    return static_cast<LONG>(
        SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}

LPARAM CTabCtrl::GetItemData(int nItem) const {
    TCITEMA item{};
    item.mask = TCIF_PARAM;
    // A stored lParam of 0 looks the same as a failed lookup.
    return GetItem(nItem, &item) ? item.lParam : 0;
}
