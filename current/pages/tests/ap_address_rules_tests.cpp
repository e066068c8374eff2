// The WDS peer bytes, dotted addresses, DNS text, beacon and DTIM ranges and the MAC filter text.
#include "current/pages/ap_address_rules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds fixed texts and bytes to the address rules and compares the results, with no state shared
// between tests. The converters write into buffers owned by the caller, so some tests fill these
// with marker values first, and a byte that was left alone still shows its marker.
TEST(WdsPeer, FromEdits) {
    const std::string peer[6] = {"00", "0a", "1B", "FF", "10", "2"};
    uint8_t mac[6] = {};
    ASSERT_TRUE(WdsPeerFromEdits(peer, mac));
    const uint8_t expected[6] = {0x00, 0x0A, 0x1B, 0xFF, 0x10, 0x02};
    EXPECT_EQ(0, std::memcmp(expected, mac, 6));
    // An empty edit counts as a zero byte, and a peer whose six bytes all come out zero is
    // refused.
    const std::string zero[6] = {"00", "0", "", "00", "00", "00"};
    EXPECT_FALSE(WdsPeerFromEdits(zero, mac));
    // One non-zero byte is enough for a peer.
    const std::string single[6] = {"5", "", "", "", "", ""};
    ASSERT_TRUE(WdsPeerFromEdits(single, mac));
    EXPECT_EQ(0x05, mac[0]);
}

TEST(IpText, ToBytesTable) {
    struct Case {
        const char* text;
        uint8_t bytes[4];
    };
    const Case kCases[] = {
        {"192.168.0.2", {192, 168, 0, 2}},
        {"255.255.255.0", {255, 255, 255, 0}},
        {"10.1", {9, 9, 10, 1}},
        {"1.2.3.4.5", {2, 3, 4, 5}},
        {"", {9, 9, 9, 9}},
    };
    for (const Case& c : kCases) {
        // The 9s mark unwritten bytes. Parts are aligned to the end: "10.1" fills only bytes 2 and
        // 3, and of five parts the last four stay.
        uint8_t bytes[4] = {9, 9, 9, 9};
        IpTextToBytes(bytes, c.text);
        EXPECT_EQ(0, std::memcmp(c.bytes, bytes, 4)) << c.text;
    }
}

TEST(DnsText, JoinTable) {
    const uint8_t zero[4] = {}, a[4] = {192, 168, 0, 1}, b[4] = {8, 8, 8, 8};
    EXPECT_EQ("", JoinDnsText(true, a, b));
    EXPECT_EQ("192.168.0.1,8.8.8.8", JoinDnsText(false, a, b));
    EXPECT_EQ("192.168.0.1", JoinDnsText(false, a, zero));
    EXPECT_EQ("8.8.8.8", JoinDnsText(false, zero, b));
    EXPECT_EQ("", JoinDnsText(false, zero, zero));
}

TEST(DnsText, SplitTable) {
    struct Case {
        const char* text;
        const char* primary;
        const char* secondary;
    };
    // The last comma divides the text, so "a,b,c" gives "a,b" and "c". Without a comma the whole
    // text is the primary.
    const Case kCases[] = {
        {"192.168.0.1,8.8.8.8", "192.168.0.1", "8.8.8.8"},
        {"8.8.8.8", "8.8.8.8", "0.0.0.0"},
        {"a,b,c", "a,b", "c"},
        {"", "", "0.0.0.0"},
    };
    for (const Case& c : kCases) {
        std::string primary, secondary;
        SplitDnsText(c.text, primary, secondary);
        EXPECT_EQ(c.primary, primary) << c.text;
        EXPECT_EQ(c.secondary, secondary) << c.text;
    }
}

TEST(ApTiming, Ranges) {
    struct Case {
        int beacon, dtim;
        ApTimingCheck check;
    };
    // Both ends are included: beacon 20 to 1000, DTIM 1 to 255. The beacon is judged first, so 19
    // with DTIM 0 reports the beacon.
    const Case kCases[] = {
        {19, 3, ApTimingCheck::kBeaconOutOfRange},
        {1001, 3, ApTimingCheck::kBeaconOutOfRange},
        {20, 1, ApTimingCheck::kOk},
        {1000, 255, ApTimingCheck::kOk},
        {100, 0, ApTimingCheck::kDtimOutOfRange},
        {100, 256, ApTimingCheck::kDtimOutOfRange},
        {19, 0, ApTimingCheck::kBeaconOutOfRange},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.check, CheckApTiming(c.beacon, c.dtim)) << c.beacon << " " << c.dtim;
}

TEST(MacFilterText, OnlySeventeenCharactersOfPairsAndColons) {
    uint8_t mac[6] = {};
    ASSERT_TRUE(MacFilterTextToBytes("00:0A:1B:FF:10:02", mac));
    const uint8_t expected[6] = {0x00, 0x0A, 0x1B, 0xFF, 0x10, 0x02};
    EXPECT_EQ(0, std::memcmp(expected, mac, 6));
    ASSERT_TRUE(MacFilterTextToBytes("02:0a:1b:ff:10:02", mac));
    EXPECT_EQ(0xFF, mac[3]);
    for (const char* bad : {"00:0A:1B:FF:10:0", "00:0A:1B:FF:10:02:", "00-0A-1B-FF-10-02",
                            "00:0A:1B:FG:10:02", "zz:zz:zz:zz:zz:zz", "", "000A1BFF1002xxxxx"}) {
        // A refused text must leave the buffer as it was, even when the bad digit comes late, as
        // in the fourth pair of "00:0A:1B:FG:10:02".
        uint8_t untouched[6] = {0xde, 0xad, 0xbe, 0xef, 0xde, 0xad};
        EXPECT_FALSE(MacFilterTextToBytes(bad, untouched)) << bad;
        EXPECT_EQ(0xde, untouched[0]) << bad;
    }
}

} // namespace
