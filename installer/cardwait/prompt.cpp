/*
 * Shows the prompt and finds its top-level window again by title alone, whichever process owns it.
 */
#include "installer/cardwait/cardwait.h"

#include "platform/win/message_box.h"

namespace cardwait {

DWORD WINAPI PromptThreadProc(LPVOID) {
    sv::win::ShowMessageBox(nullptr, kPromptText, kPromptTitle, MB_OK);
    return 0;
}

HWND FindPrompt() {
    return FindWindowExA(nullptr, nullptr, nullptr, kPromptTitle);
}

} // namespace cardwait
