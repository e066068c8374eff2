// For tests: classic profile records of each security kind.
#pragma once

#include "common/profile_record.h"

#include <cstring>

inline ProfileRecord ClassicRecord(const char* name, const char* ssid, bool infrastructure = true) {
    ProfileRecord r;
    // Clears the whole record, padding included, since records are stored and compared byte by
    // byte.
    std::memset(&r, 0, sizeof r);
    SetProfileText(r.ProfileName, name);
    SetProfileText(r.Ssid, ssid);
    r.Flags.SetInfrastructure(infrastructure);
    r.Channel = 6;
    return r;
}

// WEP with four keys of `typedLength` (10 or 26 digits typed: 5 or 13 bytes), default `index`.
inline ProfileRecord WepRecord(const char* name, uint16_t typedLength, uint16_t index, bool shared = false,
                               bool infrastructure = true) {
    ProfileRecord r = ClassicRecord(name, name, infrastructure);
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(shared ? kAuthShared : kAuthOpen);
    r.Flags.SetCipher(kCipherWep);
    r.DefaultKeyIndex = index;
    // Every length above 10 is treated as 26 digits, so callers should pass only 10 or 26.
    const int bytes = typedLength > 10 ? 13 : 5;
    // The four keys differ, so picking the wrong index shows: key 0 starts at 0x10, key 1 at 0x20
    // and key 3 at 0x40.
    for (int k = 0; k < 4; ++k) {
        r.WepKeyLength[k] = typedLength;
        for (int b = 0; b < bytes; ++b)
            r.WepKey[k][b] = uint8_t(0x10 * (k + 1) + b);
    }
    return r;
}

inline ProfileRecord PskRecord(const char* name, uint32_t authentication, uint32_t cipher,
                               const char* passphrase) {
    ProfileRecord r = ClassicRecord(name, name);
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(authentication);
    r.Flags.SetCipher(cipher);
    SetProfileText(r.Passphrase, passphrase);
    r.PassphraseLength = int32_t(std::strlen(passphrase));
    // A recognisable filler running from 0xA0 to 0xBF, not derived from the passphrase. A test
    // that has to associate must overwrite it.
    for (int i = 0; i < 32; ++i)
        r.Pmk[i] = uint8_t(0xA0 + i);
    return r;
}

inline ProfileRecord Dot1xRecord(const char* name, uint32_t kind, uint32_t eap, uint32_t peapInner = 0) {
    ProfileRecord r = ClassicRecord(name, name);
    r.Flags.SetPrivacy(true);
    r.Flags.SetDot1x(true);
    r.Flags.SetDot1xKind(kind);
    // The same value serves as 802.1X kind and as authentication, so the two fields cannot
    // disagree.
    r.Flags.SetAuthentication(kind);
    // Only the WEP kind gets the WEP cipher; every other kind gets AES.
    r.Flags.SetCipher(kind == kDot1xWep ? kCipherWep : kCipherAes);
    r.Flags.SetEapType(eap);
    // Set for every EAP type; callers that do not use PEAP leave it at 0.
    r.Flags.SetPeapInner(peapInner);
    SetProfileText(r.EapUserName, "carol");
    SetProfileText(r.EapIdentity, "carol@example.test");
    SetProfileText(r.EapPassword, "s3cret-pw");
    SetProfileText(r.EapCertificateText, "carol certificate");
    r.EapCertificateIndex = 2;
    return r;
}
