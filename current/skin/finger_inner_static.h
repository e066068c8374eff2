// CFingerInnerStatic: the caption window inside a tab picture (CFingerStatic): centred text in
// the lower part of the picture, drawn over the background.
#pragma once

#include "current/skin/skin_colouring.h"
#include "platform/mfc/basic_controls.h"

class CFingerInnerStatic : public CStatic {
public:
    // The caption's colour; the tab's place in its parent is repainted.
    void SetTextColor(COLORREF colour);
    // Places the caption in the lower part of the tab (its parent) and shows the text, "+"
    // breaking lines: one line with room to spare is centred vertically, more start at the top.
    void LayoutCaption(const char* text);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    // Invalidates (with erasing) the tab's place in the tab's parent.
    void RedrawTab();

    COLORREF m_textColor = RGB(0, 0, 0);
    SkinBackground m_background; // never set: the tab's picture shows through
};
