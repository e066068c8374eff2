// For the screenshot script: starts SvWlan.exe beside a registered network device, waits for
// it to settle in the tray, opens its window with a double click on the icon and keeps the
// device until the program ends or the time is up. Where the screen has no notification
// area it stands one in (the program waits for one).
#include "classic/shell/tests/network_class_device.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kTrayCallback = WM_APP + 0x3A1;
constexpr DWORD kStepMs = 50;
constexpr DWORD kStartLimitMs = 60000;
constexpr DWORD kShowMs = 30000;

LRESULT CALLBACK AcceptIcons(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA)
        return TRUE;
    return DefWindowProcA(window, message, wParam, lParam);
}

void Pump(HANDLE process, DWORD ms) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    MsgWaitForMultipleObjects(1, &process, FALSE, ms, QS_ALLINPUT);
}

HWND WindowOf(DWORD process, const char* className) {
    struct Search {
        DWORD process;
        const char* className;
        HWND found;
    } search{process, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            char cls[64] = {};
            GetWindowThreadProcessId(window, &owner);
            GetClassNameA(window, cls, sizeof cls);
            if (owner == s->process && std::string(cls) == s->className) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: open_from_tray <SvWlan.exe>\n");
        return 2;
    }
    if (!FindWindowA("Shell_TrayWnd", nullptr)) {
        WNDCLASSA tray{};
        tray.lpfnWndProc = &AcceptIcons;
        tray.lpszClassName = "Shell_TrayWnd";
        RegisterClassA(&tray);
        CreateWindowA("Shell_TrayWnd", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    }
    NetworkClassDevice device("SHOT");

    std::string commandLine = std::string("\"") + argv[1] + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    int result = 1;
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        // Activated: the main window is back from its off-screen place, hidden in the tray.
        HWND main = nullptr;
        bool parked = false;
        for (DWORD waited = 0; waited < kStartLimitMs; waited += kStepMs) {
            main = WindowOf(process.dwProcessId, "TMain_Form");
            RECT rect{};
            if (main && GetWindowRect(main, &rect)) {
                parked = parked || rect.left == -1000;
                if (parked && rect.left > -1000 && !IsWindowVisible(main))
                    break;
            }
            Pump(process.hProcess, 5);
        }
        HWND tray = WindowOf(process.dwProcessId, "TTrayIconWindow");
        std::printf("main window %p, tray window %p\n", static_cast<void*>(main), static_cast<void*>(tray));
        if (tray) {
            PostMessageA(tray, kTrayCallback, 1, WM_LBUTTONDBLCLK);
            result = 0;
        }
        std::fflush(stdout);
        // The screenshot script waits for this line.
        for (DWORD waited = 0; waited < kStartLimitMs && main && !IsWindowVisible(main); waited += kStepMs)
            Pump(process.hProcess, kStepMs);
        std::printf(main && IsWindowVisible(main) ? "opened\n" : "not opened\n");
        std::fflush(stdout);
        for (DWORD waited = 0; waited < kShowMs; waited += kStepMs)
            Pump(process.hProcess, kStepMs);
        if (main)
            PostMessageA(main, 2023, 0, 0);
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return result;
}
