/*
 * Checks the connection-sharing service on its own and then the host that opens it for a state
 * file. The service tests keep their state in a SharedState without a file or in the fixture's,
 * while the host test switches between two files and tries the host from a second thread.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "sim/world/ics.h"
#include "sim/world/tests/world_fixture.h"

namespace {

constexpr char kPrivate[] = "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}";

TEST(Ics, SharingFollowsTheEnableRoad) {
    SharedState shared;
    IcsService ics(DefaultScenario().icsConnections, shared);
    std::vector<IcsConnectionEntry> list = ics.Enumerate(kPrivate);
    ASSERT_EQ(2u, list.size());
    EXPECT_STREQ("Local Area Connection", list[0].ConnectionName);
    EXPECT_EQ(kIcsStatusConnected, list[0].ConnectionStatus);
    EXPECT_EQ(0u, list[0].ConnectionShared);
    EXPECT_EQ("Local Area Connection", ics.DefaultPublic());

    struct Case {
        bool enable;
        const char* pub;
        bool ok;
    };
    const Case kRefused[] = {
        {true, "Mobile Broadband Connection", false}, // not connected
        {true, "No Such Connection", false},
        {false, "Local Area Connection", false}, // nothing shared yet
    };
    for (const Case& c : kRefused)
        EXPECT_EQ(c.ok, ics.SetSharing(c.enable, kPrivate, c.pub)) << c.pub;

    ASSERT_TRUE(ics.SetSharing(true, kPrivate, "Local Area Connection"));
    IcsPair pair = ics.Sharing();
    EXPECT_TRUE(pair.enabled);
    EXPECT_EQ(kPrivate, pair.privateConnection);
    EXPECT_EQ(1u, ics.Enumerate(kPrivate)[0].ConnectionShared & 0xFF);
    // Switching off must name the private side that is sharing. The refused call leaves the pair
    // in place, so the next line can still end it.
    EXPECT_FALSE(ics.SetSharing(false, "other", "Local Area Connection"));
    EXPECT_TRUE(ics.SetSharing(false, kPrivate, "Local Area Connection"));
    EXPECT_FALSE(ics.Sharing().enabled);
    EXPECT_EQ("", ics.Sharing().publicConnection);

    ics.SetPublic("Mobile Broadband Connection");
    EXPECT_EQ("Mobile Broadband Connection", ics.DefaultPublic());
    ics.SetSharing(true, kPrivate, "Local Area Connection");
    ics.DisableAll();
    EXPECT_FALSE(ics.Sharing().enabled);
}

// "ics-check-fails n": the next n CheckICS calls find the service not ready, then it is.
TEST(Ics, CheckFailsAsOftenAsTheControlSays) {
    WorldFixture f;
    // The control command and the service meet in f.shared. The refused "many" must leave the
    // count of 2 alone, so exactly two checks fail.
    ASSERT_EQ("", f.world->Control("ics-check-fails 2"));
    EXPECT_NE("", f.world->Control("ics-check-fails many"));
    IcsService ics(DefaultScenario().icsConnections, f.shared);
    const bool expected[] = {false, false, true, true};
    for (bool ready : expected)
        EXPECT_EQ(ready, ics.CheckService());
}

// Opening the service for another state file happens under the host's lock: another thread
// that tries the host meanwhile finds it held. The shared pair follows the file.
TEST(IcsHost, OpensForAnotherStateFileUnderItsLock) {
    const std::string first = "sim-ics-host-a.state";
    const std::string second = "sim-ics-host-b.state";
    // A file left by an earlier run would bring back its shared pair.
    std::remove(first.c_str());
    std::remove(second.c_str());
    // The callback needs the host it is passed to, so it goes through a pointer that is set after
    // construction; it must not run before that.
    IcsHost* self = nullptr;
    std::vector<bool> heldWhileOpening;
    IcsHost host(
        [&] {
            // The attempt runs on another thread, as this one already holds the lock, and get()
            // waits for its result before the opening goes on.
            auto tried = std::async(std::launch::async, [&] { return self->TryOpen(second).has_value(); });
            heldWhileOpening.push_back(!tried.get());
            return DefaultScenario().icsConnections;
        },
        [](const std::string& path) { return std::make_unique<SharedState>(path); });
    self = &host;
    ASSERT_TRUE(host.Open(first)->SetSharing(true, kPrivate, "Local Area Connection"));
    EXPECT_FALSE(host.Open(second)->Sharing().enabled);
    EXPECT_TRUE(host.Open(first)->Sharing().enabled);
    // Each change of file runs the callback once: first, second and first again make three
    // entries.
    EXPECT_EQ((std::vector<bool>{true, true, true}), heldWhileOpening);
    ASSERT_TRUE(host.TryOpen(first).has_value()) << "free again once nobody holds it";
    std::remove(first.c_str());
    std::remove(second.c_str());
}

} // namespace
