// CSignalStatic: the ten-segment signal or link-quality bar of the skinned Link Info page. It
// draws a lit or a dark segment picture per segment, scaled to the screen's resolution.
#pragma once

#include "platform/mfc/mfc.h"

class CSignalStatic : public CStatic {
public:
    // The pictures by id from module (nullptr: the program's own); without both, the bar keeps
    // no picture and paints as a plain static.
    void SetBitmaps(UINT litId, UINT darkId, HINSTANCE module);
    // The number of lit segments, 0 to 10 (value mod 11); a new level repaints the bar.
    void SetLevel(UINT value);
    UINT GetLevel() const { return m_level; }
    // Draws the whole bar into dc.
    void Paint(CDC* dc);

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    bool HasPictures() const { return m_lit.GetSafeHandle() && m_dark.GetSafeHandle(); }

    CRect m_clientRect;
    UINT m_level = 0;
    CRect m_segment; // (0, 0, width, height) of one segment on the screen
    double m_gap = 0;
    CSize m_sourceSize;
    CBitmap m_dark;
    CBitmap m_lit;
};
