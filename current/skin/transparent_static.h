// CTransparentStatic: a text static of the skinned pages that lets the background picture
// show through its text, unless it is given a background colour.
#pragma once

#include "current/skin/skin_colouring.h"
#include "platform/mfc/basic_controls.h"
#include "platform/win/gdi.h"

#include <string>

class CTransparentStatic : public CStatic {
public:
    // Shows the text; a changed text has the ancestors repaint the background behind it
    // (unless the static paints its own background). No text (null) is the empty text.
    void SetText(const char* text);
    // The colour takes effect at the next repaint; a font (for 96 pixels per inch) is scaled
    // to the screen, none means Arial 14 semi-bold.
    void SetTextColorAndFont(COLORREF colour, LOGFONTA* font);
    // From now on the static paints an opaque background of this colour.
    void SetBackgroundColor(COLORREF colour);
    // Invalidates (with erasing) the static's place in its parent, the parent's parent, ...
    void RedrawInParents();

protected:
    void PreSubclassWindow() override;
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_textColor = RGB(0, 0, 0);
    std::string m_lastText;  // of the last SetText that changed it
    std::string m_shownText; // last given to the window
    SkinBackground m_background;
    sv::win::FontHandle m_font;
};
