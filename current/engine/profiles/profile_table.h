// Operations on a table of profiles in memory (at most kMaxProfiles records). Names are
// compared byte for byte, case-sensitively.
#pragma once

#include "common/profile_record.h"
#include "current/engine/profiles/profile_driver.h"

// True when the record's (terminated) name equals `name` exactly.
bool ProfileNameEquals(const ProfileRecord& record, const char* name);

// Index of the first record named `name`, or -1.
int FindProfileByName(const ProfileRecord* table, int count, const char* name);
// Index of the first record with the default flag, or -1.
int FindDefaultProfile(const ProfileRecord* table, int count);
// Sets the default flag on every record named `name` and clears it on all others.
void MarkDefaultProfile(ProfileRecord* table, int count, const char* name);

// Removes the first record named `name`, closing the gap, after deleting the Windows profile of
// that name (the placeholder profile's Windows profile carries `placeholderDisplayName`).
// The vacated last slot is wiped. Returns the new count; unchanged, and nothing deleted, when no record has
// that name.
int DeleteProfile(ProfileRecord* table, int count, const char* name, ProfileDriver& driver,
                  const char* placeholderDisplayName);
