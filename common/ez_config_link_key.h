// The temporary WEP-40 key on which a client and an access point in auto-configuration mode
// meet before the access point hands out its real settings. Both sides derive it from the two
// addresses and a shared text, so nobody has to type a key.
#pragma once

#include <cstdint>

// The shared text as shipped; installations may set another one (both sides must agree).
constexpr char kEzConfigLinkTextDefault[] = "EASYCONFIG-SIM-0001";
constexpr int kEzConfigLinkTextLength = 19;
static_assert(sizeof kEzConfigLinkTextDefault == kEzConfigLinkTextLength + 1);

constexpr int kEzConfigLinkKeySize = 5;

// MD5 of the access point's BSSID and the client's MAC as upper-case hex (BSSID first, twelve
// digits each) followed by `linkText`; the key is the digest's first five bytes. The text is
// used up to its terminator, at most kEzConfigLinkTextLength characters. Intermediate buffers
// are wiped.
void DeriveEzConfigLinkKey(const uint8_t bssid[6], const uint8_t clientMac[6], const char* linkText,
                           uint8_t key[kEzConfigLinkKeySize]);
