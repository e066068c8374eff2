// CPictureStatic: the scrolling line graph of the skinned Data Rate dialog. Once a second the
// newest value enters at the right edge over a stretched background picture, on a scale of
// six decades.
#pragma once

#include "current/skin/gauge_geometry.h"
#include "platform/mfc/mfc.h"

#include <vector>

class CPictureStatic : public CStatic {
public:
    // The graph moves on every tick of this timer.
    static constexpr UINT_PTR kGraphTimerId = 0xFFFFFFFF;
    static constexpr UINT kGraphPeriodMs = 1000;
    static constexpr COLORREF kLineColour = RGB(255, 255, 255);

    // The background picture by id from module, stretched over the control.
    void SetBackground(UINT bitmapId, HINSTANCE module);
    // The value the next tick takes into the graph.
    void SetValue(double value);
    int GetCurrentPosition() const { return m_currentPosition; }
    // The line's points, the newest first; the last one holds the newest row.
    const std::vector<GraphPoint>& Points() const { return m_points; }
    // Draws the graph into dc.
    void Paint(CDC* dc);

protected:
    void PreSubclassWindow() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int m_currentPosition = 0;
    CRect m_clientRect;
    int m_lastPosition = 0;
    std::vector<GraphPoint> m_points;
    CPen m_pen{PS_SOLID, 0, kLineColour}; // one pixel wide
    CBitmap m_background;
    CRect m_sourceRect;
};
