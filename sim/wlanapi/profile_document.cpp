/*
 * Turns WLAN profile and EAP credential XML into plain structs, and a profile struct into the
 * security a link is set up with. Both parsers walk the element tree from the top and return at
 * the first broken rule. SecurityOfProfile repeats none of those checks: its last branch, its hex
 * decoding and its key slot rely on a profile that ParseWlanProfile accepted. Nothing is kept
 * between calls.
 */
#include "sim/wlanapi/profile_document.h"

#include <cctype>

#include "sim/world/journal.h"

#include "sim/wlanapi/xml_reader.h"

namespace {

const std::string kProfileNs = "http://www.microsoft.com/networking/WLAN/profile/v1";
const std::string kOneXNs = "http://www.microsoft.com/networking/OneX/v1";
// Defined ahead of the three strings built from it, since initialization follows the order of
// definition. It also serves alone as a search prefix.
const std::string kProvisioning = "http://www.microsoft.com/provisioning/";
const std::string kEapHostConfigNs = kProvisioning + "EapHostConfig";
const std::string kEapCommonNs = kProvisioning + "EapCommon";
const std::string kUserCredentialsNs = kProvisioning + "EapHostUserCredentials";

std::string Trim(const std::string& text) {
    size_t start = 0;
    size_t end = text.size();
    // The cast matters for UTF-8: isspace is undefined for a negative char, which bytes above 0x7F
    // can be. Text of whitespace alone moves start up to end and yields an empty string.
    while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(start, end - start);
}

bool IsHex(const std::string& text) {
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return !text.empty();
}

// Decodes two digits at a time, so "0aFF" gives 0x0A and 0xFF. Digits and even length must be
// checked beforehand: stoul throws on a pair without digits, and an odd last digit would be
// dropped.
std::vector<uint8_t> HexBytes(const std::string& text) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// The first descendant with this name in a namespace that starts with nsPrefix.
const XmlElement* Find(const XmlElement& from, const std::string& nsPrefix, const std::string& name) {
    // Depth first: a child is tested before its own subtree, and that subtree before the next
    // sibling. The result points into the tree and lives no longer than it.
    for (const XmlElement& child : from.children) {
        if (child.name == name && child.ns.compare(0, nsPrefix.size(), nsPrefix) == 0) {
            return &child;
        }
        if (const XmlElement* found = Find(child, nsPrefix, name)) {
            return found;
        }
    }
    return nullptr;
}

std::string Text(const XmlElement* element) {
    return element != nullptr ? Trim(element->text) : std::string();
}

ProfileParseResult Invalid(const std::string& why) {
    ProfileParseResult r;
    r.reason = kReasonInvalidProfileSchema;
    r.error = why;
    return r;
}

// WPA and WPA2 require useOneX, the PSK types and shared refuse it, and open allows it with WEP
// but not with none. Names are compared case-sensitively.
bool ValidPair(const std::string& auth, const std::string& enc, bool oneX) {
    if (auth == "open") {
        return enc == "none" ? !oneX : enc == "WEP";
    }
    if (auth == "shared") {
        return enc == "WEP" && !oneX;
    }
    if (auth == "WPAPSK" || auth == "WPA2PSK") {
        return (enc == "TKIP" || enc == "AES") && !oneX;
    }
    if (auth == "WPA" || auth == "WPA2") {
        return (enc == "TKIP" || enc == "AES") && oneX;
    }
    return false;
}

// Reads encryption and keyType, so both must be filled in first. WEP ignores keyType and takes 10
// or 26 hex digits (5 or 13 bytes) or 5 or 13 raw characters. Otherwise a passphrase has 8 to 63
// bytes, and a networkKey is 64 hex digits, which decode to 32 bytes.
bool ValidKey(const WlanProfileDocument& p) {
    const size_t n = p.keyMaterial.size();
    if (p.encryption == "WEP") {
        return ((n == 10 || n == 26) && IsHex(p.keyMaterial)) || n == 5 || n == 13;
    }
    if (p.keyType == "passPhrase") {
        return n >= 8 && n <= 63;
    }
    return n == 64 && IsHex(p.keyMaterial);
}

} // namespace

