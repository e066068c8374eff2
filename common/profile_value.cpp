/*
 * Packs profile records into headed byte values, unpacks them, and reads or replaces a whole
 * numbered table of them in steps ordered for the case that a write is interrupted. The table
 * functions and the single-value writer share one process-wide mutex, and the helpers in the
 * unnamed namespace take no lock themselves. A table write takes a snapshot of the key, copies
 * undecodable values aside, plans the direction, sets the marker, writes the values, deletes the
 * leftovers and clears the marker. Reading and planning use the same walk, ReadTableLocked, so
 * both see the same table. Buffers that held records are wiped after use because records carry
 * passphrases.
 */
#include "common/profile_value.h"

#include "common/secure_wipe.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// One writer at a time in the process, and no table read half-way through a table write.
std::mutex& WriterMutex() {
    // Built on the first call, which C++ makes thread-safe. The mutex is not recursive, so code
    // that holds it must call ReadTableLocked and WriteValueUnflushed, not the public functions
    // that lock again.
    static std::mutex mutex;
    return mutex;
}

// N is deduced from the array, so a pointer cannot be passed by mistake. A text that fills the
// whole field loses its last character.
template <size_t N> void TerminateField(char (&field)[N]) {
    field[N - 1] = '\0';
}

// Writes one value without flushing: a table write flushes once when all its values are set.
bool WriteValueUnflushed(ProfileValueKey& key, const char* name, bool last, const ProfileRecord& record,
                         ProfileFormat format) {
    // Sized for the larger format; the classic format fills and writes only the leading
    // ProfileValueSizeOf(format) bytes.
    uint8_t value[kProfileValueSize];
    EncodeProfileValue(record, last, format, value);
    const bool written = key.WriteValue(name, value, ProfileValueSizeOf(format));
    // Wiped whether or not the write succeeded, since the encoded record includes the passphrase.
    WipeSecretBytes(value, sizeof value);
    return written;
}

// The table index of a value name "Profile<n>" (registry names ignore case), or -1.
int TableIndexOfName(const std::string& name) {
    static const char kPrefix[] = "profile";
    const size_t prefixLength = sizeof kPrefix - 1;
    // Needs one to three digits after the prefix, which also keeps the sum below from overflowing.
    if (name.size() <= prefixLength || name.size() > prefixLength + 3)
        return -1;
    // kPrefix is already lower case, so only the name's characters are folded.
    for (size_t i = 0; i < prefixLength; ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != kPrefix[i])
            return -1;
    }
    const std::string digits = name.substr(prefixLength);
    if (digits.size() > 1 && digits[0] == '0')
        return -1; // "Profile07" is not a name of the table
    int index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        // "Profile12" gives 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12.
        index = index * 10 + (c - '0');
    }
    return index < kProfileValueNameLimit ? index : -1;
}

bool SameValueName(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // Both names must end together: "Profile1" against "Profile10" leaves the loop with b[i] at
    // '0' and does not match.
    return i == a.size() && b[i] == '\0';
}

// What the key held when a table write began, read in one sweep where the key can list its
// values: the write's reads are served from it, and its own writes and deletes go to the key
// and into it alike. Where the key cannot list its values, every call goes to the key.
class StoredValues : public ProfileValueKey {
public:
    // If the listing fails, m_listed stays false and whatever reached m_values is never consulted,
    // though the destructor still wipes it.
    explicit StoredValues(ProfileValueKey& key) : m_key(key) { m_listed = key.ReadAllValues(&m_values); }
    ~StoredValues() override {
        for (NamedValue& value : m_values)
            WipeSecretBytes(value.bytes.data(), value.bytes.size());
    }

    bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) override {
        if (!m_listed)
            return m_key.ReadValue(name, buffer, capacity, length);
        const NamedValue* value = Find(name);
        if (!value)
            return false;
        // Follows the contract of ReadValue: a value that is too long still succeeds and reports
        // its whole length, but copies nothing. The empty check avoids a memcpy from a possibly
        // null data().
        if (!value->bytes.empty() && value->bytes.size() <= capacity)
            std::memcpy(buffer, value->bytes.data(), value->bytes.size());
        *length = value->bytes.size();
        return true;
    }
    bool WriteValue(const char* name, const uint8_t* data, size_t length) override {
        // The key is written first, so a failed write leaves the snapshot showing what it showed
        // before.
        if (!m_key.WriteValue(name, data, length))
            return false;
        if (m_listed) {
            NamedValue* value = Find(name);
            if (!value) {
                m_values.push_back({name, {}});
                // Taken after push_back, which may move the elements and invalidate earlier
                // pointers.
                value = &m_values.back();
            }
            // The old bytes are wiped first because assign may free the buffer or leave a tail of
            // it behind.
            WipeSecretBytes(value->bytes.data(), value->bytes.size());
            value->bytes.assign(data, data + length);
        }
        return true;
    }
    void DeleteValue(const char* name) override {
        m_key.DeleteValue(name);
        if (NamedValue* value = m_listed ? Find(name) : nullptr) {
            WipeSecretBytes(value->bytes.data(), value->bytes.size());
            // The pointer's distance from the start of the vector is the element's index. The
            // erase shifts later elements, so pointers from Find do not survive it.
            m_values.erase(m_values.begin() + (value - m_values.data()));
        }
    }
    void Flush() override { m_key.Flush(); }

    // The indices of the table values the key holds, ascending; every index a table may use
    // when the key cannot list its values.
    std::vector<int> TableIndices() const {
        std::vector<int> indices;
        if (!m_listed) {
            for (int index = 0; index < kProfileValueNameLimit; ++index)
                indices.push_back(index);
            return indices;
        }
        for (const NamedValue& value : m_values) {
            const int index = TableIndexOfName(value.name);
            if (index >= 0)
                indices.push_back(index);
        }
        // The key may list its values in any order, and std::unique drops only neighbouring
        // duplicates, so the sort must come first. Sorting numbers puts 2 before 10, which name
        // order would not.
        std::sort(indices.begin(), indices.end());
        indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
        return indices;
    }

private:
    // Registry value names ignore case.
    NamedValue* Find(const char* name) {
        for (NamedValue& value : m_values) {
            if (SameValueName(value.name, name))
                return &value;
        }
        return nullptr;
    }

    ProfileValueKey& m_key;
    std::vector<NamedValue> m_values;
    bool m_listed = false;
};

// A small probe is enough: ReadValue succeeds for a longer value too and merely copies nothing.
bool ValueExists(ProfileValueKey& key, const char* name) {
    uint8_t probe[4];
    size_t length = 0;
    return key.ReadValue(name, probe, sizeof probe, &length);
}

// The whole value, however long; false when it is missing or cannot be read.
bool ReadWholeValue(ProfileValueKey& key, const char* name, std::vector<uint8_t>& bytes) {
    // Starts with the usual limit and retries once with the reported length. A 5000-byte value
    // first returns length 5000 with nothing copied, then is read into a 5000-byte buffer. Values
    // that ReadProfileValue calls TooLong can be kept aside only because of this second read.
    bytes.assign(kProfileValueReadLimit, 0);
    size_t length = 0;
    if (!key.ReadValue(name, bytes.data(), bytes.size(), &length)) {
        return false;
    }
    if (length > bytes.size()) {
        WipeSecretBytes(bytes.data(), bytes.size());
        bytes.assign(length, 0);
        // The value may have grown between the two reads; its bytes were then not copied, so this
        // counts as a failure.
        if (!key.ReadValue(name, bytes.data(), bytes.size(), &length) || length > bytes.size()) {
            return false;
        }
    }
    bytes.resize(length);
    return true;
}

// Compares whole records byte by byte. That works for decoded ones because DecodeProfileValue
// zeroes what the format does not store. The last flag lies in the header and plays no part.
bool AlreadyRead(const ProfileRecord* table, int count, const ProfileRecord& record) {
    for (int i = 0; i < count; ++i) {
        if (std::memcmp(&table[i], &record, sizeof record) == 0) {
            return true;
        }
    }
    return false;
}

