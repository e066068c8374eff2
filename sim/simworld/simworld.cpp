// simworld.dll: owns the process's one World and the lock around it.
#include "sim/simworld/simworld.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "sim/env/sim_env.h"
#include "sim/world/world.h"

namespace {

// GetTickCount64 counts from system start, so setting the wall clock does not disturb the world's
// delays.
class SteadyClock : public Clock {
public:
    uint64_t NowMs() const override { return GetTickCount64(); }
};

// The fields are used with the lock held, except owner, which SimWorld_Held reads without it and
// which is therefore atomic. The world is built on references to clock and shared, so both must
// outlive it.
struct Process {
    std::recursive_mutex lock;
    std::atomic<DWORD> owner{0}; // thread holding the lock, 0 when free
    int depth = 0;
    SteadyClock clock;
    std::unique_ptr<SharedState> shared;
    std::unique_ptr<World> world;
    unsigned generation = 0;
    std::string scenarioPath;
    std::string scenarioError;
};

// Set when the DLL is attached; it makes the scenario search start beside this library and not
// beside the program.
HMODULE g_module = nullptr;

// Never destroyed: fronts' threads may still run during static destruction at exit.
Process& TheProcess() {
    static Process* process = new Process();
    return *process;
}

void Build(Process& p) {
    // The old world must go first, because the next line replaces the shared state it was built
    // on.
    p.world.reset();
    p.shared = OpenSimState();
    p.scenarioPath = SimScenarioPath(g_module);
    ScenarioResult loaded = LoadScenarioFile(p.scenarioPath);
    Scenario scenario;
    if (loaded.ok) {
        scenario = std::move(loaded.scenario);
        p.scenarioError.clear();
    } else {
        // One clear line, and the world without an adapter: the clients take their
        // no-adapter paths.
        p.scenarioError = loaded.error;
        std::fprintf(stderr, "SvlLib simulation: %s; running without an adapter\n", loaded.error.c_str());
        OutputDebugStringA(("SvlLib simulation: " + loaded.error + "\n").c_str());
    }
    // Applied after loading, so it overrides the file and also reaches the world without an
    // adapter. Text that is no number counts as 0.
    if (auto delay = SimEnv("SV_SIM_LINK_DELAY_MS"))
        scenario.world.linkUpDelayMs = std::atoi(delay->c_str());
    p.world = std::make_unique<World>(std::move(scenario), p.clock, *p.shared);
    ++p.generation;
}

// Returns the full length even when the copy is cut: a text of 10 characters with size 4 yields 3
// characters and a zero, and returns 10. A null buffer or a size of 0 just asks for the length.
int CopyText(const std::string& text, char* out, int size) {
    if (out && size > 0) {
        size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(text.size());
}

} // namespace

extern "C" {

// Each call needs a SimWorld_Leave on the same thread. Nested calls are allowed, as the lock is
// recursive, and the first one in the process builds the world.
World* SimWorld_Enter(void) {
    Process& p = TheProcess();
    p.lock.lock();
    p.owner = GetCurrentThreadId();
    ++p.depth;
    if (!p.world)
        Build(p);
    return p.world.get();
}

void SimWorld_Leave(void) {
    Process& p = TheProcess();
    // Only the outermost call clears the owner, and it does so before unlocking; afterwards it
    // could wipe out the id of the next holder.
    if (--p.depth == 0)
        p.owner = 0;
    p.lock.unlock();
}

// Takes no lock. The owner can equal the caller's id only if this thread set it and still holds
// the lock, so reading the world is then covered; any other thread gets null.
World* SimWorld_Held(void) {
    Process& p = TheProcess();
    return p.owner == GetCurrentThreadId() ? p.world.get() : nullptr;
}

// World pointers obtained earlier are dead after this call.
void SimWorld_Reset(void) {
    WorldLock hold;
    Build(TheProcess());
}

unsigned SimWorld_Generation(void) {
    WorldLock hold;
    return TheProcess().generation;
}

int SimWorld_ScenarioError(char* out, int size) {
    WorldLock hold;
    return CopyText(TheProcess().scenarioError, out, size);
}

int SimWorld_ScenarioPath(char* out, int size) {
    WorldLock hold;
    return CopyText(TheProcess().scenarioPath, out, size);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        g_module = instance;
    return TRUE;
}

} // extern "C"