ProfileParseResult ParseWlanProfile(const std::string& utf8) {
    const XmlParseResult xml = ParseXml(utf8);
    if (!xml.ok) {
        return Invalid("not XML: " + xml.error);
    }
    const XmlElement& root = xml.root;
    if (root.ns != kProfileNs || root.name != "WLANProfile") {
        return Invalid("not a WLANProfile");
    }
    ProfileParseResult r;
    WlanProfileDocument& p = r.profile;
    p.name = Trim(root.ChildText(kProfileNs, "name"));
    if (p.name.empty() || p.name.size() > 255) {
        return Invalid("name must have 1-255 characters");
    }
    const XmlElement* ssidConfig = root.Child(kProfileNs, "SSIDConfig");
    const XmlElement* ssid = ssidConfig != nullptr ? ssidConfig->Child(kProfileNs, "SSID") : nullptr;
    if (ssid == nullptr) {
        return Invalid("no SSIDConfig");
    }
    // A hex SSID takes precedence over name. At most 64 digits means at most 32 bytes: "414243"
    // becomes the three bytes ABC.
    const std::string hex = Trim(ssid->ChildText(kProfileNs, "hex"));
    if (!hex.empty()) {
        if (hex.size() % 2 != 0 || hex.size() > 64 || !IsHex(hex)) {
            return Invalid("bad SSID hex");
        }
        const std::vector<uint8_t> bytes = HexBytes(hex);
        p.ssid.assign(bytes.begin(), bytes.end());
    } else {
        // Not trimmed here, unlike the other values, because spaces at either end count as SSID
        // bytes.
        p.ssid = ssid->ChildText(kProfileNs, "name");
    }
    if (p.ssid.empty() || p.ssid.size() > 32) {
        return Invalid("SSID must have 1-32 bytes");
    }
    p.nonBroadcast = Text(ssidConfig->Child(kProfileNs, "nonBroadcast")) == "true";
    const std::string type = Trim(root.ChildText(kProfileNs, "connectionType", "ESS"));
    const std::string mode = Trim(root.ChildText(kProfileNs, "connectionMode", "auto"));
    // With auto as the fallback mode, an IBSS profile has to say manual itself.
    if ((type != "ESS" && type != "IBSS") || (mode != "auto" && mode != "manual") ||
        (type == "IBSS" && mode != "manual")) {
        return Invalid("bad connection type or mode");
    }
    p.infrastructure = type == "ESS";
    p.autoConnect = mode == "auto";

    const XmlElement* msm = root.Child(kProfileNs, "MSM");
    const XmlElement* security = msm != nullptr ? msm->Child(kProfileNs, "security") : nullptr;
    const XmlElement* authEncryption =
        security != nullptr ? security->Child(kProfileNs, "authEncryption") : nullptr;
    if (authEncryption == nullptr) {
        return Invalid("no authEncryption");
    }
    p.authentication = Trim(authEncryption->ChildText(kProfileNs, "authentication"));
    p.encryption = Trim(authEncryption->ChildText(kProfileNs, "encryption"));
    p.useOneX = Trim(authEncryption->ChildText(kProfileNs, "useOneX")) == "true";
    if (!ValidPair(p.authentication, p.encryption, p.useOneX)) {
        return Invalid("authentication " + p.authentication + " with " + p.encryption + " is not accepted");
    }
    const XmlElement* sharedKey = security->Child(kProfileNs, "sharedKey");
    const bool psk = p.authentication == "WPAPSK" || p.authentication == "WPA2PSK";
    // A sharedKey that is present gets checked whatever the authentication, but only the PSK types
    // require one, so WEP without a key passes. Both key fields are stored before the test because
    // ValidKey reads them from p.
    if (sharedKey != nullptr) {
        p.keyType = Trim(sharedKey->ChildText(kProfileNs, "keyType"));
        p.keyMaterial = Trim(sharedKey->ChildText(kProfileNs, "keyMaterial"));
        if ((p.keyType != "networkKey" && p.keyType != "passPhrase") ||
            Trim(sharedKey->ChildText(kProfileNs, "protected", "false")) != "false" || !ValidKey(p)) {
            return Invalid("bad sharedKey");
        }
    } else if (psk) {
        return Invalid("a pre-shared key type needs sharedKey");
    }
    const std::string keyIndex = Trim(security->ChildText(kProfileNs, "keyIndex", "0"));
    // One character from 0 to 3, so subtracting '0' gives the slot SecurityOfProfile uses for the
    // WEP key; "01" fails on its length.
    if (keyIndex.size() != 1 || keyIndex[0] < '0' || keyIndex[0] > '3') {
        return Invalid("keyIndex must be 0-3");
    }
    p.keyIndex = keyIndex[0] - '0';
    const bool wpa2 = p.authentication == "WPA2" || p.authentication == "WPA2PSK";
    for (const char* wpa2Only :
         {"PMKCacheMode", "PMKCacheTTL", "PMKCacheSize", "preAuthMode", "preAuthThrottle"}) {
        if (!wpa2 && security->Child(kProfileNs, wpa2Only) != nullptr) {
            return Invalid(std::string(wpa2Only) + " only with WPA2");
        }
    }
    // useOneX without a OneX element is accepted; the connect then fails with a reason.
    const XmlElement* oneX = security->Child(kOneXNs, "OneX");
    if (oneX != nullptr) {
        // Checked even when useOneX is false. A missing EapMethod or Type ends up as empty text
        // and fails the comparison, so stoi sees nothing but 25 or 13.
        const XmlElement* method = Find(*oneX, kEapHostConfigNs, "EapMethod");
        const XmlElement* methodType = method != nullptr ? Find(*method, kEapCommonNs, "Type") : nullptr;
        const std::string eap = Text(methodType);
        if (eap != "25" && eap != "13") {
            return Invalid("EAP method must be 25 or 13");
        }
        p.eapType = std::stoi(eap);
        p.hasOneXConfig = true;
    }
    r.ok = true;
    return r;
}

