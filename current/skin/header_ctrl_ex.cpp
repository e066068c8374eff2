/*
 * Draws header items as push buttons with text and a borrowed picture. Frame, text and picture are
 * drawn in that order, since each lies over the one before; with no picture set, the call goes to
 * the base class.
 */
#include "current/skin/header_ctrl_ex.h"

#include "current/skin/quick_list_geometry.h"

namespace {

constexpr int kItemTextChars = 256;

} // namespace

void CHeaderCtrlEx::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!m_picture) {
        CHeaderCtrl::DrawItem(lpDrawItemStruct);
        return;
    }
    HDC dc = lpDrawItemStruct->hDC;
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    char text[kItemTextChars] = {};
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = kItemTextChars;
    GetItem(index, &item);
    // Forces an end into the buffer, because DrawTextA with length -1 reads up to the terminator;
    // longer texts are cut to 255 characters.
    text[kItemTextChars - 1] = '\0';

    RECT rect = lpDrawItemStruct->rcItem;
    ::DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH);
    // DrawFrameControl gets a writable rectangle, so the text starts again from the item's own.
    rect = lpDrawItemStruct->rcItem;
    ::DrawTextA(dc, text, -1, &rect, DT_CENTER);

    if (index == 0)
        return;
    BITMAP picture{};
    if (!::GetObjectA(m_picture, sizeof picture, &picture))
        return;
    const RECT& itemRect = lpDrawItemStruct->rcItem;
    const ListPoint at = HeaderPicturePosition({itemRect.left, itemRect.top, itemRect.right, itemRect.bottom},
                                               picture.bmWidth, picture.bmHeight);
    ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(m_picture), 0, at.x, at.y, picture.bmWidth,
                 picture.bmHeight, DST_BITMAP);
}
