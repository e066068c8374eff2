// The association table: decoding, id order, life-time texts and the records that give no row.
#include "current/pages/ap_station_rows.h"

#include "svllib/svl_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Builds station records in memory, hands them to BuildStationRows as a raw byte buffer and checks
// the rows that come back. Times count in units of 100 ns, ten million to a second. A row's life
// time is the live time less the seconds since the station was last seen, put into text by
// LifeTimeText.
constexpr uint64_t kSecond = 10000000;
// Large enough that taking a station's age off it does not wrap the unsigned value.
constexpr uint64_t kNow = 1000000 * kSecond;

// The last MAC byte tells stations apart where their association ids are equal.
StationListEntry Station(uint16_t aid, uint8_t last, uint64_t secondsAgo, bool valid = true,
                         bool associated = true) {
    StationListEntry entry{};
    entry.Valid = valid ? 1 : 0;
    const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0xAB, 0x10, last};
    std::memcpy(entry.Mac, mac, 6);
    entry.Associated = associated ? 1 : 0;
    entry.AssociationId = aid;
    entry.LastSeen = kNow - secondsAgo * kSecond;
    return entry;
}

std::vector<StationRow> Rows(const std::vector<StationListEntry>& entries, int liveTime = 300) {
    return BuildStationRows(reinterpret_cast<const uint8_t*>(entries.data()),
                            entries.size() * sizeof(StationListEntry), sizeof(StationListEntry), kNow,
                            liveTime);
}

TEST(LifeTimeText, Table) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Up to 60 the text is bare seconds, then minutes:seconds up to and including 86400 (1440:00).
    // Hours appear from 86401 on, as 24:00:01.
    const Case kCases[] = {{270, "4:30"},       {3700, "61:40"}, {90000, "25:00:00"}, {86400, "1440:00"},
                           {86401, "24:00:01"}, {61, "1:01"},    {60, "60"},          {0, "0"}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.text, LifeTimeText(c.seconds)) << c.seconds;
}

TEST(StationRows, AscendingIdWithTiesInArrivalOrder) {
    const std::vector<StationRow> rows =
        Rows({Station(5, 0x05, 30), Station(2, 0x02, 0), Station(5, 0x06, 3), Station(1, 0x01, 6)});
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(1, rows[0].associationId);
    EXPECT_EQ(2, rows[1].associationId);
    EXPECT_EQ("02:00:5E:AB:10:05", rows[2].mac);
    EXPECT_EQ("02:00:5E:AB:10:06", rows[3].mac);
    EXPECT_EQ("4:30", rows[2].lifeTime); // 300 - 30 = 270 seconds
    // Last seen 3 seconds ago: 300 - 3 = 297 seconds, which is 4:57.
    EXPECT_EQ("4:57", rows[3].lifeTime);
}

TEST(StationRows, InvalidOrUnassociatedRecordsGiveNoRow) {
    // The first record is associated but not valid, the second valid but not associated; both
    // flags are needed for a row.
    const std::vector<StationRow> rows =
        Rows({Station(1, 1, 0, false, true), Station(2, 2, 0, true, false), Station(3, 3, 0)});
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(3, rows[0].associationId);
}

TEST(StationRows, RemainingTimeAboveADayAndAboveAMinute) {
    EXPECT_EQ("25:00:00", Rows({Station(1, 1, 0)}, 90000)[0].lifeTime);
    // 3800 - 100 = 3700 seconds, or 61 minutes and 40 seconds.
    EXPECT_EQ("61:40", Rows({Station(1, 1, 100)}, 3800)[0].lifeTime);
}

TEST(StationRows, ShortBufferAndBadRecordSizeAreBounded) {
    const std::vector<StationListEntry> entries = {Station(1, 1, 0), Station(2, 2, 0)};
    const auto* bytes = reinterpret_cast<const uint8_t*>(entries.data());
    // The ten bytes after the first record are not a whole record, so they give no row.
    EXPECT_EQ(
        1u,
        BuildStationRows(bytes, sizeof(StationListEntry) + 10, sizeof(StationListEntry), kNow, 300).size());
    // A record size of 8 gives no rows, although the buffer holds two whole records.
    EXPECT_TRUE(BuildStationRows(bytes, sizeof(StationListEntry) * 2, 8, kNow, 300).empty());
    EXPECT_TRUE(BuildStationRows(nullptr, 100, sizeof(StationListEntry), kNow, 300).empty());
}

TEST(StationRows, AtMostSixtyFourRecords) {
    std::vector<StationListEntry> entries;
    for (int index = 0; index < 70; ++index)
        entries.push_back(Station(static_cast<uint16_t>(index + 1), static_cast<uint8_t>(index), 0));
    // 70 records go in and the rows stop at 64.
    EXPECT_EQ(64u, Rows(entries).size());
}

} // namespace
