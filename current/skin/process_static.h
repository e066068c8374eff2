// CProcessStatic: the picture progress bar with its percentage on the skinned Wi-Fi Protected
// Setup status page: a frame picture, the part of a fill picture the percentage covers, and
// the number.
#pragma once

#include "platform/mfc/mfc.h"

class CProcessStatic : public CStatic {
public:
    // The pictures by id from module; the control takes the frame picture's size. Nothing
    // happens without a module or an id, and nothing changes when a picture is missing.
    void SetBitmaps(UINT fillId, UINT frameId, HINSTANCE module);
    // The percentage, 0 to 100 (value mod 101); redraw exactly TRUE repaints.
    void SetPos(UINT value, BOOL redraw);
    UINT GetPos() const { return m_percent; }
    // Draws the bar into dc.
    void Paint(CDC* dc);

    // Space left of the fill and right of it inside the frame.
    static constexpr int kLeftMargin = 4;
    static constexpr int kRightMargin = 2;
    // The fill's width for a frame width and percentage.
    static int FillWidth(int frameWidth, UINT percent);

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CRect m_clientRect;
    int m_inset = 0; // the fill's vertical margin in the frame
    UINT m_percent = 0;
    bool m_ready = false;
    CBitmap m_frame;
    CBitmap m_fill;
    CSize m_frameSize;
    CSize m_fillSize;
};
