/*
 * Cleans one byte edit after a change and passes the focus on when it is full.
 */
#include "current/pages/mac_byte_edits.h"

#include "current/pages/advanced_page_rules.h"

#include <string>

void FilterMacByteEdit(CEdit (&edits)[kMacByteEdits], int index) {
    if (index < 0 || index >= kMacByteEdits || !edits[index].m_hWnd)
        return;
    CEdit& edit = edits[index];
    CString text;
    edit.GetWindowText(text);
    const std::string original = text.GetString();
    const std::string digits = HexDigitsOnly(original);
    // Writing the text raises another change notification; without this test each change would
    // trigger the next. The caret goes to the end because setting the text resets it.
    if (digits != original) {
        edit.SetWindowText(digits.c_str());
        edit.SendMessage(EM_SETSEL, digits.size(), digits.size());
    }
    if (digits.size() == size_t(kMacByteChars)) {
        CEdit& next = edits[(index + 1) % kMacByteEdits];
        next.SetFocus();
        next.SendMessage(EM_SETSEL, 0, -1);
    }
}
