/*
 * Checks the scenario parser from both sides: the shipped default file must describe the
 * neighbourhood that other tests rely on, and malformed text must be refused with an exact
 * message. Short texts go straight to ParseScenario with a made-up file name, while real files go
 * through LoadScenarioFile. The tests also hold the scenario files to invented hardware addresses
 * and check how addresses are read and printed.
 */
#include <gtest/gtest.h>

#include "sim/world/scenario.h"
#include "sim/world/tests/world_fixture.h"

namespace {

TEST(Scenario, DefaultNeighbourhoodHasEveryKindOfNetwork) {
    Scenario s = DefaultScenario();
    ASSERT_EQ(1u, s.adapters.size());
    EXPECT_EQ("{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}", s.adapters[0].guid);
    EXPECT_EQ("02:7B:91:81:92:A4", MacText(s.adapters[0].mac));
    // Must stop the test on a mismatch, because the loop below indexes the networks by the
    // position of the expected rows.
    ASSERT_EQ(7u, s.networks.size());
    struct Expect {
        const char* ssid;
        NetworkSecurity security;
        bool infra;
        bool hidden;
        int channel;
    };
    // The order is part of the check. Other tests address these networks by index, for example 5
    // for the hidden one.
    const Expect kExpected[] = {
        {"CafeFree", NetworkSecurity::Open, true, false, 1},
        {"OldHome", NetworkSecurity::Wep, true, false, 6},
        {"Office-TKIP", NetworkSecurity::WpaPsk, true, false, 11},
        {"HomeNet-AES", NetworkSecurity::Wpa2Psk, true, false, 36},
        {"LanParty", NetworkSecurity::Open, false, false, 3},
        {"Backroom", NetworkSecurity::Wpa2Psk, true, true, 44},
        {"Corp-1X", NetworkSecurity::Wpa2, true, false, 149},
    };
    for (size_t i = 0; i < std::size(kExpected); ++i) {
        const NetworkSpec& n = s.networks[i];
        EXPECT_EQ(kExpected[i].ssid, n.ssid) << i;
        EXPECT_EQ(kExpected[i].security, n.security) << n.ssid;
        EXPECT_EQ(kExpected[i].infra, n.infrastructure) << n.ssid;
        EXPECT_EQ(kExpected[i].hidden, n.hidden) << n.ssid;
        EXPECT_EQ(kExpected[i].channel, n.channel) << n.ssid;
    }
    EXPECT_EQ(2u, s.stations.size());
    EXPECT_EQ(2u, s.icsConnections.size());
}

// Scenario addresses are invented: locally administered unicast, never a maker's prefix.
TEST(Scenario, EveryAddressIsLocallyAdministered) {
    const char* const kFiles[] = {"sim/scenarios/default.ini", "orvmedia/tests/scenarios/two_adapters.ini",
                                  "orvmedia/tests/scenarios/dot1x.ini"};
    for (const char* file : kFiles) {
        ScenarioResult r = LoadScenarioFile(SourcePath(file));
        ASSERT_TRUE(r.ok) << r.error;
        std::vector<std::pair<std::string, MacAddress>> macs;
        // The soft access point's address counts only when the adapter names a GUID for it;
        // otherwise the field was not configured.
        for (const AdapterSpec& a : r.scenario.adapters) {
            macs.emplace_back(a.guid, a.mac);
            if (!a.softApGuid.empty())
                macs.emplace_back(a.softApGuid, a.softApMac);
        }
        for (const NetworkSpec& n : r.scenario.networks)
            macs.emplace_back(n.ssid, n.bssid);
        for (const StationSpec& st : r.scenario.stations)
            macs.emplace_back("station", st.mac);
        // The two lowest bits of the first byte are tested: bit 1 set means locally administered,
        // bit 0 clear means unicast. For 0x02 the masked value is 0x02 and passes, while 0x00
        // would be a maker's address and 0x03 a multicast one.
        for (const auto& [owner, mac] : macs)
            EXPECT_EQ(0x02, mac[0] & 0x03) << file << ": " << owner << " " << MacText(mac);
    }
    EXPECT_EQ("Solvane 6405", DefaultScenario().adapters[0].chip);
}

struct BadCase {
    const char* text;
    const char* error;
};

TEST(Scenario, MalformedTextNamesFileAndLine) {
    // A fault in one line is reported with its line number. A fault that shows only once a section
    // is complete, such as a network without an SSID, carries just the file name. The long SSID
    // has 33 characters, one more than the 32 bytes an SSID may have.
    const BadCase kCases[] = {
        {"[world]\nlink_up_delay_ms = soon\n", "t.ini:2: bad value for 'link_up_delay_ms': 'soon'"},
        {"key = 1\n", "t.ini:1: key outside a section"},
        {"[adapter.a]\nguid = {X}\nmac = 00:11:22\n", "t.ini:3: bad value for 'mac': '00:11:22'"},
        {"[planet]\n", "t.ini:1: unknown section [planet]"},
        {"[world\n", "t.ini:1: section header without ']'"},
        {"[network.n]\nssid = x\nnonsense\n", "t.ini:3: expected key = value"},
        {"[network.n]\nssid = 123456789012345678901234567890123\n",
         "t.ini:2: bad value for 'ssid': '123456789012345678901234567890123'"},
        {"[network.n]\nssid = n\nwep_key1 = 12345\n", "t.ini:3: bad value for 'wep_key1': '12345'"},
        {"[network.n]\nsecurity = wpa2-psk\n", "t.ini: network 'n' has no ssid"},
        {"[network.n]\nssid = n\nsecurity = wpa2-psk\n", "t.ini: network 'n' needs a passphrase"},
        {"[adapter.a]\ndescription = x\n", "t.ini: adapter 0 has no guid"},
        {"[adapter.a]\nmimo_chains = 0x10\n", "t.ini:2: bad value for 'mimo_chains': '0x10'"},
        {"[debug.d]\ncode = -1\n", "t.ini:2: bad value for 'code': '-1'"},
        {"[debug.d]\nreply = a\\tb\n", "t.ini:2: bad value for 'reply': 'a\\tb'"},
        {"[debug.d]\nreply = a\\\n", "t.ini:2: bad value for 'reply': 'a\\'"},
        {"[debug.d]\nnot_ready = many\n", "t.ini:2: bad value for 'not_ready': 'many'"},
    };
    for (const BadCase& c : kCases) {
        ScenarioResult r = ParseScenario(c.text, "t.ini");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(c.error, r.error) << c.text;
        // Some of these texts fail after an adapter section has begun, yet the result must not
        // hand out a half-read adapter.
        EXPECT_TRUE(r.scenario.adapters.empty()) << c.text;
    }
}

TEST(Scenario, DebugRepliesAndChainMask) {
    // The doubled backslashes put escape sequences into the scenario text, and the parser turns
    // them into characters: the reply becomes a=1, line feed, carriage return, b=2 and one
    // backslash. The value also contains equals signs, so only the first one on the line separates
    // key from value.
    const char kText[] = "[adapter.a]\nguid = {G}\nmimo_chains = 0xF\n"
                         "[debug.r4]\ncode = 1\nreply = a=1\\n\\rb=2\\\\\nnot_ready = 2\npart_length = 300\n"
                         "[debug.no]\ncode = 0x20\nrefuse = 1\n";
    ScenarioResult r = ParseScenario(kText, "t.ini");
    ASSERT_TRUE(r.ok) << r.error;
    // 0xF is accepted here while 0x10 is refused among the malformed texts, so the mask has four
    // bits.
    EXPECT_EQ(0xFu, r.scenario.adapters[0].mimoChains);
    ASSERT_EQ(2u, r.scenario.debugReplies.size());
    const DebugReplyScript& r4 = r.scenario.debugReplies[0];
    EXPECT_EQ(1u, r4.code);
    EXPECT_EQ("a=1\n\rb=2\\", r4.reply);
    EXPECT_EQ(2, r4.notReady);
    EXPECT_EQ(300u, r4.partLength);
    EXPECT_FALSE(r4.refuse);
    EXPECT_EQ(0x20u, r.scenario.debugReplies[1].code);
    EXPECT_TRUE(r.scenario.debugReplies[1].refuse);
    EXPECT_EQ(0x3u, DefaultScenario().adapters[0].mimoChains);
}

TEST(Scenario, MissingFileIsOneClearError) {
    ScenarioResult r = LoadScenarioFile("no-such-dir/missing.ini");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ("no-such-dir/missing.ini:0: cannot open the scenario file", r.error);
}

TEST(Scenario, MacTextRoundTrips) {
    // Colons, dashes and no separator are all accepted in either letter case, but printing uses
    // one form: upper case with colons.
    const char* const kTexts[] = {"02:7B:91:81:92:A4", "02-7b-91-81-92-a4", "027B918192A4"};
    for (const char* text : kTexts) {
        MacAddress mac{};
        ASSERT_TRUE(ParseMac(text, mac)) << text;
        EXPECT_EQ("02:7B:91:81:92:A4", MacText(mac)) << text;
    }
    // A failed parse must not write to the output, even though the first five bytes of this text
    // are valid.
    MacAddress untouched{1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(ParseMac("02:7B:91:81:92", untouched));
    EXPECT_EQ(1, untouched[0]);
}

} // namespace
