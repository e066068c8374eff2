/*
 * Zeroes memory byte by byte through a volatile pointer.
 */
#include "common/secure_wipe.h"

#include <cstdint>

void WipeSecretBytes(void* bytes, size_t count) {
    volatile uint8_t* p = static_cast<volatile uint8_t*>(bytes);
    while (count-- != 0) {
        *p++ = 0;
    }
}
