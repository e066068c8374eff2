// For test programs: a simulated world of the program's own. Its state lives in a folder under
// %TEMP% named after the test program and the process, links come up at once, and the driver
// library behaves as the current client's.
#pragma once

#include <windows.h>

#include <string>

namespace sv::sim {

// Points this process's simulated libraries at a state folder of its own; returns the folder.
inline std::string UseOwnSimState(const std::string& name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + name + "-" + std::to_string(GetCurrentProcessId());
    SetEnvironmentVariableA("SV_SIM_STATE", folder.c_str());
    SetEnvironmentVariableA("SV_SIM_LINK_DELAY_MS", "0");
    SetEnvironmentVariableA("SV_SIM_CLIENT", "current");
    return folder;
}

// Forgets the world's state: the next call finds a fresh machine, plugged in, nothing stored.
inline void ForgetSimState(const std::string& folder) {
    DeleteFileA((folder + "\\state.log").c_str());
}

inline void RemoveOwnSimState(const std::string& folder) {
    ForgetSimState(folder);
    RemoveDirectoryA(folder.c_str());
}

} // namespace sv::sim
