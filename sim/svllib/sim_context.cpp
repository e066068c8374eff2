#include "sim/svllib/sim_context.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "sim/env/sim_env.h"

namespace {

void* g_module = nullptr;
std::unique_ptr<SimContext> g_sim;
std::once_flag g_simOnce;

void Build(SimContext& sim) {
    sim.shared = std::make_unique<SharedState>(SimStateFile());
    std::string path = SimScenarioPath(g_module);
    ScenarioResult loaded = LoadScenarioFile(path);
    Scenario scenario;
    if (loaded.ok) {
        scenario = std::move(loaded.scenario);
        sim.scenarioError.clear();
    } else {
        // One clear line, and the world without an adapter: the clients take their
        // no-adapter paths.
        sim.scenarioError = loaded.error;
        std::fprintf(stderr, "SvlLib simulation: %s; running without an adapter\n", loaded.error.c_str());
        OutputDebugStringA(("SvlLib simulation: " + loaded.error + "\n").c_str());
    }
    if (auto delay = SimEnv("SV_SIM_LINK_DELAY_MS"))
        scenario.world.linkUpDelayMs = std::atoi(delay->c_str());
    sim.classic = SimClassicClient();
    sim.journalFile = SimEnv("SV_SIM_JOURNAL").value_or("");
    sim.world = std::make_unique<World>(std::move(scenario), sim.clock, *sim.shared);
    sim.journal.Clear();
    sim.debugReady = false;
    sim.watchedGuid.clear();
    sim.zeroConfigOwns = sim.world->WorldConfig().xpConfig;
}

} // namespace

uint64_t SteadyClock::NowMs() const {
    return GetTickCount64();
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
    const AdapterSpec* adapter = world->Selected();
    if (!adapter)
        return;
    bool gone = world->SelectedGone();
    if (adapter->guid == watchedGuid && gone != watchedGone)
        pendingChanges.push_back({adapter->guid, !gone});
    watchedGuid = adapter->guid;
    watchedGone = gone;
}

SimContext& Sim() {
    std::call_once(g_simOnce, [] {
        g_sim = std::make_unique<SimContext>();
        Build(*g_sim);
    });
    return *g_sim;
}

void ResetSim() {
    SimContext& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.world.reset();
    Build(sim);
}

void SetSimModule(void* module) {
    g_module = module;
}
