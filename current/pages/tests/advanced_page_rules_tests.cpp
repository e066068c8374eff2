// The Advanced tab's tables and encodings.
#include "current/pages/advanced_page_rules.h"

#include "current/pages/channel_plans.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

namespace {

// Reduces the entries to their texts, so one comparison covers content, order and length.
std::vector<std::string> Texts(const std::vector<WirelessModeEntry>& entries) {
    std::vector<std::string> texts;
    for (const WirelessModeEntry& e : entries)
        texts.push_back(e.text);
    return texts;
}

TEST(AdvancedRules, ModeListOfBandG) {
    const auto entries = BuildWirelessModeList(kSvModeB | kSvModeG);
    EXPECT_EQ((std::vector<std::string>{"802.11b/g", "802.11b"}), Texts(entries));
    EXPECT_EQ(0, entries[0].code);
    EXPECT_EQ(1, entries[1].code);
}

TEST(AdvancedRules, ModeListOfAllBands) {
    const auto entries = BuildWirelessModeList(kSvModeA | kSvModeB | kSvModeG | kSvModeN24 | kSvModeN5);
    EXPECT_EQ((std::vector<std::string>{"Auto", "802.11b", "802.11a", "802.11n/g (20 Mhz)",
                                        "802.11n/g (20/40 Mhz)", "802.11n/a"}),
              Texts(entries));
    // Code 2 is absent when all bands are supported, so position and code differ: "802.11a" is
    // entry 2 with code 3.
    const int codes[] = {0, 1, 3, 4, 5, 6};
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(codes[i], entries[i].code) << i;
}

TEST(AdvancedRules, ModeSelection) {
    struct Case {
        // The expected value is a position in the list, not a mode code.
        int supported, current, selected;
    };
    // With B and G the list holds codes 0 and 1, so 2 and 9 fall back to the first entry. With A
    // and N5, code 6 is found at position 1. No supported band gives -1.
    const Case cases[] = {
        {kSvModeB | kSvModeG, 1, 1},
        {kSvModeB | kSvModeG, 2, 0},
        {kSvModeB | kSvModeG, 9, 0},
        {kSvModeA | kSvModeN5, 6, 1},
        {kSvModeA | kSvModeN5, 3, 0},
        {kSvModeA | kSvModeN5, 4, 0},
        {0, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.selected,
                  SelectWirelessModeEntry(BuildWirelessModeList(c.supported), c.supported, c.current))
            << c.supported << " " << c.current;
    }
}

TEST(AdvancedRules, EnableFlagsOfTheModeCodes) {
    const WirelessModeBands& b = WirelessModeCode[1];
    EXPECT_EQ(0, b.a);
    EXPECT_EQ(1, b.b);
    EXPECT_EQ(1, b.g);
    EXPECT_EQ(0, b.n24);
    EXPECT_EQ(0, b.n5);
    const WirelessModeBands& na = WirelessModeCode[6];
    EXPECT_EQ(1, na.a);
    EXPECT_EQ(1, na.n5);
    EXPECT_EQ(0, na.g);
}

TEST(AdvancedRules, PreambleIndexAndCodeSwapShortAndAuto) {
    // Index 1 is code 2 and index 2 is code 1; both directions are checked, since load and save
    // each need one.
    const int codes[] = {0, 2, 1};
    for (int index = 0; index < kPreambleEntries; ++index) {
        EXPECT_EQ(codes[index], PreambleCodeOfIndex(index));
        EXPECT_EQ(index, PreambleIndexOfCode(codes[index]));
    }
}

TEST(AdvancedRules, RateEncoding) {
    const RateArguments automatic = RateArgumentsOfIndex(0);
    EXPECT_EQ(1, automatic.autoRate);
    // A fixed rate at index n is marked by a 2 in slot n - 1, so index 3 fills rates[2].
    const RateArguments fixed = RateArgumentsOfIndex(3);
    EXPECT_EQ(0, fixed.autoRate);
    EXPECT_EQ(0, fixed.rates[0]);
    EXPECT_EQ(2, fixed.rates[2]);
    for (int index = 0; index < kDataRateEntries; ++index)
        EXPECT_EQ(index, RateIndexOfArguments(RateArgumentsOfIndex(index), 4));
    // Slots 0 and 3 are both marked, and slot 3 gives index 4. Only a 2 counts as a mark, so the
    // line below gets its second argument back.
    EXPECT_EQ(4, RateIndexOfArguments(RateArguments{0, {2, 0, 0, 2}}, 0)); // the highest wins
    EXPECT_EQ(3, RateIndexOfArguments(RateArguments{0, {1, 1, 1, 1}}, 3)); // none marked: kept
}

TEST(AdvancedRules, ThresholdClamps) {
    struct Case {
        int in, out;
    };
    // The range is 256 to 2432 and odd values go up by one: 2431 becomes 2432.
    const Case frag[] = {{1000, 1000}, {1001, 1002}, {100, 256}, {5000, 2432}, {2431, 2432}, {-7, 256}};
    for (const Case& c : frag)
        EXPECT_EQ(c.out, ClampFragmentation(c.in)) << c.in;
    // The range is 0 to 2432 without rounding, so the odd 2347 stays.
    const Case rts[] = {{-5, 0}, {0, 0}, {2347, 2347}, {2433, 2432}};
    for (const Case& c : rts)
        EXPECT_EQ(c.out, ClampRts(c.in)) << c.in;
}

TEST(AdvancedRules, MacByteEdits) {
    EXPECT_EQ("01", HexDigitsOnly("0G1"));
    EXPECT_EQ("AF", HexDigitsOnly("a-f"));
    struct Case {
        const char* text;
        uint8_t value;
    };
    // Other characters are dropped first, so "G1" reads as 1. "FFF" gives 0xFF, and no digits give
    // 0.
    const Case cases[] = {{"5", 0x05}, {"AB", 0xAB}, {"0a", 0x0A}, {"", 0}, {"FFF", 0xFF}, {"G1", 0x01}};
    for (const Case& c : cases)
        EXPECT_EQ(c.value, HexPairToByte(c.text)) << c.text;
}

TEST(AdvancedRules, PlansAndRegions) {
    // The last list entry stands for plan 15; index 8 is its own plan number.
    EXPECT_EQ(15, ChannelPlanOfListIndex(9));
    EXPECT_EQ(8, ChannelPlanOfListIndex(8));
    EXPECT_EQ(0, RegionChannelPlan[0]);
    EXPECT_EQ(7, RegionChannelPlan[19]);
    // The region refresh test of the page plan relies on this entry.
    EXPECT_EQ(4, RegionChannelPlan[36]);
    EXPECT_EQ(0, RegionChannelPlan[44]);
}

} // namespace
