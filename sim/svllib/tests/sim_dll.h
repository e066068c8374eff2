// Loads the simulated libraries by name, as the clients do, with a private shared-state
// folder and no link-up delay, and resolves their exports through the declared signatures.
#pragma once

#include <windows.h>

#include <string>

#include "sim/svllib/sim_exports.h"
#include "svllib/svllib.h"

class SimDll {
public:
    // Sets the environment for this test program (state folder named after it) and loads
    // SvlLib.dll from the deliverables folder.
    explicit SimDll(const char* testName);
    ~SimDll();

    template <typename F> F Get(const char* name) const {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }
    HMODULE Module() const { return module_; }
    // Removes the shared state and rebuilds the world from the environment.
    void Reset();
    std::string Journal() const;
    bool Control(const char* command) const;
    // The clients' start: the adapter list, the first adapter chosen and initialised.
    bool OpenFirstAdapter() const;
    const std::string& StateFolder() const { return stateFolder_; }

private:
    HMODULE module_ = nullptr;
    std::string stateFolder_;
};

#define SIM_FN(dll, name) (dll).Get<decltype(&name)>(#name)

// Folder of the deliverables (SvlLib.dll and the other simulated libraries).
std::string SimBinFolder();

// Runs a program of the deliverables folder with arguments and waits (bounded) for its exit
// code; 0xFFFFFFFF when it cannot start, 0xFFFFFFFE when it does not end in time.
DWORD RunSimProgram(const char* program, const std::string& arguments);
