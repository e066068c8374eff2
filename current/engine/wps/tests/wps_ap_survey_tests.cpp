/*
 * Checks that survey rows follow the table's order and stay within its bounds, and that selecting
 * an entry yields a terminated SSID.
 */
#include "current/engine/wps/wps_ap_survey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The copy leaves out the terminator and relies on the zeroed entry, so the text must fit the
// field.
WpsApEntry Entry(const char* ssid, uint8_t last) {
    WpsApEntry entry{};
    const uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 0x10, 0x00, last};
    std::memcpy(entry.Bssid, bssid, sizeof bssid);
    std::memcpy(entry.Ssid, ssid, std::strlen(ssid));
    return entry;
}

TEST(WpsApSurvey, RowsKeepTableOrderWithinTheTable) {
    static WpsApEntry table[kWpsApTableEntries];
    for (int i = 0; i < kWpsApTableEntries; ++i)
        table[i] = Entry("HomeNet-AES", static_cast<uint8_t>(i));
    std::memset(table[1].Ssid, 'A', sizeof table[1].Ssid); // 32 characters, no terminator
    struct Case {
        int count;
        size_t rows;
    };
    // Negative counts give no rows, and 1000 is clamped to the table size.
    const Case kCases[] = {
        {-5, 0}, {0, 0}, {2, 2}, {kWpsApTableEntries, kWpsApTableEntries}, {1000, kWpsApTableEntries}};
    for (const Case& c : kCases) {
        const std::vector<WpsApRow> rows = WpsApRows(table, c.count);
        ASSERT_EQ(c.rows, rows.size()) << c.count;
        if (rows.size() < 2)
            continue;
        EXPECT_EQ("HomeNet-AES", rows[0].ssid);
        EXPECT_EQ("02:5A:B0:10:00:00", rows[0].bssid);
        EXPECT_EQ(std::string(32, 'A'), rows[1].ssid);
        EXPECT_EQ("02:5A:B0:10:00:01", rows[1].bssid);
    }
    EXPECT_TRUE(WpsApRows(nullptr, 3).empty());
}

TEST(WpsApSurvey, SelectionTerminatesAFullSsid) {
    WpsApEntry entry = Entry("", 4);
    std::memset(entry.Ssid, 'B', sizeof entry.Ssid);
    char ssid[33];
    uint8_t bssid[6];
    // The filler would expose a missing terminator after the 32 characters.
    std::memset(ssid, 0x7F, sizeof ssid);
    SelectWpsAp(entry, ssid, bssid);
    EXPECT_EQ(std::string(32, 'B'), ssid);
    EXPECT_EQ(0x04, bssid[5]);
    SelectWpsAp(Entry("Lab", 7), ssid, bssid);
    EXPECT_STREQ("Lab", ssid);
    // The previous selection left 'B' here, so the zero proves that the tail is overwritten too,
    // not just the byte after "Lab".
    EXPECT_EQ(0, ssid[31]);
    EXPECT_EQ(0x07, bssid[5]);
}

} // namespace
