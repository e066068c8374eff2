/*
 * Tests the simulated wireless world through its public calls, from adapter selection and surveys
 * to linking, addresses, access point modes and channel lists. A typical test opens the fixture,
 * links to a network of the default scenario, moves the manual clock and compares what the world
 * reports. Scripted events such as unplugging the adapter go through Control, which returns an
 * empty string on success and a message on refusal. Expected values depend on the default scenario
 * unless a test builds or parses its own.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sim/world/tests/world_fixture.h"

namespace {

// The defaults describe an open infrastructure network, so a bare SSID is enough for the simplest
// link.
LinkRequest Request(const char* ssid, LinkSecurity security = OpenSecurity(), bool infrastructure = true) {
    LinkRequest r;
    r.ssid = ssid;
    r.security = std::move(security);
    r.infrastructure = infrastructure;
    return r;
}

TEST(World, AdapterListAndSelection) {
    WorldFixture f;
    AdapterList list;
    // Filling the list with 0xEE proves that the zeros checked below were written by
    // FillAdapterList, including the empty description after the last adapter.
    std::memset(&list, 0xEE, sizeof list);
    f.world->FillAdapterList(list);
    EXPECT_EQ(1u, list.AdapterNumber);
    EXPECT_STREQ("T-914v3 Wireless PCI Adapter", list.AdapterDescription[0]);
    EXPECT_STREQ("{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}", list.AdapterNicGuid[0]);
    EXPECT_STREQ("t914v3", list.AdapterDriverName[0]);
    EXPECT_EQ(0, list.AdapterDisabled[0]);
    EXPECT_EQ(0, list.AdapterDescription[1][0]);
    EXPECT_FALSE(f.world->SelectAdapter(1));
    EXPECT_FALSE(f.world->SelectAdapter(-1));
    // The two refused selections must leave nothing selected, otherwise Initialize would succeed
    // here.
    EXPECT_FALSE(f.world->Initialize()); // nothing selected yet
    f.Open();
    EXPECT_TRUE(f.world->Ready());
}

TEST(World, SurveyEntriesInRecordLayout) {
    WorldFixture f;
    f.Open();
    std::vector<size_t> visible = f.world->Visible();
    ASSERT_EQ(7u, visible.size());
    struct Expect {
        size_t index;
        const char* ssid;
        uint8_t type;
        uint8_t privacy;
        uint32_t cipher;
        uint32_t keyMgmt;
        uint32_t band;
        uint8_t wps;
    };
    // The hidden network at index 5 still gets an entry, but with an empty SSID. Type 0 marks the
    // ad hoc network. The WEP row has privacy and a cipher but no key management, and so no WPA
    // flag in SecurityInfo either.
    const Expect kExpected[] = {
        {0, "CafeFree", 1, 0, 0, 0, kSvBandG, 0},
        {1, "OldHome", 1, 1, kSvCipherWep40, 0, kSvBandG, 0},
        {2, "Office-TKIP", 1, 1, kSvCipherTkip, kSvKeyMgmtWpaPsk, kSvBandG, 0},
        {3, "HomeNet-AES", 1, 1, kSvCipherAes, kSvKeyMgmtWpa2Psk, kSvBandN5, 1},
        {4, "LanParty", 0, 0, 0, 0, kSvBandG, 0},
        {5, "", 1, 1, kSvCipherAes, kSvKeyMgmtWpa2Psk, kSvBandN5, 0},
        {6, "Corp-1X", 1, 1, kSvCipherAes, kSvKeyMgmtWpa2, kSvBandN5, 0},
    };
    for (const Expect& x : kExpected) {
        // Declared without an initial value, so FillSurveyEntry has to set every field that is
        // compared.
        SiteSurveyEntry e;
        const NetworkSpec& n = f.world->Networks()[x.index];
        World::FillSurveyEntry(n, f.world->Signal(x.index), e);
        EXPECT_STREQ(x.ssid, e.Ssid) << n.ssid;
        EXPECT_EQ(x.type, e.NetworkType) << n.ssid;
        EXPECT_EQ(x.privacy, e.Privacy) << n.ssid;
        EXPECT_EQ(x.cipher, e.CipherBits) << n.ssid;
        EXPECT_EQ(x.keyMgmt, e.KeyMgmtBits) << n.ssid;
        // The WPA flag follows key management and not privacy: OldHome is encrypted but expects 0
        // here.
        EXPECT_EQ(x.keyMgmt ? kSvSecurityWpaPresent : 0u, e.SecurityInfo) << n.ssid;
        EXPECT_EQ(x.band, e.Band) << n.ssid;
        EXPECT_EQ(x.wps, e.Wps) << n.ssid;
        EXPECT_EQ(n.channel, e.Channel) << n.ssid;
        EXPECT_EQ(0, std::memcmp(n.bssid.data(), e.Bssid, 6)) << n.ssid;
        EXPECT_GT(e.RateCount, 0) << n.ssid;
    }
}

TEST(World, CountersGrowWhileLinkedAndResetOnRelink) {
    WorldFixture f;
    f.Open();
    f.LinkAndWait(Request("CafeFree"));
    ASSERT_TRUE(f.world->Linked());
    // Taken right after the link came up, as the baseline for the growth over the next ten
    // seconds.
    StatisticsCounters first = f.world->Statistics();
    f.clock.Advance(10000);
    f.world->Update();
    StatisticsCounters later = f.world->Statistics();
    EXPECT_GT(later.TxOK, first.TxOK);
    EXPECT_GT(later.RxOK, first.RxOK);
    EXPECT_GT(f.world->ByteCounters().RxBytes, 0u);
    f.world->Disassociate();
    f.clock.Advance(10000);
    // Ten more seconds have passed since the link was dropped, but the counters must hold their
    // last values and not fall to zero yet.
    EXPECT_EQ(later.TxOK, f.world->Statistics().TxOK); // frozen while not linked
    f.LinkAndWait(Request("CafeFree"));
    // The reset happens on the new link. The value is exactly 0 because LinkAndWait stops the
    // clock at the moment the link comes up, so no traffic has been counted.
    EXPECT_EQ(0u, f.world->Statistics().TxOK);
}

TEST(World, InterfaceRowsListEveryAdapterWithTheSelectedOneOperational) {
    WorldFixture f;
    std::vector<World::InterfaceRow> rows = f.world->InterfaceRows();
    ASSERT_EQ(1u, rows.size());
    // Callers must use the index from the row and not the row's position, since numbering starts
    // at kFirstInterfaceIndex.
    EXPECT_EQ(World::kFirstInterfaceIndex, rows[0].index);
    EXPECT_NE(0u, rows[0].index) << "indexes are not 0..n-1";
    EXPECT_FALSE(rows[0].operational) << "not opened yet";
    f.Open();
    f.LinkAndWait(Request("CafeFree"));
    f.clock.Advance(10000);
    f.world->Update();
    rows = f.world->InterfaceRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_TRUE(rows[0].operational);
    EXPECT_EQ(f.world->Adapter(0).mac, rows[0].mac);
    // Received bytes appear as incoming octets and sent bytes as outgoing ones; swapping the two
    // would go unnoticed without both checks.
    EXPECT_EQ(f.world->ByteCounters().RxBytes, rows[0].inOctets);
    EXPECT_EQ(f.world->ByteCounters().TxBytes, rows[0].outOctets);
}

TEST(World, OctetsCommandSetsTheCountersAndTheirRatesWrapping) {
    WorldFixture f;
    f.Open();
    // The first two numbers set the incoming and outgoing counters, the last two their growth per
    // second.
    ASSERT_EQ("", f.world->Control("octets 4294967000 100 1000 125000"));
    World::InterfaceRow row = f.world->InterfaceRows().at(0);
    EXPECT_EQ(4294967000u, row.inOctets);
    EXPECT_EQ(100u, row.outOctets);
    f.clock.Advance(2000);
    // No Update is called, so the row has to be computed from the clock when it is read.
    row = f.world->InterfaceRows().at(0);
    // 4294967000 plus two seconds at 1000 is 4294969000, and taking off 4294967296 leaves 1704.
    // The outgoing counter goes from 100 to 250100 without wrapping.
    EXPECT_EQ(1704u, row.inOctets) << "wraps at 32 bits";
    EXPECT_EQ(250100u, row.outOctets);
    // Two or four numbers are accepted, not one or three, and each counter has to fit in 32 bits:
    // 4294967296 is the first value too large.
    const char* const kRefused[] = {"octets 1", "octets -1 0", "octets 4294967296 0", "octets 1 2 3",
                                    "octets x 0"};
    for (const char* command : kRefused)
        EXPECT_NE("", f.world->Control(command)) << command;
}

TEST(World, RadioSwitchesDropTheLinkAndSilenceTheSurvey) {
    struct Case {
        const char* off;
        const char* on;
        bool software;
    };
    // The software case uses a direct call in place of a command, so its two strings are not read.
    const Case kCases[] = {{"hw-radio off", "hw-radio on", false}, {"", "", true}};
    for (const Case& c : kCases) {
        WorldFixture f;
        f.Open();
        f.LinkAndWait(Request("CafeFree"));
        ASSERT_TRUE(f.world->Linked());
        if (c.software)
            f.world->SetSoftwareRadioOff(true);
        else
            ASSERT_EQ("", f.world->Control(c.off));
        // The link falls with the switch itself, before the clock moves or Update runs.
        EXPECT_FALSE(f.world->Linked()) << c.software;
        EXPECT_TRUE(f.world->Visible().empty()) << c.software;
        // The two switches are independent: each one reports itself as off without setting the
        // other.
        EXPECT_EQ(c.software, f.world->SoftwareRadioOff());
        EXPECT_EQ(!c.software, f.world->HardwareRadioOff());
        if (c.software)
            f.world->SetSoftwareRadioOff(false);
        else
            ASSERT_EQ("", f.world->Control(c.on));
        // No new Link call is made. The world remembers the wanted network and links to it again
        // once the radio is on and the delay has passed.
        f.clock.Advance(2000);
        f.world->Update();
        EXPECT_TRUE(f.world->Linked()) << "relinks to the wanted network, software " << c.software;
    }
}

TEST(World, ControlChannelChangesTheWorld) {
    WorldFixture f;
    f.Open();
    f.LinkAndWait(Request("CafeFree"));
    // The network is named by its SSID here and by its BSSID in the range command below; both
    // forms must find CafeFree.
    ASSERT_EQ("", f.world->Control("signal CafeFree 23"));
    EXPECT_EQ(23, f.world->LinkSignal());
    ASSERT_EQ("", f.world->Control("range 02:5A:B0:10:00:01 out"));
    EXPECT_FALSE(f.world->Linked());
    // One of the seven networks of the default scenario went out of range.
    EXPECT_EQ(6u, f.world->Visible().size());
    ASSERT_EQ("", f.world->Control("range CafeFree in"));
    // This command moves the world's time on its own, so the relink needs neither the fixture's
    // clock nor a separate Update.
    ASSERT_EQ("", f.world->Control("advance 1500"));
    EXPECT_TRUE(f.world->Linked());
    ASSERT_EQ("", f.world->Control("unplug"));
    EXPECT_TRUE(f.world->SelectedGone());
    EXPECT_FALSE(f.world->Initialized());
    EXPECT_FALSE(f.world->Linked());
    ASSERT_EQ("", f.world->Control("replug"));
    // After replugging, the adapter must be opened again, but its selection is still known.
    EXPECT_TRUE(f.world->Initialize());
    // The driver loses the open adapter while the system keeps listing it, until it is opened.
    ASSERT_EQ("", f.world->Control("lose-adapter"));
    // Unlike unplugging, this does not count as the adapter being gone. Opening it again is enough
    // to recover, with no replug command.
    EXPECT_FALSE(f.world->SelectedGone());
    EXPECT_FALSE(f.world->Ready());
    EXPECT_TRUE(f.world->OpenAdapterLost());
    EXPECT_TRUE(f.world->Initialize());
    EXPECT_FALSE(f.world->OpenAdapterLost());
    EXPECT_TRUE(f.world->Ready());
    // Covers an empty and an unknown command, a signal above 100, an unknown network, words that
    // are not a valid choice, a negative time and an unknown adapter.
    const char* const kBad[] = {"",
                                "fly",
                                "signal CafeFree 101",
                                "signal Nowhere 5",
                                "range CafeFree sideways",
                                "wps CafeFree maybe",
                                "advance -5",
                                "disable {nope}"};
    for (const char* command : kBad)
        EXPECT_NE("", f.world->Control(command)) << command;
}

TEST(World, DisabledAdapterCannotOpen) {
    WorldFixture f;
    f.Open();
    const std::string guid = f.world->Adapter(0).guid;
    ASSERT_TRUE(f.world->SetAdapterEnabled(guid, false));
    // Disabling takes effect on an adapter that is already open, not just on the next attempt to
    // open it.
    EXPECT_FALSE(f.world->Ready());
    EXPECT_FALSE(f.world->Initialize());
    AdapterList list;
    f.world->FillAdapterList(list);
    // A disabled adapter stays in the list and is marked there, so a user can still find it and
    // enable it again.
    EXPECT_EQ(1, list.AdapterDisabled[0]);
    ASSERT_TRUE(f.world->SetAdapterEnabled(guid, true));
    EXPECT_TRUE(f.world->Initialize());
    // An unknown GUID is reported as a failure, even when the request is to enable.
    EXPECT_FALSE(f.world->SetAdapterEnabled("{unknown}", true));
}

TEST(World, DhcpOnceLinked) {
    WorldFixture f;
    f.Open();
    // Opening the adapter alone gives no address; one appears only with the link.
    EXPECT_EQ("0.0.0.0", f.world->Ip().address);
    f.LinkAndWait(Request("CafeFree"));
    IpConfig ip = f.world->Ip();
    EXPECT_EQ("192.168.10.100", ip.address);
    EXPECT_EQ("255.255.255.0", ip.mask);
    EXPECT_EQ("192.168.10.1", ip.gateway);
    f.LinkAndWait(Request("LanParty", OpenSecurity(), false));
    EXPECT_EQ("169.254.146.165", f.world->Ip().address);
    // With the flag false the given address is used at once, without a relink. Passing true with
    // an empty configuration returns to the automatic address.
    f.world->SetStaticIp(f.world->Adapter(0).guid, false, {"169.254.123.1", "255.255.255.0", "", ""});
    EXPECT_EQ("169.254.123.1", f.world->Ip().address);
    f.world->SetStaticIp(f.world->Adapter(0).guid, true, {});
    EXPECT_EQ("169.254.146.165", f.world->Ip().address);
}

TEST(World, AccessPointAndSoftApModesListStations) {
    WorldFixture f;
    f.Open();
    // The scenario has stations from the start, but they are listed only while the adapter acts as
    // an access point.
    EXPECT_TRUE(f.world->Stations().empty());
    f.world->SetApMode(true);
    f.world->StartAccessPoint("MyAP");
    std::vector<StationListEntry> stations = f.world->Stations();
    ASSERT_EQ(2u, stations.size());
    EXPECT_EQ(1, stations[0].AssociationId);
    EXPECT_EQ(1, stations[0].Valid);
    EXPECT_EQ(1, stations[0].Associated);
    // The fourth address byte tells the stations apart and shows that the list keeps its order,
    // with the phone second.
    EXPECT_EQ(0x44, stations[1].Mac[3]);
    EXPECT_EQ(f.world->Now100ns(), stations[0].LastSeen);
    f.world->SetApMode(false);
    EXPECT_TRUE(f.world->Stations().empty());

    // Starting is refused until the soft access point has been allowed, so the order of the next
    // two calls matters.
    EXPECT_FALSE(f.world->StartSoftAp()); // not allowed yet
    f.world->SetSoftApAllowed(true);
    EXPECT_TRUE(f.world->StartSoftAp());
    EXPECT_EQ(2u, f.world->Stations().size());
    EXPECT_EQ("192.168.137.1", f.world->SoftApIp().address);
    ASSERT_EQ("", f.world->Control("hw-radio off"));
    // Switching off the radio stops the soft access point itself and does not merely hide its
    // stations.
    EXPECT_FALSE(f.world->SoftApStarted());

    EXPECT_TRUE(f.world->SetMeshMode(4));
    EXPECT_FALSE(f.world->SetMeshMode(5));
    // The refused mode 5 must leave the earlier mode 4 in place.
    EXPECT_EQ(4, f.world->MeshMode());
}

TEST(World, StationKeysSetValidityAssociationAgeAndTheLiveTime) {
    Scenario scenario = DefaultScenario();
    scenario.world.liveTimeS = 120;
    scenario.stations[0].seenAgoS = 30;
    scenario.stations[1].associated = false;
    // Just the association number and validity are set, so the age checked for this station below
    // is the default one.
    StationSpec invalid;
    invalid.aid = 3;
    invalid.valid = false;
    scenario.stations.push_back(invalid);
    WorldFixture f(scenario);
    // Without this step the clock would stand too close to its start, and a station seen 30
    // seconds ago would have a time before it.
    f.clock.Advance(100000); // the stations were seen after the clock started
    f.Open();
    f.world->SetApMode(true);
    f.world->StartAccessPoint("MyAP");
    std::vector<StationListEntry> stations = f.world->Stations();
    ASSERT_EQ(3u, stations.size());
    // LastSeen counts in steps of 100 ns, 10000000 to the second, so 30 seconds ago is 300000000
    // less than now.
    EXPECT_EQ(f.world->Now100ns() - 30 * 10000000ull, stations[0].LastSeen);
    EXPECT_EQ(1, stations[0].Associated);
    EXPECT_EQ(0, stations[1].Associated);
    EXPECT_EQ(1, stations[1].Valid);
    EXPECT_EQ(0, stations[2].Valid);
    // The third station has no age of its own, so it gets three seconds for each station before
    // it: 2 times 3 gives 6 seconds.
    EXPECT_EQ(f.world->Now100ns() - 6 * 10000000ull, stations[2].LastSeen); // three seconds per earlier one
    EXPECT_EQ(120, f.world->StationLiveTime());

    const ScenarioResult parsed = ParseScenario(
        "[world]\nlive_time = 90\n[station.a]\nmac = 02:00:00:00:00:01\nseen_ago_s = 5\nassociated = 0\n"
        "valid = 1\n",
        "keys.ini");
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(90, parsed.scenario.world.liveTimeS);
    EXPECT_EQ(5, parsed.scenario.stations[0].seenAgoS);
    EXPECT_FALSE(parsed.scenario.stations[0].associated);
    EXPECT_FALSE(ParseScenario("[station.a]\nseen_ago_s = -2\n", "bad.ini").ok);
}

TEST(World, ChannelListFollowsPlanAndModes) {
    WorldFixture f;
    f.Open();
    std::vector<uint8_t> fcc = f.world->ChannelList();
    // Eleven channels in the 2.4 GHz band are followed by 24 in the 5 GHz band, so index 10 holds
    // channel 11 and index 11 jumps to channel 36.
    ASSERT_EQ(11u + 24u, fcc.size());
    EXPECT_EQ(11, fcc[10]);
    EXPECT_EQ(36, fcc[11]);
    f.world->Settings().channelPlan = 5;
    // With only the B and G modes enabled the 5 GHz channels drop out, leaving the 14 lower
    // channels of plan 5.
    f.world->Settings().enabledModes = kModeB | kModeG;
    EXPECT_EQ(14u, f.world->ChannelList().size());
}

TEST(World, ChannelPlansAreZeroToNineAndTheDefaultPlan) {
    struct Case {
        int plan;
        bool known;
        size_t channels;
    };
    // Plan 15 is the default plan and is known although 10 is not, so a plain upper limit would
    // not do as a check. Plan 3 has 13 channels and no 5 GHz part even with the default modes.
    const Case cases[] = {{0, true, 11u + 24u}, {3, true, 13u},       {7, true, 13u + 24u},
                          {8, true, 14u + 24u}, {9, true, 13u + 24u}, {15, true, 13u + 24u},
                          {10, false, 0u},      {-1, false, 0u}};
    WorldFixture f;
    f.Open();
    for (const Case& c : cases) {
        EXPECT_EQ(c.known, World::KnownChannelPlan(c.plan)) << c.plan;
        // The channel count is not defined by this test for an unknown plan, so it is never set on
        // the world.
        if (!c.known)
            continue;
        f.world->Settings().channelPlan = c.plan;
        EXPECT_EQ(c.channels, f.world->ChannelList().size()) << c.plan;
    }
}

} // namespace

namespace {

TEST(World, ScenarioRatesAndMixedPskReachTheSurveyEntry) {
    // The rates mix commas and blanks on purpose, since both separate the two-digit hex values.
    ScenarioResult r =
        ParseScenario("[network.mixed]\nssid = Mixed\nsecurity = wpa-psk+wpa2-psk\ncipher = tkip+aes\n"
                      "passphrase = mixed-secret-1\nrates = 82,84 0B 16\n"
                      "[network.plain]\nssid = Plain\nmode = b\n",
                      "t.ini");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(2u, r.scenario.networks.size());
    SiteSurveyEntry e;
    World::FillSurveyEntry(r.scenario.networks[0], 50, e);
    EXPECT_EQ(kSvKeyMgmtWpaPsk | kSvKeyMgmtWpa2Psk, e.KeyMgmtBits);
    EXPECT_EQ(kSvCipherTkip | kSvCipherAes, e.CipherBits);
    ASSERT_EQ(4, e.RateCount);
    const uint8_t kRates[] = {0x82, 0x84, 0x0B, 0x16};
    EXPECT_EQ(0, std::memcmp(kRates, e.Rates, 4));
    World::FillSurveyEntry(r.scenario.networks[1], 50, e);
    // The same entry is filled a second time, so values of the first network must not remain. This
    // network gives no rates, and the four come from its mode b.
    EXPECT_EQ(4, e.RateCount); // the 802.11b rates of the mode
    EXPECT_EQ(0x82, e.Rates[0]);

    const NetworkSpec& mixed = r.scenario.networks[0];
    // A mixed network accepts a client of either kind, provided that the passphrase and cipher
    // fit.
    for (NetworkSecurity kind : {NetworkSecurity::WpaPsk, NetworkSecurity::Wpa2Psk})
        EXPECT_EQ(LinkFailure::None, CheckSecurity(mixed, PskSecurity(kind, kNetCipherAes, "mixed-secret-1")))
            << static_cast<int>(kind);
    ScenarioResult wpa =
        ParseScenario("[network.mixed]\nssid = Mixed\nsecurity = wpa+wpa2\ncipher = tkip+aes\n"
                      "eap_identity = user\neap_password = secret\n",
                      "t.ini");
    ASSERT_TRUE(wpa.ok) << wpa.error;
    World::FillSurveyEntry(wpa.scenario.networks[0], 50, e);
    EXPECT_EQ(kSvKeyMgmtWpa | kSvKeyMgmtWpa2, e.KeyMgmtBits);
    // When both are offered, the single security value holds WPA2, while the survey entry shows
    // both bits.
    EXPECT_EQ(NetworkSecurity::Wpa2, wpa.scenario.networks[0].security);
    // A passphrase client is turned away for the kind of its security, before the passphrase could
    // matter.
    EXPECT_EQ(
        LinkFailure::SecurityMismatch,
        CheckSecurity(wpa.scenario.networks[0], PskSecurity(NetworkSecurity::WpaPsk, kNetCipherAes, "x")));
    for (NetworkSecurity kind : {NetworkSecurity::Wpa, NetworkSecurity::Wpa2}) {
        LinkSecurity dot1x;
        dot1x.kind = kind;
        dot1x.eapIdentity = "user";
        dot1x.eapPassword = "secret";
        EXPECT_EQ(LinkFailure::None, CheckSecurity(wpa.scenario.networks[0], dot1x))
            << static_cast<int>(kind);
    }
    // A rate is exactly two hex digits, so letters outside that range, three digits and one digit
    // are all refused.
    for (const char* bad : {"82,xyz", "182", "8"}) {
        ScenarioResult b =
            ParseScenario(std::string("[network.n]\nssid = n\nrates = ") + bad + "\n", "t.ini");
        EXPECT_FALSE(b.ok) << bad;
    }
}

TEST(World, PendingSurveysAreCountedDown) {
    WorldFixture f;
    f.Open();
    // Without a command nothing is pending, and asking must not push the count below zero.
    EXPECT_FALSE(f.world->TakePendingSurvey());
    ASSERT_EQ("", f.world->Control("survey-pending 2"));
    EXPECT_TRUE(f.world->TakePendingSurvey());
    EXPECT_TRUE(f.world->TakePendingSurvey());
    // Each successful call uses up one pending survey, so after a count of 2 the third call finds
    // none.
    EXPECT_FALSE(f.world->TakePendingSurvey());
    // A negative count and an absent count are both refused with a message.
    EXPECT_NE("", f.world->Control("survey-pending -1"));
    EXPECT_NE("", f.world->Control("survey-pending"));
}

} // namespace
