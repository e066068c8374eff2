// Where the simulated libraries find their scenario and their shared state (Windows).
//
//   SV_SIM_SCENARIO   scenario file; default: scenarios\default.ini next to the module,
//                     then the source tree's sim/scenarios/default.ini
//   SV_SIM_STATE      folder of the shared state; default: %TEMP%\SvlSim
//   SV_SIM_LINK_DELAY_MS  overrides the scenario's link-up delay for this process
//   SV_SIM_CLIENT     "classic" or "current": which version of SvlLib to behave as;
//                     default: classic when the program is SvWlan.exe
//   SV_SIM_JOURNAL    a file that receives every journal line as well
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sim/world/shared_state.h"

std::optional<std::string> SimEnv(const char* name);
std::string SimScenarioPath(void* module);
// The shared state file inside the state folder, which is created when missing.
std::string SimStateFile();
// The lock of a shared state file: a named mutex of the session, named after the file's full
// path, so every process that opens the same file, however it spells the path, takes the
// same one. A holder that died leaves it free.
std::unique_ptr<StateFileLock> SimStateLock(const std::string& stateFile);
// The shared state of this process's environment (SimStateFile), with its lock.
std::unique_ptr<SharedState> OpenSimState();
bool SimClassicClient();
