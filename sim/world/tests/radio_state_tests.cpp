// What the settings of the access point do to the world: the MAC filter turns stations away,
// a hidden SSID is missing from other stations' surveys, WDS peers link and count frames,
// and mesh operation changes the reported mode and brings the mesh points in as neighbours.
// Another world over the same shared state (as svsimctl builds one) reads each effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/world/tests/world_fixture.h"

namespace {

const MacAddress kLaptop{0x02, 0xC4, 0x1E, 0x11, 0x22, 0x33};
const MacAddress kPhone{0x02, 0xC4, 0x1E, 0x44, 0x55, 0x66};
const MacAddress kStranger{0x02, 0xC4, 0x1E, 0x77, 0x77, 0x77};
const MacAddress kPeerA{0x02, 0x0D, 0x5D, 0x00, 0x00, 0x0A};
const MacAddress kPeerB{0x02, 0x0D, 0x5D, 0x00, 0x00, 0x0B};

// Keeps the order of the world's station list, so the expected vectors in the tests must name the
// laptop before the phone.
std::vector<MacAddress> Listed(const World& world) {
    std::vector<MacAddress> macs;
    for (const StationListEntry& e : world.Stations()) {
        MacAddress mac;
        std::copy(e.Mac, e.Mac + 6, mac.begin());
        macs.push_back(mac);
    }
    return macs;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// An access point over the default scenario, and a world of another process beside it.
struct AccessPointFixture : WorldFixture {
    // The base class is built first, so clock and shared exist when the observer takes them. The
    // observer has its own copy of the scenario and opens no adapter; what it reports about the
    // access point comes through the shared state. That is why the constructor ends by publishing.
    AccessPointFixture() : observer(DefaultScenario(), clock, shared) {
        Open();
        world->SetApMode(true);
        world->StartAccessPoint("SvRadioAP");
        world->PublishRadioState();
    }
    // What the driver library does after each call.
    void Published() { world->PublishRadioState(); }
    World observer;
};

// One world, filter after filter: each change drops the stations it turns away at once.
TEST(RadioState, MacFilterDropsTheStationsItRejectsAsSoonAsItChanges) {
    // The order of the rows matters, because one world runs through them. After the empty accept
    // list has turned everybody away, the next row expects both stations back, so a rejected
    // station is not lost for good. That row also names the phone first, which must not change the
    // order of the station list.
    const struct {
        int type;
        std::vector<MacAddress> list;
        std::vector<MacAddress> listed;
    } kCases[] = {
        {0, {kLaptop}, {kLaptop, kPhone}},   // disabled: the list does not count
        {1, {kLaptop}, {kLaptop}},           // accept: only the listed ones
        {2, {kLaptop}, {kPhone}},            // reject: all but the listed ones
        {2, {kStranger}, {kLaptop, kPhone}}, // rejecting a station not there changes nothing
        {1, {}, {}},                         // accept with an empty list: nobody
        {1, {kPhone, kLaptop}, {kLaptop, kPhone}},
        {0, {}, {kLaptop, kPhone}},
    };
    AccessPointFixture f;
    for (const auto& c : kCases) {
        f.world->Settings().filterType = c.type;
        f.world->Settings().filterList = c.list;
        f.Published();
        EXPECT_EQ(c.listed, Listed(*f.world)) << "type " << c.type << ", " << c.list.size() << " listed";
        // The observer receives no update call of its own; its report has to reflect the filter as
        // soon as the first world has published.
        const std::string state = f.observer.StateReport();
        for (const MacAddress& station : {kLaptop, kPhone}) {
            const bool shown = std::find(c.listed.begin(), c.listed.end(), station) != c.listed.end();
            EXPECT_EQ(shown, Has(state, "station: " + MacText(station))) << "type " << c.type << "\n"
                                                                         << state;
        }
        // Indexed by filter type, so the order must stay 0 disabled, 1 accept, 2 reject.
        static const char* const kNames[] = {"disabled", "accept", "reject"};
        EXPECT_TRUE(Has(state, std::string("filter: ") + kNames[c.type] + "\n")) << state;
    }
}

// Tests the decision alone, without a world. For type 1 being listed admits the station, for type
// 2 it turns the station away, and for type 0 the list has no effect.
TEST(RadioState, AdmissionByFilterType) {
    const struct {
        int type;
        bool listed;
        bool admitted;
    } kCases[] = {{0, false, true}, {0, true, true},  {1, false, false},
                  {1, true, true},  {2, false, true}, {2, true, false}};
    for (const auto& c : kCases) {
        const std::vector<MacAddress> list =
            c.listed ? std::vector<MacAddress>{kLaptop} : std::vector<MacAddress>{};
        EXPECT_EQ(c.admitted, World::StationAdmitted(c.type, list, kLaptop)) << c.type << " " << c.listed;
    }
}

TEST(RadioState, HiddenSsidIsMissingFromAnotherStationsSurvey) {
    // The visible row comes back after the hidden one to show that hiding can be undone on a
    // running access point.
    const struct {
        bool hidden;
        const char* row; // the access point's row in the second station's survey
    } kCases[] = {{false, "access point of the simulated adapter ssid \"SvRadioAP\"\n"},
                  {true, "access point of the simulated adapter ssid (hidden)\n"},
                  {false, "access point of the simulated adapter ssid \"SvRadioAP\"\n"}};
    AccessPointFixture f;
    for (const auto& c : kCases) {
        f.world->Settings().hiddenSsid = c.hidden;
        f.Published();
        const std::string survey = f.observer.SurveyReport();
        EXPECT_TRUE(Has(survey, MacText(f.world->Adapter(0).mac) + " " + c.row)) << survey;
        // The name is searched for in the whole survey and not just in the access point's row, so
        // a hidden SSID may not leak into another line either.
        EXPECT_EQ(!c.hidden, Has(survey, "SvRadioAP")) << survey;
        EXPECT_TRUE(Has(survey, "ssid \"CafeFree\"")) << survey; // the street is still there
        EXPECT_TRUE(Has(f.observer.StateReport(), c.hidden ? "hidden: yes\n" : "hidden: no\n"));
    }
    f.world->SetApMode(false); // a station sends no beacons
    f.Published();
    EXPECT_FALSE(Has(f.observer.SurveyReport(), "access point of the simulated adapter"));
}

TEST(RadioState, WdsPeersLinkAndCountFramesWhileWdsIsOnAndTheRadioRuns) {
    AccessPointFixture f;
    // The zero address sits between two real peers, so skipping it must not end the list early or
    // shift the second peer's data.
    f.world->Settings().wdsList = {kPeerA, MacAddress{}, kPeerB};
    f.Published();
    EXPECT_TRUE(f.world->WdsPeers().empty()); // WDS off
    EXPECT_TRUE(Has(f.observer.StateReport(), "wds: off\n"));

    // WDS has to be on before the clock moves, since frames are counted from the moment the peers
    // link. Advancing 10000 ms then gives ten seconds of traffic, which Update brings in and
    // Published hands to the observer.
    f.world->SetWdsMode(true);
    f.clock.Advance(10000);
    f.world->Update();
    f.Published();
    const std::vector<World::WdsPeer> peers = f.world->WdsPeers();
    ASSERT_EQ(2u, peers.size()); // the all-zero entry is no peer
    // Ten seconds at the per-second constants, written just as the report prints them. Changing a
    // constant keeps the test valid, while changing the report's wording breaks it.
    const std::string counters = " linked tx " + std::to_string(10 * World::kWdsTxFramesPerSecond) + " rx " +
                                 std::to_string(10 * World::kWdsRxFramesPerSecond) + "\n";
    const struct {
        MacAddress mac;
        // A reference into the peers vector above, which must therefore stay alive and unchanged
        // while this table is in use.
        const World::WdsPeer& peer;
    } kPeers[] = {{kPeerA, peers[0]}, {kPeerB, peers[1]}};
    const std::string state = f.observer.StateReport();
    EXPECT_TRUE(Has(state, "wds: on\n")) << state;
    for (const auto& p : kPeers) {
        EXPECT_EQ(p.mac, p.peer.mac);
        EXPECT_TRUE(p.peer.linked);
        EXPECT_EQ(10 * World::kWdsTxFramesPerSecond, p.peer.txFrames);
        EXPECT_EQ(10 * World::kWdsRxFramesPerSecond, p.peer.rxFrames);
        EXPECT_TRUE(Has(state, "wds-peer: " + MacText(p.mac) + counters)) << state;
    }

    // An empty string from Control means the command was accepted; a refused command returns a
    // text.
    ASSERT_EQ("", f.world->Control("hw-radio off"));
    f.Published();
    EXPECT_FALSE(f.world->WdsPeers()[0].linked);
    EXPECT_TRUE(Has(f.observer.StateReport(), "wds-peer: " + MacText(kPeerA) + " not linked\n"))
        << f.observer.StateReport();
    ASSERT_EQ("", f.world->Control("hw-radio on"));
    f.clock.Advance(2000);
    f.world->Update();
    // Two seconds have passed since the radio came back. Had the earlier ten seconds been kept,
    // the count would be twelve times the rate and not two.
    EXPECT_EQ(2 * World::kWdsTxFramesPerSecond, f.world->WdsPeers()[0].txFrames); // counted from the new link
}

TEST(RadioState, MeshModeChangesTheReportedModeAndTheNeighbours) {
    // The last row returns to mode 0 and expects the plain access point again with no neighbours,
    // so leaving mesh operation must clean up what the earlier rows brought in.
    const struct {
        int mode;
        const char* reported;
        bool neighbours;
    } kCases[] = {{1, "mode: mesh point (MP)\n", true},
                  {2, "mode: mesh point (MAP)\n", true},
                  {3, "mode: mesh point (MPP)\n", true},
                  {4, "mode: mesh point (MSTA)\n", true},
                  {0, "mode: access point\n", false}};
    AccessPointFixture f;
    // The neighbour count of 2 expected below comes from this scenario list, so a change to the
    // default scenario stops the test here with a clear cause.
    ASSERT_EQ(2u, f.world->WorldConfig().meshPoints.size());
    for (const auto& c : kCases) {
        ASSERT_TRUE(f.world->SetMeshMode(c.mode));
        f.Published();
        EXPECT_EQ(c.neighbours ? 2u : 0u, f.world->MeshNeighbours().size()) << c.mode;
        const std::string state = f.observer.StateReport();
        EXPECT_TRUE(Has(state, c.reported)) << state;
        for (const MacAddress& point : f.world->WorldConfig().meshPoints)
            EXPECT_EQ(c.neighbours, Has(state, "mesh-neighbour: " + MacText(point) + "\n")) << state;
    }
}

TEST(RadioState, StateShowsNoAdapterBeforeOneIsOpenedAndAfterItIsStoppedOrUnplugged) {
    WorldFixture f;
    // Built before the first world opens its adapter, so the observer has to pick up each later
    // change from the shared state.
    World observer(DefaultScenario(), f.clock, f.shared);
    EXPECT_EQ("adapter: none open\n", observer.StateReport());
    f.Open();
    f.world->PublishRadioState();
    const std::string state = observer.StateReport();
    EXPECT_TRUE(Has(state, "adapter: " + f.world->Adapter(0).guid + "\n")) << state;
    EXPECT_TRUE(Has(state, "mode: station\n")) << state;
    EXPECT_TRUE(Has(state, "ssid: (access point not running)\n")) << state;
    // Nothing is published after Stop, so Stop itself must withdraw the adapter from the shared
    // state.
    f.world->Stop();
    EXPECT_EQ("adapter: none open\n", observer.StateReport());

    // Initialize works again without a new SelectAdapter, because the selection outlives Stop.
    ASSERT_TRUE(f.world->Initialize());
    f.world->PublishRadioState();
    EXPECT_NE("adapter: none open\n", observer.StateReport());
    ASSERT_EQ("", f.world->Control("unplug")); // the driver closes the adapter
    f.world->PublishRadioState();
    EXPECT_EQ("adapter: none open\n", observer.StateReport());
}

TEST(RadioState, ScenarioMeshPointsAreAListOfAddresses) {
    const struct {
        const char* value;
        bool ok;
        size_t count;
    } kCases[] = {{"02:3E:51:60:00:01", true, 1},
                  {"02:3E:51:60:00:01, 02:3E:51:60:00:02", true, 2},
                  {"", true, 0},
                  {"02:3E:51:60:00", false, 0}};
    for (const auto& c : kCases) {
        const ScenarioResult parsed =
            ParseScenario(std::string("[world]\nmesh_points = ") + c.value + "\n", "mesh.ini");
        EXPECT_EQ(c.ok, parsed.ok) << c.value << ": " << parsed.error;
        if (parsed.ok) {
            EXPECT_EQ(c.count, parsed.scenario.world.meshPoints.size()) << c.value;
        }
    }
}

} // namespace
