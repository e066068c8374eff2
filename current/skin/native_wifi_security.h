// The security the Windows WLAN service reports for the connection or a visible network (its
// authentication and cipher algorithm numbers), as the names of SecurityNames.
#pragma once

#include <cstdint>

// Algorithm numbers the pages know; every other number has no name.
enum Dot11AuthAlgorithm : uint32_t {
    kDot11AuthOpen = 1,
    kDot11AuthSharedKey = 2,
    kDot11AuthWpa = 3,
    kDot11AuthWpaPsk = 4,
    kDot11AuthWpaNone = 5,
    kDot11AuthRsna = 6,
    kDot11AuthRsnaPsk = 7,
};
enum Dot11CipherAlgorithm : uint32_t {
    kDot11CipherNone = 0,
    kDot11CipherWep40 = 1,
    kDot11CipherTkip = 2,
    kDot11CipherCcmp = 4,
    kDot11CipherWep104 = 5,
    kDot11CipherWep = 0x101,
};

// The network type of the connection's BSS type: ad hoc only for an independent BSS; an
// infrastructure or "any" BSS, and a failed query, count as infrastructure.
constexpr uint32_t kDot11BssIndependent = 2;
inline bool IsInfrastructureBssType(uint32_t bssType) {
    return bssType != kDot11BssIndependent;
}

// The authentication name (SecurityName::kAuthOpen..kAuthWpa2Psk) of an algorithm; -1 for none.
int AuthNameOfDot11(uint32_t algorithm);
// The cipher name (SecurityName::kCipherNone..kCipherAes) of an algorithm; -1 for none.
int CipherNameOfDot11(uint32_t algorithm);

// The Link Info page's two texts of the current connection, as SecurityNames indexes: the
// security type (-1 leaves the field empty) and the authentication (open or shared).
struct ConnectionSecurity {
    int security;
    int authentication;
};
ConnectionSecurity ConnectionSecurityOfDot11(uint32_t authAlgorithm, uint32_t cipherAlgorithm);
