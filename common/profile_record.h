// The wireless profile record shared by both clients and the driver library, and the header
// of its stored registry value. The layout is a stored format: every offset below is binding.
// Integers are little-endian; texts are ANSI and NUL-terminated within their field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The flags word of a profile (offset 92). Each bit field has a getter and a setter; setters
// keep every other bit as it was.
struct ProfileFlags {
    uint32_t Bits;

    static constexpr uint32_t kPrivacyMask = 0x1;
    static constexpr uint32_t kAuthenticationMask = 0x6;
    static constexpr uint32_t kInfrastructureMask = 0x8;
    static constexpr uint32_t kDot1xMask = 0x10;
    static constexpr uint32_t kDot1xKindMask = 0xE0;
    static constexpr uint32_t kReserved8Mask = 0x100;
    static constexpr uint32_t kDefaultMask = 0x200;
    static constexpr uint32_t kCipherMask = 0xC00;
    static constexpr uint32_t kEapTypeMask = 0xF000;
    static constexpr uint32_t kTtlsInnerMask = 0xF0000;
    static constexpr uint32_t kPeapInnerMask = 0xF00000;
    static constexpr uint32_t kReservedHighMask = 0xFF000000;

    constexpr bool Privacy() const { return (Bits & kPrivacyMask) != 0; }
    // 0 open, 1 shared, 2 WPA-PSK, 3 WPA2-PSK; with Dot1x(): 0 WPA, 1 WPA2, 2 WEP with 802.1X.
    constexpr uint32_t Authentication() const { return Field(kAuthenticationMask); }
    constexpr bool Infrastructure() const { return (Bits & kInfrastructureMask) != 0; }
    constexpr bool Dot1x() const { return (Bits & kDot1xMask) != 0; }
    // 0 WPA, 1 WPA2, 2 WEP with 802.1X.
    constexpr uint32_t Dot1xKind() const { return Field(kDot1xKindMask); }
    constexpr bool IsDefault() const { return (Bits & kDefaultMask) != 0; }
    // 0 none, 1 WEP, 2 TKIP, 3 AES.
    constexpr uint32_t Cipher() const { return Field(kCipherMask); }
    // 0 MD5, 1 GTC, 2 TLS, 3 LEAP, 4 TTLS, 5 PEAP.
    constexpr uint32_t EapType() const { return Field(kEapTypeMask); }
    // 0 CHAP, 1 MSCHAP, 2 MSCHAP-V2, 3 PAP.
    constexpr uint32_t TtlsInner() const { return Field(kTtlsInnerMask); }
    // 0 MD5, 1 GTC, 2 TLS, 3 MSCHAP-V2.
    constexpr uint32_t PeapInner() const { return Field(kPeapInnerMask); }

    constexpr void SetPrivacy(bool on) { SetField(kPrivacyMask, on ? 1 : 0); }
    constexpr void SetAuthentication(uint32_t value) { SetField(kAuthenticationMask, value); }
    constexpr void SetInfrastructure(bool on) { SetField(kInfrastructureMask, on ? 1 : 0); }
    constexpr void SetDot1x(bool on) { SetField(kDot1xMask, on ? 1 : 0); }
    constexpr void SetDot1xKind(uint32_t value) { SetField(kDot1xKindMask, value); }
    constexpr void SetDefault(bool on) { SetField(kDefaultMask, on ? 1 : 0); }
    constexpr void SetCipher(uint32_t value) { SetField(kCipherMask, value); }
    constexpr void SetEapType(uint32_t value) { SetField(kEapTypeMask, value); }
    constexpr void SetTtlsInner(uint32_t value) { SetField(kTtlsInnerMask, value); }
    constexpr void SetPeapInner(uint32_t value) { SetField(kPeapInnerMask, value); }

