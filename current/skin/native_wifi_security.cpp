/*
 * Translates WLAN algorithm numbers into name indexes through two lookup tables, where a number
 * without a row gives -1. For a whole connection the authentication table is asked first, and the
 * cipher decides when that gives no security type.
 */
#include "current/skin/native_wifi_security.h"

#include "current/skin/security_names.h"

using namespace SecurityName;

namespace {

struct AuthRow {
    uint32_t algorithm;
    int authName;
    int securityType; // -1: the cipher decides
};
// WPA-None shares the names of WPA-PSK, so the two can't be told apart afterwards.
constexpr AuthRow kAuthRows[] = {
    {kDot11AuthOpen, kAuthOpen, -1},
    {kDot11AuthSharedKey, kAuthShared, kTypeWep},
    {kDot11AuthWpa, kAuthWpa, kTypeWpa},
    {kDot11AuthWpaPsk, kAuthWpaPsk, kTypeWpaPsk},
    {kDot11AuthWpaNone, kAuthWpaPsk, kTypeWpaPsk},
    {kDot11AuthRsna, kAuthWpa2, kTypeWpa2},
    {kDot11AuthRsnaPsk, kAuthWpa2Psk, kTypeWpa2Psk},
};

struct CipherRow {
    uint32_t algorithm;
    int cipherName;
};
// The three WEP numbers fold into one name, which drops the key length.
constexpr CipherRow kCipherRows[] = {
    {kDot11CipherNone, kCipherNone}, {kDot11CipherWep40, kCipherWep}, {kDot11CipherWep104, kCipherWep},
    {kDot11CipherWep, kCipherWep},   {kDot11CipherTkip, kCipherTkip}, {kDot11CipherCcmp, kCipherAes},
};

const AuthRow* FindAuthRow(uint32_t algorithm) {
    for (const AuthRow& row : kAuthRows)
        if (row.algorithm == algorithm)
            return &row;
    return nullptr;
}

} // namespace

int AuthNameOfDot11(uint32_t algorithm) {
    const AuthRow* row = FindAuthRow(algorithm);
    return row ? row->authName : -1;
}

int CipherNameOfDot11(uint32_t algorithm) {
    for (const CipherRow& row : kCipherRows)
        if (row.algorithm == algorithm)
            return row.cipherName;
    return -1;
}

ConnectionSecurity ConnectionSecurityOfDot11(uint32_t authAlgorithm, uint32_t cipherAlgorithm) {
    const AuthRow* row = FindAuthRow(authAlgorithm);
    // WPA, WPA2 and unknown algorithms are all reported as open here; just the shared-key row
    // gives shared.
    const int authentication = row && row->authName == kAuthShared ? kAuthShared : kAuthOpen;
    // A row with its own type ignores the cipher: WPA-PSK gives kTypeWpaPsk with TKIP and CCMP
    // alike.
    if (row && row->securityType >= 0)
        return {row->securityType, authentication};
    // Open and unknown authentication: only no cipher or a WEP cipher has a security type.
    switch (CipherNameOfDot11(cipherAlgorithm)) {
    case kCipherNone:
        return {kTypeDisabled, authentication};
    case kCipherWep:
        return {kTypeWep, authentication};
    // Open authentication with TKIP or CCMP ends here, as does a cipher number without a name.
    default:
        return {-1, authentication};
    }
}
