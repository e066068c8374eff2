// CFloatStatic: a small hover icon of the skinned main window (help, about): the normal picture,
// and while the pointer is over it the hover picture drawn one pixel up and left, so that the
// icon seems to float.
#pragma once

#include "current/skin/skin_text_layout.h"
#include "platform/mfc/basic_controls.h"
#include "platform/win/gdi.h"

class CFloatStatic : public CStatic {
public:
    // Replaces the pictures by the hover and normal pictures of the module (the current
    // resource module for none); the normal one is shown.
    void SetBitmaps(UINT hoverId, UINT normalId, HINSTANCE module = nullptr);
    // Draws the picture to show onto the DC in the control's client coordinates.
    void Paint(HDC dc);
    // Has the icon repainted (with erasing).
    void Redraw();

protected:
    void PreSubclassWindow() override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    SIZE m_sourceSize{0, 0};
    sv::win::BitmapHandle m_normalPicture;
    sv::win::BitmapHandle m_hoverPicture;
    HoverLookState m_look;
    CRect m_clientRect;
};
