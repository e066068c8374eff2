// MD5 message digest (RFC 1321). The easy configuration pages derive WEP keys with it.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kMd5DigestSize = 16;

struct Md5Context {
    uint32_t State[4]; // chaining words A, B, C, D
    uint32_t Count[2]; // bits processed, low word first
    uint8_t Buffer[64];
};
static_assert(offsetof(Md5Context, State) == 0);
static_assert(offsetof(Md5Context, Count) == 16);
static_assert(offsetof(Md5Context, Buffer) == 24);
static_assert(sizeof(Md5Context) == 88);

void Md5Init(Md5Context* context);
void Md5Update(Md5Context* context, const uint8_t* bytes, unsigned count);
// Writes the digest and clears the whole context.
void Md5Final(uint8_t digest[kMd5DigestSize], Md5Context* context);
// The digest of the text's bytes up to its terminating NUL.
void Md5OfString(const char* text, uint8_t digest[kMd5DigestSize]);
