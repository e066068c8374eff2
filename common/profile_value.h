// Stored profile values: one ProfileRecord behind a ProfileValueHeader, and tables of them
// named "Profile0", "Profile1", ... in one registry key. The registry itself is reached through
// ProfileValueKey, so the rules here are the same for both clients and for tests.
#pragma once

#include "common/profile_record.h"

#include <cstddef>
#include <cstdint>

// The current client stores whole records; the classic client only the first 1048 bytes.
enum class ProfileFormat { Current, Classic };

constexpr size_t ProfileRecordSizeOf(ProfileFormat format) {
    return format == ProfileFormat::Current ? kProfileRecordSize : kClassicProfileRecordSize;
}
constexpr size_t ProfileValueSizeOf(ProfileFormat format) {
    return sizeof(ProfileValueHeader) + ProfileRecordSizeOf(format);
}

// Values longer than this are not read at all (the registry query's buffer size).
constexpr size_t kProfileValueReadLimit = 3000;
// A table writer removes leftovers up to "Profile999".
constexpr int kProfileValueNameLimit = 1000;

enum class ProfileValueStatus { Ok, Missing, TooShort, BadMagic, BadVersion };

// Writes the header and the format's part of the record into `out`, which holds
// ProfileValueSizeOf(format) bytes.
void EncodeProfileValue(const ProfileRecord& record, bool last, ProfileFormat format, uint8_t* out);

// Checks and copies one stored value of `length` bytes. Only Ok writes `record` and `last`:
// the format's bytes are copied, the rest of the record is zeroed and every text field is
// terminated within its field. Bytes past the format's value size are ignored.
ProfileValueStatus DecodeProfileValue(const uint8_t* value, size_t length, ProfileFormat format,
                                      ProfileRecord* record, bool* last);

// Puts a terminator into the last byte of every text field.
void TerminateProfileTexts(ProfileRecord& record);

// "Profile<index>".
constexpr size_t kProfileValueNameSize = 20;
void FormatProfileValueName(int index, char (&name)[kProfileValueNameSize]);

// One registry key holding profile values.
class ProfileValueKey {
public:
    virtual ~ProfileValueKey() = default;
    // Reads at most `capacity` bytes; false when the value is missing, unreadable or longer
    // than `capacity`.
    virtual bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) = 0;
    virtual bool WriteValue(const char* name, const uint8_t* data, size_t length) = 0;
    virtual void DeleteValue(const char* name) = 0;
    virtual void Flush() = 0;
};

// Reads one value. Ok is the only status that writes `record` and `last`.
ProfileValueStatus ReadProfileValue(ProfileValueKey& key, const char* name, ProfileFormat format,
                                    ProfileRecord* record, bool* last);

// Writes one value and flushes the key, taking turns with the other writers of the process.
// False when the value could not be set.
bool WriteProfileValue(ProfileValueKey& key, const char* name, bool last, const ProfileRecord& record,
                       ProfileFormat format);

// Reads Profile0, Profile1, ... into table[0..]: stops at the first value that is not accepted,
// after the value flagged last, and after min(capacity, kMaxProfiles) records. Returns the count.
int ReadProfileTable(ProfileValueKey& key, ProfileFormat format, ProfileRecord* table, int capacity);

// Replaces the stored table by table[0..count-1]. The new values are written first (the last one
// flagged, so readers stop there) and only then are the leftovers from Profile<count> up to
// Profile999 deleted: an interrupted write never leaves the key without a readable table.
// Writers and table readers of the process take turns. False when a value could not be set
// (the leftovers are then kept).
bool WriteProfileTable(ProfileValueKey& key, ProfileFormat format, const ProfileRecord* table, int count);
