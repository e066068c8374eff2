/*
 * Puts a colon before every group but the first: 12 digits, 5 colons and the terminator fill 18
 * bytes.
 */
#include "common/mac_text.h"

#include "common/hex_text.h"

char* MacToText(const unsigned char mac[6], char* out) {
    char* p = out;
    for (int i = 0; i < 6; ++i) {
        if (i != 0) {
            *p++ = ':';
        }
        *p++ = HexDigit(mac[i] >> 4);
        *p++ = HexDigit(mac[i]);
    }
    *p = '\0';
    return p;
}
