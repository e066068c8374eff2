#include "sim/svllib/sim_context.h"

#include <windows.h>

#include <cstdio>

#include "sim/env/sim_env.h"

namespace {

// Never destroyed, as the world: windows' threads may call in during exit.
SimContext* g_sim = nullptr;

// Starts SvlLib's own state over for the world of the current generation (lock held).
void Adopt(SimContext& sim, World& world) {
    sim.generation = SimWorld_Generation();
    sim.scenarioError = SimWorldText(SimWorld_ScenarioError);
    sim.classic = SimClassicClient();
    sim.journalFile = SimEnv("SV_SIM_JOURNAL").value_or("");
    sim.journal.Clear();
    sim.ClearDebugReply();
    sim.watchedGuid.clear();
    sim.zeroConfigOwns = world.WorldConfig().xpConfig;
}

} // namespace

SimLock::SimLock() : sim_(Sim()) {
    if (sim_.generation != SimWorld_Generation())
        Adopt(sim_, hold_.world());
}

void SimContext::ClearDebugReply() {
    debugParts.clear();
    debugNextPart = 0;
    debugNotReady = 0;
    debugPartLength = 0;
}

void SimContext::Record(const char* function, const std::string& arguments, const std::string& result) {
    journal.Add(function, arguments, result);
    if (journalFile.empty())
        return;
    if (FILE* file = std::fopen(journalFile.c_str(), "ab")) {
        std::string line = std::string(function) + "(" + arguments + ") = " + result + "\n";
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

void SimContext::WatchAdapter() {
    const AdapterSpec* adapter = world().Selected();
    if (!adapter)
        return;
    bool gone = world().SelectedGone();
    if (adapter->guid == watchedGuid && gone != watchedGone)
        pendingChanges.push_back({adapter->guid, !gone});
    watchedGuid = adapter->guid;
    watchedGone = gone;
}

SimContext& Sim() {
    WorldLock hold;
    if (!g_sim)
        g_sim = new SimContext();
    return *g_sim;
}

void ResetSim() {
    SimLock lock;
    SimWorld_Reset();
    Adopt(lock.sim(), lock.world());
}