// The table reader's walk. `indices`, when given, receives the value index of each record.
int ReadTableLocked(ProfileValueKey& key, ProfileFormat format, ProfileRecord* table, int* indices,
                    int limit) {
    // The caller must hold WriterMutex, or the marker and the values could belong to different
    // writes.
    const bool unfinished = ValueExists(key, kSaveInProgressValueName);
    ProfileRecord record;
    int count = 0;
    for (int index = 0; count < limit && index < kProfileValueNameLimit; ++index) {
        char name[kProfileValueNameSize];
        FormatProfileValueName(index, name);
        bool last = false;
        const ProfileValueStatus status = ReadProfileValue(key, name, format, &record, &last);
        // A gap ends the table, while a damaged value is only stepped over, so the profiles behind
        // it stay reachable.
        if (status == ProfileValueStatus::Missing) {
            break;
        }
        if (status != ProfileValueStatus::Ok) {
            continue;
        }
        // Stored A, B, C being replaced by B, C passes through B, B, C; with the marker set, the
        // second B is dropped and the reader returns B, C. Without the marker, equal records are
        // deliberate and both are kept.
        if (!unfinished || !AlreadyRead(table, count, record)) {
            table[count] = record;
            // Value index and table position drift apart after a skipped value: if Profile1 is
            // damaged, Profile2 lands in table[1] and indices[1] is 2.
            if (indices) {
                indices[count] = index;
            }
            ++count;
        }
        // Tested for a dropped duplicate as well, since its flag still ends the table.
        if (last) {
            break;
        }
    }
    WipeSecretBytes(&record, sizeof record);
    return count;
}

// Copies every table value that does not decode to a "Damaged<n>" of its own, unless one already
// holds the same bytes. False when a copy could not be written.
bool KeepDamagedValuesAside(ProfileValueKey& key, ProfileFormat format, const std::vector<int>& stored,
                            std::vector<KeptAsideValue>* keptAside) {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> kept;
    bool ok = true;
    // A failed copy ends the loop through `ok`, and the caller then gives up before it overwrites
    // any table value.
    for (size_t i = 0; i < stored.size() && ok; ++i) {
        const int index = stored[i];
        char name[kProfileValueNameSize];
        FormatProfileValueName(index, name);
        ProfileRecord record;
        bool last = false;
        const ProfileValueStatus status = ReadProfileValue(key, name, format, &record, &last);
        if (status == ProfileValueStatus::Ok) {
            WipeSecretBytes(&record, sizeof record);
        }
        // Missing is normal here: when the key cannot list its values, `stored` holds every index
        // a table may use.
        if (status == ProfileValueStatus::Ok || status == ProfileValueStatus::Missing ||
            !ReadWholeValue(key, name, bytes)) {
            continue;
        }
        std::string target;
        // Takes the first free name. If Damaged0 holds other bytes and Damaged1 does not exist,
        // the target is Damaged1.
        for (int n = 0; n < kProfileValueNameLimit; ++n) {
            const std::string candidate = kDamagedValuePrefix + std::to_string(n);
            if (!ReadWholeValue(key, candidate.c_str(), kept)) {
                target = candidate;
                break;
            }
            const bool same = kept == bytes;
            WipeSecretBytes(kept.data(), kept.size());
            // The target stays empty, so nothing is written. A repeated table write that meets the
            // same damaged value again therefore adds no second copy.
            if (same) {
                break;
            }
        }
        if (!target.empty()) {
            ok = key.WriteValue(target.c_str(), bytes.data(), bytes.size());
            // Flushed before the table write starts, so the copy does not wait in the same flush
            // as the values that replace the original.
            key.Flush();
            if (ok && keptAside) {
                keptAside->push_back({name, target});
            }
        }
        WipeSecretBytes(bytes.data(), bytes.size());
    }
    return ok;
}

