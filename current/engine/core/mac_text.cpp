/*
 * Writes six bytes as colon-separated uppercase hex: 17 characters and a terminator, so `out`
 * needs 18 bytes.
 */
#include "current/engine/core/mac_text.h"

char* MacToText(const unsigned char mac[6], char* out) {
    static const char kDigits[] = "0123456789ABCDEF";
    char* p = out;
    for (int i = 0; i < 6; ++i) {
        if (i != 0) {
            *p++ = ':';
        }
        *p++ = kDigits[mac[i] >> 4];
        *p++ = kDigits[mac[i] & 0xF];
    }
    *p = '\0';
    // Points at the terminator, where a caller can go on appending.
    return p;
}
