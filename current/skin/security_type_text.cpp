#include "current/skin/security_type_text.h"

namespace {
struct AuthToType {
    int auth;
    int type;
};

// Shared key and bare WEP rows are WEP networks whatever the cipher; the survey gives bare WEP
// (authentication "WEP", cipher "None") to WEP networks without WPA information.
constexpr AuthToType kAuthToType[] = {
    {kAuthShared, kTypeWep}, {kAuthWep, kTypeWep},   {kAuthWpaPsk, kTypeWpaPsk}, {kAuthWpa2Psk, kTypeWpa2Psk},
    {kAuthWpa, kTypeWpa},    {kAuthWpa2, kTypeWpa2}, {kAuth8021x, kType8021x},
};
} // namespace

int SecurityTypeIndex(const SecurityNames& names, const std::string& auth, const std::string& cipher) {
    if (auth == names[kAuthOpen])
        return cipher == names[kCipherWep] ? kTypeWep : kTypeDisabled;
    for (const AuthToType& entry : kAuthToType)
        if (auth == names[entry.auth])
            return entry.type;
    return kTypeDisabled;
}

const std::string& SecurityTypeText(const SecurityNames& names, const std::string& auth,
                                    const std::string& cipher) {
    return names[SecurityTypeIndex(names, auth, cipher)];
}
