#include "platform/win/window_text.h"

namespace sv::win {

std::string GetWindowTextString(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got = GetWindowTextA(hwnd, text.data(), length + 1);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

std::string GetClassNameString(HWND hwnd) {
    char name[256];
    int got = GetClassNameA(hwnd, name, sizeof name);
    return std::string(name, got > 0 ? static_cast<size_t>(got) : 0);
}

std::string GetItemTextString(HWND parent, int id) {
    return GetWindowTextString(GetDlgItem(parent, id));
}

std::string LoadStringResource(HINSTANCE module, UINT id) {
    // With a zero length LoadStringA does not hand out the resource itself (that is the
    // wide API only), so read into a buffer that grows while the text fills it.
    std::string text(256, '\0');
    for (;;) {
        int got = LoadStringA(module, id, text.data(), static_cast<int>(text.size()));
        if (got <= 0)
            return {};
        if (static_cast<size_t>(got) < text.size() - 1 || text.size() >= 65536) {
            text.resize(static_cast<size_t>(got));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

} // namespace sv::win
