// CHexEdit: an edit control for hexadecimal key text. It can show a stored key masked until the
// user types, and offers no context menu.
#pragma once

#include "current/pages/key_edit_models.h"
#include "platform/mfc/basic_controls.h"

class CHexEdit : public CEdit {
public:
    // The owning dialog sets these directly. While m_clearOnType is set, the field shows a
    // stored key masked and the first accepted key empties it.
    int m_clearOnType = 0;
    int m_maxLength = kHexEditDefaultMaxLength;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
