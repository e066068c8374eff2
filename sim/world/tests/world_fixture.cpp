/*
 * Builds the world that the tests run in: it locates the scenario files, loads the default one and
 * wires a World to a manual clock and shared state. Tests call Open first and then LinkAndWait,
 * which moves the clock by hand, so no test waits in real time. The security helpers build the
 * credentials for a link request.
 */
#include "sim/world/tests/world_fixture.h"

#include <gtest/gtest.h>

std::string SourcePath(const std::string& relative) {
#ifdef _WIN32
    // The Windows build reaches the source tree through drive Z:, so that drive must map to the
    // root of the build machine's paths. The macro has to be a string literal, as it is joined
    // with the slash at compile time.
    return std::string("Z:") + SV_SIM_SOURCE_DIR "/" + relative;
#else
    return SV_SIM_SOURCE_DIR "/" + relative;
#endif
}

std::string DefaultScenarioPath() {
#ifdef _WIN32
    return std::string("Z:") + SV_SIM_SCENARIO_DIR "/default.ini";
#else
    return SV_SIM_SCENARIO_DIR "/default.ini";
#endif
}

Scenario DefaultScenario() {
    ScenarioResult result = LoadScenarioFile(DefaultScenarioPath());
    // Records a failure but does not stop, so the caller still gets a scenario to work with.
    EXPECT_TRUE(result.ok) << result.error;
    return result.scenario;
}

WorldFixture::WorldFixture(Scenario scenario)
    : world(std::make_unique<World>(std::move(scenario), clock, shared)) {}

void WorldFixture::Open() {
    // A failed ASSERT leaves just this function; the calling test carries on.
    ASSERT_TRUE(world->SelectAdapter(0));
    ASSERT_TRUE(world->Initialize());
}

void WorldFixture::LinkAndWait(const LinkRequest& request) {
    world->Link(request);
    // Update must follow the advance, because it is what lets the world act on the time that has
    // passed.
    clock.Advance(static_cast<uint64_t>(world->linkUpDelayMs()));
    world->Update();
}

LinkSecurity OpenSecurity() {
    return LinkSecurity{};
}

LinkSecurity WepSecurity(int index, const std::string& hexKey) {
    LinkSecurity s;
    s.kind = NetworkSecurity::Wep;
    s.defaultKey = index;
    // Takes two hex digits per byte; an odd last digit is ignored.
    for (size_t i = 0; i + 1 < hexKey.size(); i += 2)
        s.wepKeys[index].push_back(static_cast<uint8_t>(std::stoi(hexKey.substr(i, 2), nullptr, 16)));
    return s;
}

LinkSecurity PskSecurity(NetworkSecurity kind, unsigned cipher, const std::string& passphrase) {
    LinkSecurity s;
    s.kind = kind;
    s.cipher = cipher;
    s.passphrase = passphrase;
    return s;
}
