// first_window.exe <program> [args...]: starts the program and prints the milliseconds from
// just before CreateProcess to the first moment one of its top-level windows is visible, found
// by polling EnumWindows. The program is then ended. Exit code 1 when it shows no window in time.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr DWORD kGiveUpMs = 60000;
constexpr DWORD kPollMs = 1;

struct Search {
    DWORD processId;
    bool found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM param) {
    Search* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window)) {
        search->found = true;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_window.exe <program> [args...]\n");
        return 2;
    }
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " \"" : "\"") + std::string(argv[i]) + "\"";

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", argv[1], GetLastError());
        return 2;
    }
    Search search = {process.dwProcessId, false};
    double elapsedMs = 0;
    while (!search.found && elapsedMs < kGiveUpMs) {
        EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
        elapsedMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!search.found) {
            if (WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0)
                break; // ended without a window
        }
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!search.found) {
        std::fprintf(stderr, "%s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", elapsedMs);
    return 0;
}
