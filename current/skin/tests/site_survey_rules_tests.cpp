/*
 * Checks two rules behind joining a scanned network: which survey entry a BSSID and SSID point to,
 * and when a network may be joined without the wizard. The lookup takes a plain array and a count,
 * so the cases build entries by hand and compare indexes, with -1 for no match. The join rule
 * works against names that a callback has loaded beforehand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "current/skin/site_survey_rules.h"

namespace {

SiteSurveyEntry Entry(const char* ssid, uint8_t lastBssidByte) {
    SiteSurveyEntry e;
    std::memset(&e, 0, sizeof e);
    // Short names are padded with zeros; a name that fills the field would get no terminator.
    std::strncpy(e.Ssid, ssid, sizeof e.Ssid);
    const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, lastBssidByte};
    std::memcpy(e.Bssid, bssid, sizeof bssid);
    return e;
}

TEST(SiteSurveyRulesTest, ConnectFindsTheEntryByBssidThenSsid) {
    std::vector<SiteSurveyEntry> entries = {Entry("Lab", 1), Entry("Cafe", 2), Entry("Lab", 3),
                                            Entry("Cafe", 4)};
    SiteSurveyEntry full = Entry("", 5);
    std::memset(full.Ssid, 'x', sizeof full.Ssid); // no terminator in the driver's field
    entries.push_back(full);
    struct Case {
        uint8_t lastBssidByte;
        std::string ssid;
        int index;
    };
    // The run of x must match over its full length: one byte less gives -1, so a prefix is no
    // match.
    const Case kCases[] = {
        {3, "Lab", 2},
        {3, "Cafe", 2}, // the BSSID decides first
        {9, "Cafe", 1}, // the access point is gone: the first of the same name
        {9, "cafe", -1},
        {9, "", -1},
        {9, std::string(sizeof full.Ssid, 'x'), 4},
        {9, std::string(sizeof full.Ssid - 1, 'x'), -1},
    };
    for (const Case& c : kCases) {
        const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, c.lastBssidByte};
        EXPECT_EQ(c.index, FindSurveyEntry(entries.data(), int(entries.size()), bssid, c.ssid))
            << int(c.lastBssidByte) << "/" << c.ssid;
    }
    // A count of zero finds nothing, although entry 0 has this very BSSID and SSID.
    const uint8_t bssid[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 1};
    EXPECT_EQ(-1, FindSurveyEntry(entries.data(), 0, bssid, "Lab"));
}

TEST(SiteSurveyRulesTest, OnlyOpenNetworksWithoutCipherJoinAtOnce) {
    SecurityNames names;
    // The name loaded for the open slot decides, so Load must run before the rule is asked.
    names.Load([](int slot) { return slot == kSlotOpen ? std::string("Open-T") : std::string("other"); });
    EXPECT_TRUE(JoinsWithoutWizard(names, "Open-T", "None"));
    EXPECT_FALSE(JoinsWithoutWizard(names, "Open-T", "WEP"));
    EXPECT_FALSE(JoinsWithoutWizard(names, "WEP", "None"));
    EXPECT_FALSE(JoinsWithoutWizard(names, "WPA2-PSK", "AES"));
}

} // namespace
