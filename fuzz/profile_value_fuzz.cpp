// libFuzzer target: the stored-value reader and the table reader over untrusted registry bytes.
// Input: one byte choosing the format, then values, each a 2-byte little-endian length and
// that many bytes; the first is decoded alone, all of them are read as Profile0, Profile1, ...
#include "common/profile_value.h"
#include "common/tests/fake_profile_key.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void CheckTerminated(const ProfileRecord& record) {
    if (ProfileTextLength(record.ProfileName) >= sizeof record.ProfileName ||
        ProfileTextLength(record.Ssid) >= sizeof record.Ssid ||
        ProfileTextLength(record.Passphrase) >= sizeof record.Passphrase ||
        ProfileTextLength(record.EapPassword) >= sizeof record.EapPassword ||
        ProfileTextLength(record.MeshId) >= sizeof record.MeshId) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const ProfileFormat format = (data[0] & 1) ? ProfileFormat::Classic : ProfileFormat::Current;
    FakeProfileKey key;
    size_t pos = 1;
    for (int index = 0; pos + 2 <= size && index < 120; ++index) {
        const size_t length =
            std::min<size_t>(size_t(data[pos]) | size_t(data[pos + 1]) << 8, size - pos - 2);
        pos += 2;
        char name[kProfileValueNameSize];
        FormatProfileValueName(index, name);
        key.values[name].assign(data + pos, data + pos + length);
        if (index == 0) {
            // An exact-size heap copy, so any read past the value is reported.
            std::unique_ptr<uint8_t[]> value(new uint8_t[length]);
            std::memcpy(value.get(), data + pos, length);
            ProfileRecord record;
            bool last = false;
            if (DecodeProfileValue(value.get(), length, format, &record, &last) == ProfileValueStatus::Ok) {
                CheckTerminated(record);
            }
        }
        pos += length;
    }
    std::vector<ProfileRecord> table(kMaxProfiles);
    const int count = ReadProfileTable(key, format, table.data(), kMaxProfiles);
    if (count < 0 || count > kMaxProfiles) {
        std::abort();
    }
    for (int i = 0; i < count; ++i) {
        CheckTerminated(table[size_t(i)]);
    }
    return 0;
}
