/*
 * Folds one block of sixteen message words into a five-word SHA-1 state, in plain C++ or with the
 * x86 SHA instructions. Sha1BestCompress tests the processor once and hands out a pointer to the
 * version to run. On processors other than x86 the accelerated name forwards to the portable one,
 * so callers need no conditionals. Both versions add their result to the state passed in, which is
 * how blocks are chained; padding and byte order are the caller's job.
 */
#include "common/sha1_compress.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define SV_HAVE_X86 1
#endif

namespace {

// The count must lie in 1..31: a count of 0 would shift right by 32, which is undefined for a
// 32-bit value. The callers here use 1, 5 and 30.
inline uint32_t RotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

constexpr uint32_t kRoundConstants[4] = {0x5A827999u, 0x6ED9EBA1u, 0x8F1BBCDCu, 0xCA62C1D6u};

} // namespace

void Sha1CompressPortable(uint32_t state[5], const uint32_t words[16]) {
    uint32_t w[80];
    for (int t = 0; t < 16; ++t)
        w[t] = words[t];
    // Each later word mixes four earlier ones, so the loop must run upwards: w[16] comes from
    // w[13], w[8], w[2] and w[0].
    for (int t = 16; t < 80; ++t)
        w[t] = RotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int t = 0; t < 80; ++t) {
        uint32_t f;
        if (t < 20)
            f = (b & c) | (~b & d); // Ch
        else if (t < 40)
            f = b ^ c ^ d; // Parity
        else if (t < 60)
            f = (b & c) | (b & d) | (c & d); // Maj
        else
            f = b ^ c ^ d; // Parity
        // Sums wrap modulo 2^32, as SHA-1 requires. The constant changes every twenty rounds: t =
        // 39 picks entry 1, t = 40 entry 2.
        const uint32_t temp = RotateLeft(a, 5) + f + e + w[t] + kRoundConstants[t / 20];
        // The shift runs from e back to a so that each variable takes its neighbour's old value;
        // another order would overwrite one before it is read.
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = temp;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

#ifdef SV_HAVE_X86

// SSE4.1 is tested too because the accelerated version extracts a lane with it. A processor
// without CPUID leaf 7 makes the second query fail, which counts as no support.
bool Sha1CpuHasShaExtensions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_SSE4_1))
        return false;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return (ebx & (1u << 29)) != 0; // SHA
}

// One group of four rounds (g = 0..19). The message schedule runs three groups ahead:
// msg1 starts group g+3, the xor adds W[t-8] for group g+2, msg2 completes group g+1.
#define SV_SHA1_GROUP(g)                                                                                     \
    do {                                                                                                     \
        __m128i& e = ((g) % 2 == 0) ? e0 : e1;                                                               \
        __m128i& eNext = ((g) % 2 == 0) ? e1 : e0;                                                           \
        if ((g) == 0)                                                                                        \
            e = _mm_add_epi32(e, msg[0]);                                                                    \
        else                                                                                                 \
            e = _mm_sha1nexte_epu32(e, msg[(g) % 4]);                                                        \
        eNext = abcd;                                                                                        \
        if ((g) >= 3 && (g) <= 18)                                                                           \
            msg[((g) + 1) % 4] = _mm_sha1msg2_epu32(msg[((g) + 1) % 4], msg[(g) % 4]);                       \
        abcd = _mm_sha1rnds4_epu32(abcd, e, (g) / 5);                                                        \
        if ((g) >= 1 && (g) <= 16)                                                                           \
            msg[((g) + 3) % 4] = _mm_sha1msg1_epu32(msg[((g) + 3) % 4], msg[(g) % 4]);                       \
        if ((g) >= 2 && (g) <= 17)                                                                           \
            msg[((g) + 2) % 4] = _mm_xor_si128(msg[((g) + 2) % 4], msg[(g) % 4]);                            \
    } while (0)

// The target attribute enables these instructions for this function alone, so the rest of the file
// still runs on processors that lack them.
__attribute__((target("sha,sse4.1"))) void Sha1CompressShaNi(uint32_t state[5], const uint32_t words[16]) {
    // The instructions keep A in the top lane: reverse the word order of each quarter.
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
    // E goes in the top lane with zeros below, so adding msg[0] in group 0 changes just the lane
    // of W[0].
    __m128i e0 = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    // Left unset because group 0 stores abcd here before group 1 reads it.
    __m128i e1;
    const __m128i abcdSaved = abcd;
    const __m128i eSaved = e0;

    // A ring of four vectors: slot g % 4 holds the words of group g, so group 5 finds W[20..23] in
    // slot 1.
    __m128i msg[4];
    for (int i = 0; i < 4; ++i)
        msg[i] = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 4 * i)), 0x1B);

    // Written out instead of looped because the round-function selector, g / 5, must be a
    // compile-time constant.
    SV_SHA1_GROUP(0);
    SV_SHA1_GROUP(1);
    SV_SHA1_GROUP(2);
    SV_SHA1_GROUP(3);
    SV_SHA1_GROUP(4);
    SV_SHA1_GROUP(5);
    SV_SHA1_GROUP(6);
    SV_SHA1_GROUP(7);
    SV_SHA1_GROUP(8);
    SV_SHA1_GROUP(9);
    SV_SHA1_GROUP(10);
    SV_SHA1_GROUP(11);
    SV_SHA1_GROUP(12);
    SV_SHA1_GROUP(13);
    SV_SHA1_GROUP(14);
    SV_SHA1_GROUP(15);
    SV_SHA1_GROUP(16);
    SV_SHA1_GROUP(17);
    SV_SHA1_GROUP(18);
    SV_SHA1_GROUP(19);

    // After group 19, e0 holds A of group 18's output: it yields E of the result.
    e0 = _mm_sha1nexte_epu32(e0, eSaved);
    abcd = _mm_add_epi32(abcd, abcdSaved);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<uint32_t>(_mm_extract_epi32(e0, 3));
}

#undef SV_SHA1_GROUP

#else

bool Sha1CpuHasShaExtensions() {
    return false;
}
void Sha1CompressShaNi(uint32_t state[5], const uint32_t words[16]) {
    Sha1CompressPortable(state, words);
}

#endif

Sha1CompressFn Sha1BestCompress() {
    // A function-local static is initialised once even if several threads arrive together.
    static const Sha1CompressFn best = Sha1CpuHasShaExtensions() ? Sha1CompressShaNi : Sha1CompressPortable;
    return best;
}
