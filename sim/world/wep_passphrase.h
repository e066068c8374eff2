// The usual WEP key generators from a passphrase: four 40-bit keys from a seeded linear
// congruential generator, or one 104-bit key from MD5 over the passphrase repeated to 64
// bytes.
#pragma once

#include <cstdint>

void WepKeysFromPassphrase40(const char* passphrase, uint8_t keys[4][16]);
void WepKeyFromPassphrase104(const char* passphrase, uint8_t key[13]);
