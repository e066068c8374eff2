// SvlLib's own state beside the process's one simulated world (simworld.dll). Both are
// guarded by the world lock (SimLock), which every SvlLib export takes.
#pragma once

#include <string>
#include <vector>

#include "sim/simworld/simworld.h"
#include "sim/svllib/device_events.h"
#include "sim/world/journal.h"
#include "sim/world/world.h"

struct SimContext {
    CallJournal journal;
    std::string scenarioError; // empty when the scenario loaded
    std::string journalFile;
    bool classic = false;

    // Driver debug command channel: the reply parts of the last command sent, and how many
    // readiness checks still answer "not ready".
    std::vector<std::string> debugParts;
    size_t debugNextPart = 0;
    int debugNotReady = 0;
    uint32_t debugPartLength = 0; // non-zero: claimed by every part
    void ClearDebugReply();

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
    // The world; only while a SimLock is held.
    World& world() const { return *SimWorld_Held(); }

    // The world this state was made for; a world rebuilt by another front starts it over.
    unsigned generation = 0;
};

// The world lock and SvlLib's state, brought up to date with the world.
class SimLock {
public:
    SimLock();
    SimContext& sim() const { return sim_; }
    World& world() const { return hold_.world(); }

private:
    WorldLock hold_;
    SimContext& sim_;
};

// Created on first use from the environment (see sim/env/sim_env.h); use under a SimLock.
// Creating it starts the process's watch for the selected adapter going away or coming back
// through another process: the windows of the process hear of it within a fraction of a second.
SimContext& Sim();
// Rebuilds the world from the environment: the scenario is read again, the journal cleared.
void ResetSim();
