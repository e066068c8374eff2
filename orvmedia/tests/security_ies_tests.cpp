/*
 * Builds BSS records byte by byte and checks the flags and key management that ParseSecurityIes
 * reads from them. Element frames a body with its id and length, Rsn and Wpa make such bodies,
 * Concat joins the elements and Record puts a filled head in front; Check parses the result and
 * compares it with an Expect. The tests of damaged elements patch single bytes of a good one, so
 * their offsets depend on the layout in Rsn.
 */
#include "orvmedia/security_ies.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "orvmedia/bss_record.h"

namespace orv {
namespace {

using Bytes = std::vector<uint8_t>;

// A record with the given IEs; the Length and IELength words tell the truth.
Bytes Record(const Bytes& ies, bool privacy = true, bool independent = false) {
    NdisWlanBssidExHead head{};
    head.Length = static_cast<uint32_t>(kBssRecordHeadSize + ies.size());
    head.IELength = static_cast<uint32_t>(ies.size());
    head.Privacy = privacy ? 1 : 0;
    head.InfrastructureMode = independent ? 0 : 1;
    Bytes record(sizeof head);
    std::memcpy(record.data(), &head, sizeof head);
    record.insert(record.end(), ies.begin(), ies.end());
    return record;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

Bytes Element(uint8_t id, const Bytes& body) {
    // The length field is one byte, so a body must stay within 255 bytes; 256 would be written as
    // 0.
    Bytes e{id, static_cast<uint8_t>(body.size())};
    e.insert(e.end(), body.begin(), body.end());
    return e;
}

// RSN: version 1, group, pairwise list, AKM list.
Bytes Rsn(uint8_t group, Bytes pairwise, uint8_t akm) {
    // Within the body the group suite starts at 2, the pairwise count at 6 and the pairwise suites
    // at 8. With one pairwise suite the AKM count lands at 12 and the body is 20 bytes long; each
    // further suite moves the AKM part by 4.
    Bytes body{1, 0, 0x00, 0x0F, 0xAC, group, static_cast<uint8_t>(pairwise.size()), 0};
    for (uint8_t p : pairwise) {
        body.insert(body.end(), {0x00, 0x0F, 0xAC, p});
    }
    body.insert(body.end(), {1, 0, 0x00, 0x0F, 0xAC, akm, 0, 0});
    return Element(48, body);
}

Bytes Wpa(uint8_t group, uint8_t pairwise, uint8_t akm) {
    Bytes body{0x00, 0x50, 0xF2, 1,    1,        0, 0x00, 0x50, 0xF2, group, 1,
               0,    0x00, 0x50, 0xF2, pairwise, 1, 0,    0x00, 0x50, 0xF2,  akm};
    return Element(221, body);
}

const Bytes kSsid = Element(0, {'N', 'e', 't'});

struct Expect {
    bool privacy, tkip, wrap, ccmp;
    KeyManagement km;
    bool malformed;
};

void Check(const char* name, const Bytes& record, const Expect& e) {
    const SecurityIes r = ParseSecurityIes(record.data(), record.size());
    EXPECT_EQ(e.privacy, r.privacy) << name;
    EXPECT_EQ(e.tkip, r.tkip) << name;
    EXPECT_EQ(e.wrap, r.wrap) << name;
    EXPECT_EQ(e.ccmp, r.ccmp) << name;
    EXPECT_EQ(static_cast<int>(e.km), static_cast<int>(r.keyManagement)) << name;
    EXPECT_EQ(e.malformed, r.malformed) << name;
}

TEST(SecurityIes, WellFormedElements) {
    Check("rsn psk ccmp", Record(Concat({kSsid, Rsn(4, {4}, 2)})),
          {true, false, false, true, KeyManagement::Psk, false});
    // The group suite counts as well as the pairwise one: group 2 sets tkip while pairwise 4 sets
    // ccmp.
    Check("rsn 802.1X tkip group", Record(Concat({kSsid, Rsn(2, {4}, 1)})),
          {true, true, false, true, KeyManagement::Dot1x, false});
    Check("wpa psk tkip", Record(Concat({kSsid, Wpa(2, 2, 2)})),
          {true, true, false, false, KeyManagement::Psk, false});
    Check("ad hoc psk", Record(Concat({kSsid, Rsn(4, {4}, 2)}), true, true),
          {true, false, false, true, KeyManagement::AdhocPsk, false});
    Check("open: only the ssid", Record(kSsid, false),
          {false, false, false, false, KeyManagement::None, false});
    Check("wrap pairwise", Record(Concat({kSsid, Rsn(3, {3}, 0)})),
          {true, false, true, false, KeyManagement::Psk, false});
}

TEST(SecurityIes, ZeroLengthElementDoesNotHideRsn) {
    // The parser has to step over the two header bytes even when the body is empty, or it would
    // never reach the RSN element.
    const Bytes ies = Concat({kSsid, Element(3, {}), Rsn(4, {4}, 2)});
    Check("empty element first", Record(ies), {true, false, false, true, KeyManagement::Psk, false});
}

TEST(SecurityIes, MalformedElementsAreBoundedAndLeftOut) {
    // Pairwise count of 200 in an element of 20 bytes.
    Bytes overrun = Rsn(4, {4}, 2);
    // 200 suites would need 800 bytes where 12 are left. The expected ccmp is false although group
    // suite 4 comes before the bad count, so nothing from a malformed element may be kept.
    overrun[2 + 6] = 200;
    Check("pairwise count overruns", Record(Concat({kSsid, overrun})),
          {true, false, false, false, KeyManagement::None, true});
    // The same, followed by a good WPA element: that one still counts.
    Check("bad rsn, good wpa", Record(Concat({kSsid, overrun, Wpa(2, 2, 1)})),
          {true, true, false, false, KeyManagement::Dot1x, true});
    // AKM count larger than what is left.
    Bytes akm = Rsn(4, {4}, 2);
    // Nine AKM suites need 36 bytes and only 6 remain.
    akm[2 + 12] = 9;
    Check("akm count overruns", Record(Concat({kSsid, akm})),
          {true, false, false, false, KeyManagement::None, true});
    // An element whose length runs past the IEs.
    Bytes cut = Concat({kSsid, Rsn(4, {4}, 2)});
    cut.resize(cut.size() - 5);
    Check("element cut short", Record(cut), {true, false, false, false, KeyManagement::None, true});
}

TEST(SecurityIes, WrongOuiEndsTheWalkOrTheSuiteList) {
    Bytes foreignGroup = Rsn(4, {4}, 2);
    // Unlike a bad count, this stops the walk without setting malformed, and the good WPA element
    // behind it is not counted.
    foreignGroup[2 + 2] = 0x11; // group suite OUI
    Check("group with a foreign OUI ends the walk", Record(Concat({kSsid, foreignGroup, Wpa(2, 2, 2)})),
          {true, false, false, false, KeyManagement::None, false});
    Bytes foreignPairwise = Rsn(2, {4, 4}, 2);
    // The second pairwise suite is not counted either, so ccmp stays false, yet the AKM list
    // behind it is still read as Psk.
    foreignPairwise[2 + 8] = 0x11; // first pairwise suite
    Check("foreign pairwise ends the suite list only", Record(Concat({kSsid, foreignPairwise})),
          {true, true, false, false, KeyManagement::Psk, false});
}

TEST(SecurityIes, ShortRecordsReportOnlyPrivacy) {
    Bytes record = Record(Concat({kSsid, Rsn(4, {4}, 2)}));
    NdisWlanBssidExHead head;
    std::memcpy(&head, record.data(), sizeof head);
    head.IELength = 3;
    std::memcpy(record.data(), &head, sizeof head);
    Check("IELength below 4", record, {true, false, false, false, KeyManagement::None, false});
    // Both words now claim far more than the 27 IE bytes present. Running out exactly at an
    // element's end is not malformed.
    head.IELength = 1000;
    head.Length = 1116;
    std::memcpy(record.data(), &head, sizeof head);
    Check("lying lengths read only what is there", record,
          {true, false, false, true, KeyManagement::Psk, false});
    // The 0xFF bytes would give a nonzero Privacy word if the head were taken from a record this
    // short.
    const Bytes tiny(40, 0xFF);
    Check("record shorter than its head", tiny, {false, false, false, false, KeyManagement::None, false});
    EXPECT_FALSE(ParseSecurityIes(nullptr, 0).privacy);
}

} // namespace
} // namespace orv
