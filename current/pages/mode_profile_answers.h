// The access-point profile built from the easy setup wizard's answers: network name, channel,
// security and keys written into the stored access-point record.
#pragma once

#include "common/profile_record.h"

#include <cstdint>
#include <string>

struct ModeProfileAnswers {
    std::string ssid;
    uint16_t channel = 0;
    uint32_t cipher = kCipherNone;       // ProfileCipher
    uint32_t authentication = kAuthOpen; // ProfileAuthentication
    std::string key;                     // WEP key or passphrase
    bool fourKeys = false;               // WEP: wepKeys hold four keys of 10 hex digits
    std::string wepKeys[4];
};

enum class ModeProfileCheck {
    kOk,
    kSsidTooLong,   // more than 32 characters
    kBadPassphrase, // not 8..63 characters nor 64 hex digits
    kBadWepKey,     // not 10 or 26 hex digits (10 each with four keys)
};

// Checks the answers before anything is written.
ModeProfileCheck CheckModeProfileAnswers(const ModeProfileAnswers& answers);

// Writes checked answers into `record` (loaded from the store): SSID, channel, the security bits
// of the flags (802.1X cleared, the rest kept), WEP keys or passphrase and the WPA codes.
void ApplyModeProfileAnswers(const ModeProfileAnswers& answers, ProfileRecord& record);
