// The survey table's order, rate texts, columns, rows and joined entry.
#include "current/pages/site_survey_table.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks the survey table's pure functions on entries built in memory: sorting, count clamping,
// the texts for rates, security and mode, and the search for the joined row. The same entry fields
// feed both the list columns and the row structure, so several tests set raw bits and compare the
// texts that come out. Sorting is tested with fixed cases and with random tables that must keep
// every entry.
SiteSurveyEntry Entry(const char* ssid, uint8_t channel, uint8_t lastBssidByte = 1) {
    SiteSurveyEntry e;
    // Clears the padding as well as the fields, which the random test needs because it compares
    // whole entries with memcmp.
    std::memset(&e, 0, sizeof e);
    e.NetworkType = 1;
    std::strncpy(e.Ssid, ssid, sizeof e.Ssid - 1);
    const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, lastBssidByte};
    std::memcpy(e.Bssid, bssid, sizeof bssid);
    e.Channel = channel;
    e.Signal = 70;
    return e;
}

std::vector<std::string> Ssids(const std::vector<SiteSurveyEntry>& entries) {
    std::vector<std::string> out;
    for (const SiteSurveyEntry& e : entries)
        out.emplace_back(e.Ssid);
    return out;
}

TEST(SortSurveyEntries, ByChannelThenName) {
    std::vector<SiteSurveyEntry> entries = {Entry("b", 6), Entry("a", 6), Entry("z", 1)};
    // Both bounds are inclusive indexes, so three entries are sorted with 0 and 2.
    SortSurveyEntries(entries.data(), 0, 2);
    EXPECT_EQ(Ssids(entries), (std::vector<std::string>{"z", "a", "b"}));
}

TEST(SortSurveyEntries, NamesCompareAsUnsignedBytes) {
    // The byte E9 is 233 unsigned and must come after z; compared as signed char it would be -23
    // and sort before a.
    std::vector<SiteSurveyEntry> entries = {Entry("\xE9t\xE9", 3), Entry("zeta", 3), Entry("ab", 3)};
    SortSurveyEntries(entries.data(), 0, 2);
    EXPECT_EQ(Ssids(entries), (std::vector<std::string>{"ab", "zeta", "\xE9t\xE9"}));
}

// The seed is fixed so that a failing round can be repeated with the same build. The checks hold
// for any table, so they don't depend on the exact numbers drawn.
TEST(SortSurveyEntries, RandomTablesEndSortedAndKeepEveryEntry) {
    std::mt19937 random(914);
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + static_cast<int>(random() % kSvSurveyTableEntries);
        std::vector<SiteSurveyEntry> entries;
        for (int i = 0; i < count; ++i) {
            // Names are one to three copies of a letter from a to d, on channels 1 to 4. That
            // makes only 48 different keys for up to 100 entries, so equal keys and names that are
            // prefixes of others come up often.
            const std::string name(1 + random() % 3, static_cast<char>('a' + random() % 4));
            // The index goes into the last BSSID byte, which makes each entry unique within its
            // table and records its original place.
            entries.push_back(
                Entry(name.c_str(), static_cast<uint8_t>(1 + random() % 4), static_cast<uint8_t>(i)));
        }
        std::vector<SiteSurveyEntry> sorted = entries;
        SortSurveyEntries(sorted.data(), 0, count - 1);
        // Neighbours may compare equal, so the check is at most 0 rather than below it.
        for (int i = 1; i < count; ++i)
            ASSERT_LE(CompareSurveyEntries(sorted.data(), i - 1, i), 0) << "round " << round << " at " << i;
        auto byBssid = [](const SiteSurveyEntry& a, const SiteSurveyEntry& b) {
            return a.Bssid[5] < b.Bssid[5];
        };
        // Sorting back by that byte restores the original order, so the comparison below shows
        // that no entry was lost, doubled or altered. The keys are unique, so std::sort not being
        // stable doesn't matter.
        std::sort(sorted.begin(), sorted.end(), byBssid);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(std::memcmp(&sorted[i], &entries[i], sizeof sorted[i]), 0) << "round " << round;
    }
}

TEST(SurveyCountInTable, ClampsToTheTable) {
    // The edges are 100, which stays, and 101, which is cut to 100; negative counts become 0.
    const int kCases[][2] = {{-5, 0}, {0, 0}, {7, 7}, {100, 100}, {101, 100}, {1 << 30, 100}};
    for (const auto& c : kCases)
        EXPECT_EQ(SurveyCountInTable(c[0]), c[1]) << c[0];
}

