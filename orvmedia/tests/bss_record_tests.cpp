/*
 * Pins down the byte layout of the scan list: a 32-bit count followed by records packed without
 * padding. The Bss helper builds an input view, ConvertBssEntry appends it to a buffer, and U32At
 * reads fields back at fixed offsets. In those offsets the 4 stands for the count and the rest is
 * the position inside the record. Separate cases cover the network type, the channel table and a
 * list that runs full.
 */
#include "orvmedia/bss_record.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Records follow each other unpadded, so a field may sit at an odd offset such as 137; memcpy
// reads it without an alignment requirement.
uint32_t U32At(const std::vector<uint8_t>& buf, size_t offset) {
    uint32_t v;
    std::memcpy(&v, buf.data() + offset, 4);
    return v;
}

// Owns the bytes that View only points to, so it must outlive the view and stay unchanged while
// the view is used. Fields not set in View keep the defaults of BssEntryView.
struct Bss {
    std::string ssid = "Net";
    std::vector<uint16_t> rates;
    std::vector<uint8_t> ies;
    BssEntryView View() const {
        BssEntryView v;
        v.ssid = reinterpret_cast<const uint8_t*>(ssid.data());
        v.ssidLength = static_cast<uint32_t>(ssid.size());
        v.rates = rates.data();
        v.rateCount = static_cast<uint32_t>(rates.size());
        v.ies = ies.data();
        v.ieSize = static_cast<uint32_t>(ies.size());
        return v;
    }
};

// A record is a 116-byte head plus its IEs: 116 + 17 = 133. Behind the 4-byte count the second
// record therefore starts at 137.
TEST(BssRecord, FirstRecordWithSeventeenIeBytesIsFollowedAtOffset137) {
    std::vector<uint8_t> list(kScanListSize);
    Bss a;
    a.ies.assign(17, 0xAB);
    BssEntryView v = a.View();
    const uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 1, 2, 3};
    std::memcpy(v.bssid, bssid, 6);
    v.bssType = kBssTypeInfrastructure;
    v.phyType = kPhyTypeErp;
    v.rssi = -61;
    v.beaconPeriod = 100;
    // Bit 0x0010 is the privacy bit of the 802.11 capability field, and it is set in 0x0411.
    v.capability = 0x0411;
    v.centerFrequencyKhz = 2437000;
    ASSERT_TRUE(ConvertBssEntry(list.data(), list.size(), v));
    EXPECT_EQ(1u, U32At(list, 0));
    EXPECT_EQ(133u, U32At(list, 4));
    EXPECT_EQ(0, std::memcmp(list.data() + 8, bssid, 6));
    EXPECT_EQ(3u, U32At(list, 4 + 12));
    EXPECT_EQ(0, std::memcmp(list.data() + 4 + 16, "Net", 3));
    EXPECT_EQ(1u, U32At(list, 4 + 48)) << "privacy bit of the capability";
    EXPECT_EQ(static_cast<uint32_t>(-61), U32At(list, 4 + 52));
    EXPECT_EQ(3u, U32At(list, 4 + 56));
    EXPECT_EQ(100u, U32At(list, 4 + 64));
    EXPECT_EQ(2437000u, U32At(list, 4 + 72));
    EXPECT_EQ(1u, U32At(list, 4 + 92));
    EXPECT_EQ(17u, U32At(list, 4 + 112));
    EXPECT_EQ(0xAB, list[4 + 116]);
    // The last of the 17 IE bytes: 116 + 17 - 1 = 132.
    EXPECT_EQ(0xAB, list[4 + 132]);

    Bss b;
    b.ssid = "Two";
    BssEntryView w = b.View();
    w.bssType = kBssTypeIndependent;
    ASSERT_TRUE(ConvertBssEntry(list.data(), list.size(), w));
    EXPECT_EQ(2u, U32At(list, 0));
    // Without IEs the length is the bare head, and its position shows that no padding follows the
    // first record.
    EXPECT_EQ(116u, U32At(list, 4 + 133));
    EXPECT_EQ(0u, U32At(list, 4 + 133 + 92)) << "independent BSS";
}

