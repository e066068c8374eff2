/*
 * Checks the operations that work on a caller's array and count: lookup by exact name, the default
 * flag, and deletion. Each test builds a small table from a list of names and needs no registry.
 * Deletion also reaches the Windows profiles, so it runs against a fake driver that records the
 * names it was asked to delete.
 */
#include "current/engine/profiles/profile_table.h"
#include "current/engine/profiles/tests/fake_profile_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<ProfileRecord> Table(std::initializer_list<const char*> names) {
    std::vector<ProfileRecord> table;
    for (const char* name : names) {
        ProfileRecord record;
        std::memset(&record, 0, sizeof record);
        SetProfileText(record.ProfileName, name);
        SetProfileText(record.Passphrase, "secret-of-each");
        table.push_back(record);
    }
    return table;
}

// count is passed separately, since the vector keeps its size after a delete and only the first
// count records are still valid.
std::vector<std::string> Names(const std::vector<ProfileRecord>& table, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(table[size_t(i)].ProfileName);
    }
    return names;
}

TEST(ProfileTableOps, FindByNameComparesExactly) {
    std::vector<ProfileRecord> table = Table({"Home", "home", "Office", "Home"});
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {{"Home", 0}, {"home", 1}, {"Office", 2}, {"Hom", -1}, {"Home ", -1}, {"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.index, FindProfileByName(table.data(), 4, c.name)) << c.name;
    }
    EXPECT_EQ(-1, FindProfileByName(table.data(), 2, "Office")) << "only the first count records count";
    // Fills the field to its end, leaving no terminator, so a plain string compare would read on
    // into the next field.
    std::memset(table[2].ProfileName, 'x', sizeof table[2].ProfileName);
    const std::string fifty(50, 'x');
    EXPECT_EQ(-1, FindProfileByName(table.data(), 4, fifty.c_str()))
        << "an unterminated name matches nothing";
}

TEST(ProfileTableOps, DefaultFlagIsFoundAndMarked) {
    std::vector<ProfileRecord> table = Table({"A", "B", "C", "B"});
    EXPECT_EQ(-1, FindDefaultProfile(table.data(), 4));
    table[0].Flags.SetDefault(true);
    table[2].Flags.SetDefault(true);
    table[2].Flags.SetCipher(kCipherAes);
    // Both records named B get the flag, and A and C lose it. The lookup then returns the lower
    // index, 1.
    MarkDefaultProfile(table.data(), 4, "B");
    EXPECT_EQ(1, FindDefaultProfile(table.data(), 4));
    const bool expected[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i], table[size_t(i)].Flags.IsDefault()) << i;
    }
    EXPECT_EQ(uint32_t(kCipherAes), table[2].Flags.Cipher()) << "other bits stay";
    MarkDefaultProfile(table.data(), 4, "nobody");
    EXPECT_EQ(-1, FindDefaultProfile(table.data(), 4));
}

TEST(ProfileTableOps, DeleteRemovesTheWindowsProfileAndClosesTheGap) {
    struct Case {
        const char* name;
        int expectedCount;
        std::vector<std::string> remaining;
        std::vector<std::string> windowsDeleted;
    };
    // For the placeholder the driver is given "Default", the display name passed to DeleteProfile,
    // and not the name in the table. An unknown name leaves count, table and driver as they were.
    const Case cases[] = {
        {"B", 3, {"A", "C", kPlaceholderProfileName}, {"B"}},
        {kPlaceholderProfileName, 3, {"A", "B", "C"}, {"Default"}},
        {"A", 3, {"B", "C", kPlaceholderProfileName}, {"A"}},
        {"missing", 4, {"A", "B", "C", kPlaceholderProfileName}, {}},
    };
    for (const Case& c : cases) {
        std::vector<ProfileRecord> table = Table({"A", "B", "C", kPlaceholderProfileName});
        FakeProfileDriver driver;
        const int count = DeleteProfile(table.data(), 4, c.name, driver, "Default");
        EXPECT_EQ(c.expectedCount, count) << c.name;
        EXPECT_EQ(c.remaining, Names(table, count)) << c.name;
        EXPECT_EQ(c.windowsDeleted, driver.deletedProfiles) << c.name;
        if (count == 3) {
            // Deleting B moves C to slot 1 and the placeholder to slot 2. Without the wipe, slot 3
            // would keep a second copy of the last record, passphrase included.
            const ProfileRecord zero{};
            EXPECT_EQ(0, std::memcmp(&zero, &table[3], sizeof zero)) << c.name << ": vacated slot is wiped";
        }
    }
}

} // namespace
