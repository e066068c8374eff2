#include "current/skin/security_type_text.h"

using namespace SecurityName;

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

int SecurityTypeIndexOf(int authIndex, int cipherIndex) {
    if (authIndex == kAuthOpen)
        return cipherIndex == kCipherWep ? kTypeWep : kTypeDisabled;
    for (const AuthToType& entry : kAuthToType)
        if (authIndex == entry.auth)
            return entry.type;
    return kTypeDisabled;
}

int SecurityTypeIndex(const SecurityNames& names, const std::string& auth, const std::string& cipher) {
    // The first equal name counts, Open first, as in the table's order.
    int authIndex = -1;
    for (int i = kAuthOpen; i <= kAuth8021x && authIndex < 0; ++i)
        if (auth == names[i])
            authIndex = i;
    return SecurityTypeIndexOf(authIndex, cipher == names[kCipherWep] ? kCipherWep : -1);
}

const std::string& SecurityTypeText(const SecurityNames& names, const std::string& auth,
                                    const std::string& cipher) {
    return names[SecurityTypeIndex(names, auth, cipher)];
}
