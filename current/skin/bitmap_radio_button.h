// CBitmapRadioButton: an owner-drawn radio button meant to show a picture per check state
// with a label beside it. Nothing gives it its pictures, so it paints nothing of its own; the
// skinned main window only hides its mode buttons with it.
#pragma once

#include "current/skin/transparent_static.h"
#include "platform/mfc/basic_controls.h"
#include "platform/win/gdi.h"

#include <string>

class CBitmapRadioButton : public CButton {
public:
    // The label's colour and font (none: Tahoma -11 extra-bold); passed on to the label
    // static when it has a window.
    void SetLabelColorAndFont(COLORREF colour, LOGFONTA* font);
    // Hides the button and has the parent repaint its place and the label's room to its right.
    // The draw flag says whether the button paints its pictures. Returns TRUE.
    BOOL HideButton(BOOL draw);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;

private:
    std::string m_labelText;
    sv::win::FontHandle m_labelFont;
    COLORREF m_labelColor = RGB(0, 0, 0);
    CTransparentStatic m_label;
    BOOL m_draw = TRUE;
    sv::win::BitmapHandle m_checkedPicture;
    sv::win::BitmapHandle m_uncheckedPicture;
};
