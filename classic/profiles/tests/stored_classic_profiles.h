// For tests of the program's store: tables of one-letter profiles written through the store, and
// which of them the default link takes.
#pragma once

#include "classic/profiles/classic_profiles.h"
#include "classic/profiles/tests/classic_test_profiles.h"

#include <vector>

// Stores a record per letter of `names` (SSID the same), the one named `defaultName` marked.
inline void StoreClassicProfilesNamed(const char* names, char defaultName) {
    std::vector<ProfileRecord> table;
    for (const char* p = names; *p; ++p) {
        const char name[2] = {*p, 0};
        table.push_back(ClassicRecord(name, name));
        table.back().Flags.SetDefault(*p == defaultName);
    }
    WriteProfileTable(table.data(), int(table.size()));
}

// "ABC" stored with `defaultName` marked (0: none): the default link takes `linked`.
struct DefaultLinkCase {
    char defaultName;
    const char* linked;
};
constexpr DefaultLinkCase kDefaultLinkCases[] = {{'B', "B"}, {0, "A"}};
