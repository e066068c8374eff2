// For the pages' Wine tests: what `svsimctl` prints about this process's simulated world, as a
// user of the program reads it in a console. The child inherits the process's environment, so
// it reads the same state folder and scenario.
#pragma once

#include <windows.h>

#include <string>

namespace sv::sim {

// The printed text with its line ends as "\n", or a line saying why there is none.
inline std::string SvsimctlOutput(const std::string& arguments) {
    std::string command = std::string("\"Z:") + SV_SVSIMCTL_PATH + "\" " + arguments;
    for (char& c : command)
        if (c == '/')
            c = '\\';
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return "svsimctl: no pipe, error " + std::to_string(GetLastError());
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process);
    const DWORD startError = GetLastError();
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return "svsimctl: not started (" + command + "), error " + std::to_string(startError);
    }
    std::string text;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(readEnd);
    constexpr DWORD kProcessTimeoutMs = 60000;
    DWORD code = 0xFFFFFFFF;
    if (WaitForSingleObject(process.hProcess, kProcessTimeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string lines;
    for (char c : text)
        if (c != '\r')
            lines += c;
    if (code != 0)
        lines += "svsimctl: exit code " + std::to_string(code) + "\n";
    return lines;
}

} // namespace sv::sim
