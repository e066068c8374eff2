// CTransparentEdit: an edit of the skinned pages over the background picture: black text on
// the picture, or on its own background colour once one is set.
#pragma once

#include "current/skin/skin_colouring.h"
#include "platform/mfc/basic_controls.h"

class CTransparentEdit : public CEdit {
public:
    void SetBackgroundColor(COLORREF colour);

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    SkinBackground m_background;
};
