/*
 * Checks the MD5 digest and the conversions between bytes and hexadecimal text. Digests are
 * compared as upper-case text made by the same conversion that later tests examine, so a fault
 * there can also show up as a digest failure. The conversion cases concentrate on what happens
 * when the room and the input differ in size, and on characters that are not hex digits.
 */
#include "common/hex_text.h"
#include "common/md5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Takes at most 127 bytes: the text buffer must hold two digits a byte and the terminator.
std::string ToHex(const uint8_t* bytes, size_t count) {
    char text[256];
    return BytesToHexText(bytes, int(count), text, int(2 * count), 1);
}

TEST(Md5, Rfc1321Suite) {
    struct Case {
        const char *text, *digest;
    };
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case& c : cases) {
        uint8_t digest[kMd5DigestSize];
        Md5OfString(c.text, digest);
        EXPECT_EQ(c.digest, ToHex(digest, sizeof digest)) << '"' << c.text << '"';
    }
}

// Pieces of 1, 3, 7, 15, 31 and 63 bytes reach offset 120, and the next, 127, is cut to the 80
// that remain. The piece at offset 57 crosses the 64-byte block boundary, so buffering of partial
// blocks is exercised.
TEST(Md5, PiecewiseUpdatesMatchOneUpdateAndFinalClearsTheContext) {
    const std::string text(200, 'q');
    uint8_t whole[kMd5DigestSize], pieces[kMd5DigestSize];
    Md5OfString(text.c_str(), whole);
    Md5Context context;
    Md5Init(&context);
    for (unsigned at = 0, step = 1; at < text.size(); at += step, step = step * 2 + 1)
        Md5Update(&context, reinterpret_cast<const uint8_t*>(text.data()) + at,
                  unsigned(std::min<size_t>(step, text.size() - at)));
    Md5Final(pieces, &context);
    EXPECT_EQ(0, std::memcmp(whole, pieces, sizeof whole));
    const Md5Context zero = {};
    EXPECT_EQ(0, std::memcmp(&zero, &context, sizeof zero));
}

// Digits are paired from the end of the text in both modes; the last argument chooses the end of
// the output that is filled first. "1A2B" into four bytes gives 00001A2B with 0 and 2B1A0000 with
// 1, and the unused bytes become zero.
TEST(HexTextToBytes, Cases) {
    struct Case {
        const char* text;
        int textLength, outLength, fromStart;
        const char* bytes;
    };
    const Case cases[] = {
        {"1A2B", 4, 4, 0, "00001A2B"},
        {"1A2B", 4, 4, 1, "2B1A0000"},
        {"ABC", 3, 2, 0, "0ABC"},
        {"abc", 3, 2, 0, "0ABC"},
        {"123456", 6, 2, 0, "3456"}, // out full: the leading digits are dropped
        {"", 0, 2, 0, "0000"},
        {"G", 1, 1, 0, "10"}, // no character is rejected: 'G' counts 16
        {"\x80"
         "5",
         2, 1, 0, "05"}, // a byte above 0x7F counts as negative: (-176 * 16 + 5) & 0xFF
    };
    for (const Case& c : cases) {
        uint8_t out[8];
        // The fill value lets the check below see a write just past the requested length.
        std::memset(out, 0xde, sizeof out);
        HexTextToBytes(c.text, c.textLength, out, c.outLength, c.fromStart);
        EXPECT_EQ(c.bytes, ToHex(out, c.outLength)) << c.text << " from start " << c.fromStart;
        EXPECT_EQ(0xde, out[c.outLength]) << "wrote past out";
    }
}

// When the digits fill the output exactly, filling from the end neither pads nor drops anything,
// so the bytes keep the order of the text.
TEST(HexTextToBytes, SixtyFourDigitsAreTheKeyInReadingOrder) {
    const char* text = "0DC0D6EB90555ED6419756B9A15EC3E3209B63DF707DD508D14581F8982721AF";
    uint8_t key[32];
    HexTextToBytes(text, 64, key, 32, 0);
    EXPECT_EQ(text, ToHex(key, 32));
}

// Forward mode starts at the left and pads with '0' on the right; the other mode puts the last
// byte at the right end and pads on the left. With room for three characters, 0A FF becomes "0A0"
// or "0FF". The terminator follows at outLength, so the buffer needs one character more.
TEST(BytesToHexText, Cases) {
    const uint8_t bytes[13] = {0x0A, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x10, 0xEE};
    struct Case {
        int count, outLength, forward;
        const char* text;
    };
    const Case cases[] = {
        {2, 6, 0, "000AFF"},
        {2, 6, 1, "0AFF00"},
        {13, 26, 1, "0AFF01020304050607080910EE"}, // a 128-bit WEP key
        {13, 26, 0, "0AFF01020304050607080910EE"},
        {2, 3, 0, "0FF"}, // odd room: only whole bytes are written, the last one kept
        {2, 3, 1, "0A0"},
        {0, 4, 1, "0000"},
    };
    for (const Case& c : cases) {
        char out[32];
        std::memset(out, 'x', sizeof out);
        BytesToHexText(bytes, c.count, out, c.outLength, c.forward);
        EXPECT_STREQ(c.text, out) << c.count << " bytes into " << c.outLength << " forward " << c.forward;
    }
}

TEST(HexDigit, EachValueAndOnlyTheLowFourBits) {
    const std::string upper = "0123456789ABCDEF";
    const std::string lower = "0123456789abcdef";
    for (unsigned v = 0; v < 16; ++v) {
        EXPECT_EQ(upper[v], HexDigit(v)) << v;
        EXPECT_EQ(lower[v], HexDigit(v, true)) << v;
        // Adding 0x30 changes higher bits alone, which must not alter the digit.
        EXPECT_EQ(upper[v], HexDigit(v + 0x30)) << v;
    }
    static_assert(HexDigit(0xFE) == 'E');
}

TEST(BytesToHex, TwoDigitsAByteInOrderWithoutSeparators) {
    const uint8_t bytes[] = {0x00, 0x0A, 0xFF, 0x5C, 0xA0};
    EXPECT_EQ("000AFF5CA0", BytesToHex(bytes, sizeof bytes));
    EXPECT_EQ("000aff5ca0", BytesToHex(bytes, sizeof bytes, true));
    EXPECT_EQ("", BytesToHex(bytes, 0));
    // A null pointer is accepted when the count is zero.
    EXPECT_EQ("", BytesToHex(nullptr, 0));
    EXPECT_EQ(ToHex(bytes, sizeof bytes), BytesToHex(bytes, sizeof bytes)) << "BytesToHexText forward";
}

} // namespace

// The length decides what is examined, not a terminator: an embedded zero byte counts as a
// non-digit, "abZ" with length 2 passes because the Z is outside, and an empty text passes.
TEST(HexText, AllHexDigits) {
    struct Case {
        const char* text;
        size_t length;
        bool hex;
    };
    const Case kCases[] = {{"09afAF", 6, true},
                           {"09afAG", 6, false},
                           {"", 0, true},
                           {"12 4", 4, false},
                           {"12\0"
                            "4",
                            4, false},
                           {"abZ", 2, true}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.hex, AllHexDigits(c.text, c.length)) << c.text;
}