TEST(FormatRateList, BasicListFirstThenTheOthers) {
    struct Case {
        std::vector<unsigned char> rates;
        int count;
        const char* text;
    };
    // The high bit marks a basic rate and the low seven bits count units of 0.5M: 0x82 is basic
    // with 2 units, so 1M, and 0x0B is 11 units, so 5.5M. A zero byte is skipped, and bytes past
    // the count are ignored, as in the last case.
    const Case kCases[] = {
        {{0x82, 0x84, 0x0B, 0x16}, 4, "1M,2M(Basic); 5.5M,11M"},
        {{0x8C}, 1, "6M(Basic)"},
        {{}, 0, ""},
        {{0x0C, 0x00, 0x12}, 3, "6M,9M"},
        {{0x82, 0x84}, 1, "1M(Basic)"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(FormatRateList(c.rates.data(), c.count), c.text) << c.text;
    EXPECT_EQ(FormatRateText(22), "11M");
    EXPECT_EQ(FormatRateText(11), "5.5M");
}

TEST(FormatRateList, ReadsAtMostAHundredBytes) {
    std::vector<unsigned char> rates(kSvSurveyRatesSize, 0);
    // Index 99 is the last byte that may be read. A reader that trusted the count of 255 would
    // reach index 100 and add 2M to the text.
    rates[99] = 0x02;
    rates[100] = 0x04;
    EXPECT_EQ(FormatRateList(rates.data(), 255), "1M");
}

// Gives each slot its own text, such as slot3, so that a name in a row can be traced to the slot
// it came from.
SecurityNames Names() {
    SecurityNames names;
    names.Load([](int slot) { return "slot" + std::to_string(slot); });
    return names;
}

TEST(SurveySecurity, ColumnsAndRowNames) {
    struct Case {
        uint8_t privacy;
        uint32_t info;
        uint32_t ciphers;
        uint32_t keyMgmt;
        const char* cipherColumn;
        const char* authColumn;
        // These two are slots in SecurityNames, chosen apart from the column texts above, which
        // can list several methods at once.
        int authName;
        int cipherName;
    };
    // With both TKIP and AES offered the column lists both, but the row's name takes AES, and
    // likewise WPA2 over WPA. Without the WPA bit a private network counts as WEP whatever its
    // cipher bits say, and without privacy those bits are ignored altogether.
    const Case kCases[] = {
        {1, kSvSecurityWpaPresent, kSvCipherTkip | kSvCipherAes, kSvKeyMgmtWpaPsk | kSvKeyMgmtWpa2Psk,
         "TKIP/AES", "WPA Pre-SharedKey/WPA2 Pre-SharedKey", SecurityName::kAuthWpa2Psk,
         SecurityName::kCipherAes},
        {1, kSvSecurityWpaPresent, kSvCipherAes, kSvKeyMgmtWpa2Psk, "AES", "WPA2 Pre-SharedKey",
         SecurityName::kAuthWpa2Psk, SecurityName::kCipherAes},
        {1, kSvSecurityWpaPresent, kSvCipherTkip, kSvKeyMgmtWpa, "TKIP", "WPA 802.1x", SecurityName::kAuthWpa,
         SecurityName::kCipherTkip},
        {1, kSvSecurityWpaPresent, 0, 0, "Unknown", "Unknown", SecurityName::kAuthOpen,
         SecurityName::kCipherNone},
        {1, kSvSecurityWpaPresent, kSvCipherWep40, kSvKeyMgmtWpa2, "WEP-40", "WPA2 802.1x",
         SecurityName::kAuthWpa2, SecurityName::kCipherWep},
        {1, kSvSecurityWpaPresent, kSvCipherWep104, kSvKeyMgmtWpa2, "WEP-104", "WPA2 802.1x",
         SecurityName::kAuthWpa2, SecurityName::kCipherWep},
        {1, 0, kSvCipherAes, kSvKeyMgmtWpa2Psk, "WEP", "Unknown", SecurityName::kAuthWep,
         SecurityName::kCipherNone},
        {0, kSvSecurityWpaPresent, kSvCipherAes, kSvKeyMgmtWpa2Psk, "None", "Unknown",
         SecurityName::kAuthOpen, SecurityName::kCipherNone},
    };
    const SurveyTexts texts;
    for (const Case& c : kCases) {
        SiteSurveyEntry e = Entry("net", 1);
        e.Privacy = c.privacy;
        e.SecurityInfo = c.info;
        e.CipherBits = c.ciphers;
        e.KeyMgmtBits = c.keyMgmt;
        const SurveySecurity s = SurveySecurityOf(e, texts);
        EXPECT_EQ(s.cipherColumn, c.cipherColumn) << c.cipherColumn;
        EXPECT_EQ(s.authColumn, c.authColumn) << c.authColumn;
        EXPECT_EQ(s.authName, c.authName) << c.cipherColumn;
        EXPECT_EQ(s.cipherName, c.cipherName) << c.cipherColumn;
        EXPECT_EQ(s.secured, c.privacy != 0);
    }
}

TEST(SurveyColumns, NineColumnsOfAnEntry) {
    SiteSurveyEntry e = Entry("Cafe", 11, 0xAB);
    e.NetworkType = 0;
    e.Signal = 45;
    e.Band = kSvBandN24Wide;
    e.RateCount = 2;
    e.Rates[0] = 0x82;
    e.Rates[1] = 0x0B;
    const SurveyColumns c = SurveyColumnsOf(e, SurveyTexts{});
    // Type 0 gives IBSS, and a zero privacy field gives None and Unknown for the two security
    // columns.
    const char* kExpected[kSurveyColumnCount] = {
        "Cafe", "11", "None", "Unknown", "45%", "IBSS", "02:00:00:00:00:AB", "1M(Basic); 5.5M", "N,G"};
    for (int i = 0; i < kSurveyColumnCount; ++i)
        EXPECT_EQ(c.text[i], kExpected[i]) << "column " << i;
    // Indexed by band value; 0 and 7 are outside the named bands and give an empty text.
    const char* kModes[] = {"", "B", "G", "A", "N,G", "N,G", "N,A", ""};
    for (uint32_t band = 0; band < 8; ++band)
        EXPECT_STREQ(SurveyModeText(band), kModes[band]) << band;
}

TEST(SurveyRow, TakesNamesFromTheSecurityNames) {
    SiteSurveyEntry e = Entry("Lab", 6, 7);
    e.Privacy = 1;
    e.SecurityInfo = kSvSecurityWpaPresent;
    e.CipherBits = kSvCipherTkip | kSvCipherAes;
    e.KeyMgmtBits = kSvKeyMgmtWpaPsk | kSvKeyMgmtWpa2Psk;
    // Any nonzero value counts as present: 3 here must come out as exactly 1 in the row.
    e.Wps = 3;
    const SecurityNames names = Names();
    const SiteSurveyRow row = SurveyRowOf(e, SurveyTexts{}, names);
    EXPECT_EQ(row.authentication, names[SecurityName::kAuthWpa2Psk].c_str());
    EXPECT_EQ(row.cipher, names[SecurityName::kCipherAes].c_str());
    EXPECT_EQ(row.ssid, "Lab");
    EXPECT_EQ(row.channel, "6");
    EXPECT_EQ(row.secured, 1);
    EXPECT_EQ(row.wps, 1);
    // The function is given no link, so it can't know the joined network and leaves the mark at 0.
    EXPECT_EQ(row.connected, 0);
    EXPECT_EQ(row.bssid[5], 7);
}

TEST(FindLinkedEntry, TypeSsidAndBssidMustAllMatch) {
    const std::vector<SiteSurveyEntry> entries = {Entry("Lab", 1, 1), Entry("Lab", 6, 2),
                                                  Entry("Cafe", 6, 3)};
    // Starts from a link that matches entry 1 in all three fields, then spoils one thing at a
    // time: the count, the type and the SSID. Entry 0 has the same SSID, so the BSSID is what
    // selects row 1.
    SurveyLink link{1, "Lab", {0x02, 0, 0, 0, 0, 2}};
    EXPECT_EQ(FindLinkedEntry(entries.data(), 3, link), 1);
    EXPECT_EQ(FindLinkedEntry(entries.data(), 0, link), -1);
    link.type = 0;
    EXPECT_EQ(FindLinkedEntry(entries.data(), 3, link), -1);
    link.type = 1;
    link.ssid = "";
    EXPECT_EQ(FindLinkedEntry(entries.data(), 3, link), -1);
}

TEST(FindLinkedEntry, ALinkSsidOfThirtyThreeCharactersMarksNoRow) {
    SiteSurveyEntry e = Entry("", 1, 1);
    std::memset(e.Ssid, 'x', sizeof e.Ssid); // a full field without its terminator
    // Type and BSSID match the entry, so only the SSID can refuse it, both at 33 characters and at
    // 32 below.
    SurveyLink link{1, std::string(33, 'x'), {0x02, 0, 0, 0, 0, 1}};
    EXPECT_EQ(FindLinkedEntry(&e, 1, link), -1);
    link.ssid = std::string(32, 'x');
    EXPECT_EQ(FindLinkedEntry(&e, 1, link), -1);
}

} // namespace

TEST(SurveyTexts, LanguageFileKeysReplaceTheDefaults) {
    std::vector<std::string> keys;
    // The lookup records each key it is asked for and replaces one text; the others return their
    // defaults, which shows that each default is passed along with its key.
    const SurveyTexts texts = LoadSurveyTexts([&keys](const char* key, const char* defaultText) {
        keys.push_back(key);
        return std::string(key) == "Waitforsearching" ? std::string("Searching...")
                                                      : std::string(defaultText);
    });
    EXPECT_EQ("Searching...", texts.waiting);
    EXPECT_EQ("WPA2 Pre-SharedKey", texts.wpa2Psk);
    EXPECT_EQ("Infrastructure", texts.infrastructure);
    ASSERT_EQ(14u, keys.size());
    // Pins the exact spelling of the key, which has no space after WPA2 although the default text
    // does.
    EXPECT_EQ("WPA2Pre-SharedKey", keys[11]);
}
