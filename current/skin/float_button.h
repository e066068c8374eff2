// CFloatButton: the push button of the skinned pages, painted with a normal and a hover picture
// of the skin library. The hover picture floats up and left by the inset while the pointer is
// over the button, a press sinks the picture, and a hand cursor shows when asked. A button that
// never got its pictures stays a standard push button.
#pragma once

#include "platform/mfc/basic_controls.h"
#include "platform/win/gdi.h"

class CFloatButton : public CButton {
public:
    CFloatButton();

    // Loads the hover picture, then the normal one, from module (null: the program's own).
    // With both, the button becomes owner-drawn, keeps its width at the picture's proportions
    // and then takes the options of the mode (100: keep that size and no inset; else size to the
    // picture with an inset of 1). A missing picture leaves the button as it was.
    void SetBitmaps(UINT hoverId, UINT normalId, HINSTANCE module, int mode);
    // Sets the inset; a hand cursor once asked stays; sizing to the picture resizes the button
    // to the hover picture without moving it.
    void SetOptions(BOOL sizeToPicture, BOOL handCursor, int inset);

    // Paints the look of one owner-draw call (its item action) into dc.
    void Paint(HDC dc, UINT itemAction);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    bool IsHovering() const { return m_hover != 0; }
    bool HasPictures() const { return m_hoverPicture && m_normalPicture; }

protected:
    void PreSubclassWindow() override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ResizeTo(int width, int height);

    HCURSOR m_cursor = nullptr;
    int m_hand = 0;
    int m_inset = 1;
    int m_hover = 0;
    CRect m_client;
    CRect m_picture;
    sv::win::BitmapHandle m_normalPicture;
    sv::win::BitmapHandle m_hoverPicture;
};
