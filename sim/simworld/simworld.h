// The one simulated world of a process, shared by every front that loads simworld.dll
// (SvlLib.dll, the Native Wifi stand-in): one World, one clock, one shared state, one lock.
//
// Rules of the boundary. Each MinGW DLL carries its own static C++ runtime, so:
//  - the World, its clock and its shared state are created and destroyed only inside
//    simworld.dll; a front never deletes or copies them;
//  - a front touches the World only between SimWorld_Enter and SimWorld_Leave (WorldLock),
//    and keeps no pointer or reference after Leave: SimWorld_Reset replaces the World;
//  - the fronts are built by the same compiler from the same headers as simworld.dll;
//    every heap block of the World comes from the shared C runtime's malloc, so a string
//    a front grows may be freed by simworld.dll;
//  - no exception crosses the C entries;
//  - no front holds the lock across a call into client code or a wait.
#pragma once

#include <string>

class World;

extern "C" {
// Takes the process's world lock (recursive) and returns the world, built from the
// environment on first use (see sim/env/sim_env.h). Never null.
World* SimWorld_Enter(void);
void SimWorld_Leave(void);
// The world, when the calling thread holds the lock; null otherwise.
World* SimWorld_Held(void);
// Rebuilds the world from the environment: the shared state and the scenario are read
// again; the association and all in-process settings start over.
void SimWorld_Reset(void);
// Counts the worlds built: a front that caches state about the world compares it.
unsigned SimWorld_Generation(void);
// What was wrong with the scenario (empty: it loaded), and its path; lengths returned.
int SimWorld_ScenarioError(char* out, int size);
int SimWorld_ScenarioPath(char* out, int size);
}

// Holds the world lock for a scope.
class WorldLock {
public:
    WorldLock() { SimWorld_Enter(); }
    ~WorldLock() { SimWorld_Leave(); }
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;
    // Asked each time: a reset inside the scope replaces the world.
    World& world() const { return *SimWorld_Held(); }
};

// A text entry of simworld.dll as a string.
inline std::string SimWorldText(int (*entry)(char*, int)) {
    std::string text(static_cast<size_t>(entry(nullptr, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(entry(&text[0], static_cast<int>(text.size()))));
    return text;
}
