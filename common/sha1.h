// SHA-1 (FIPS 180-1 in the RFC 3174 form), HMAC-SHA1 (RFC 2104) and the IEEE 802.11i
// passphrase-to-PSK mapping (PBKDF2-HMAC-SHA1, 4096 iterations). Shared by both clients.
//
// Pure computation: no globals, no I/O, no allocation; any thread may call it.
#pragma once

#include <cstddef>
#include <cstdint>

// State codes of the SHA-1 operations, also kept in Sha1Context::Corrupted.
enum Sha1Code : int {
    kSha1Success = 0,
    kSha1Null = 1,       // null argument; also left by a message-length overflow
    kSha1StateError = 3, // input after the digest was finalised
};

constexpr int kSha1DigestSize = 20;
constexpr int kSha1BlockSize = 64;

// The RFC 3174 context layout.
struct Sha1Context {
    uint32_t IntermediateHash[5];
    uint32_t LengthLow;
    uint32_t LengthHigh;
    int16_t MessageBlockIndex;
    uint8_t MessageBlock[kSha1BlockSize];
    int Computed;
    int Corrupted;
};
static_assert(offsetof(Sha1Context, IntermediateHash) == 0);
static_assert(offsetof(Sha1Context, LengthLow) == 20);
static_assert(offsetof(Sha1Context, LengthHigh) == 24);
static_assert(offsetof(Sha1Context, MessageBlockIndex) == 28);
static_assert(offsetof(Sha1Context, MessageBlock) == 30);
static_assert(offsetof(Sha1Context, Computed) == 96);
static_assert(offsetof(Sha1Context, Corrupted) == 100);
static_assert(sizeof(Sha1Context) == 104);

int Sha1Reset(Sha1Context* context);
int Sha1Input(Sha1Context* context, const uint8_t* bytes, unsigned length);
int Sha1Result(Sha1Context* context, uint8_t digest[kSha1DigestSize]);

// HMAC-SHA1 of `text` under `key` (text first, then key). Returns the code of the final
// Sha1Result. Negative lengths are refused with kSha1Null and the digest is not written.
int HmacSha1(const uint8_t* text, int textLength, const uint8_t* key, int keyLength,
             uint8_t digest[kSha1DigestSize]);

constexpr int kPskMaxPassphraseLength = 63;
constexpr int kPskMaxSsidLength = 32;
constexpr int kPskIterations = 4096;
constexpr int kPskSize = 32;

// The PBKDF2 block function F with HMAC-SHA1, the passphrase as key and the SSID as salt.
// Returns 1 when `out` was written, 0 when the SSID is longer than 32 bytes or a length is
// negative (then `out` is untouched).
int Pbkdf2Sha1Block(const char* passphrase, int passphraseLength, const uint8_t* ssid, int ssidLength,
                    int iterations, uint32_t blockNumber, uint8_t out[kSha1DigestSize]);

// The IEEE 802.11i passphrase-to-PSK mapping into a 32-byte key. Returns 1 when the key was
// written; 0, with `out` untouched, when the passphrase is longer than 63 bytes, the SSID
// longer than 32 bytes, or a length is negative.
int DerivePskFromPassphrase(const char* passphrase, int passphraseLength, const uint8_t* ssid, int ssidLength,
                            uint8_t out[kPskSize]);
