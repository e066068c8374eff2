/*
 * Keeps the edit's text on the MAC mask by replacing the control's own typing, cutting and
 * pasting. Key presses are turned into clipboard messages, WindowProc catches those messages from
 * whatever source, and each change reads text and selection, asks the mask rules for the result
 * and writes both back. The clipboard is read through a replaceable function shared by every
 * instance.
 */
#include "current/pages/mac_addr_edit.h"

#include "current/pages/key_edit_models.h"
#include "platform/win/window_text.h"

namespace {

bool ReadClipboardText(HWND owner, std::string* text) {
    // A failed open returns here without closing; once the clipboard is open, the code runs on to
    // the single CloseClipboard below.
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(owner))
        return false;
    bool found = false;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* chars = static_cast<const char*>(GlobalLock(data))) {
            // The block may hold no terminator; read no further than its size.
            SIZE_T size = GlobalSize(data);
            SIZE_T length = 0;
            while (length < size && chars[length] != '\0')
                ++length;
            text->assign(chars, length);
            // The block stays the clipboard's property: it is unlocked after the copy but not
            // freed.
            GlobalUnlock(data);
            found = true;
        }
    }
    CloseClipboard();
    return found;
}

CMACAddrEdit::ClipboardReader s_clipboardReader = ReadClipboardText;

} // namespace

BEGIN_MESSAGE_MAP(CMACAddrEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
END_MESSAGE_MAP()

void CMACAddrEdit::SetClipboardReader(ClipboardReader reader) {
    s_clipboardReader = reader ? reader : ReadClipboardText;
}

LRESULT CMACAddrEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Handled as messages, so a paste or cut from the context menu follows the same mask rules as
    // the keyboard.
    case WM_PASTE:
        Paste();
        return 0;
    case WM_CUT:
    case WM_CLEAR:
        Cut();
        return 0;
    default:
        return CEdit::WindowProc(message, wParam, lParam);
    }
}

void CMACAddrEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_CONTROL)
        m_ctrlHeld = true;
    // Dropped before the control sees it, which takes away its built-in Insert shortcuts for copy
    // and paste.
    if (nChar == VK_INSERT)
        return;
    if (m_ctrlHeld && (nChar == 'C' || nChar == 'V' || nChar == 'X')) {
        // WM_COPY has no case in WindowProc, so copying stays the control's own work, while paste
        // and cut come back to Paste and Cut.
        SendMessage(nChar == 'C' ? WM_COPY : nChar == 'V' ? WM_PASTE : WM_CUT);
        return;
    }
    if (nChar == VK_DELETE) {
        // Delete follows the path of a cut; with a bare caret Cut returns without a change.
        SendMessage(WM_CUT);
        return;
    }
    DefWindowProc(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CMACAddrEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_CONTROL)
        m_ctrlHeld = false;
    DefWindowProc(WM_KEYUP, nChar, MAKELPARAM(nRepCnt, nFlags));
}

void CMACAddrEdit::OnChar(UINT nChar, UINT, UINT) {
    EditContent content;
    content.text = sv::win::GetWindowTextString(m_hWnd);
    GetSel(content.selStart, content.selEnd);
    EditContent next = MacEditChar(content, nChar);
    // Setting the text puts the caret at the start, so the selection has to be restored
    // afterwards.
    SetWindowText(next.text.c_str());
    SetSel(next.selStart, next.selEnd);
}

void CMACAddrEdit::Cut() {
    EditContent content;
    content.text = sv::win::GetWindowTextString(m_hWnd);
    GetSel(content.selStart, content.selEnd);
    if (content.selStart == content.selEnd)
        return;
    EditContent next = MacEditCut(content);
    SetWindowText(next.text.c_str());
    SetSel(next.selStart, next.selEnd);
}

void CMACAddrEdit::Paste() {
    std::string clipboard;
    if (!s_clipboardReader(m_hWnd, &clipboard))
        return;
    EditContent content;
    content.text = sv::win::GetWindowTextString(m_hWnd);
    GetSel(content.selStart, content.selEnd);
    EditContent next = MacEditPaste(content, clipboard);
    SetWindowText(next.text.c_str());
    SetSel(next.selStart, next.selEnd);
}