UserDataParseResult ParseEapUserData(const std::string& utf8) {
    UserDataParseResult r;
    const XmlParseResult xml = ParseXml(utf8);
    if (!xml.ok) {
        r.error = "not XML: " + xml.error;
        return r;
    }
    if (xml.root.ns != kUserCredentialsNs || xml.root.name != "EapHostUserCredentials") {
        r.error = "not EapHostUserCredentials";
        return r;
    }
    const XmlElement* method = xml.root.Child(kUserCredentialsNs, "EapMethod");
    const std::string type = method != nullptr ? Text(Find(*method, kEapCommonNs, "Type")) : "";
    if (type != "25" && type != "13") {
        r.error = "EAP method must be 25 or 13";
        return r;
    }
    r.data.eapType = std::stoi(type);
    const XmlElement* credentials = xml.root.Child(kUserCredentialsNs, "Credentials");
    if (credentials == nullptr) {
        r.error = "no Credentials";
        return r;
    }
    // The wide prefix finds these elements in any namespace that begins with it, the first in
    // document order. A missing one gives an empty string, not an error.
    r.data.username = Text(Find(*credentials, kProvisioning, "Username"));
    r.data.password = Text(Find(*credentials, kProvisioning, "Password"));
    r.data.userCert = Text(Find(*credentials, kProvisioning, "UserCert"));
    if (!r.data.userCert.empty() && (r.data.userCert.size() != 40 || !IsHex(r.data.userCert))) {
        r.error = "UserCert must be 40 hexadecimal digits";
        return r;
    }
    r.ok = true;
    return r;
}

