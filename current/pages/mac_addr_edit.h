// CMACAddrEdit: an edit control that takes a MAC address through the fixed mask
// "##:##:##:##:##:##". It filters typing, cut, clear and paste itself; cut and clear never
// touch the clipboard.
#pragma once

#include "platform/mfc/basic_controls.h"

#include <string>

class CMACAddrEdit : public CEdit {
public:
    // Where a paste reads the clipboard's text (CF_TEXT); false when there is none. Tests
    // may put their own reader here; null restores the clipboard.
    using ClipboardReader = bool (*)(HWND owner, std::string* text);
    static void SetClipboardReader(ClipboardReader reader);

    // Set while Ctrl is held (WM_KEYDOWN to WM_KEYUP).
    bool m_ctrlHeld = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void Cut();
    void Paste();
};