    static constexpr uint32_t Shift(uint32_t mask) {
        uint32_t shift = 0;
        while (mask != 0 && (mask & 1u) == 0) {
            mask >>= 1;
            ++shift;
        }
        return shift;
    }
    constexpr uint32_t Field(uint32_t mask) const { return (Bits & mask) >> Shift(mask); }
    constexpr void SetField(uint32_t mask, uint32_t value) {
        Bits = (Bits & ~mask) | ((value << Shift(mask)) & mask);
    }
};
static_assert(sizeof(ProfileFlags) == 4);

// Values of ProfileFlags::Authentication() outside 802.1X.
enum ProfileAuthentication : uint32_t {
    kAuthOpen = 0,
    kAuthShared = 1,
    kAuthWpaPsk = 2,
    kAuthWpa2Psk = 3,
};
// Values of ProfileFlags::Dot1xKind() (and of Authentication() in an 802.1X record).
enum ProfileDot1xKind : uint32_t {
    kDot1xWpa = 0,
    kDot1xWpa2 = 1,
    kDot1xWep = 2,
};
enum ProfileCipher : uint32_t {
    kCipherNone = 0,
    kCipherWep = 1,
    kCipherTkip = 2,
    kCipherAes = 3,
};
enum ProfileEapType : uint32_t {
    kEapMd5 = 0,
    kEapGtc = 1,
    kEapTls = 2,
    kEapLeap = 3,
    kEapTtls = 4,
    kEapPeap = 5,
};
enum ProfileTtlsInner : uint32_t {
    kTtlsChap = 0,
    kTtlsMschap = 1,
    kTtlsMschapV2 = 2,
    kTtlsPap = 3,
};
enum ProfilePeapInner : uint32_t {
    kPeapMd5 = 0,
    kPeapGtc = 1,
    kPeapTls = 2,
    kPeapMschapV2 = 3,
};

// ProfileRecord::CipherCode values (both entries always equal).
constexpr int32_t kCipherCodeNone = 0;
constexpr int32_t kCipherCodeTkip = 4;
constexpr int32_t kCipherCodeAes = 0x10;
// ProfileRecord::KeyMgmtCode values.
constexpr int32_t kKeyMgmtWpa = 2;
constexpr int32_t kKeyMgmtWpaPsk = 4;
constexpr int32_t kKeyMgmtWpa2 = 0x20;
constexpr int32_t kKeyMgmtWpa2Psk = 0x40;
// ProfileRecord::WpaDataFlag when CipherCode and KeyMgmtCode are filled.
constexpr int32_t kWpaDataFilled = 2;
// ProfileRecord::Channel for automatic channel selection (current client).
constexpr uint16_t kProfileChannelAuto = 99;
// ProfileRecord::DefaultKeyIndex of a record built from a site-survey entry.
constexpr uint16_t kProfileKeyIndexFromSurvey = 0xFFFF;

// Profile names with a meaning of their own (current client).
constexpr char kPlaceholderProfileName[] = "DefaultProfileName_2010024";
constexpr char kPlaceholderProfileSsid[] = "DefaultProfileSsid_2010024";
constexpr char kOneOffProfileName[] = "HideProfileName_20100224";

struct ProfileRecord {
    char ProfileName[50];
    char Ssid[36];
    uint8_t Bssid[6]; // all zero = any access point
    ProfileFlags Flags;
    uint16_t Channel;
    uint16_t DefaultKeyIndex;
    uint16_t WepKeyLength[4];
    uint8_t WepKey[4][16];
    int32_t WpaDataFlag;
    int32_t CipherCode[2];
    int32_t KeyMgmtCode;
    char Passphrase[256];
    int32_t PassphraseLength;
    uint8_t Pmk[32];
    char EapIdentity[50];
    char EapPassword[100];
    char EapCertificateText[256];
    char EapCertificateName[50]; // classic client only
    uint8_t Reserved936[52];     // travels unchanged
    int32_t EapCertificateIndex;
    char EapUserName[50];
    uint8_t Reserved1042[2];
    int32_t ValidateServerCertificate; // current client only
    char MeshId[36];                   // current client only
};

