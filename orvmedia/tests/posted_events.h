// A message-only window that records the WLAN event messages (WM_USER+1..12) OrvMedia
// posts to it, for tests that compare them with an expected sequence.
#pragma once

#include <windows.h>

#include <ostream>
#include <vector>

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Posted& o) const {
        return message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Posted& p) {
    return out << std::hex << "{0x" << p.message << ", " << p.wParam << ", " << p.lParam << "}" << std::dec;
}

// Where the recording window appends; the test points it at its own list while it runs.
inline std::vector<Posted>* g_posted = nullptr;

inline LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER + 1 && message <= WM_USER + 12 && g_posted != nullptr)
        g_posted->push_back({message, wParam, lParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

inline HWND CreateRecordingWindow() {
    static const char kClassName[] = "OrvMediaTestSink";
    WNDCLASSA wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    return CreateWindowA(kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}
