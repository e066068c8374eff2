// The one simulated world of this process, behind the lock every SvlLib export takes.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "sim/world/journal.h"
#include "sim/world/world.h"

class SteadyClock : public Clock {
public:
    uint64_t NowMs() const override;
};

struct SimContext {
    std::mutex mutex;
    SteadyClock clock;
    std::unique_ptr<SharedState> shared;
    std::unique_ptr<World> world;
    CallJournal journal;
    std::string scenarioError; // empty when the scenario loaded
    std::string journalFile;
    bool classic = false;

    // Driver debug command channel.
    unsigned char debugBlock[256] = {};
    bool debugReady = false;

    // Windows Zero Configuration owns the adapter.
    bool zeroConfigOwns = false;

    void Record(const char* function, const std::string& arguments, const std::string& result);
};

// Created on first use from the environment (see sim/env/sim_env.h).
SimContext& Sim();
// Rebuilds the world from the environment: the scenario is read again, the journal cleared.
void ResetSim();
void SetSimModule(void* module);
