// The classic client's edits and lookups over a table of profiles in memory (at most
// kMaxProfiles records). Names and SSIDs compare byte for byte, case-sensitively.
#pragma once

#include "classic/profiles/classic_driver.h"
#include "common/profile_lookup.h"
#include "common/profile_record.h"

// Index of the first record whose SSID is `ssid` and that carries the default flag, or -1.
int FindDefaultProfileBySsid(const ProfileRecord* table, int count, const char* ssid);

// Moves the default flag: to every record named like `record` while g_makeDefaultOnSave is 1,
// otherwise to every record named like the last record that carried it before (none, when no
// record did). Every other record loses it.
void MarkDefaultProfile(ProfileRecord* table, int count, const ProfileRecord& record);

// Removes the first record named `name`, closing the gap and wiping the vacated slot. Returns
// the new count; unchanged when no record has that name.
int RemoveProfileByName(ProfileRecord* table, int count, const char* name);
// RemoveProfileByName, after deleting the Windows profile of that name when it is found.
int DeleteProfile(ProfileRecord* table, int count, const char* name, ClassicDriver& driver);
// Deletes the Windows profile named `text` when a record of the table carries that name.
// Returns `count`.
int DeleteAcmProfileIfStored(const ProfileRecord* table, int count, const char* text, ClassicDriver& driver);

// True when the record's (terminated) SSID equals `ssid` exactly.
bool ProfileSsidEquals(const ProfileRecord& record, const char* ssid);

// The fall-back profile: "ANY" for the SSID "ANY", infrastructure, default, channel 1, open.
constexpr char kAnyProfileName[] = "ANY";
ProfileRecord MakeAnyProfileRecord();
// The access-point profile used when none is stored: infrastructure, authentication 2,
// channel 1, the adapter's current SSID.
constexpr char kApProfileName[] = "Access Point Mode";
ProfileRecord MakeDefaultApProfileRecord(const char* ssid);
