/*
 * Checks SHA-1, HMAC-SHA1 and the passphrase-to-key derivation against known answers, then probes
 * their limits and error codes. Small helpers run one whole computation and return lowercase hex,
 * so a failed comparison prints readable digests. The SHA-1 cases follow the context through
 * reset, input and result, including the states in which it refuses more work. Other cases compare
 * one routine with another: the two compression functions, a hashed key with its long original,
 * and a single-iteration block with a plain HMAC.
 */
#include "common/sha1.h"
#include "common/sha1_compress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Emits the high nibble first, so byte 0xa9 becomes "a9" and count bytes give 2 * count
// characters.
std::string ToHex(const uint8_t* bytes, size_t count) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

// The pointer borrows the string's storage, so the string must outlive its use; a temporary lasts
// until the end of the full call expression, which is enough here.
const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

std::string Sha1Hex(const std::string& message, int repeat = 1) {
    Sha1Context context;
    EXPECT_EQ(kSha1Success, Sha1Reset(&context));
    // Feeding the message in separate calls exercises buffering between them: "a" x 1000000 adds
    // one byte per call, while the 64-byte message x 10 completes a block each time.
    for (int i = 0; i < repeat; ++i)
        EXPECT_EQ(kSha1Success, Sha1Input(&context, Bytes(message), unsigned(message.size())));
    uint8_t digest[kSha1DigestSize];
    EXPECT_EQ(kSha1Success, Sha1Result(&context, digest));
    return ToHex(digest, sizeof digest);
}

