// Stored profile values: one ProfileRecord behind a ProfileValueHeader, and tables of them
// named "Profile0", "Profile1", ... in one registry key. The registry itself is reached through
// ProfileValueKey, so the rules here are the same for both clients and for tests.
#pragma once

#include "common/profile_record.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

enum class ProfileValueStatus { Ok, Missing, TooShort, TooLong, BadMagic, BadVersion };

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
struct NamedValue {
    std::string name;
    std::vector<uint8_t> bytes;
};

class ProfileValueKey {
public:
    virtual ~ProfileValueKey() = default;
    // False when the value is missing or cannot be read. Otherwise `length` is the value's whole
    // length, and its bytes are copied into `buffer` only when they fit in `capacity`.
    virtual bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) = 0;
    virtual bool WriteValue(const char* name, const uint8_t* data, size_t length) = 0;
    virtual void DeleteValue(const char* name) = 0;
    virtual void Flush() = 0;
    // Every value of the key with its bytes, in one sweep, so a table write reads each value once
    // and touches only values that exist. False when the key cannot list them: the writer then
    // reads value by value and tries every name a table could own.
    virtual bool ReadAllValues(std::vector<NamedValue>* values) {
        (void)values;
        return false;
    }
};

// Reads one value (TooLong past kProfileValueReadLimit). Ok is the only status that writes
// `record` and `last`.
ProfileValueStatus ReadProfileValue(ProfileValueKey& key, const char* name, ProfileFormat format,
                                    ProfileRecord* record, bool* last);

// Writes one value and flushes the key, taking turns with the other writers of the process.
// False when the value could not be set.
bool WriteProfileValue(ProfileValueKey& key, const char* name, bool last, const ProfileRecord& record,
                       ProfileFormat format);

// Marks an unfinished table write that moves stored records to other indices: written before
// the first value, deleted after the last leftover. It holds the new count (4 bytes, little endian).
constexpr char kSaveInProgressValueName[] = "SaveInProgress";
// A stored table value that does not decode is copied to "Damaged<n>" before a table write
// replaces it.
constexpr char kDamagedValuePrefix[] = "Damaged";

// Reads Profile0, Profile1, ... into table[0..]: a value that does not decode is skipped (it is
// neither shown nor counted); the table stops at the first missing value, after the value flagged
// last, and after min(capacity, kMaxProfiles) records. While the key holds the SaveInProgress
// marker, a record identical to one already read is dropped (an interrupted write leaves a
// moved record at both indices). Returns the count.
int ReadProfileTable(ProfileValueKey& key, ProfileFormat format, ProfileRecord* table, int capacity);

// A value a table write could not decode, and the name its bytes were kept under.
struct KeptAsideValue {
    std::string from;
    std::string to;
};

// Replaces the stored table by table[0..count-1]. First every value among Profile0..Profile999
// that does not decode is copied to a free "Damaged<n>" (unless one already holds its bytes) and
// listed in `keptAside`. When stored records move to other indices, the SaveInProgress marker is
// written next. The new values are then written (the last one flagged, so readers stop there):
// from the first index up, or from the last index down when records only move up, so every
// stored record the new table keeps stays readable at each step. Only then are the leftovers from
// Profile<count> up to Profile999 deleted, and the marker last: an interrupted write never leaves
// the key without a readable table. Writers and table readers of the process take turns. False
// when a value could not be set (the leftovers, and any value not yet kept aside, are then kept).
bool WriteProfileTable(ProfileValueKey& key, ProfileFormat format, const ProfileRecord* table, int count,
                       std::vector<KeptAsideValue>* keptAside = nullptr);
