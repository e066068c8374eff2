// The simulated access point in auto-configuration mode: its scenario keys, its answers to
// hand-written datagrams and its journal text.
#include "sim/world/easy_config_ap.h"
#include "sim/world/scenario.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ez_config_link_key.h"
#include "common/hex_text.h"
#include "common/md5.h"
#include "sim/world/tests/world_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Two hex digits make a byte and spaces are skipped, so "A1 B2" gives two bytes. A single digit at
// the end is dropped.
Bytes FromHex(const std::string& text) {
    Bytes out;
    for (size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

const std::array<uint8_t, 6> kBssid = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
// The push-button request of the sample client station to that BSSID.
const char kPushRequest[] = "A1 B2 C3 D4 F9 E8 D7 C6 01 01 00 11 22 33 44 55 00 AA BB CC DD EE 00 02 "
                            "00 03 00 01 20 00 05 00 01 01";
const char kConfirm[] = "A1 B2 C3 D4 F9 E8 D7 C6 81 02 00 11 22 33 44 55 00 AA BB CC DD EE 00 00";

// Push-button settings that the tests start from and then change. The key bytes count up from A0,
// so a piece of the key can be recognised in a datagram or in journal text.
EasyConfigApSettings PushSettings() {
    EasyConfigApSettings settings;
    settings.method = 1;
    settings.ssid = "HandedOut";
    for (size_t i = 0; i < settings.key.size(); ++i)
        settings.key[i] = uint8_t(0xA0 + i);
    return settings;
}

// Turns the push request into a question-and-answer one: byte 23, the element count, goes from 2
// to 3, and byte 33, the value of the method element, becomes the wanted method. The added element
// has a four-byte head, with length 16, and the MD5 digest of the text, so 34 bytes grow to 54.
Bytes QaRequest(uint8_t method, const char* text) {
    Bytes request = FromHex(kPushRequest);
    request[23] = 3;
    request[33] = method;
    const uint8_t head[] = {0, 6, 0, 16};
    request.insert(request.end(), head, head + 4);
    uint8_t digest[kMd5DigestSize];
    Md5OfString(text, digest);
    request.insert(request.end(), digest, digest + sizeof digest);
    return request;
}

// The status is the value of the notice's first element, after 24 bytes of header and 4 of element
// head. A notice too short to hold it gives -1, which no byte can equal.
int StatusOf(const Bytes& notice) {
    return notice.size() >= 29 ? notice[28] : -1;
}

TEST(EasyConfigAp, PushButtonRequestGetsReplyAndFullNotice) {
    EasyConfigResponder ap(PushSettings(), kBssid);
    const Bytes request = FromHex(kPushRequest);
    const EasyConfigApAnswer answer = ap.Answer(request.data(), request.size());
    EXPECT_TRUE(answer.request);
    ASSERT_EQ(2u, answer.datagrams.size());
    // The reply starts with the same eight bytes as the request and has the two addresses the
    // other way round.
    EXPECT_EQ(FromHex("A1 B2 C3 D4 F9 E8 D7 C6 81 01 00 AA BB CC DD EE 00 11 22 33 44 55 00 00"),
              answer.datagrams[0]);
    const Bytes& notice = answer.datagrams[1];
    // After the header come four elements of 5, 37, 5 and 36 bytes, four of each being its head,
    // which makes 107 in all. The name therefore starts at 24 + 5 + 4 = 33 and the third element
    // at 24 + 5 + 37 = 66. A wrong size must stop the test here, before those offsets are read.
    ASSERT_EQ(24u + 5 + 37 + 5 + 36, notice.size());
    EXPECT_EQ(FromHex("01 02 00 AA BB CC DD EE 00 11 22 33 44 55 00 04 00 01 00 01 00 00 02 00 21"),
              Bytes(notice.begin() + 8, notice.begin() + 33));
    EXPECT_EQ("HandedOut", std::string(reinterpret_cast<const char*>(&notice[33])));
    EXPECT_EQ(FromHex("00 03 00 01 20 00 04 00 20 A0"), Bytes(notice.begin() + 66, notice.begin() + 76));
    // Sending the notice is not enough; the exchange counts as confirmed once the station's
    // confirmation comes in.
    EXPECT_FALSE(ap.Confirmed());
    const Bytes confirm = FromHex(kConfirm);
    EXPECT_TRUE(ap.Answer(confirm.data(), confirm.size()).confirm);
    EXPECT_TRUE(ap.Confirmed());
}

TEST(EasyConfigAp, KeyElementLeftOutOfASuccessfulNotice) {
    EasyConfigApSettings settings = PushSettings();
    EXPECT_TRUE(settings.keyElement) << "sent unless the scenario says otherwise";
    settings.keyElement = false;
    settings.repeats = 1;
    EasyConfigResponder ap(settings, kBssid);
    const Bytes request = FromHex(kPushRequest);
    const EasyConfigApAnswer answer = ap.Answer(request.data(), request.size());
    ASSERT_EQ(3u, answer.datagrams.size());
    for (size_t i = 1; i < answer.datagrams.size(); ++i) {
        const Bytes& notice = answer.datagrams[i];
        // Without the 36 bytes of the key element the notice is 71 long and counts three elements,
        // but its status is still 0.
        ASSERT_EQ(24u + 5 + 37 + 5, notice.size()) << i;
        EXPECT_EQ(0, StatusOf(notice)) << i;
        EXPECT_EQ(3, notice[23]) << "element count " << i;
        EXPECT_EQ("HandedOut", std::string(reinterpret_cast<const char*>(&notice[33]))) << i;
        EXPECT_EQ(FromHex("00 03 00 01 20"), Bytes(notice.end() - 5, notice.end())) << i;
    }
}

TEST(EasyConfigAp, StatusByMethodAndDigest) {
    struct Case {
        const char* name;
        int served;
        Bytes request;
        int status;
    };
    // The status depends on the method served and the method asked for, and on the digest when
    // both are question-and-answer. Asking for 2 where 6 is served gives 3, and the reverse gives
    // 4, though the digest is right in both. The last row sets the method byte to 6 without adding
    // a digest, which has a status of its own and is not treated as a wrong answer.
    const Case cases[] = {
        {"push on push", 1, FromHex(kPushRequest), 0},
        {"push on question-answer", 6, FromHex(kPushRequest), 10},
        {"matching answers", 6, QaRequest(6, "112342Taiwan"), 0},
        {"other answers", 6, QaRequest(6, "212342Taiwan"), 5},
        {"first time on a set access point", 6, QaRequest(2, "112342Taiwan"), 3},
        {"set-up on a first-time access point", 2, QaRequest(6, "112342Taiwan"), 4},
        {"no digest", 6,
         [] {
             Bytes r = FromHex(kPushRequest);
             r[33] = 6;
             return r;
         }(),
         2},
    };
    for (const Case& c : cases) {
        EasyConfigApSettings settings = PushSettings();
        settings.method = c.served;
        settings.qaText = "112342Taiwan";
        EasyConfigResponder ap(settings, kBssid);
        const EasyConfigApAnswer answer = ap.Answer(c.request.data(), c.request.size());
        ASSERT_EQ(2u, answer.datagrams.size()) << c.name;
        EXPECT_EQ(c.status, StatusOf(answer.datagrams[1])) << c.name;
        // A successful notice has four elements, a refusal only one.
        EXPECT_EQ(c.status == 0 ? 4 : 1, answer.datagrams[1][23]) << c.name;
    }
}

TEST(EasyConfigAp, SilenceRepeatsAndConfiguredStatus) {
    EasyConfigApSettings settings = PushSettings();
    settings.reply = false;
    const Bytes request = FromHex(kPushRequest);
    EasyConfigApAnswer silent = EasyConfigResponder(settings, kBssid).Answer(request.data(), request.size());
    // A silent access point must still report that it saw a request; only the datagrams are left
    // out.
    EXPECT_TRUE(silent.request);
    EXPECT_TRUE(silent.datagrams.empty());
    settings.reply = true;
    settings.repeats = 2;
    settings.status = 1;
    EasyConfigApAnswer repeated =
        EasyConfigResponder(settings, kBssid).Answer(request.data(), request.size());
    // One reply, one notice and two repeats make four, and the last repeat must equal the first
    // notice byte for byte.
    ASSERT_EQ(4u, repeated.datagrams.size());
    EXPECT_EQ(repeated.datagrams[1], repeated.datagrams[3]);
    EXPECT_EQ(1, StatusOf(repeated.datagrams[1]));
}

// Each case spoils the good request in one way. 23 bytes is one short of the header, flipping a
// bit of byte 15 turns the last byte of the BSSID from 55 into 54, and resize adds zeros at the
// end while the start stays intact. The request flag must stay false, unlike when the reply is
// merely turned off.
TEST(EasyConfigAp, MalformedOrForeignDatagramsAreDropped) {
    const Bytes request = FromHex(kPushRequest);
    Bytes otherBssid = request;
    otherBssid[15] ^= 1;
    Bytes badMagic = request;
    badMagic[0] = 0;
    Bytes overrun = request;
    overrun[32] = 9; // the method element claims nine bytes
    Bytes huge = request;
    huge.resize(1561);
    const Bytes cases[] = {Bytes(request.begin(), request.begin() + 23), otherBssid, badMagic, overrun, huge};
    for (const Bytes& d : cases) {
        EasyConfigResponder ap(PushSettings(), kBssid);
        const EasyConfigApAnswer answer = ap.Answer(d.data(), d.size());
        EXPECT_FALSE(answer.request) << d.size();
        EXPECT_TRUE(answer.datagrams.empty()) << d.size();
    }
}

TEST(EasyConfigAp, JournalHexMasksTheKey) {
    EasyConfigResponder ap(PushSettings(), kBssid);
    const Bytes request = FromHex(kPushRequest);
    const Bytes notice = ap.Answer(request.data(), request.size()).datagrams[1];
    const std::string text = EasyConfigJournalHex(notice.data(), notice.size());
    // The head of the key element stays readable and only its value is masked. The request carries
    // no key, so its hex comes out in full.
    EXPECT_NE(std::string::npos, text.find("00040020<secret>")) << text;
    EXPECT_EQ(std::string::npos, text.find("A0A1A2")) << text;
    EXPECT_EQ("A1B2C3D4F9E8D7C6010100112233445500AABBCCDDEE000200030001200005000101",
              EasyConfigJournalHex(request.data(), request.size()));
}

TEST(EasyConfigAp, ScenarioKeys) {
    const char* text =
        "[adapter.a]\nguid = {5B3F2A10-0000-4000-8000-000000000001}\nmac = 02:7B:91:00:00:01\n"
        "[network.ez]\nssid = RQHPKOI_CWOQ_QMCBRT\nbssid = 02:5A:B0:00:00:07\nsecurity = wep\n"
        "easyconfig = 6\neasyconfig_reply = No\neasyconfig_status = 8\neasyconfig_ssid = HandedOut\n"
        "easyconfig_key = 00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF\n"
        "easyconfig_qa = 112342Taiwan\neasyconfig_repeats = 2\neasyconfig_leave_ms = 1500\n"
        "easyconfig_bind = 127.0.0.5\neasyconfig_reply_to = 127.1.2.3\neasyconfig_responder = no\n"
        "easyconfig_key_element = no\n";
    const ScenarioResult r = ParseScenario(text, "ez.ini");
    ASSERT_TRUE(r.ok) << r.error;
    const EasyConfigApSettings& s = r.scenario.networks[0].easyConfig;
    EXPECT_EQ(6, s.method);
    EXPECT_FALSE(s.reply);
    EXPECT_EQ(8, s.status);
    EXPECT_EQ("HandedOut", s.ssid);
    EXPECT_EQ(0xFF, s.key[31]);
    EXPECT_EQ("112342Taiwan", s.qaText);
    EXPECT_EQ(2, s.repeats);
    EXPECT_EQ(1500, s.leaveMs);
    EXPECT_EQ(0x7F000005u, s.bindAddress);
    EXPECT_EQ(0x7F010203u, s.replyAddress);
    EXPECT_FALSE(s.responder);
    EXPECT_FALSE(s.keyElement);

    // Each of these lines must be refused: 0011 is two bytes where the key takes 32, 256 is one
    // more than a byte holds, and 127.0.0.1.1 has a part too many. An unknown key is an error too
    // and is not passed over.
    const char* bad[] = {"easyconfig = 3",
                         "easyconfig_bind = 10.0.0.1",
                         "easyconfig_reply_to = 0.0.0.0",
                         "easyconfig_key = 0011",
                         "easyconfig_status = 256",
                         "easyconfig_repeats = 11",
                         "easyconfig_ssid = ",
                         "easyconfig_bind = 127.0.0.1.1",
                         "easyconfig_other = 1",
                         "easyconfig_key_element = maybe",
                         "easyconfig_bind = 255.255.255.255"};
    for (const char* line : bad) {
        const std::string scenario = std::string("[network.ez]\nssid = X\n") + line + "\n";
        EXPECT_FALSE(ParseScenario(scenario, "bad.ini").ok) << line;
    }
}

TEST(EasyConfigAp, ConfigurationNetworkTakesOnlyTheStationsDerivedKey) {
    Scenario scenario = DefaultScenario();
    NetworkSpec ez;
    ez.label = "ez";
    ez.ssid = "RQHPKOI_CWOQ_QMCBRT";
    ASSERT_TRUE(ParseMac("02:5A:B0:00:00:77", ez.bssid));
    ez.security = NetworkSecurity::Wep;
    ez.cipher = kNetCipherWep40;
    ez.easyConfig = PushSettings();
    scenario.networks.push_back(ez);
    const MacAddress station = scenario.adapters[0].mac;
    uint8_t key[kEzConfigLinkKeySize];
    // The spec is given no WEP key, since the key this network takes is derived from its BSSID and
    // the station's address. The key made for another address is therefore well formed but wrong
    // for the fixture's adapter.
    DeriveEzConfigLinkKey(ez.bssid.data(), station.data(), kEzConfigLinkTextDefault, key);
    const MacAddress other = {0x02, 0x7B, 0x91, 0x00, 0x00, 0x99};
    uint8_t otherKey[kEzConfigLinkKeySize];
    DeriveEzConfigLinkKey(ez.bssid.data(), other.data(), kEzConfigLinkTextDefault, otherKey);
    struct Case {
        const char* name;
        LinkSecurity security;
        LinkFailure failure;
    };
    // The right key at index 1 fails just as another station's key does, so the index is part of
    // the match.
    const Case cases[] = {
        {"own key", WepSecurity(0, BytesToHex(key, sizeof key)), LinkFailure::None},
        {"another station's key", WepSecurity(0, BytesToHex(otherKey, sizeof otherKey)),
         LinkFailure::WepKeyMismatch},
        {"own key at index 1", WepSecurity(1, BytesToHex(key, sizeof key)), LinkFailure::WepKeyMismatch},
        {"open", OpenSecurity(), LinkFailure::SecurityMismatch},
    };
    for (const Case& c : cases) {
        WorldFixture f(scenario);
        f.Open();
        LinkRequest request;
        request.ssid = ez.ssid;
        request.security = c.security;
        f.LinkAndWait(request);
        EXPECT_EQ(c.failure, f.world->Failure()) << c.name << ": " << LinkFailureName(f.world->Failure());
    }
}

} // namespace
