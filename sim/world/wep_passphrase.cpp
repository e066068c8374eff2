/*
 * Derives WEP key bytes from a passphrase, either by folding it into a 32-bit seed for a generator
 * or by hashing a repeated copy of it; the two functions share no state and write to the caller's
 * buffers.
 */
#include "sim/world/wep_passphrase.h"

#include <cstring>

#include "common/md5.h"

void WepKeysFromPassphrase40(const char* passphrase, uint8_t keys[4][16]) {
    uint8_t seed[4] = {0, 0, 0, 0};
    size_t length = std::strlen(passphrase);
    for (size_t i = 0; i < length; ++i)
        seed[i % 4] ^= static_cast<uint8_t>(passphrase[i]);
    uint32_t x = seed[0] | (seed[1] << 8) | (seed[2] << 16) | (static_cast<uint32_t>(seed[3]) << 24);
    // x runs on from key to key, so the keys differ and their order matters. Bytes 5 to 15 of each
    // stay zero.
    for (int k = 0; k < 4; ++k) {
        std::memset(keys[k], 0, 16);
        for (int j = 0; j < 5; ++j) {
            x = x * 0x343FDu + 0x269EC3u;
            keys[k][j] = static_cast<uint8_t>((x >> 16) & 0xFF);
        }
    }
}

void WepKeyFromPassphrase104(const char* passphrase, uint8_t key[13]) {
    uint8_t block[64];
    size_t length = std::strlen(passphrase);
    // An empty passphrase gives a block of zeros, which also avoids a modulo by zero.
    for (size_t i = 0; i < sizeof block; ++i)
        block[i] = length ? static_cast<uint8_t>(passphrase[i % length]) : 0;
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, block, sizeof block);
    uint8_t digest[kMd5DigestSize];
    Md5Final(digest, &context);
    std::memcpy(key, digest, 13);
}
