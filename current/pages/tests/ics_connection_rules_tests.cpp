// The sharing tabs' rules over SvlICS records: candidates, displayed rows, icons and choices.
#include "current/pages/ics_connection_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Also part of the device name "Sv T914 Wireless Adapter #2", so a numbered instance of the
// adapter is recognised as the adapter itself.
constexpr char kAdapterDescription[] = "Sv T914 Wireless Adapter";

// Builds a record with terminated texts, since the zeroed entry keeps its last byte. The default
// characteristics pass as an ordinary connection; 7 merely serves as a status other than
// connected.
IcsConnectionEntry Entry(const char* name, const char* device, bool connected, bool shared = false,
                         uint32_t characteristics = 1) {
    IcsConnectionEntry entry{};
    std::strncpy(entry.ConnectionName, name, sizeof entry.ConnectionName - 1);
    std::strncpy(entry.ConnectionDevice, device, sizeof entry.ConnectionDevice - 1);
    entry.ConnectionCharacteristics = characteristics;
    entry.ConnectionStatus = connected ? kIcsStatusConnected : 7;
    entry.ConnectionShared = shared ? 1 : 0;
    return entry;
}

// The table of the acceptance case: a wired connection, a mobile modem, a 1394 connection and
// the wireless adapter itself.
std::vector<IcsConnectionEntry> MachineTable() {
    return {Entry("Local Area Connection", "Ethernet Controller", true),
            Entry("Mobile", "USB 3G Modem", true), Entry("1394 Connection", "1394 Net Adapter", false),
            Entry("Wireless Network Connection", "Sv T914 Wireless Adapter #2", true)};
}

// Display, choice and count follow different rules. The 1394 connection is displayed but is no
// candidate; the wireless adapter is a candidate but not displayed, because counting takes no
// description to recognise it by. Both come to three, from different records. The choice is index
// 1: the connected modem goes before the wired connection listed ahead of it.
TEST(IcsRules, MachineTableListsThreeAndChoosesTheModem) {
    const std::vector<IcsConnectionEntry> table = MachineTable();
    std::vector<std::string> shown;
    for (const IcsConnectionEntry& e : table)
        if (IsIcsDisplayed(e, kAdapterDescription))
            shown.push_back(e.ConnectionName);
    EXPECT_EQ((std::vector<std::string>{"Local Area Connection", "Mobile", "1394 Connection"}), shown);
    EXPECT_EQ(1, ChooseIcsConnection(table.data(), static_cast<int>(table.size()), kAdapterDescription));
    EXPECT_EQ(3, CountIcsCandidates(table.data(), static_cast<int>(table.size())));
}

TEST(IcsRules, ChoiceOrder) {
    struct Case {
        const char* what;
        std::vector<IcsConnectionEntry> table;
        int chosen;
    };
    // The rules run in order: a record both shared and connected, then a connected modem, then the
    // first other connected record that is not excluded. Each looks through the whole table before
    // the next applies, so the shared record at index 2 wins over the LAN and the modem before it.
    // The result is an index into the table, or -1 when no rule finds a record.
    const Case kCases[] = {
        {"shared and connected first",
         {Entry("LAN", "Eth", true), Entry("Mobile", "USB 3G Modem", true),
          Entry("Shared", "Eth2", true, true)},
         2},
        {"shared but not connected is passed over",
         {Entry("LAN", "Eth", true), Entry("Shared", "Eth2", false, true)},
         0},
        {"modem must be connected", {Entry("Mobile", "USB 3G Modem", false), Entry("LAN", "Eth", true)}, 1},
        {"1394 never chosen by the last rule", {Entry("1394 Connection", "Net", true)}, -1},
        {"the adapter itself is not chosen", {Entry("Wireless", "Sv T914 Wireless Adapter", true)}, -1},
        {"virtual Wi-Fi is not chosen", {Entry("Virtual", "Microsoft Virtual WiFi Miniport", true)}, -1},
        {"bridge-like record is not chosen", {Entry("Bridge", "Net", true, false, 0x300000)}, -1},
        {"nothing connected", {Entry("LAN", "Eth", false)}, -1},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.chosen,
                  ChooseIcsConnection(c.table.data(), static_cast<int>(c.table.size()), kAdapterDescription))
            << c.what;
}

// An empty description is part of any device name, so taken literally it would hide the whole
// list. Virtual Wi-Fi is recognised without the description and stays hidden.
TEST(IcsRules, EmptyDescriptionHidesNothing) {
    EXPECT_TRUE(IsIcsDisplayed(Entry("LAN", "Eth", true), ""));
    EXPECT_FALSE(IsIcsDisplayed(Entry("V", "Microsoft Virtual WiFi Miniport", true), ""));
}