TEST(Sha1, PublishedVectorsAndPaddingBoundaries) {
    struct Case {
        std::string message;
        int repeat;
        const char* digest;
    };
    // Padding needs one 0x80 byte and an 8-byte length. 55 + 1 + 8 = 64 just fits one block, 56
    // spills into a second, and 64 leaves a final block holding padding alone.
    const Case cases[] = {
        {"abc", 1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"a", 1000000, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {"0123456701234567012345670123456701234567012345670123456701234567", 10,
         "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
        {"", 1, "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {std::string(55, 'x'), 1, "cef734ba81a024479e09eb5a75b6ddae62e6abf1"}, // one final block
        {std::string(56, 'x'), 1, "901305367c259952f4e7af8323f480d59f81335b"}, // two final blocks
        {std::string(64, 'x'), 1, "bb2fa3ee7afb9f54c6dfb5d021f14b1ffe40c163"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.digest, Sha1Hex(c.message, c.repeat))
            << "message of " << c.message.size() << " x " << c.repeat;
}

TEST(Sha1, NullArgumentsAndStateErrors) {
    uint8_t digest[kSha1DigestSize];
    EXPECT_EQ(kSha1Null, Sha1Reset(nullptr));
    EXPECT_EQ(kSha1Success, Sha1Input(nullptr, nullptr, 0)); // length 0 wins over null pointers
    EXPECT_EQ(kSha1Null, Sha1Input(nullptr, digest, 1));
    EXPECT_EQ(kSha1Null, Sha1Result(nullptr, digest));

    Sha1Context context;
    Sha1Reset(&context);
    // Null arguments are reported without poisoning the context: the same context still hashes
    // "abc" successfully below.
    EXPECT_EQ(kSha1Null, Sha1Input(&context, nullptr, 1));
    EXPECT_EQ(kSha1Null, Sha1Result(&context, nullptr));

    const uint8_t abc[] = {'a', 'b', 'c'};
    Sha1Input(&context, abc, 3);
    ASSERT_EQ(kSha1Success, Sha1Result(&context, digest));
    uint8_t again[kSha1DigestSize];
    ASSERT_EQ(kSha1Success, Sha1Result(&context, again));
    EXPECT_EQ(0, std::memcmp(digest, again, sizeof digest)) << "a second result repeats the digest";

    // Once a result has been taken, more input is refused and the error sticks in Corrupted, so
    // later calls return it too. A new message needs a reset first.
    EXPECT_EQ(kSha1StateError, Sha1Input(&context, abc, 3));
    EXPECT_EQ(kSha1StateError, context.Corrupted);
    EXPECT_EQ(kSha1StateError, Sha1Input(&context, abc, 3));
    // The fill value replaces the earlier digest, so that any write by the failing call would
    // show.
    std::memset(again, 0xde, sizeof again);
    EXPECT_EQ(kSha1StateError, Sha1Result(&context, again));
    for (uint8_t b : again)
        ASSERT_EQ(0xde, b) << "a corrupted context must not write the digest";
}

TEST(Sha1, LengthOverflowCorruptsTheContext) {
    Sha1Context context;
    Sha1Reset(&context);
    // The length counts bits and sits 8 below its 64-bit limit. The first byte's 8 bits wrap
    // LengthLow to 0 and carry LengthHigh to 0, which marks the overflow; that byte is already
    // stored, hence an index of 1.
    context.LengthLow = 0xFFFFFFF8u;
    context.LengthHigh = 0xFFFFFFFFu;
    const uint8_t bytes[2] = {1, 2};
    EXPECT_EQ(kSha1Success, Sha1Input(&context, bytes, 2)); // the call itself still succeeds
    EXPECT_EQ(kSha1Null, context.Corrupted);
    EXPECT_EQ(1, context.MessageBlockIndex) << "no byte is taken once corrupted";
    uint8_t digest[kSha1DigestSize];
    // Both arguments are valid here; the code returned is the one saved in Corrupted.
    EXPECT_EQ(kSha1Null, Sha1Result(&context, digest));
}

TEST(Sha1, ShaExtensionsAgreeWithPortableCompression) {
    // Must come before the accelerated call, because its instructions would fault on a processor
    // lacking them.
    if (!Sha1CpuHasShaExtensions())
        GTEST_SKIP() << "this processor has no SHA extensions";
    uint32_t words[16];
    uint32_t seed = 0x12345678u;
    for (int round = 0; round < 64; ++round) {
        // Each word is the next step of a generator that wraps modulo 2^32. The fixed start makes
        // a failing round reproducible.
        for (uint32_t& w : words)
            w = seed = seed * 1664525u + 1013904223u;
        uint32_t a[5] = {seed, seed ^ 1, seed ^ 2, seed ^ 3, seed ^ 4}, b[5];
        // Compression updates the state in place, so each version needs its own copy of the same
        // start.
        std::memcpy(b, a, sizeof a);
        Sha1CompressPortable(a, words);
        Sha1CompressShaNi(b, words);
        ASSERT_EQ(0, std::memcmp(a, b, sizeof a)) << "round " << round;
    }
}

std::string HmacHex(const std::string& text, const std::string& key) {
    uint8_t digest[kSha1DigestSize];
    HmacSha1(Bytes(text), int(text.size()), Bytes(key), int(key.size()), digest);
    return ToHex(digest, sizeof digest);
}

TEST(HmacSha1, Rfc2202Vectors) {
    std::string key4;
    for (int i = 1; i <= 25; ++i)
        key4 += char(i);
    struct Case {
        std::string text, key;
        const char* digest;
    };
    const Case cases[] = {
        {"Hi There", std::string(20, '\x0b'), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"what do ya want for nothing?", "Jefe", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {std::string(50, '\xdd'), std::string(20, '\xaa'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {std::string(50, '\xcd'), key4, "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {"Test With Truncation", std::string(20, '\x0c'), "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {"Test Using Larger Than Block-Size Key - Hash Key First", std::string(80, '\xaa'),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {"Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data", std::string(80, '\xaa'),
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.digest, HmacHex(c.text, c.key)) << c.text;
}

TEST(HmacSha1, KeyOfOneBlockIsUsedAsItIsAndLongerKeysAreHashed) {
    const std::string key64(64, 'k'), key65(65, 'k');
    uint8_t hashed[kSha1DigestSize];
    Sha1Context context;
    Sha1Reset(&context);
    Sha1Input(&context, Bytes(key65), 65);
    Sha1Result(&context, hashed);
    // Built with an explicit length because a raw digest may contain zero bytes.
    const std::string hashedKey(reinterpret_cast<char*>(hashed), sizeof hashed);

    EXPECT_EQ(HmacHex("text", hashedKey), HmacHex("text", key65));
    // Differing results show that key bytes after the 20th count, so a full-block key isn't cut to
    // digest size.
    EXPECT_NE(HmacHex("text", key64), HmacHex("text", key64.substr(0, 20)));
}

std::string PskHex(const std::string& passphrase, const std::string& ssid) {
    uint8_t key[kPskSize];
    EXPECT_EQ(1, DerivePskFromPassphrase(passphrase.data(), int(passphrase.size()), Bytes(ssid),
                                         int(ssid.size()), key));
    return ToHex(key, sizeof key);
}

TEST(DerivePskFromPassphrase, Ieee80211iVectors) {
    EXPECT_EQ("f4283b8e6940bc1d97d04814799eeff98ed1b904ac01079fbff2591de6862e91", PskHex("password", "IEEE"));
    EXPECT_EQ("0dc0d6eb90555ed6419756b9a15ec3e3209b63df707dd508d14581f8982721af",
              PskHex("ThisIsAPassword", "ThisIsASSID"));
    // The longest accepted inputs, 63 and 32 bytes; the next case takes an empty SSID.
    EXPECT_EQ("2d43d0dabfdd635377172efa1fc4b4b87dbfc4219193909ded9a7cfb89a3097b",
              PskHex(std::string(63, 'a'), std::string(32, 'Z')));
    EXPECT_EQ("ffacf2bb9b14dab76a22249a52dd14cc2390a1e18d7011e58d5b16cfe7e0ef2b", PskHex("12345678", ""));
}

TEST(DerivePskFromPassphrase, OutOfRangeArgumentsLeaveTheKeyUntouched) {
    struct Case {
        int passphraseLength, ssidLength;
    };
    // Each row breaks one limit. The buffers hold 64 and 33 bytes, so even the oversized lengths
    // stay within real data.
    const Case rejected[] = {{64, 4}, {8, 33}, {-1, 4}, {8, -1}};
    const std::string passphrase(64, 'p'), ssid(33, 's');
    for (const Case& c : rejected) {
        uint8_t key[kPskSize + 8];
        std::memset(key, 0xde, sizeof key);
        EXPECT_EQ(
            0, DerivePskFromPassphrase(passphrase.data(), c.passphraseLength, Bytes(ssid), c.ssidLength, key))
            << c.passphraseLength << "/" << c.ssidLength;
        for (uint8_t b : key)
            ASSERT_EQ(0xde, b);
    }
    // Two 20-byte HMAC blocks make 40 bytes, of which the key keeps 32. The 8 spare bytes would
    // catch a second block copied whole.
    uint8_t key[kPskSize + 8];
    std::memset(key, 0xde, sizeof key);
    EXPECT_EQ(1, DerivePskFromPassphrase(passphrase.data(), 63, Bytes(ssid), 32, key));
    for (size_t i = kPskSize; i < sizeof key; ++i)
        ASSERT_EQ(0xde, key[i]) << "nothing past the 32-byte key is written, byte " << i;
}

TEST(Pbkdf2Sha1Block, SsidIsBoundedAndOneIterationIsTheFirstHmac) {
    uint8_t out[kSha1DigestSize];
    std::memset(out, 0xde, sizeof out);
    const std::string ssid(33, 's');
    EXPECT_EQ(0, Pbkdf2Sha1Block("passphrase", 10, Bytes(ssid), 33, 2, 1, out));
    for (uint8_t b : out)
        ASSERT_EQ(0xde, b);

    // The first HMAC input is the SSID followed by the block number as four big-endian bytes, here
    // 1.
    const uint8_t salt[] = {'I', 'E', 'E', 'E', 0, 0, 0, 1};
    uint8_t first[kSha1DigestSize];
    HmacSha1(salt, sizeof salt, Bytes("password"), 8, first);
    // Counts below 1 behave like 1, since the first HMAC is computed regardless.
    for (int iterations : {1, 0, -5}) {
        ASSERT_EQ(1, Pbkdf2Sha1Block("password", 8, salt, 4, iterations, 1, out));
        EXPECT_EQ(ToHex(first, 20), ToHex(out, 20)) << "iterations " << iterations;
    }
}

} // namespace
