/*
 * Checks how the skin's lists are sorted and how their cells are filled. A clicked column number
 * is turned into a sort key, a direction number says whether the rows ascend, and the same sort
 * routine then takes a function that picks the value to compare. Rows here are a small stand-alone
 * type, and the order is read back as one string of names.
 */
#include <gtest/gtest.h>

#include <climits>

#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_list_sorts.h"

namespace {

struct Row {
    std::string ssid;
    std::string channel;
    int signal;
};

// Each name is followed by a space, including the last, so the expected texts end in one.
std::string Ssids(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& r : rows)
        out += r.ssid + " ";
    return out;
}

TEST(SkinListSortsTest, ColumnsAndTheDirectionFlag) {
    EXPECT_EQ(SortKey::None, SurveySortKey(0));
    EXPECT_EQ(SortKey::Ssid, SurveySortKey(1));
    EXPECT_EQ(SortKey::Channel, SurveySortKey(2));
    EXPECT_EQ(SortKey::Signal, SurveySortKey(3));
    EXPECT_EQ(SortKey::None, SurveySortKey(4));
    EXPECT_EQ(SortKey::None, SurveySortKey(-1));
    EXPECT_EQ(SortKey::None, ProfileListSortKey(0));
    EXPECT_EQ(SortKey::Name, ProfileListSortKey(1));
    EXPECT_EQ(SortKey::Ssid, ProfileListSortKey(2));
    EXPECT_EQ(SortKey::None, ProfileListSortKey(3));
    EXPECT_EQ(SortKey::None, ScanListSortKey(0));
    EXPECT_EQ(SortKey::Ssid, ScanListSortKey(1));
    EXPECT_EQ(SortKey::None, ScanListSortKey(2));

    struct Case {
        int direction;
        bool ascending;
        int next;
    };
    // Zero means descending and other numbers ascending. The next direction is 1 after 0 and 0
    // after 1; stray values such as 2 and -1 lead to 1.
    static const Case kCases[] = {{0, false, 1}, {1, true, 0}, {2, true, 1}, {-1, true, 1}};
    for (const Case& c : kCases) {
        EXPECT_EQ(c.ascending, SortsAscending(c.direction)) << c.direction;
        EXPECT_EQ(c.next, NextSortDirection(c.direction)) << c.direction;
    }
}

TEST(SkinListSortsTest, ChannelClickedTwiceSortsDescendingThenAscendingByNumber) {
    std::vector<Row> rows = {{"a", "6", 50}, {"b", "11", 70}, {"c", "1", 30}, {"d", "36", 90}};
    const auto channel = [](const Row& r) { return ChannelTextNumber(r.channel); };
    // The direction is used first and advanced afterwards, so the first click sorts with 0,
    // descending: 36, 11, 6, 1. The second sorts with 1, ascending, and leads back to 0.
    int direction = 0;
    SortRows(rows, channel, SortsAscending(direction));
    direction = NextSortDirection(direction);
    EXPECT_EQ("d b a c ", Ssids(rows));
    SortRows(rows, channel, SortsAscending(direction));
    direction = NextSortDirection(direction);
    EXPECT_EQ("c a b d ", Ssids(rows)); // 11 after 6: numbers, not texts
    EXPECT_EQ(0, direction);
}

TEST(SkinListSortsTest, TextsCompareByteWiseAndSignalsByValue) {
    std::vector<Row> rows = {
        {"beta", "1", 10}, {"Alpha", "1", 80}, {"\xC4pfel", "1", 40}, {"alpha", "1", 60}};
    const auto ssid = [](const Row& r) -> const std::string& { return r.ssid; };
    // Capital letters have lower byte values than small ones, so "Alpha" comes before "alpha".
    SortRows(rows, ssid, true);
    EXPECT_EQ("Alpha alpha beta \xC4pfel ", Ssids(rows)); // bytes above 0x7F sort last
    SortRows(rows, ssid, false);
    EXPECT_EQ("\xC4pfel beta alpha Alpha ", Ssids(rows));
    // The signals 80, 60, 40 and 10 give this order, whatever the names are.
    SortRows(
        rows, [](const Row& r) { return r.signal; }, false);
    EXPECT_EQ("Alpha alpha \xC4pfel beta ", Ssids(rows));
}

TEST(SkinListSortsTest, ChannelTextsReadAsNumbers) {
    struct Case {
        const char* text;
        int number;
    };
    // Leading spaces and a sign are accepted, and reading stops at the first other character, so
    // "149 (5 GHz)" gives 149. Text without a number gives 0, and a number too large is held at
    // INT_MAX.
    static const Case kCases[] = {{"11", 11}, {" 6", 6}, {"149 (5 GHz)", 149},    {"", 0}, {"x", 0},
                                  {"-3", -3}, {"+7", 7}, {"99999999999", INT_MAX}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.number, ChannelTextNumber(c.text)) << c.text;
}

TEST(SkinListRowsTest, ImagesAndValueTexts) {
    // The second flag adds 1 to the image index, and a false first flag adds 2.
    EXPECT_EQ(0, ListImageOf(true, false));
    EXPECT_EQ(1, ListImageOf(true, true));
    EXPECT_EQ(2, ListImageOf(false, false));
    EXPECT_EQ(3, ListImageOf(false, true));
    EXPECT_EQ("87%", PercentText(87));
    EXPECT_EQ("0%", PercentText(0));
    // The parts are written without leading zeros, and negative values are printed as they are.
    EXPECT_EQ("9:5:7", ClockText(9, 5, 7));
    EXPECT_EQ("-1:-1:-1", ClockText(-1, -1, -1));
    EXPECT_EQ(98, SurveyNetworkTypeSlot(1));
    EXPECT_EQ(99, SurveyNetworkTypeSlot(0));
}

} // namespace
