/*
 * Shows message boxes titled from the language table and owned according to the main window's
 * state. Both public calls go through ShowOwnedBox, which returns false and leaves the answer
 * untouched when it shows no box.
 */
#include "current/skin/skin_warning.h"

#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_language_table.h"
#include "platform/win/message_box.h"

namespace {

// Shows the box owned as the skinned main window's state says; false when the window is gone.
bool ShowOwnedBox(const CString& text, UINT flags, int* answer) {
    HWND owner = nullptr;
    if (g_pMainUIDlg) {
        if (!g_pMainUIDlg->IsWindow())
            return false;
        owner = g_pMainUIDlg->m_hWnd;
    }
    *answer = sv::win::ShowMessageBox(owner, text,
                                      g_SkinLanguageTable.Text(SkinLanguageTable::kTitle).c_str(), flags);
    return true;
}

} // namespace

int ShowSkinWarning(const CString& text) {
    int answer = 0;
    ShowOwnedBox(text, MB_ICONWARNING, &answer);
    return answer;
}

int AskSkinQuestion(const CString& text, BOOL withCancel) {
    if (!withCancel)
        return ShowSkinWarning(text);
    int answer = 0;
    // With no box shown, withCancel itself is the answer. For TRUE that is 1, the value of IDOK,
    // so the caller sees the same result as after a click on OK.
    if (!ShowOwnedBox(text, MB_ICONWARNING | MB_OKCANCEL, &answer))
        return withCancel;
    return answer;
}