// The classic client uses (and stores) only the first bytes of the record.
constexpr size_t kProfileRecordSize = 1084;
constexpr size_t kClassicProfileRecordSize = 1048;

static_assert(sizeof(ProfileRecord) == kProfileRecordSize);
static_assert(offsetof(ProfileRecord, ProfileName) == 0);
static_assert(offsetof(ProfileRecord, Ssid) == 50);
static_assert(offsetof(ProfileRecord, Bssid) == 86);
static_assert(offsetof(ProfileRecord, Flags) == 92);
static_assert(offsetof(ProfileRecord, Channel) == 96);
static_assert(offsetof(ProfileRecord, DefaultKeyIndex) == 98);
static_assert(offsetof(ProfileRecord, WepKeyLength) == 100);
static_assert(offsetof(ProfileRecord, WepKey) == 108);
static_assert(offsetof(ProfileRecord, WpaDataFlag) == 172);
static_assert(offsetof(ProfileRecord, CipherCode) == 176);
static_assert(offsetof(ProfileRecord, KeyMgmtCode) == 184);
static_assert(offsetof(ProfileRecord, Passphrase) == 188);
static_assert(offsetof(ProfileRecord, PassphraseLength) == 444);
static_assert(offsetof(ProfileRecord, Pmk) == 448);
static_assert(offsetof(ProfileRecord, EapIdentity) == 480);
static_assert(offsetof(ProfileRecord, EapPassword) == 530);
static_assert(offsetof(ProfileRecord, EapCertificateText) == 630);
static_assert(offsetof(ProfileRecord, EapCertificateName) == 886);
static_assert(offsetof(ProfileRecord, Reserved936) == 936);
static_assert(offsetof(ProfileRecord, EapCertificateIndex) == 988);
static_assert(offsetof(ProfileRecord, EapUserName) == 992);
static_assert(offsetof(ProfileRecord, Reserved1042) == 1042);
static_assert(offsetof(ProfileRecord, ValidateServerCertificate) == 1044);
static_assert(offsetof(ProfileRecord, MeshId) == kClassicProfileRecordSize);

// The 6-byte header in front of every stored record.
struct ProfileValueHeader {
    char Magic[4];    // "Qolt", no terminator
    uint8_t Version;  // kProfileValueVersion
    uint8_t LastFlag; // 1 on the last value of a table; any other value = not last
};
static_assert(sizeof(ProfileValueHeader) == 6);
static_assert(offsetof(ProfileValueHeader, Magic) == 0);
static_assert(offsetof(ProfileValueHeader, Version) == 4);
static_assert(offsetof(ProfileValueHeader, LastFlag) == 5);

constexpr char kProfileValueMagic[4] = {'Q', 'o', 'l', 't'};
constexpr uint8_t kProfileValueVersion = 4;
constexpr uint8_t kProfileValueLast = 1;
constexpr size_t kProfileValueSize = sizeof(ProfileValueHeader) + kProfileRecordSize;               // 1090
constexpr size_t kClassicProfileValueSize = sizeof(ProfileValueHeader) + kClassicProfileRecordSize; // 1054
static_assert(kProfileValueSize == 1090 && kClassicProfileValueSize == 1054);

// A table holds at most this many records, stored as "Profile0" .. "Profile99".
constexpr int kMaxProfiles = 100;

// Length of a text field's text, never looking past the field.
template <size_t N> size_t ProfileTextLength(const char (&field)[N]) {
    const void* end = std::memchr(field, 0, N);
    return end ? size_t(static_cast<const char*>(end) - field) : N;
}

// Copies at most N - 1 characters of `text` into a text field and zero-fills the rest, so the
// field is always terminated.
template <size_t N> void SetProfileText(char (&field)[N], const char* text) {
    size_t length = 0;
    while (length < N - 1 && text[length] != '\0') {
        ++length;
    }
    std::memcpy(field, text, length);
    std::memset(field + length, 0, N - length);
}
