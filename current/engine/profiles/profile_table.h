// Operations on a table of profiles in memory (at most kMaxProfiles records). Names are
// compared byte for byte, case-sensitively.
#pragma once

#include "common/profile_lookup.h"
#include "common/profile_record.h"
#include "current/engine/profiles/profile_driver.h"

// Sets the default flag on every record named `name` and clears it on all others.
void MarkDefaultProfile(ProfileRecord* table, int count, const char* name);

// Removes the first record named `name`, closing the gap, after deleting the Windows profile of
// that name (the placeholder profile's Windows profile carries `placeholderDisplayName`).
// The vacated last slot is wiped. Returns the new count; unchanged, and nothing deleted, when no record has
// that name.
int DeleteProfile(ProfileRecord* table, int count, const char* name, ProfileDriver& driver,
                  const char* placeholderDisplayName);
