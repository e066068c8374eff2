// CSliderCtrl: the trackbar control.
#pragma once

#include "platform/mfc/wnd.h"

#include <commctrl.h>

// Turns calls into trackbar messages; range and position are held by the control alone.
class CSliderCtrl : public CWnd {
public:
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE) {
        // Sent without a redraw, so bRedraw governs one repaint, after both ends are set.
        SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
        SendMessage(TBM_SETRANGEMAX, bRedraw, nMax);
    }
    void SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq)); }
    void SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
};
