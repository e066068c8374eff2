// Lookups over a table of profile records that both clients share. Names are compared byte for
// byte, case-sensitively, and never read past their field.
#pragma once

#include "common/profile_record.h"

// True when the record's (terminated) name equals `name` exactly.
bool ProfileNameEquals(const ProfileRecord& record, const char* name);

// Index of the first record named `name`, or -1.
int FindProfileByName(const ProfileRecord* table, int count, const char* name);
// Index of the first record with the default flag, or -1.
int FindDefaultProfile(const ProfileRecord* table, int count);
