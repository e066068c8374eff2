// The Simple Config tab's linked row and columns, without windows.
#include "current/pages/simple_config_rules.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Builds survey entries in memory and checks how the Simple Config tab picks the linked row and
// fills its columns. The lookup prefers the entry with the link's BSSID and otherwise falls back
// to the first one of the same type and SSID. The columns are then read from single entries that
// differ only in band.
SiteSurveyEntry Entry(const char* ssid, uint8_t type, uint8_t lastBssidByte, uint32_t band = kSvBandG) {
    SiteSurveyEntry e;
    std::memset(&e, 0, sizeof e);
    e.NetworkType = type;
    std::strncpy(e.Ssid, ssid, sizeof e.Ssid - 1);
    const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, lastBssidByte};
    std::memcpy(e.Bssid, bssid, sizeof bssid);
    e.Channel = 6;
    e.Signal = 70;
    e.Band = band;
    return e;
}

TEST(SimpleConfigLinkedEntry, BssidFirstThenTheFirstOfTypeAndSsid) {
    // Three entries share the SSID Lab, at indexes 1 to 3, and index 1 has the other type, so each
    // case can tell which field decided.
    const std::vector<SiteSurveyEntry> entries = {Entry("Cafe", 1, 1), Entry("Lab", 0, 2), Entry("Lab", 1, 3),
                                                  Entry("Lab", 1, 4)};
    struct Case {
        int type;
        const char* ssid;
        uint8_t bssid;
        int found;
    };
    const Case kCases[] = {
        {1, "Lab", 4, 3},   // the linked access point
        {1, "Lab", 9, 2},   // not surveyed: the first of type and SSID
        {0, "Lab", 9, 1},   // the type counts
        {1, "Home", 1, -1}, // no such SSID
        {1, "", 1, -1},     // no link
        {1, "Cafe", 1, 0},  //
    };
    for (const Case& c : kCases) {
        SurveyLink link{c.type, c.ssid, {0x02, 0, 0, 0, 0, c.bssid}};
        EXPECT_EQ(c.found, FindSimpleConfigLinkedEntry(entries.data(), 4, link))
            << c.ssid << " " << int(c.bssid);
    }
    SiteSurveyEntry full = Entry("", 1, 1);
    std::memset(full.Ssid, 'x', sizeof full.Ssid); // a full field without its terminator
    // The BSSID ends in 9 and the entry's in 1, so only the fallback by type and SSID could match;
    // a field with no terminator must not match there.
    SurveyLink longLink{1, std::string(33, 'x'), {0x02, 0, 0, 0, 0, 9}};
    EXPECT_EQ(-1, FindSimpleConfigLinkedEntry(&full, 1, longLink));
}

TEST(SimpleConfigColumns, ModeNamesOnlyTheBGAndABands) {
    const SurveyTexts texts;
    const struct {
        uint32_t band;
        const char* mode;
    } kCases[] = {{kSvBandB, "B"},  {kSvBandG, "G"}, {kSvBandA, "A"},
                  {kSvBandN24, ""}, {kSvBandN5, ""}, {0, ""}};
    // Column 8 holds the mode. The two N bands and an unset band leave it empty here, while the
    // other columns stay the same for each band.
    for (const auto& c : kCases) {
        const SurveyColumns columns = SimpleConfigColumnsOf(Entry("Lab", 1, 1, c.band), texts);
        EXPECT_EQ(c.mode, columns.text[8]) << c.band;
        EXPECT_EQ("Lab", columns.text[0]);
        EXPECT_EQ("70%", columns.text[4]);
        EXPECT_EQ("02:00:00:00:00:01", columns.text[6]);
    }
}

} // namespace
