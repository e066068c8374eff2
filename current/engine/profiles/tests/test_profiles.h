// Station profile records as the tests store and link them.
#pragma once

#include "common/profile_record.h"

#include <cstring>

// Starts from a cleared record and sets only what an open network needs; PskProfile builds on the
// result.
inline ProfileRecord OpenProfile(const char* name, const char* ssid) {
    ProfileRecord record;
    // Comes before the setters, since it would wipe whatever they had stored.
    std::memset(&record, 0, sizeof record);
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    record.Flags.SetInfrastructure(true);
    record.Channel = kProfileChannelAuto;
    return record;
}

inline ProfileRecord PskProfile(const char* name, const char* ssid, uint32_t auth, uint32_t cipher,
                                const char* passphrase) {
    ProfileRecord record = OpenProfile(name, ssid);
    record.Flags.SetPrivacy(true);
    record.Flags.SetAuthentication(auth);
    record.Flags.SetCipher(cipher);
    SetProfileText(record.Passphrase, passphrase);
    // Length without the terminator, so "12345678" gives 8; a null passphrase is not allowed here.
    record.PassphraseLength = int32_t(std::strlen(passphrase));
    return record;
}
