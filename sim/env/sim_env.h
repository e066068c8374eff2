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

#include <optional>
#include <string>

std::optional<std::string> SimEnv(const char* name);
std::string SimScenarioPath(void* module);
// The shared state file inside the state folder, which is created when missing.
std::string SimStateFile();
bool SimClassicClient();
