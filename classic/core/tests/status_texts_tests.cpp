// The status and counter tables' texts, by tables of the driver's values.
#include "classic/core/status_texts.h"

#include <gtest/gtest.h>

namespace {

// Turns raw driver values into the words of the status and counter tables and compares them case
// by case. The functions take values and return text, except that CountStatistics also rewrites
// the baseline it is given, so its calls build on each other. The link-state texts are input as
// well as output: IsLinkedStateText decides from the wording, so a changed text can change whether
// a link is seen.
TEST(StatusTextsTest, FormatTenths) {
    const struct {
        // 36610 tenths are 3661 seconds, which is 1:01:01. Leftover tenths are dropped, so 9 still
        // reads zero, and the hours do not wrap at 24: the last case shows 25.
        uint32_t tenths;
        const char* text;
    } cases[] = {
        {0, "0:00:00"}, {36610, "1:01:01"}, {9, "0:00:00"}, {599, "0:00:59"}, {36000 * 25 + 5990, "25:09:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTenths(c.tenths), c.text) << c.tenths;
}

TEST(StatusTextsTest, CodesToWords) {
    const struct {
        // One number goes through four unrelated lookups, so each row holds four separate facts.
        // Codes 9 and -1 pin the fallbacks: DISABLE, Auto Switch, an empty plan name and Min.
        int code;
        const char *encryption, *authentication, *plan, *power;
    } cases[] = {
        {0, "WEP", "Open System", "FCC", "None"},      {1, "DISABLE", "Shared Key", "IC", "Max"},
        {2, "DISABLE", "Auto Switch", "ETSI", "Min"},  {3, "DISABLE", "WPA-PSK", "Spain", "Min"},
        {4, "TKIP", "WPA-PSK", "France", "Min"},       {5, "DISABLE", "WPA", "MKK", "Min"},
        {6, "AES", "WPA2-PSK", "MKK1", "Min"},         {7, "DISABLE", "WPA2-PSK", "Israel", "Min"},
        {8, "DISABLE", "Auto Switch", "TELEC", "Min"}, {9, "DISABLE", "Auto Switch", "", "Min"},
        {-1, "DISABLE", "Auto Switch", "", "Min"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(EncryptionStatusText(c.code), c.encryption) << c.code;
        EXPECT_STREQ(AuthenticationStatusText(c.code), c.authentication) << c.code;
        EXPECT_STREQ(ChannelPlanName(c.code), c.plan) << c.code;
        EXPECT_STREQ(PowerModeText(c.code), c.power) << c.code;
    }
    EXPECT_STREQ(ShortRadioHeaderText(1), "YES");
    EXPECT_STREQ(ShortRadioHeaderText(0), "NO");
    // Only 1 means yes; 2 shows that the value is not tested as plain true or false.
    EXPECT_STREQ(ShortRadioHeaderText(2), "NO");
}

TEST(StatusTextsTest, LinkStateAndNetworkType) {
    const struct {
        int state;
        // The media flag affects only the reader's text, while adHocMedia splits state 2 into a
        // working link and No Link.
        bool media, adHocMedia;
        const char* status;    // the status table's text
        const char* withMedia; // the link-state reader's text
        const char* type;      // for type 1
        bool linked;
    } cases[] = {
        {0, false, false, "Checking status ...", "Checking status ...", "", false},
        {0, true, true, "Checking status ...", "Checking status ...", "", false},
        {1, true, false, "Associated", "Associated", "Infrastructure ", true},
        {1, false, false, "Associated", "Not Associated", "Infrastructure ", false},
        {2, true, true, "Ad Hoc Mode", "Ad Hoc Mode", "Infrastructure ", true},
        {2, true, false, "Ad Hoc(No Link)", "Ad Hoc(No Link)", "Infrastructure ", false},
        {2, false, true, "Ad Hoc Mode", "Not Associated", "Infrastructure ", false},
        {4, true, true, "Not Associated", "Not Associated", "Infrastructure ", false},
        {-1, false, false, "Not Associated", "Not Associated", "Infrastructure ", false},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(LinkStateText(c.state, c.adHocMedia), c.status) << c.state;
        const char* text = LinkStateTextWithMedia(c.state, c.media, c.adHocMedia);
        EXPECT_STREQ(text, c.withMedia) << c.state << " " << c.media;
        // The reader's text is judged, not the table's. State 1 without media is Associated in the
        // status table, but the reader says Not Associated and the link counts as down.
        EXPECT_EQ(IsLinkedStateText(text), c.linked) << c.state << " " << c.media;
        EXPECT_EQ(NetworkTypeText(c.state, 1, "Infrastructure ", "Ad-hoc"), c.type) << c.state;
    }
    // In state 1, type 0 gives the ad hoc caption and type 2 gives nothing. In the table above
    // type 1 is empty only in state 0, while the status is still being checked.
    EXPECT_EQ(NetworkTypeText(1, 0, "Infrastructure ", "Ad-hoc"), "Ad-hoc");
    EXPECT_EQ(NetworkTypeText(1, 2, "Infrastructure ", "Ad-hoc"), "");
}

TEST(StatusTextsTest, RatesAndModes) {
    const struct {
        // 10000 units are 1 Mbps, and the text moves in half steps, cut and not rounded: 114999
        // reads 11, 115000 reads 11.5. The mode changes between the same two values.
        int rate;
        const char* text;
        const char* mode;
    } cases[] = {
        {55000, "5.5 Mbps", "802.11b"}, {5000, "0.5 Mbps", "802.11b"},  {10000, "1 Mbps", "802.11b"},
        {110000, "11 Mbps", "802.11b"}, {114999, "11 Mbps", "802.11b"}, {115000, "11.5 Mbps", "802.11g"},
        {120000, "12 Mbps", "802.11g"}, {540000, "54 Mbps", "802.11g"}, {0, "0 Mbps", "802.11b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RateText(c.rate, "Mbps"), c.text) << c.rate;
        EXPECT_STREQ(NetworkModeOfRate(c.rate), c.mode) << c.rate;
    }
}

TEST(StatusTextsTest, AccessPointAddress) {
    const unsigned char gateway[4] = {192, 168, 0, 1};
    const unsigned char none[4] = {255, 255, 255, 255};
    // Only four bytes of 255 mean that there is no address; one differing byte is enough for it to
    // be printed.
    const unsigned char almost[4] = {255, 255, 255, 254};
    EXPECT_EQ(AccessPointAddressText(true, gateway), "192.168.0.1");
    EXPECT_EQ(AccessPointAddressText(false, gateway), "");
    EXPECT_EQ(AccessPointAddressText(true, none), "");
    EXPECT_EQ(AccessPointAddressText(true, almost), "255.255.255.254");
}

TEST(StatusTextsTest, LinkUptimeCountsWhileThereIsAnAddress) {
    const struct {
        // A call with an address adds 10, and a missing one resets to 0. Blanks are ignored at the
        // end, so the zero address followed by a blank also resets, and a text of blanks counts as
        // empty.
        uint32_t before;
        const char* ip;
        uint32_t after;
    } cases[] = {
        {0, "192.168.1.100", 10},
        {120, "192.168.1.100  ", 130},
        {120, "0.0.0.0", 0},
        {120, "0.0.0.0 ", 0},
        {120, "", 0},
        {120, "   ", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextLinkUptime(c.before, c.ip), c.after) << "'" << c.ip << "'";
}

TEST(StatusTextsTest, CountersAgainstTheirBaseline) {
    StatisticsCounterArray baseline{};
    StatisticsCounterArray current{};
    for (int i = 0; i < kStatisticsCounters; ++i)
        current[i] = 100u + i;
    // The first counts are the driver's own.
    EXPECT_EQ(CountStatistics(baseline, current).counters[11], "111");
    // A reset takes the counters as the baseline: the next tick reads 0.
    baseline = current;
    EXPECT_EQ(CountStatistics(baseline, current).counters[0], "0");
    current[5] += 7;
    EXPECT_EQ(CountStatistics(baseline, current).counters[5], "7");
    // One counter below its baseline (the driver restarted) moves the whole baseline.
    StatisticsCounterArray restarted = current;
    // Counter 3 had a baseline of 103, so 1 is the value that reveals the restart.
    restarted[3] = 1;
    // Counter 5 is above its baseline of 105 and would read 3895 if only counter 3 were rebased.
    // It has to read 0 like the rest.
    restarted[5] = 4000;
    StatisticsTexts texts = CountStatistics(baseline, restarted);
    // The baseline was changed in place, so the caller has to keep this array for the next call.
    EXPECT_EQ(baseline, restarted);
    for (const std::string& text : texts.counters)
        EXPECT_EQ(text, "0");
}

} // namespace
