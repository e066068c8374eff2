// The current client's profile store in the registry: the station table and single values, the
// mode profiles, the access-point MAC filter list and the per-installation values the link
// engine hands to the driver. Keys are under HKEY_LOCAL_MACHINE:
//   Software\SvWLan\<install folder>                     LOCKED_STA_ADDRESS<n>, SET_DATA_RATE_STA<n>
//   Software\SvWLan\<install folder>\Profile\<adapter>   Profile0..99 and the mode profiles
//   Software\SvWLan\<install folder>\<adapter>\MP_FILTER one 6-byte value per filtered station
// The adapter key is the last 4 characters of g_driverPath. Registry failures are not reported:
// reads find nothing, writes do nothing.
#pragma once

#include "common/profile_record.h"
#include "current/engine/profiles/profile_driver.h"

#include <string>

// Table operations over the caller's array; DeleteProfile also deletes the Windows profile.
int DeleteProfile(ProfileRecord* table, int count, const char* name);

// One stored value under the adapter profile key (the folder key while g_uiType is 1 in
// access-point operation). False when it is missing or not a valid profile value.
bool ReadProfileSingle(const char* valueName, bool* last, ProfileRecord* record);
// Reads the station table (from the key single values use) into `table` (room for
// kMaxProfiles records); returns the count.
int LoadProfileTable(ProfileRecord* table);
// Writes one value into an existing key; nothing when the key cannot be opened.
void WriteProfileSingle(const char* valueName, bool last, const ProfileRecord& record);
// Replaces the stored station table, creating the profile keys when missing. In companion
// access-point operation the table goes to the folder key and the adapter key's table is cleared.
// A stored value that does not decode is kept aside as "Damaged<n>" and logged by name.
void WriteProfileTable(const ProfileRecord* table, int count);

void SaveModeProfile(ProfileRecord& record);
void LoadModeProfile(ProfileRecord& record);
void SaveMeshProfile(ProfileRecord& record);
void LoadMeshProfile(ProfileRecord& record);

constexpr int kMacFilterNameSize = 50;
// Number of filtered stations; copies at most `capacity` addresses when `addresses` is given.
int ReadMacFilterList(unsigned char (*addresses)[6], int capacity);
// Name of the index-th filter value, empty when there is none.
std::string GetMacFilterEntryName(int index);
void AddMacFilterEntry(const unsigned char mac[6]);
void DeleteMacFilterEntry(const unsigned char mac[6]);

// The n-th (from 1) "LOCKED_STA_ADDRESS%d" / "SET_DATA_RATE_STA%d" value; false, and the output
// untouched, when it cannot be read with exactly its size.
bool ReadLockedStaAddress(int n, unsigned char mac[6]);
bool ReadStaDataRate(int n, unsigned char rate[8]);

// The REG_SZ ComputerName of the system, always terminated; returns the registry result code.
long GetComputerNameFromRegistry(char* buffer, unsigned long size);
// Creates the program's data folder in the shared documents folder and sets g_dataFolderPath.
void CreateDataFolder();

// Wiring: the driver library behind the store (none until set) and the placeholder profile's
// display name (the skin's text; "Default" until set).
void SetProfileDriver(ProfileDriver* driver);
void SetPlaceholderProfileDisplayName(const std::string& name);
std::string PlaceholderProfileDisplayName();
