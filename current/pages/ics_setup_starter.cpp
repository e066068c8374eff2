/*
 * Holds the bound starter in an atomic pointer and loads it once per start, so the pointer tested
 * is the one called even if another thread rebinds it meanwhile.
 */
#include "current/pages/ics_setup_starter.h"

#include <atomic>

namespace {

std::atomic<IcsSetupStarter> s_icsSetupStarter{nullptr};

} // namespace

void SetIcsSetupStarter(IcsSetupStarter start) {
    s_icsSetupStarter = start;
}

bool StartBoundIcsSetup(const char* publicConnection) {
    IcsSetupStarter start = s_icsSetupStarter.load();
    if (!start)
        return false;
    start(publicConnection);
    return true;
}
