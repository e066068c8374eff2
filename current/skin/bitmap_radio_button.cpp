/*
 * An owner-drawn radio button that paints one of two pictures by its check state. Subclassing sets
 * the label's default look before the style change makes the parent's draw messages reach
 * DrawItem.
 */
#include "current/skin/bitmap_radio_button.h"

#include "current/skin/skin_font.h"
#include "current/skin/skin_picture.h"

namespace {

constexpr const char* kLabelFace = "Tahoma";
constexpr int kLabelHeight = -11;
// The label beside the button lies in this many pixels right of it.
constexpr int kLabelRoom = 20;

} // namespace

void CBitmapRadioButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    SetLabelColorAndFont(0, nullptr);
    ModifyStyle(0, BS_OWNERDRAW);
}

void CBitmapRadioButton::SetLabelColorAndFont(COLORREF colour, LOGFONTA* font) {
    m_labelColor = colour;
    m_labelFont = font ? sv::win::FontHandle(CreateFontIndirectA(font))
                       : CreateSkinFont(kLabelFace, kLabelHeight, FW_EXTRABOLD, ANSI_CHARSET);
    // The label gets the caller's own pointer, null included, not m_labelFont.
    if (m_label.GetSafeHwnd())
        m_label.SetTextColorAndFont(colour, font);
}

BOOL CBitmapRadioButton::HideButton(BOOL draw) {
    m_draw = draw ? TRUE : FALSE;
    CRect place;
    GetWindowRect(&place);
    ShowWindow(SW_HIDE);
    // The rectangle is in screen coordinates until ScreenToClient below. A button from x 100 to
    // 150 has 100 to 170 repainted, so the label's place is covered too.
    place.right += kLabelRoom;
    if (CWnd* parent = GetParent()) {
        parent->ScreenToClient(&place);
        parent->InvalidateRect(&place, TRUE);
    }
    return TRUE;
}

void CBitmapRadioButton::DrawItem(LPDRAWITEMSTRUCT item) {
    // Both pictures must be there, whichever one the check state needs.
    if (!m_draw || !m_checkedPicture || !m_uncheckedPicture)
        return;
    HBITMAP picture = GetCheck() == BST_CHECKED ? m_checkedPicture.Get() : m_uncheckedPicture.Get();
    const SIZE size = PictureSize(picture);
    StretchPicture(item->hDC, item->rcItem, picture, RECT{0, 0, size.cx, size.cy});
}
