/*
 * Searches and edits an array of profile records that the caller owns, and builds the two
 * fall-back records. Nothing here writes the stored table, so a caller that wants an edit kept
 * must write the array back itself. Functions that remove a record return the new count, which
 * replaces the old one from then on.
 */
#include "classic/profiles/classic_profile_table.h"

#include "classic/profiles/classic_profile_globals.h"
#include "common/secure_wipe.h"

#include <cstring>
#include <string>

namespace {

constexpr uint16_t kFallbackChannel = 1;

// A zeroed infrastructure record on channel 1.
ProfileRecord FallbackRecord(const char* name, const char* ssid) {
    ProfileRecord record;
    // Zeroing the whole object first gives a defined value to the fields that are not set below.
    std::memset(&record, 0, sizeof record);
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    record.Channel = kFallbackChannel;
    record.Flags.SetInfrastructure(true);
    return record;
}

} // namespace

bool ProfileSsidEquals(const ProfileRecord& record, const char* ssid) {
    const size_t length = ProfileTextLength(record.Ssid);
    // Comparing length + 1 characters includes the end of the text: "Home" against "Home2"
    // compares 5 characters and differs at the last. A text that fills its field has no end and
    // never matches.
    return length < sizeof record.Ssid && std::strncmp(record.Ssid, ssid, length + 1) == 0;
}

int FindDefaultProfileBySsid(const ProfileRecord* table, int count, const char* ssid) {
    for (int i = 0; i < count; ++i) {
        if (table[i].Flags.IsDefault() && ProfileSsidEquals(table[i], ssid)) {
            return i;
        }
    }
    return -1;
}

// Works in two passes, because the old holder's name must be known before the flags are rewritten.
// With A as default and B being saved, B alone ends up marked while g_makeDefaultOnSave is 1, and
// A stays marked otherwise.
void MarkDefaultProfile(ProfileRecord* table, int count, const ProfileRecord& record) {
    std::string previous;
    for (int i = 0; i < count; ++i) {
        if (table[i].Flags.IsDefault()) {
            previous.assign(table[i].ProfileName, ProfileTextLength(table[i].ProfileName));
        }
    }
    const std::string chosen = g_makeDefaultOnSave == 1
                                   ? std::string(record.ProfileName, ProfileTextLength(record.ProfileName))
                                   : previous;
    for (int i = 0; i < count; ++i) {
        // An empty chosen name clears the flag everywhere; without the first test, records with an
        // empty name could match it.
        table[i].Flags.SetDefault(!chosen.empty() && ProfileNameEquals(table[i], chosen.c_str()));
    }
}

int RemoveProfileByName(ProfileRecord* table, int count, const char* name) {
    const int index = FindProfileByName(table, count, name);
    if (index < 0) {
        return count;
    }
    // Removing index 1 of 5 moves the three records in slots 2 to 4 down by one and leaves slot 4
    // to be wiped; removing the last record moves nothing.
    std::memmove(&table[index], &table[index + 1], sizeof(ProfileRecord) * size_t(count - 1 - index));
    WipeSecretBytes(&table[count - 1], sizeof(ProfileRecord));
    return count - 1;
}

int DeleteProfile(ProfileRecord* table, int count, const char* name, ClassicDriver& driver) {
    if (FindProfileByName(table, count, name) < 0) {
        return count;
    }
    // This comes before the removal, which overwrites slots and so would change `name` if it
    // pointed into the table.
    driver.SV_ACM_Delete_Profile(name);
    return RemoveProfileByName(table, count, name);
}

int DeleteAcmProfileIfStored(const ProfileRecord* table, int count, const char* text, ClassicDriver& driver) {
    if (FindProfileByName(table, count, text) >= 0) {
        driver.SV_ACM_Delete_Profile(text);
    }
    return count;
}

ProfileRecord MakeAnyProfileRecord() {
    ProfileRecord record = FallbackRecord(kAnyProfileName, kAnyProfileName);
    record.Flags.SetDefault(true);
    return record;
}

ProfileRecord MakeDefaultApProfileRecord(const char* ssid) {
    ProfileRecord record = FallbackRecord(kApProfileName, ssid);
    record.Flags.SetAuthentication(kAuthWpaPsk);
    return record;
}
