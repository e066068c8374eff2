// Before windows.h, which the header brings, so that windows.h does not bring the old winsock.
#include <winsock2.h>

#include "current/ezsetup/ez_setup_fields.h"

#include "current/engine/runtime/globals.h"
#include "current/ezsetup/ez_setup_texts.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/cstring.h"

namespace {
constexpr int kHostNameBytes = 256;
// String resource 139: the value an empty "AP_Mode_WPA_PSK_ENABLE" stands for.
constexpr UINT kWpaPskDefaultString = 139;
} // namespace

// The item data holds the code itself, so SelectedCode can return it without knowing how the
// entries are ordered.
void FillCodeCombo(HWND combo, const EzCodeList& list, const std::string (&names)[4]) {
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int code : list.codes) {
        // The mask keeps the index inside the four names: code 3 picks names[3], while a code of 5
        // would show names[1] yet still store 5 as item data.
        const std::string& name = names[code & 3];
        // The code is attached at the position the combo box reports for the new text, which keeps
        // each name and its code together.
        const LRESULT at = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), code);
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(list.selected), 0);
}

int SelectedCode(HWND combo) {
    const LRESULT at = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // CB_ERR means that no entry is selected.
    if (at == CB_ERR)
        return -1;
    return static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(at), 0));
}

std::string DefaultNetworkNameOfHost() {
    char host[kHostNameBytes] = {};
    // One byte less than the buffer is offered, so the last zero byte survives as terminator. On
    // failure the name is emptied and the result is just "_AP".
    if (gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    return DefaultApNetworkName(host);
}

std::string ReadNetworkName(HWND box) {
    // GetWindowTextA counts the terminator in the size it is given, so 33 bytes yield at most 32
    // characters and longer text is cut.
    char text[kEzSsidMaxChars + 1] = {};
    ::GetWindowTextA(box, text, sizeof text);
    return text;
}

EzWpaSwitches ReadWpaSwitches() {
    const char* section = g_uiConfigSection.c_str();
    CString fallback;
    const std::string emptyValue =
        fallback.LoadString(kWpaPskDefaultString) ? static_cast<const char*>(fallback) : "1";
    EzWpaSwitches switches;
    switches.wpaPsk =
        EzWpaPskOffered(IniText(g_settingsIniPath, section, "AP_Mode_WPA_PSK_ENABLE", ""), emptyValue);
    switches.wpa2Psk = EzWpa2PskOffered(IniText(g_settingsIniPath, section, "AP_WPA2_ENABLE", ""));
    return switches;
}
