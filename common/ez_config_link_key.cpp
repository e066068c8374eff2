/*
 * Joins both addresses and the link text into one string, hashes it and keeps the front of the
 * digest as the key.
 */
#include "common/ez_config_link_key.h"

#include <cstring>

#include "common/hex_text.h"
#include "common/md5.h"
#include "common/secure_wipe.h"

void DeriveEzConfigLinkKey(const uint8_t bssid[6], const uint8_t clientMac[6], const char* linkText,
                           uint8_t key[kEzConfigLinkKeySize]) {
    // 24 hex digits, 19 text characters and a terminator; the zero fill supplies the terminator
    // Md5OfString stops at.
    char text[24 + kEzConfigLinkTextLength + 1] = {};
    int used = 0;
    for (const uint8_t* address : {bssid, clientMac})
        for (int i = 0; i < 6; ++i) {
            text[used++] = HexDigit(address[i] >> 4);
            text[used++] = HexDigit(address[i]);
        }
    // A null or empty link text adds nothing, and the key then depends on the addresses alone.
    for (int i = 0; linkText && linkText[i] != '\0' && i < kEzConfigLinkTextLength; ++i)
        text[used++] = linkText[i];
    uint8_t digest[kMd5DigestSize];
    Md5OfString(text, digest);
    std::memcpy(key, digest, kEzConfigLinkKeySize);
    WipeSecretBytes(digest, sizeof digest);
    WipeSecretBytes(text, sizeof text);
}
