// A world over the default scenario with a manual clock and memory-only shared state.
#pragma once

#include <memory>
#include <string>

#include "sim/world/world.h"

// A file of the source tree, by its path relative to the tree's root.
std::string SourcePath(const std::string& relative);
std::string DefaultScenarioPath();
Scenario DefaultScenario();

struct WorldFixture {
    explicit WorldFixture(Scenario scenario = DefaultScenario());
    // Selects and opens adapter 0.
    void Open();
    // Links and lets the link-up delay pass.
    void LinkAndWait(const LinkRequest& request);

    ManualClock clock;
    SharedState shared;
    std::unique_ptr<World> world;
};

LinkSecurity OpenSecurity();
LinkSecurity WepSecurity(int index, const std::string& hexKey);
LinkSecurity PskSecurity(NetworkSecurity kind, unsigned cipher, const std::string& passphrase);