// Tells WriteProfileTable whether it needs the marker and in which direction to write.
struct RewritePlan {
    bool moves = false;    // a stored record the new table keeps gets another index
    bool backward = false; // records only move up: write from the last index down
};

RewritePlan PlanRewrite(ProfileValueKey& key, ProfileFormat format, const ProfileRecord* table, int count) {
    std::vector<ProfileRecord> stored(kMaxProfiles);
    std::vector<int> indices(kMaxProfiles);
    // Reads the old table, so it must run before the first new value is written.
    const int storedCount = ReadTableLocked(key, format, stored.data(), indices.data(), kMaxProfiles);
    bool up = false;
    bool down = false;
    for (int i = 0; i < storedCount; ++i) {
        for (int j = 0; j < count; ++j) {
            if (std::memcmp(&stored[size_t(i)], &table[j], sizeof(ProfileRecord)) == 0) {
                // Inserting X before A, B moves A from 0 to 1 and B from 1 to 2, so only `up` is
                // set. Writing from the top stores B at 2 and A at 1 before X replaces A at 0;
                // writing from the bottom would overwrite A before its copy exists.
                up = up || j > indices[size_t(i)];
                down = down || j < indices[size_t(i)];
                break;
            }
        }
    }
    // Wipes the whole allocation, not just the storedCount records in use.
    WipeSecretBytes(stored.data(), stored.size() * sizeof(ProfileRecord));
    RewritePlan plan;
    plan.moves = up || down;
    plan.backward = up && !down;
    return plan;
}

} // namespace

void EncodeProfileValue(const ProfileRecord& record, bool last, ProfileFormat format, uint8_t* out) {
    // Built in a local struct and copied out bytewise, because `out` need not be aligned for the
    // header.
    ProfileValueHeader header;
    std::memcpy(header.Magic, kProfileValueMagic, sizeof header.Magic);
    header.Version = kProfileValueVersion;
    header.LastFlag = last ? kProfileValueLast : 0;
    std::memcpy(out, &header, sizeof header);
    std::memcpy(out + sizeof header, &record, ProfileRecordSizeOf(format));
}

ProfileValueStatus DecodeProfileValue(const uint8_t* value, size_t length, ProfileFormat format,
                                      ProfileRecord* record, bool* last) {
    // Must come first: it guarantees that the header read and the record copy below stay inside
    // `value`.
    if (length < ProfileValueSizeOf(format)) {
        return ProfileValueStatus::TooShort;
    }
    ProfileValueHeader header;
    std::memcpy(&header, value, sizeof header);
    if (std::memcmp(header.Magic, kProfileValueMagic, sizeof header.Magic) != 0) {
        return ProfileValueStatus::BadMagic;
    }
    if (header.Version != kProfileValueVersion) {
        return ProfileValueStatus::BadVersion;
    }
    const size_t recordSize = ProfileRecordSizeOf(format);
    auto* bytes = reinterpret_cast<uint8_t*>(record);
    std::memcpy(bytes, value + sizeof header, recordSize);
    // Without this, a classic value would leave the caller's old bytes behind its 1048 stored
    // ones, and byte comparisons of records would fail.
    std::memset(bytes + recordSize, 0, sizeof(ProfileRecord) - recordSize);
    // Stored text may fill its field with no terminator, and later string reads would then run
    // into the next field.
    TerminateProfileTexts(*record);
    *last = header.LastFlag == kProfileValueLast;
    return ProfileValueStatus::Ok;
}

// A text field added to ProfileRecord needs its own line here, since decoding relies on this
// function alone for termination.
void TerminateProfileTexts(ProfileRecord& record) {
    TerminateField(record.ProfileName);
    TerminateField(record.Ssid);
    TerminateField(record.Passphrase);
    TerminateField(record.EapIdentity);
    TerminateField(record.EapPassword);
    TerminateField(record.EapCertificateText);
    TerminateField(record.EapCertificateName);
    TerminateField(record.EapUserName);
    TerminateField(record.MeshId);
}