std::optional<LinkSecurity> SecurityOfProfile(const WlanProfileDocument& p, const EapUserData* user) {
    LinkSecurity s;
    const std::string& a = p.authentication;
    if (a == "open" && p.encryption == "none") {
        s.kind = NetworkSecurity::Open;
    } else if ((a == "open" || a == "shared") && p.encryption == "WEP") {
        s.kind = p.useOneX ? NetworkSecurity::WepDot1x : NetworkSecurity::Wep;
        s.sharedKeyAuth = a == "shared";
    } else if (a == "WPAPSK") {
        s.kind = NetworkSecurity::WpaPsk;
    } else if (a == "WPA2PSK") {
        s.kind = NetworkSecurity::Wpa2Psk;
    } else if (a == "WPA") {
        s.kind = NetworkSecurity::Wpa;
    } else {
        // For an accepted profile only WPA2 is left here. A new authentication type needs its own
        // branch above, or it would be taken for WPA2.
        s.kind = NetworkSecurity::Wpa2;
    }
    s.cipher = p.encryption == "TKIP" ? kNetCipherTkip : (p.encryption == "AES" ? kNetCipherAes : 0);
    if (p.encryption == "WEP" && !p.keyMaterial.empty()) {
        // With keyIndex 2 and key "0102030405", slot 2 gets the five bytes 01 to 05 and becomes
        // the default. Keys of 5 or 13 characters are copied as they are.
        const size_t n = p.keyMaterial.size();
        s.defaultKey = p.keyIndex;
        if (n == 10 || n == 26) {
            s.wepKeys[p.keyIndex] = HexBytes(p.keyMaterial);
        } else {
            s.wepKeys[p.keyIndex].assign(p.keyMaterial.begin(), p.keyMaterial.end());
        }
    }
    if (s.kind == NetworkSecurity::WpaPsk || s.kind == NetworkSecurity::Wpa2Psk) {
        if (p.keyType == "passPhrase") {
            s.passphrase = p.keyMaterial;
        } else {
            // ValidKey let through exactly 64 digits for this key type, so 32 bytes are copied.
            const std::vector<uint8_t> key = HexBytes(p.keyMaterial);
            std::copy(key.begin(), key.end(), s.pmk.begin());
            s.hasPmk = true;
        }
    }
    if (p.useOneX) {
        if (!p.hasOneXConfig) {
            return std::nullopt;
        }
        if (user != nullptr) {
            s.eapIdentity = user->username;
            s.eapPassword = user->password;
        }
    }
    return s;
}

uint32_t ReasonOfFailure(LinkFailure failure) {
    switch (failure) {
    case LinkFailure::None:
        return 0;
    case LinkFailure::NotFound:
        return kReasonNetworkNotAvailable;
    case LinkFailure::SecurityMismatch:
        return kReasonSecurityMismatch;
    case LinkFailure::WepKeyMismatch:
    case LinkFailure::WrongKey:
        return kReasonPskMismatch;
    case LinkFailure::AuthRejected:
        return kReasonAuthFailed;
    }
    return kReasonNetworkNotAvailable;
}

// Looks for the tag name followed by '>', so a prefixed tag such as x:Password matches too. In
// <Password>abc</Password> the first hit follows '<' and abc is replaced; the second follows '/'
// and is left alone.
std::string RedactSecrets(const std::string& document) {
    std::string out = document;
    for (const char* tag : {"keyMaterial", "Password"}) {
        const std::string open = std::string(tag) + ">";
        size_t pos = 0;
        while ((pos = out.find(open, pos)) != std::string::npos) {
            const size_t start = pos + open.size();
            const size_t end = out.find('<', start);
            if (end == std::string::npos) {
                break;
            }
            // An opening tag ends with '>' right before its value; a closing tag starts with "</";
            // a name at the very start of the text follows no '<' and is no tag.
            if (pos > 0 && out[pos - 1] != '/') {
                out.replace(start, end - start, kRedacted);
            }
            // Continues from the start of the value, a position the replacement cannot shift,
            // whatever its length.
            pos = start;
        }
    }
    return out;
}
