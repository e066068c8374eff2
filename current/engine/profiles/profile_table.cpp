/*
 * Flags and removes records in a caller-owned array; removal also reaches the driver, and the
 * caller must carry on with the returned count.
 */
#include "current/engine/profiles/profile_table.h"

#include "common/profile_value.h"
#include "common/secure_wipe.h"

#include <cstring>

void MarkDefaultProfile(ProfileRecord* table, int count, const char* name) {
    for (int i = 0; i < count; ++i) {
        table[i].Flags.SetDefault(ProfileNameEquals(table[i], name));
    }
}

int DeleteProfile(ProfileRecord* table, int count, const char* name, ProfileDriver& driver,
                  const char* placeholderDisplayName) {
    const int index = FindProfileByName(table, count, name);
    if (index < 0) {
        return count;
    }
    const bool placeholder = std::strcmp(name, kPlaceholderProfileName) == 0;
    driver.DeleteWindowsProfile(placeholder ? placeholderDisplayName : name);
    // Runs after the driver call because `name` may point into the record being overwritten.
    // Removing index 1 of 4 moves two records down and leaves slot 3 to wipe.
    std::memmove(&table[index], &table[index + 1], sizeof(ProfileRecord) * size_t(count - 1 - index));
    WipeSecretBytes(&table[count - 1], sizeof(ProfileRecord)); // the vacated slot
    return count - 1;
}