// The chosen mark goes before the shared one, and shared before the connection state: the same
// shared, unconnected record shows two different icons, and neither is the one for not connected.
TEST(IcsRules, Icons) {
    EXPECT_EQ(kIcsIconChosen, IcsIconOf(Entry("A", "B", false, true), true));
    EXPECT_EQ(kIcsIconShared, IcsIconOf(Entry("A", "B", false, true), false));
    EXPECT_EQ(kIcsIconNotConnected, IcsIconOf(Entry("A", "B", false), false));
    EXPECT_EQ(kIcsIconConnected, IcsIconOf(Entry("A", "B", true), false));
}

TEST(IcsRules, UnterminatedFieldsAreReadWithinTheirSize) {
    IcsConnectionEntry entry = Entry("", "", true);
    // No terminator is left in either field, so the name check has to stop at the field's size.
    // Overwriting the first four characters with "1394" is then enough to end the candidacy,
    // though the record is still displayed.
    std::memset(entry.ConnectionName, '1', sizeof entry.ConnectionName);
    std::memset(entry.ConnectionDevice, 'x', sizeof entry.ConnectionDevice);
    EXPECT_TRUE(IsIcsCandidate(entry));
    std::memcpy(entry.ConnectionName, "1394", 4);
    EXPECT_FALSE(IsIcsCandidate(entry));
    EXPECT_TRUE(IsIcsDisplayed(entry, kAdapterDescription));
}

// The reported count is not taken as it comes: -3 copies nothing, and 12 is cut to the table's
// size, which is also all that the source holds.
TEST(IcsRules, CopiedTableHoldsTheCountToTheTableAndTerminatesItsTexts) {
    std::vector<IcsConnectionEntry> listed(kIcsTableEntries);
    for (IcsConnectionEntry& entry : listed) {
        std::memset(entry.ConnectionName, 'N', sizeof entry.ConnectionName);
        std::memset(entry.ConnectionDevice, 'D', sizeof entry.ConnectionDevice);
    }
    const struct {
        int reported;
        int copied;
    } kCases[] = {{-3, 0}, {0, 0}, {4, 4}, {kIcsTableEntries, kIcsTableEntries}, {12, kIcsTableEntries}};
    for (const auto& c : kCases) {
        IcsConnectionEntry table[kIcsTableEntries];
        // The pattern makes entries beyond the copied count recognisable, as they must stay as
        // they were.
        std::memset(table, 0x5a, sizeof table);
        EXPECT_EQ(c.copied, CopyIcsTable(listed.data(), c.reported, table)) << c.reported;
        if (c.copied > 0) {
            // The source fills each field to its last byte, so the copy gives up one character to
            // the terminator.
            EXPECT_EQ(sizeof table[0].ConnectionName - 1, IcsConnectionName(table[c.copied - 1]).size());
            EXPECT_EQ(sizeof table[0].ConnectionDevice - 1, IcsDeviceName(table[0]).size());
        }
        // A full table has no entry behind the last one copied, and looking there would read past
        // the array.
        if (c.copied < kIcsTableEntries)
            EXPECT_EQ(0x5a, static_cast<unsigned char>(table[c.copied].ConnectionName[0])) << c.reported;
    }
}

// The candidate name is tried first, and part of a name is enough: "Connection 2" finds index 1.
// It may also pick a record that is not connected, as "Mobile" does. Failing that, the station's
// name is looked up. With both empty, the last record of the connected run at the start of the
// table is taken, here index 2.
TEST(SoftApPublic, ChoiceTable) {
    const std::vector<IcsConnectionEntry> table = {
        Entry("Local Area Connection", "Eth", true), Entry("Local Area Connection 2", "Eth2", true),
        Entry("Wireless Network Connection", "Sv", true), Entry("Mobile", "USB 3G Modem", false)};
    const int count = static_cast<int>(table.size());
    struct Case {
        const char* candidate;
        const char* station;
        int chosen;
    };
    const Case kCases[] = {
        {"Mobile", "Wireless Network Connection", 3},
        {"Connection 2", "", 1},
        {"Nothing", "Wireless Network Connection", 2},
        {"", "", 2}, // the run of usable records ends before "Mobile"
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.chosen, ChooseSoftApPublic(table.data(), count, c.candidate, c.station)) << c.candidate;
    // The run has to start at index 0. As the first record is not connected the run is empty, and
    // the connected second one is not considered.
    const std::vector<IcsConnectionEntry> firstDown = {Entry("LAN", "Eth", false),
                                                       Entry("LAN2", "Eth", true)};
    EXPECT_EQ(-1, ChooseSoftApPublic(firstDown.data(), 2, "", ""));
    EXPECT_EQ(-1, ChooseSoftApPublic(nullptr, 0, "x", "y"));
}

} // namespace
