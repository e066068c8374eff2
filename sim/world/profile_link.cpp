/*
 * Translates a profile record into an association request and converts between a record and the
 * hosted-network document. The record's flags choose the security in a fixed order: 802.1X first,
 * then no privacy, then WEP, and a pre-shared key for the rest. The document is built by joining
 * text and read by searching for tags, without an XML parser. Reading sets the same flag values
 * that the record translation tests, so the two number mappings must change together.
 */
#include "sim/world/profile_link.h"

#include <cstring>

#include "common/hex_text.h"
#include "common/sha1.h"

namespace {

constexpr uint16_t kAutomaticChannel = 99;
constexpr uint16_t kKeyIndexFromSurvey = 0xFFFF;

// Stops at the first NUL or at size, so a field filled to its last byte needs no terminator.
std::string BoundedText(const char* text, size_t size) {
    return std::string(text, strnlen(text, size));
}

// The classic client records key lengths as typed (10 or 26 hexadecimal digits).
size_t WepKeyBytes(uint16_t length) {
    // Any other length gives 0, which leaves that key slot empty in the request.
    switch (length) {
    case 5:
    case 10:
        return 5;
    case 13:
    case 26:
        return 13;
    default:
        return 0;
    }
}

unsigned CipherOf(uint32_t cipher) {
    if (cipher == 3)
        return kNetCipherAes;
    return cipher == 2 ? kNetCipherTkip : 0u;
}

// Takes the first match: "<name>Lab</name>" gives "Lab". A missing tag and an empty element both
// give an empty string, so callers cannot tell them apart.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    size_t begin = text.find(open);
    if (begin == std::string::npos)
        return {};
    begin += open.size();
    size_t end = text.find(close, begin);
    return end == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

} // namespace

LinkRequest LinkRequestFromProfile(const ProfileRecord& r) {
    LinkRequest request;
    request.ssid = BoundedText(r.Ssid, kPskMaxSsidLength);
    std::memcpy(request.bssid.data(), r.Bssid, 6);
    request.channel = r.Channel == kAutomaticChannel ? 0 : r.Channel;
    request.infrastructure = r.Flags.Infrastructure();
    LinkSecurity& s = request.security;
    if (r.Flags.Dot1x()) {
        static const NetworkSecurity kKinds[] = {NetworkSecurity::Wpa, NetworkSecurity::Wpa2,
                                                 NetworkSecurity::WepDot1x};
        uint32_t kind = r.Flags.Dot1xKind();
        // The test keeps the index inside the three-entry table; larger values count as WPA.
        s.kind = kind < 3 ? kKinds[kind] : NetworkSecurity::Wpa;
        s.cipher = CipherOf(r.Flags.Cipher());
        s.eapIdentity = BoundedText(r.EapIdentity, sizeof r.EapIdentity);
        // The user name stands in when the record has no separate identity.
        if (s.eapIdentity.empty())
            s.eapIdentity = BoundedText(r.EapUserName, sizeof r.EapUserName);
        s.eapPassword = BoundedText(r.EapPassword, sizeof r.EapPassword);
        return request;
    }
    if (!r.Flags.Privacy())
        return request;
    uint32_t auth = r.Flags.Authentication();
    if (auth <= 1) {
        s.kind = NetworkSecurity::Wep;
        s.sharedKeyAuth = auth == 1;
        // The request has four key slots, so the survey marker and anything else above 3 fall back
        // to slot 0.
        s.defaultKey =
            r.DefaultKeyIndex == kKeyIndexFromSurvey || r.DefaultKeyIndex > 3 ? 0 : r.DefaultKeyIndex;
        for (int k = 0; k < 4; ++k) {
            size_t bytes = WepKeyBytes(r.WepKeyLength[k]);
            s.wepKeys[k].assign(r.WepKey[k], r.WepKey[k] + bytes);
        }
        return request;
    }
    // Values 0 and 1 were handled as WEP above; 2 means WPA, and whatever is left counts as WPA2.
    s.kind = auth == 2 ? NetworkSecurity::WpaPsk : NetworkSecurity::Wpa2Psk;
    s.cipher = CipherOf(r.Flags.Cipher());
    int length = r.PassphraseLength;
    // The length decides how the key is given: 8 to 63 characters are a passphrase, 64 are the
    // master key in hex digits, making 32 bytes, and any other length, such as 0, takes the binary
    // key already in the record.
    if (length >= 8 && length <= 63) {
        s.passphrase = BoundedText(r.Passphrase, static_cast<size_t>(length));
    } else if (length == 64) {
        HexTextToBytes(r.Passphrase, 64, s.pmk.data(), 32, 0);
        s.hasPmk = true;
    } else {
        std::memcpy(s.pmk.data(), r.Pmk, 32);
        s.hasPmk = true;
    }
    return request;
}

// No key element is written, so reading this document back gives a record with a passphrase length
// of 0.
std::string HostedNetworkDocument(const std::string& ssid) {
    return "<?xml version=\"1.0\"?>\r\n"
           "<hostedNetworkProfile xmlns=\"http://www.microsoft.com/networking/WLAN/HostedNetwork/v1\">"
           "<hostedNetworkSettings><SSIDConfig><SSID><name>" +
           ssid +
           "</name></SSID><maxNumberOfPeers>100</maxNumberOfPeers></SSIDConfig>"
           "<authEncryption><authentication>WPA2PSK</authentication><encryption>AES</encryption>"
           "</authEncryption></hostedNetworkSettings></hostedNetworkProfile>\r\n";
}

bool ProfileFromHostedDocument(const std::string& document, ProfileRecord& record) {
    std::string ssid = Between(document, "<name>", "</name>");
    if (ssid.empty() || ssid.size() > kPskMaxSsidLength)
        return false;
    std::string auth = Between(document, "<authentication>", "</authentication>");
    std::string cipher = Between(document, "<encryption>", "</encryption>");
    std::string key = Between(document, "<keyMaterial>", "</keyMaterial>");
    // Filled separately and copied over at the end, so nothing from the caller's old record
    // survives a successful read.
    ProfileRecord r{};
    std::memcpy(r.ProfileName, ssid.data(), ssid.size());
    std::memcpy(r.Ssid, ssid.data(), ssid.size());
    r.Flags.SetInfrastructure(true);
    r.Channel = kAutomaticChannel;
    // Any other authentication text skips the security fields, the key included.
    if (auth == "WPA2PSK" || auth == "WPAPSK") {
        r.Flags.SetPrivacy(true);
        r.Flags.SetAuthentication(auth == "WPA2PSK" ? 3 : 2);
        // Any cipher text but "TKIP" is taken as AES; 2 and 3 are the values CipherOf expects.
        r.Flags.SetCipher(cipher == "TKIP" ? 2 : 3);
        r.WpaDataFlag = kWpaDataFilled;
        r.CipherCode[0] = r.CipherCode[1] = cipher == "TKIP" ? kCipherCodeTkip : kCipherCodeAes;
        r.KeyMgmtCode = auth == "WPA2PSK" ? kKeyMgmtWpa2Psk : kKeyMgmtWpaPsk;
        if (key.size() <= 64) {
            std::memcpy(r.Passphrase, key.data(), key.size());
            r.PassphraseLength = static_cast<int32_t>(key.size());
        }
    }
    record = r;
    return true;
}
