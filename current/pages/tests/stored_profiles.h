// For page tests: the station profile table as the registry holds it.
#pragma once

#include "current/engine/profiles/profile_store.h"

#include <string>

// The stored record named `name`, copied into `out`; false when there is none.
inline bool StoredRecord(const char* name, ProfileRecord& out) {
    static ProfileRecord table[kMaxProfiles];
    const int count = LoadProfileTable(table);
    for (int i = 0; i < count; ++i) {
        if (std::string(table[i].ProfileName) == name) {
            out = table[i];
            return true;
        }
    }
    return false;
}

// The stored names in order, the default one marked "*": "P1*,P2".
inline std::string StoredNames() {
    static ProfileRecord table[kMaxProfiles];
    const int count = LoadProfileTable(table);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(table[i].ProfileName) + (table[i].Flags.IsDefault() ? "*" : "");
    return text;
}
