#include "sim/svllib/sim_context.h"

#include <windows.h>

#include <cstdio>

#include "sim/env/sim_env.h"

namespace {

// Never destroyed, as the world: windows' threads may call in during exit.
SimContext* g_sim = nullptr;

constexpr DWORD kDeviceWatchPeriodMs = 200;

// Windows announces an adapter plugged in or pulled out whether or not the program asks the
// driver anything; a program whose adapter is gone asks nothing. So the process looks at the
// shared state on a thread of its own, and a change made by another process (svsimctl) reaches
// its windows without waiting for its next call. A change one of its calls saw is not sent again.
DWORD WINAPI WatchDevices(void*) {
    // The thread outlives any unload: the library stays loaded for the rest of the process.
    HMODULE self = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCSTR>(&WatchDevices), &self);
    for (;;) {
        Sleep(kDeviceWatchPeriodMs);
        std::vector<AdapterDeviceChange> changes;
        {
            SimLock lock;
            lock.world().Shared().Refresh();
            lock.sim().WatchAdapter();
            changes.swap(lock.sim().pendingChanges);
        }
        for (const AdapterDeviceChange& change : changes)
            SendAdapterDeviceChange(change);
    }
}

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
    if (!g_sim) {
        g_sim = new SimContext();
        if (HANDLE watch = CreateThread(nullptr, 0, WatchDevices, nullptr, 0, nullptr))
            CloseHandle(watch);
    }
    return *g_sim;
}

void ResetSim() {
    SimLock lock;
    SimWorld_Reset();
    Adopt(lock.sim(), lock.world());
}
