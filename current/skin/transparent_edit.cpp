#include "current/skin/transparent_edit.h"

BEGIN_MESSAGE_MAP(CTransparentEdit, CEdit)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Without a colour of its own the edit's text is black over the picture; with one, the text
// keeps the colours the edit chose.
HBRUSH CTransparentEdit::CtlColor(CDC* pDC, UINT) {
    if (!m_background.IsSet())
        pDC->SetTextColor(RGB(0, 0, 0));
    return m_background.Brush();
}

void CTransparentEdit::SetBackgroundColor(COLORREF colour) {
    m_background.SetColor(colour);
}
