// The record layouts are asserted where they are defined; these tests check that both
// client forms of the declarations compile side by side and that the table sizes the
// callers allocate hold what the library writes.
#include <gtest/gtest.h>

#include "svllib/devscanlib.h"
#include "svllib/netaddrlib.h"
#include "svllib/svlics.h"
#include "svllib/svllib.h"

size_t ClassicSurveyEntrySize();

namespace {

struct TableCase {
    const char* name;
    size_t actual;
    size_t expected;
};

TEST(SvlRecords, CallerTablesHaveTheAgreedSizes) {
    const TableCase kCases[] = {
        {"survey table", sizeof(SiteSurveyEntry) * kSvSurveyTableEntries, 32400},
        {"classic survey table", ClassicSurveyEntrySize() * kSvSurveyTableEntries, 32000},
        {"auto-config table", sizeof(SiteSurveyEntry) * kSvAutoCfgTableEntries, 41472},
        {"WPS access point table", sizeof(WpsApEntry) * kWpsApTableEntries, 3420},
        {"ICS table", sizeof(IcsConnectionEntry) * kIcsTableEntries, 2680},
        {"adapter list", sizeof(AdapterList), 15054},
        {"IP information", sizeof(IpInfoRecord), 904},
        {"ad hoc key buffer", kSvAdHocKeyRecordOffset + sizeof(AdHocKeyRecord), 72},
    };
    for (const TableCase& c : kCases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST(SvlRecords, IcsSharedFlagIsReadByItsLowByte) {
    IcsConnectionEntry entry{};
    entry.ConnectionShared = 0xABCD0001u;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&entry);
    EXPECT_EQ(1, bytes[offsetof(IcsConnectionEntry, ConnectionShared)]);
}

} // namespace
