// svsimctl.exe "<command>": the control channel from outside the clients' processes. It
// applies the command to a world over the same scenario and shared state, so every
// simulated library sees the change at its next call. Two commands only look: `state`
// prints the adapter's mode, access point, filter, WDS and mesh state and its stations, and
// `survey` prints what a second station's survey finds. Exit code 0 when applied, 1 when the
// command is malformed, 2 when the scenario cannot be read.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "sim/env/sim_env.h"
#include "sim/world/world.h"

int main(int argc, char** argv) {
    std::string command;
    for (int i = 1; i < argc; ++i)
        command += (i > 1 ? " " : "") + std::string(argv[i]);
    if (command.rfind("advance", 0) == 0) {
        std::fprintf(stderr,
                     "svsimctl: 'advance' moves only the clock of the process that calls SvSim_Control\n");
        return 1;
    }
    ScenarioResult loaded = LoadScenarioFile(SimScenarioPath(GetModuleHandleA(nullptr)));
    if (!loaded.ok) {
        std::fprintf(stderr, "svsimctl: %s\n", loaded.error.c_str());
        return 2;
    }
    ManualClock clock;
    std::unique_ptr<SharedState> shared = OpenSimState();
    World world(std::move(loaded.scenario), clock, *shared);
    if (command == "state" || command == "survey") {
        const std::string report = command == "state" ? world.StateReport() : world.SurveyReport();
        std::fputs(report.c_str(), stdout);
        return 0;
    }
    std::string problem = world.Control(command);
    if (!problem.empty()) {
        std::fprintf(stderr, "svsimctl: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
