#include "common/profile_value.h"

#include "common/secure_wipe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// One writer at a time in the process, and no table read half-way through a table write.
std::mutex& WriterMutex() {
    static std::mutex mutex;
    return mutex;
}

template <size_t N> void TerminateField(char (&field)[N]) {
    field[N - 1] = '\0';
}

bool WriteValueLocked(ProfileValueKey& key, const char* name, bool last, const ProfileRecord& record,
                      ProfileFormat format) {
    uint8_t value[kProfileValueSize];
    EncodeProfileValue(record, last, format, value);
    const bool written = key.WriteValue(name, value, ProfileValueSizeOf(format));
    WipeSecretBytes(value, sizeof value);
    key.Flush();
    return written;
}

} // namespace

void EncodeProfileValue(const ProfileRecord& record, bool last, ProfileFormat format, uint8_t* out) {
    ProfileValueHeader header;
    std::memcpy(header.Magic, kProfileValueMagic, sizeof header.Magic);
    header.Version = kProfileValueVersion;
    header.LastFlag = last ? kProfileValueLast : 0;
    std::memcpy(out, &header, sizeof header);
    std::memcpy(out + sizeof header, &record, ProfileRecordSizeOf(format));
}

ProfileValueStatus DecodeProfileValue(const uint8_t* value, size_t length, ProfileFormat format,
                                      ProfileRecord* record, bool* last) {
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
    std::memset(bytes + recordSize, 0, sizeof(ProfileRecord) - recordSize);
    TerminateProfileTexts(*record);
    *last = header.LastFlag == kProfileValueLast;
    return ProfileValueStatus::Ok;
}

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
    std::snprintf(name, sizeof name, "Profile%d", index);
}

ProfileValueStatus ReadProfileValue(ProfileValueKey& key, const char* name, ProfileFormat format,
                                    ProfileRecord* record, bool* last) {
    uint8_t buffer[kProfileValueReadLimit];
    size_t length = 0;
    ProfileValueStatus status = ProfileValueStatus::Missing;
    if (key.ReadValue(name, buffer, sizeof buffer, &length)) {
        status = DecodeProfileValue(buffer, std::min(length, sizeof buffer), format, record, last);
    }
    WipeSecretBytes(buffer, sizeof buffer);
    return status;
}

bool WriteProfileValue(ProfileValueKey& key, const char* name, bool last, const ProfileRecord& record,
                       ProfileFormat format) {
    std::lock_guard<std::mutex> lock(WriterMutex());
    return WriteValueLocked(key, name, last, record, format);
}

int ReadProfileTable(ProfileValueKey& key, ProfileFormat format, ProfileRecord* table, int capacity) {
    std::lock_guard<std::mutex> lock(WriterMutex());
    const int limit = std::min(capacity, kMaxProfiles);
    int count = 0;
    while (count < limit) {
        char name[kProfileValueNameSize];
        FormatProfileValueName(count, name);
        bool last = false;
        if (ReadProfileValue(key, name, format, &table[count], &last) != ProfileValueStatus::Ok) {
            break;
        }
        ++count;
        if (last) {
            break;
        }
    }
    return count;
}

bool WriteProfileTable(ProfileValueKey& key, ProfileFormat format, const ProfileRecord* table, int count) {
    std::lock_guard<std::mutex> lock(WriterMutex());
    count = std::clamp(count, 0, kMaxProfiles);
    for (int i = 0; i < count; ++i) {
        char name[kProfileValueNameSize];
        FormatProfileValueName(i, name);
        if (!WriteValueLocked(key, name, i == count - 1, table[i], format)) {
            return false;
        }
    }
    for (int i = count; i < kProfileValueNameLimit; ++i) {
        char name[kProfileValueNameSize];
        FormatProfileValueName(i, name);
        key.DeleteValue(name);
    }
    key.Flush();
    return true;
}
