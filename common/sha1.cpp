/*
 * Computes SHA-1, HMAC-SHA1 and the key derivation that turns a passphrase and SSID into a
 * pre-shared key. A hash runs through Sha1Reset, any number of Sha1Input calls and then
 * Sha1Result, with all state in the caller's Sha1Context. HMAC starts its two hashes from states
 * that have already absorbed the key pads. The derivation goes further: after the first HMAC it
 * works on words and calls the compression function directly, which avoids rehashing the pads in
 * each iteration.
 */
#include "common/sha1.h"

#include "common/sha1_compress.h"

#include <cstring>

namespace {

constexpr uint32_t kInitialHash[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};

// Assembles the word by shifts, so the result does not depend on the machine's byte order or on
// the alignment of `p`.
inline uint32_t LoadBigEndian(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline void StoreBigEndian(uint8_t* p, uint32_t value) {
    p[0] = uint8_t(value >> 24);
    p[1] = uint8_t(value >> 16);
    p[2] = uint8_t(value >> 8);
    p[3] = uint8_t(value);
}

void Sha1ProcessBlock(Sha1Context* context) {
    uint32_t words[16];
    for (int t = 0; t < 16; ++t)
        words[t] = LoadBigEndian(context->MessageBlock + 4 * t);
    Sha1BestCompress()(context->IntermediateHash, words);
    // The next input byte starts a new block; the chaining state stays in IntermediateHash.
    context->MessageBlockIndex = 0;
}

void Sha1Pad(Sha1Context* context) {
    int index = context->MessageBlockIndex;
    // There is always room for this byte, because Sha1Input processes a block as soon as it is
    // full.
    context->MessageBlock[index++] = 0x80;
    // The bit length needs bytes 56 to 63. A 55-byte message leaves index at 56 and fits in one
    // block; a 56-byte message leaves 57 and needs a second.
    if (index > 56) {
        std::memset(context->MessageBlock + index, 0, kSha1BlockSize - index);
        Sha1ProcessBlock(context);
        index = 0;
    }
    std::memset(context->MessageBlock + index, 0, 56 - index);
    StoreBigEndian(context->MessageBlock + 56, context->LengthHigh);
    StoreBigEndian(context->MessageBlock + 60, context->LengthLow);
    Sha1ProcessBlock(context);
}

// HMAC's keyed inner and outer states, computed once per key.
struct HmacSha1Key {
    uint32_t inner[5];
    uint32_t outer[5];
};

void PrepareHmacKey(const uint8_t* key, int keyLength, HmacSha1Key* prepared) {
    uint8_t hashedKey[kSha1DigestSize];
    // HMAC replaces a key longer than one block by its digest; a key of exactly 64 bytes is used
    // as it is.
    if (keyLength > kSha1BlockSize) {
        Sha1Context context;
        Sha1Reset(&context);
        Sha1Input(&context, key, static_cast<unsigned>(keyLength));
        Sha1Result(&context, hashedKey);
        key = hashedKey;
        keyLength = kSha1DigestSize;
    }
    uint8_t innerPad[kSha1BlockSize] = {};
    uint8_t outerPad[kSha1BlockSize] = {};
    // An empty key may come with a null pointer, so memcpy is skipped and the pads stay zero.
    // Shorter keys are extended by the same zeros.
    if (keyLength > 0) {
        std::memcpy(innerPad, key, keyLength);
        std::memcpy(outerPad, key, keyLength);
    }
    uint32_t innerWords[16], outerWords[16];
    for (int i = 0; i < kSha1BlockSize; ++i) {
        innerPad[i] ^= 0x36;
        outerPad[i] ^= 0x5C;
    }
    for (int t = 0; t < 16; ++t) {
        innerWords[t] = LoadBigEndian(innerPad + 4 * t);
        outerWords[t] = LoadBigEndian(outerPad + 4 * t);
    }
    const Sha1CompressFn compress = Sha1BestCompress();
    std::memcpy(prepared->inner, kInitialHash, sizeof kInitialHash);
    std::memcpy(prepared->outer, kInitialHash, sizeof kInitialHash);
    compress(prepared->inner, innerWords);
    compress(prepared->outer, outerWords);
}

// A context that has already taken one 64-byte pad block, whose result is `state`.
void StartAfterPad(Sha1Context* context, const uint32_t state[5]) {
    Sha1Reset(context);
    std::memcpy(context->IntermediateHash, state, sizeof context->IntermediateHash);
    // Counts the pad block's 512 bits, which Sha1Pad must include in the final length. The block
    // index stays 0 because that block is complete.
    context->LengthLow = kSha1BlockSize * 8;
}

// HMAC of a 20-byte message given as five words, under a prepared key: the inner and
// outer hashes are one block each, with the padding of a 84-byte message laid in.
inline void HmacSha1OfDigestWords(const HmacSha1Key& key, const uint32_t message[5], uint32_t out[5],
                                  Sha1CompressFn compress) {
    // (64 + 20) * 8 = 672 bits: the pad block already absorbed plus the digest.
    constexpr uint32_t kPaddedBits = (kSha1BlockSize + kSha1DigestSize) * 8;
    // Five message words, the padding's single 1 bit, zeros and the length. The outer hash has a
    // message of the same size, so only the first five words change for it.
    uint32_t block[16] = {message[0], message[1], message[2], message[3], message[4], 0x80000000u, 0, 0, 0, 0,
                          0,          0,          0,          0,          0,          kPaddedBits};
    uint32_t state[5] = {key.inner[0], key.inner[1], key.inner[2], key.inner[3], key.inner[4]};
    compress(state, block);
    for (int i = 0; i < 5; ++i)
        block[i] = state[i];
    // `out` may be the same array as `message`, as in Pbkdf2Sha1Block: the message was copied into
    // `block` before this first write.
    for (int i = 0; i < 5; ++i)
        out[i] = key.outer[i];
    compress(out, block);
}

} // namespace

int Sha1Reset(Sha1Context* context) {
    if (!context)
        return kSha1Null;
    context->LengthLow = 0;
    context->LengthHigh = 0;
    context->MessageBlockIndex = 0;
    std::memcpy(context->IntermediateHash, kInitialHash, sizeof kInitialHash);
    context->Computed = 0;
    context->Corrupted = kSha1Success;
    return kSha1Success;
}

int Sha1Input(Sha1Context* context, const uint8_t* bytes, unsigned length) {
    // Comes before the null check, so a null pointer with length 0 succeeds.
    if (length == 0)
        return kSha1Success;
    if (!context || !bytes)
        return kSha1Null;
    // A finished context takes no more input until Sha1Reset; the error is stored, so a later
    // Sha1Result reports it too.
    if (context->Computed) {
        context->Corrupted = kSha1StateError;
        return kSha1StateError;
    }
    if (context->Corrupted)
        return context->Corrupted;
    while (length-- && !context->Corrupted) {
        context->MessageBlock[context->MessageBlockIndex++] = *bytes++;
        context->LengthLow += 8;
        // LengthLow counts bits and wraps to 0 after 2^32 of them (512 MiB), which carries into
        // LengthHigh.
        if (context->LengthLow == 0) {
            context->LengthHigh++;
            if (context->LengthHigh == 0)
                context->Corrupted = kSha1Null; // message too long
        }
        if (context->MessageBlockIndex == kSha1BlockSize)
            Sha1ProcessBlock(context);
    }
    return kSha1Success;
}

int Sha1Result(Sha1Context* context, uint8_t digest[kSha1DigestSize]) {
    if (!context || !digest)
        return kSha1Null;
    if (context->Corrupted)
        return context->Corrupted;
    // Pads only once, so a second call returns the same digest again.
    if (!context->Computed) {
        Sha1Pad(context);
        std::memset(context->MessageBlock, 0, sizeof context->MessageBlock);
        context->LengthLow = 0;
        context->LengthHigh = 0;
        context->Computed = 1;
    }
    // Writes the words high byte first: byte 5 is in word 1, shifted right by 8 * (3 - 1) = 16.
    for (int i = 0; i < kSha1DigestSize; ++i)
        digest[i] = uint8_t(context->IntermediateHash[i / 4] >> (8 * (3 - i % 4)));
    return kSha1Success;
}

int HmacSha1(const uint8_t* text, int textLength, const uint8_t* key, int keyLength,
             uint8_t digest[kSha1DigestSize]) {
    if (textLength < 0 || keyLength < 0 || !digest)
        return kSha1Null;
    HmacSha1Key prepared;
    PrepareHmacKey(key, keyLength, &prepared);

    Sha1Context context;
    StartAfterPad(&context, prepared.inner);
    Sha1Input(&context, text, static_cast<unsigned>(textLength));
    // `digest` holds the inner hash for a moment. It can also be the input of the outer hash,
    // because Sha1Input takes it in before Sha1Result overwrites it.
    Sha1Result(&context, digest);

    StartAfterPad(&context, prepared.outer);
    Sha1Input(&context, digest, kSha1DigestSize);
    return Sha1Result(&context, digest);
}

int Pbkdf2Sha1Block(const char* passphrase, int passphraseLength, const uint8_t* ssid, int ssidLength,
                    int iterations, uint32_t blockNumber, uint8_t out[kSha1DigestSize]) {
    // Returns 0 on bad arguments and 1 on success, unlike the hash functions, where kSha1Success
    // is zero.
    if (passphraseLength < 0 || ssidLength < 0 || ssidLength > kPskMaxSsidLength || !out)
        return 0;
    const auto* key = reinterpret_cast<const uint8_t*>(passphrase);

    uint8_t salt[kPskMaxSsidLength + 4];
    if (ssidLength > 0)
        std::memcpy(salt, ssid, ssidLength);
    // The salt is the SSID followed by the block number: a 4-byte SSID with block 1 gives 8 bytes
    // ending in 00 00 00 01.
    StoreBigEndian(salt + ssidLength, blockNumber);

    uint8_t first[kSha1DigestSize];
    HmacSha1(salt, ssidLength + 4, key, passphraseLength, first);

    // The remaining iterations hash 20-byte values only: keep them as words and reuse the
    // keyed states instead of rehashing the pads each time.
    uint32_t u[5], sum[5];
    for (int i = 0; i < 5; ++i)
        u[i] = sum[i] = LoadBigEndian(first + 4 * i);
    if (iterations > 1) {
        HmacSha1Key prepared;
        PrepareHmacKey(key, passphraseLength, &prepared);
        const Sha1CompressFn compress = Sha1BestCompress();
        // Starts at 1 because the HMAC above was the first iteration. Each round hashes the
        // previous result, and the output is the XOR of them all.
        for (int n = 1; n < iterations; ++n) {
            HmacSha1OfDigestWords(prepared, u, u, compress);
            for (int i = 0; i < 5; ++i)
                sum[i] ^= u[i];
        }
    }
    for (int i = 0; i < 5; ++i)
        StoreBigEndian(out + 4 * i, sum[i]);
    return 1;
}

int DerivePskFromPassphrase(const char* passphrase, int passphraseLength, const uint8_t* ssid, int ssidLength,
                            uint8_t out[kPskSize]) {
    // Covers every condition that Pbkdf2Sha1Block rejects, so its results need no check below.
    if (passphraseLength < 0 || passphraseLength > kPskMaxPassphraseLength || ssidLength < 0 ||
        ssidLength > kPskMaxSsidLength || !out)
        return 0;
    // One block yields only 20 bytes, so two are joined and the first kPskSize of the 40 bytes
    // become the key.
    uint8_t blocks[2 * kSha1DigestSize];
    Pbkdf2Sha1Block(passphrase, passphraseLength, ssid, ssidLength, kPskIterations, 1, blocks);
    Pbkdf2Sha1Block(passphrase, passphraseLength, ssid, ssidLength, kPskIterations, 2,
                    blocks + kSha1DigestSize);
    std::memcpy(out, blocks, kPskSize);
    return 1;
}
