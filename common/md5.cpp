/*
 * Computes MD5 incrementally over a caller-owned context. Md5Init sets the starting state,
 * Md5Update may follow many times with pieces of any size, and Md5Final pads, writes the digest
 * and ends the context's use. Complete 64-byte blocks go through Md5Transform at once, while the
 * remainder waits in Buffer for the next call. Md5OfString runs the entire sequence for one text.
 */
#include "common/md5.h"

#include <cstring>

namespace {

// `bits` must lie between 1 and 31, since a shift by 32 is undefined; the shift table stays within
// 4 to 23.
inline uint32_t RotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

constexpr int kShifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                             5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                             4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                             6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// T[i] = floor(2^32 * |sin(i + 1)|), as RFC 1321 tabulates it.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Mixes one block into the chaining state in 64 steps, four rounds of 16 that differ in their
// function and in the order they read the words.
void Md5Transform(uint32_t state[4], const uint8_t block[64]) {
    uint32_t x[16];
    // Assembling the words byte by byte, lowest first, makes the result independent of the host's
    // byte order and of the block's alignment.
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[4 * i]) | (uint32_t(block[4 * i + 1]) << 8) |
               (uint32_t(block[4 * i + 2]) << 16) | (uint32_t(block[4 * i + 3]) << 24);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The sums rely on unsigned arithmetic wrapping modulo 2^32.
        const uint32_t rotated = RotateLeft(a + f + kSines[i] + x[g], kShifts[i]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

void Md5Init(Md5Context* context) {
    context->Count[0] = context->Count[1] = 0;
    context->State[0] = 0x67452301u;
    context->State[1] = 0xefcdab89u;
    context->State[2] = 0x98badcfeu;
    context->State[3] = 0x10325476u;
}

void Md5Update(Md5Context* context, const uint8_t* bytes, unsigned count) {
    if (count == 0)
        return;
    // Count holds bits, so dividing by 8 and taking the remainder modulo 64 gives the number of
    // bytes waiting in Buffer.
    unsigned index = (context->Count[0] >> 3) & 0x3F;
    const uint32_t bitsLow = static_cast<uint32_t>(count) << 3;
    context->Count[0] += bitsLow;
    // A wrapped sum is smaller than what was added, which signals the carry into the high word.
    if (context->Count[0] < bitsLow)
        context->Count[1]++;
    // The top three bits of `count`, lost by the shift to bits above, belong in the high word.
    context->Count[1] += static_cast<uint32_t>(count) >> 29;

    const unsigned room = 64 - index;
    unsigned taken = 0;
    // With an empty buffer and 130 bytes, 64 go through Buffer, the next 64 straight from the
    // input, and 2 are left over.
    if (count >= room) {
        std::memcpy(context->Buffer + index, bytes, room);
        Md5Transform(context->State, context->Buffer);
        for (taken = room; taken + 63 < count; taken += 64)
            Md5Transform(context->State, bytes + taken);
        index = 0;
    }
    std::memcpy(context->Buffer + index, bytes + taken, count - taken);
}

void Md5Final(uint8_t digest[kMd5DigestSize], Md5Context* context) {
    uint8_t length[8];
    // The length is saved before padding because Md5Update counts the padding bytes too.
    for (int i = 0; i < 8; ++i)
        length[i] = uint8_t(context->Count[i / 4] >> (8 * (i % 4)));
    static const uint8_t kPadding[64] = {0x80};
    const unsigned index = (context->Count[0] >> 3) & 0x3F;
    // Pads to 56 bytes modulo 64, leaving room for the 8 length bytes: 3 waiting bytes take 53 of
    // padding, while 60 take 60 and spill into another block.
    Md5Update(context, kPadding, index < 56 ? 56 - index : 120 - index);
    Md5Update(context, length, 8);
    for (int i = 0; i < kMd5DigestSize; ++i)
        digest[i] = uint8_t(context->State[i / 4] >> (8 * (i % 4)));
    // A cleared context has no valid starting state, so it needs Md5Init before it is used again.
    std::memset(context, 0, sizeof *context);
}

void Md5OfString(const char* text, uint8_t digest[kMd5DigestSize]) {
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, reinterpret_cast<const uint8_t*>(text), static_cast<unsigned>(std::strlen(text)));
    Md5Final(digest, &context);
}
