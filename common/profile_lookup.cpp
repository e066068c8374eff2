/*
 * Scans the table linearly from the front, so the lowest index wins among duplicates and a count
 * of 0 gives -1.
 */
#include "common/profile_lookup.h"

#include <cstring>

bool ProfileNameEquals(const ProfileRecord& record, const char* name) {
    const size_t length = ProfileTextLength(record.ProfileName);
    // Comparing length + 1 characters includes the terminator, so "Home" does not match "Home2". A
    // name filling its field without a terminator matches nothing.
    return length < sizeof record.ProfileName && std::strncmp(record.ProfileName, name, length + 1) == 0;
}

int FindProfileByName(const ProfileRecord* table, int count, const char* name) {
    for (int i = 0; i < count; ++i) {
        if (ProfileNameEquals(table[i], name)) {
            return i;
        }
    }
    return -1;
}

int FindDefaultProfile(const ProfileRecord* table, int count) {
    for (int i = 0; i < count; ++i) {
        if (table[i].Flags.IsDefault()) {
            return i;
        }
    }
    return -1;
}
