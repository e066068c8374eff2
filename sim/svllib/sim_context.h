// The one simulated world of this process, behind the lock every SvlLib export takes.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sim/svllib/device_events.h"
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

    // The selected adapter as the last call saw it, to notice it going and coming back.
    std::string watchedGuid;
    bool watchedGone = false;
    // Device changes to send once the lock is released.
    std::vector<AdapterDeviceChange> pendingChanges;
    // Notes a device change when the selected adapter went away or came back.
    void WatchAdapter();

    void Record(const char* function, const std::string& arguments, const std::string& result);
};

// Created on first use from the environment (see sim/env/sim_env.h).
SimContext& Sim();
// Rebuilds the world from the environment: the scenario is read again, the journal cleared.
void ResetSim();
void SetSimModule(void* module);