void FormatProfileValueName(int index, char (&name)[kProfileValueNameSize]) {
    // Even the longest int fits: "Profile-2147483648" is 18 characters plus the terminator.
    std::snprintf(name, sizeof name, "Profile%d", index);
}

ProfileValueStatus ReadProfileValue(ProfileValueKey& key, const char* name, ProfileFormat format,
                                    ProfileRecord* record, bool* last) {
    uint8_t buffer[kProfileValueReadLimit];
    size_t length = 0;
    ProfileValueStatus status = ProfileValueStatus::Missing;
    if (key.ReadValue(name, buffer, sizeof buffer, &length)) {
        // A longer value was not copied into the buffer, so decoding it would read uninitialised
        // bytes.
        status = length > sizeof buffer ? ProfileValueStatus::TooLong
                                        : DecodeProfileValue(buffer, length, format, record, last);
    }
    WipeSecretBytes(buffer, sizeof buffer);
    return status;
}

bool WriteProfileValue(ProfileValueKey& key, const char* name, bool last, const ProfileRecord& record,
                       ProfileFormat format) {
    std::lock_guard<std::mutex> lock(WriterMutex());
    const bool written = WriteValueUnflushed(key, name, last, record, format);
    // Flushes even after a failed write; only the result of the write itself is returned.
    key.Flush();
    return written;
}

int ReadProfileTable(ProfileValueKey& key, ProfileFormat format, ProfileRecord* table, int capacity) {
    std::lock_guard<std::mutex> lock(WriterMutex());
    // A zero or negative capacity reads no records and returns 0.
    return ReadTableLocked(key, format, table, nullptr, std::min(capacity, kMaxProfiles));
}

bool WriteProfileTable(ProfileValueKey& key, ProfileFormat format, const ProfileRecord* table, int count,
                       std::vector<KeptAsideValue>* keptAside) {
    std::lock_guard<std::mutex> lock(WriterMutex());
    count = std::clamp(count, 0, kMaxProfiles);
    // Holds the old state for the steps before the table is written. The new values go straight to
    // `key`, so a listed snapshot does not follow them.
    StoredValues before(key);
    const std::vector<int> stored = before.TableIndices();
    if (!KeepDamagedValuesAside(before, format, stored, keptAside)) {
        return false;
    }
    const RewritePlan plan = PlanRewrite(before, format, table, count);
    // A marker left by an earlier interrupted write must be cleared at the end even when this
    // write moves nothing. It is looked up before this write sets its own.
    const bool markerFound = ValueExists(before, kSaveInProgressValueName);
    if (plan.moves) {
        // The count in little-endian order: 5 becomes 05 00 00 00.
        const uint8_t newCount[4] = {uint8_t(count), uint8_t(count >> 8), 0, 0};
        if (!key.WriteValue(kSaveInProgressValueName, newCount, sizeof newCount)) {
            return false;
        }
        // Flushed separately so that the marker is in place before any record can exist at two
        // indices.
        key.Flush();
    }
    for (int step = 0; step < count; ++step) {
        // With a count of 3, a backward plan writes 2, 1, 0.
        const int i = plan.backward ? count - 1 - step : step;
        char name[kProfileValueNameSize];
        FormatProfileValueName(i, name);
        if (!WriteValueUnflushed(key, name, i == count - 1, table[i], format)) {
            // Leaves the marker and the leftovers in place, so readers still drop duplicates and
            // the next table write clears the marker.
            key.Flush();
            return false;
        }
    }
    // Only leftovers that exist: the values written above are all below `count`.
    for (int index : stored) {
        if (index < count)
            continue;
        char name[kProfileValueNameSize];
        FormatProfileValueName(index, name);
        // With a count of 0 no value is written and every stored index is deleted here, so a later
        // read finds Profile0 missing and returns 0.
        key.DeleteValue(name);
    }
    if (plan.moves || markerFound) {
        // The deletions are flushed before the marker goes, so it cannot disappear while leftovers
        // that it explains remain.
        key.Flush();
        key.DeleteValue(kSaveInProgressValueName);
    }
    key.Flush();
    return true;
}