TEST(BssRecord, RatesKeepOrderMarkBasicAndStopAtSixteen) {
    std::vector<uint8_t> list(kScanListSize);
    Bss g;
    g.rates = {0x8002, 0x8004, 0x800B, 0x8016, 0, 12, 18, 24, 36, 48, 72, 96, 108};
    ASSERT_TRUE(ConvertBssEntry(list.data(), list.size(), g.View()));
    // The top bit of a 16-bit rate moves to the top bit of the byte: 0x8002 becomes 0x82, while 12
    // stays 0x0C. The zero rate is skipped, leaving 12 rates and four zero bytes.
    const uint8_t expected[16] = {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12, 0x18, 0x24, 0x30, 0x48, 0x60, 0x6C};
    EXPECT_EQ(0, std::memcmp(list.data() + 4 + 96, expected, 16));

    std::vector<uint8_t> many(kScanListSize);
    Bss n;
    // Rates fill bytes 96 to 111 of the record. The 16th of these 20 lands at 111, and a 17th
    // would overwrite IELength at 112.
    for (uint16_t r = 1; r <= 20; ++r) {
        n.rates.push_back(r);
    }
    ASSERT_TRUE(ConvertBssEntry(many.data(), many.size(), n.View()));
    EXPECT_EQ(16, many[4 + 96 + 15]);
    EXPECT_EQ(0u, U32At(many, 4 + 112)) << "the 17th rate must not spill into IELength";
}

// The HT rows share one PHY type and differ in frequency alone: up to 2484000 kHz they give 3, at
// 5180000 they give 2. PHY types without a rule of their own give 5.
TEST(BssRecord, NetworkTypeByPhyAndBand) {
    struct Case {
        uint32_t phy;
        uint32_t khz;
        uint32_t type;
    };
    const Case cases[] = {
        {kPhyTypeOfdm, 5180000, 2},
        {kPhyTypeHrDsss, 2412000, 1},
        {kPhyTypeErp, 2437000, 3},
        {kPhyTypeHt, 2437000, 3},
        {kPhyTypeHt, 2484000, 3},
        {kPhyTypeHt, 5180000, 2},
        {1, 2412000, 5},
        {0, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type, NetworkTypeInUse(c.phy, c.khz)) << "phy " << c.phy << " at " << c.khz;
    }
}

// Rows 0 to 12 are 5 MHz apart, so row 12 is 2412000 + 12 * 5000 = 2472000. Channel 14 closes the
// lower band at row 13. The last row's 4980000 is below row 14's 5170000, so the table is not
// sorted by frequency.
TEST(BssRecord, ChannelTable) {
    const ChannelRow* rows = ChannelTable();
    EXPECT_EQ(1, rows[0].channel);
    EXPECT_EQ(2412000u, rows[0].frequencyKhz);
    EXPECT_EQ(2472000u, rows[12].frequencyKhz);
    EXPECT_EQ(14, rows[13].channel);
    EXPECT_EQ(2484000u, Band24UpperBoundKhz());
    EXPECT_EQ(34, rows[14].channel);
    EXPECT_EQ(5170000u, rows[14].frequencyKhz);
    EXPECT_EQ(165, rows[41].channel);
    EXPECT_EQ(5825000u, rows[41].frequencyKhz);
    EXPECT_EQ(196, rows[kChannelTableRows - 1].channel);
    EXPECT_EQ(4980000u, rows[kChannelTableRows - 1].frequencyKhz);
}

TEST(BssRecord, StopsBeforeTheListWouldOverflowAndKeepsTheCount) {
    // Each record takes 116 + 100 = 216 bytes. After two of them 50 bytes are left, too few for a
    // third.
    std::vector<uint8_t> list(4 + 2 * 216 + 50);
    Bss big;
    big.ies.assign(100, 1);
    ASSERT_TRUE(ConvertBssEntry(list.data(), list.size(), big.View()));
    ASSERT_TRUE(ConvertBssEntry(list.data(), list.size(), big.View()));
    // The snapshot shows that a refused entry changes nothing, neither the count nor part of a
    // record.
    const std::vector<uint8_t> before = list;
    EXPECT_FALSE(ConvertBssEntry(list.data(), list.size(), big.View()));
    EXPECT_EQ(before, list);
    EXPECT_EQ(2u, U32At(list, 0));
}

TEST(BssRecord, FullSizeListHoldsWhatFitsOfManyEntries) {
    std::vector<uint8_t> list(kScanListSize);
    Bss e;
    e.ies.assign(255, 7);
    uint32_t written = 0;
    // Ends only when the converter refuses an entry, so this also checks that a full list is
    // reported.
    while (ConvertBssEntry(list.data(), list.size(), e.View())) {
        ++written;
    }
    EXPECT_EQ((kScanListSize - 4) / (116 + 255), written);
    EXPECT_EQ(written, U32At(list, 0));
}

TEST(BssRecord, LongSsidIsCutToThirtyTwo) {
    std::vector<uint8_t> list(kScanListSize);
    Bss e;
    e.ssid = std::string(40, 'x');
    ASSERT_TRUE(ConvertBssEntry(list.data(), list.size(), e.View()));
    EXPECT_EQ(32u, U32At(list, 4 + 12));
    // The SSID field ends at 16 + 32 = 48, where the privacy field begins; an uncut name would
    // leave its letters here.
    EXPECT_EQ(0u, U32At(list, 4 + 48));
}

} // namespace
} // namespace orv
