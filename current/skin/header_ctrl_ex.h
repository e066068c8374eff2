// CHeaderCtrlEx: the header of the skinned lists. Each owner-drawn item is a push button with
// its text centred at the top and, from the second column on, the header picture at the right.
#pragma once

#include "platform/mfc/mfc.h"

class CHeaderCtrlEx : public CHeaderCtrl {
public:
    // The picture stays the caller's.
    void SetPicture(HBITMAP picture) { m_picture = picture; }
    HBITMAP GetPicture() const { return m_picture; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    HBITMAP m_picture = nullptr;
};
