// CRadioButton: a radio button (or check box) of the skinned pages whose caption is drawn over
// the background picture.
#pragma once

#include "current/skin/skin_colouring.h"
#include "platform/mfc/basic_controls.h"
#include "platform/win/gdi.h"

class CRadioButton : public CButton {
public:
    // The font (for 96 pixels per inch, required) is scaled to the screen.
    void SetTextColorAndFont(LOGFONTA* font, COLORREF colour);
    // From now on the button paints an opaque background of this colour.
    void SetBackgroundColor(COLORREF colour);

protected:
    void PreSubclassWindow() override;
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    sv::win::FontHandle m_font;
    COLORREF m_textColor = RGB(0, 0, 0);
    SkinBackground m_background;
};
