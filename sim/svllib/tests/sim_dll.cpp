/*
 * Sets up the environment, loads the simulated library and wraps its test exports. The constructor
 * sets the variables before it loads the library, and Reset and the destructor work on the state
 * folder it chose. RunSimProgram starts child processes that inherit those variables, so they
 * share the same folder.
 */
#include "sim/svllib/tests/sim_dll.h"

#include <gtest/gtest.h>

std::string SimBinFolder() {
    // /out/bin becomes Z:\out\bin.
    std::string folder = std::string("Z:") + SV_SIM_BIN_DIR;
    for (char& c : folder)
        if (c == '/')
            c = '\\';
    return folder;
}

SimDll::SimDll(const char* testName) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The process id keeps two simultaneous runs of one test program apart.
    stateFolder_ = std::string(temp) + testName + "-" + std::to_string(GetCurrentProcessId());
    SetEnvironmentVariableA("SV_SIM_STATE", stateFolder_.c_str());
    SetEnvironmentVariableA("SV_SIM_LINK_DELAY_MS", "0");
    SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    SetEnvironmentVariableA("SV_SIM_CLIENT", "current");
    SetDllDirectoryA(SimBinFolder().c_str());
    module_ = LoadLibraryA("SvlLib.dll");
    EXPECT_NE(nullptr, module_) << "error " << GetLastError();
}

SimDll::~SimDll() {
    std::string state = stateFolder_ + "\\state.log";
    DeleteFileA(state.c_str());
    RemoveDirectoryA(stateFolder_.c_str());
}

void SimDll::Reset() {
    std::string state = stateFolder_ + "\\state.log";
    // The log goes first, because a world rebuilt over an existing log would take up its old
    // state.
    DeleteFileA(state.c_str());
    SIM_FN(*this, SvSim_Reset)();
}

std::string SimDll::Journal() const {
    auto journal = SIM_FN(*this, SvSim_Journal);
    // The first call only measures. The second gets one byte more for the terminator, which the
    // resize then cuts off.
    int length = journal(nullptr, 0);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    journal(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

bool SimDll::Control(const char* command) const {
    return SIM_FN(*this, SvSim_Control)(command) == 1;
}

bool SimDll::OpenFirstAdapter() const {
    AdapterList list;
    return SIM_FN(*this, SV_GetAdapterList)(&list, 0) == 1 &&
           SIM_FN(*this, SV_SetDefaultAdapterIndex)(0) == 1 && SIM_FN(*this, SV_Initialize)(0) == 1;
}

DWORD RunSimProgram(const char* program, const std::string& arguments) {
    constexpr DWORD kProcessTimeoutMs = 60000;
    std::string command = "\"" + SimBinFolder() + "\\" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The command line must be a writable buffer, and the null environment passes on this
    // process's variables.
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return 0xFFFFFFFF;
    DWORD code = 0xFFFFFFFE;
    if (WaitForSingleObject(process.hProcess, kProcessTimeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}
