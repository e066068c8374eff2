// The General tab's encryption name, throughput, transmit power and address blocks.
#include "current/pages/general_page_rules.h"

#include <gtest/gtest.h>

namespace {

// Statuses 0 to 8 are checked against their place in the list. Status -1 gives "None" too, so a
// negative value must not be used as an index.
TEST(GeneralPageRules, EncryptionNames) {
    const EncryptionTexts texts;
    const char* kNames[] = {"WEP", "None", "None", "None", "TKIP", "TKIP", "AES", "AES", "None"};
    for (int status = 0; status < 9; ++status)
        EXPECT_EQ(EncryptionNameOf(status, texts), kNames[status]) << status;
    EXPECT_EQ(EncryptionNameOf(-1, texts), "None");
}

TEST(GeneralPageRules, ThroughputShares) {
    struct Case {
        ThroughputCounters baseline;
        ThroughputCounters now;
        int halfMbps;
        const char* text;
    };
    // Word 0 counts bytes sent, word 2 bytes received, and the rate is in half megabits. 67500
    // bytes are 540000 bits, 1.0% of the 54 Mbps given as 108, and the total adds the same again
    // for receiving. A rate of 0 leaves the difference undivided. In the last row the counter
    // wraps from 0xFFFFFFF0 to 0x10, which has to count as 32 bytes.
    const Case kCases[] = {
        {{{0, 0, 0, 0}}, {{1, 0, 0, 0}}, 0, "Tx:0.1%,Total:0.1%"},
        {{{0, 0, 0, 0}}, {{100000, 0, 100000, 0}}, 0, "Tx:100.0%,Total:100.0%"},
        {{{0, 0, 0, 0}}, {{0, 0, 0, 0}}, 108, "Tx:0.0%,Total:0.0%"},
        {{{1000, 0, 1000, 0}}, {{1000 + 67500, 0, 1000 + 67500, 0}}, 108, "Tx:1.0%,Total:2.0%"},
        {{{0xFFFFFFF0u, 0, 0, 0}}, {{0x10, 0, 0, 0}}, 108, "Tx:0.0%,Total:0.0%"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ThroughputShareText(c.baseline, c.now, c.halfMbps), c.text) << c.text;
}

TEST(GeneralPageRules, TxPowerTexts) {
    EXPECT_EQ(TxPowerDbmText(20), "20 (dBm) <=> 100.0 (mW)");
    EXPECT_EQ(TxPowerDbmText(0), "0 (dBm) <=> 1.0 (mW)");
    // A stored value counts when the whole text is a number from 1 to 100. Otherwise the result is
    // 0, which no valid setting yields.
    const struct {
        const char* text;
        int percent;
    } kStored[] = {{"50", 50}, {"1", 1}, {"100", 100}, {"0", 0}, {"101", 0}, {"-3", 0}, {"5x", 0}, {"", 0}};
    for (const auto& c : kStored)
        EXPECT_EQ(StoredTxPowerPercent(c.text), c.percent) << c.text;
    EXPECT_EQ(StoredTxPowerPercent(nullptr), 0);
}

TEST(GeneralPageRules, AddressLayout) {
    struct Case {
        AddressBlockFacts facts;
        AddressLayout layout;
    };
    // At 108 even three true facts leave entry 0 alone. At 109 a named entry 1 goes first with
    // virtual Wi-Fi on or off, and the SoftAP block needs both virtual Wi-Fi and an address that
    // was read.
    const Case kCases[] = {
        {{108, true, true, true}, AddressLayout::Entry0Only},
        {{109, false, false, false}, AddressLayout::Entry0Only},
        {{109, false, true, false}, AddressLayout::Entry1ThenEntry0},
        {{109, true, true, false}, AddressLayout::Entry1ThenEntry0},
        {{109, true, false, true}, AddressLayout::SoftApSecondBlock},
        {{109, true, false, false}, AddressLayout::Entry0Only},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(static_cast<int>(ChooseAddressLayout(c.facts)), static_cast<int>(c.layout))
            << c.facts.osCode << c.facts.vwifiEnabled << c.facts.entry1Named << c.facts.softApMacRead;
    EXPECT_TRUE(SoftApIsEntry0("AB-12", "\\DEVICE\\{AB-12}"));
    // An empty text is contained in any name, so it has to be refused before the search.
    EXPECT_FALSE(SoftApIsEntry0("", "\\DEVICE\\{AB-12}"));
    EXPECT_FALSE(SoftApIsEntry0("CD", "\\DEVICE\\{AB-12}"));
}

} // namespace
