// libFuzzer target: the credential a Wi-Fi Protected Setup session hands over, turned into a
// profile record. Input: the form (first byte, modulo 4), then the credential's 224 bytes (a
// shorter input is zero-filled). Any credential gives either a refusal with an all-zero record
// or a record whose texts are terminated within their fields and whose key lengths are valid.
#include "current/engine/wps/wps_credential_profile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const auto form = static_cast<WpsCredentialForm>(data[0] % 4);
    WpsCredential credential{};
    std::memcpy(&credential, data + 1, size - 1 < sizeof credential ? size - 1 : sizeof credential);
    ProfileRecord record;
    std::memset(&record, 0xA5, sizeof record);
    if (WpsCredentialToProfile(credential, form, record) != WpsCredentialRefusal::kNone) {
        const ProfileRecord zero{};
        if (std::memcmp(&zero, &record, sizeof record) != 0)
            std::abort();
        return 0;
    }
    if (!std::memchr(record.Ssid, 0, sizeof record.Ssid) ||
        !std::memchr(record.ProfileName, 0, sizeof record.ProfileName))
        std::abort();
    if (record.PassphraseLength < 0 || record.PassphraseLength > kWpsNetworkKeyMaxChars ||
        record.Passphrase[record.PassphraseLength] != '\0')
        std::abort();
    for (uint16_t length : record.WepKeyLength) {
        if (length != 0 && length != 5 && length != 13)
            std::abort();
    }
    return 0;
}
