/*
 * Puts each typed character to the window-free key rules, drops what they refuse and leaves the
 * insertion of the rest to the edit control.
 */
#include "current/pages/hex_edit.h"

#include "platform/win/window_text.h"

BEGIN_MESSAGE_MAP(CHexEdit, CEdit)
ON_WM_CHAR()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CHexEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    EditContent content;
    content.text = sv::win::GetWindowTextString(m_hWnd);
    GetSel(content.selStart, content.selEnd);
    HexEditRules rules{m_clearOnType != 0, m_maxLength};
    HexCharDecision decision = DecideHexEditChar(content, nChar, rules);
    if (!decision.accept)
        return;
    if (decision.clearFirst) {
        SetWindowText("");
        SetPasswordChar(0);
        // Cleared so that the next key adds to the text instead of emptying it again.
        m_clearOnType = 0;
    }
    DefWindowProc(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CHexEdit::OnRButtonDown(UINT, CPoint) {}
