/*
 * Turns a connect request into the XML text of a WLAN profile, with the EAP user data beside it.
 * BuildProfileXml settles the name and the connection values, builds the EAP parts and then writes
 * the elements in order, assembling nested ones in their own buffers before adding them to the
 * parent. The cipher word is derived from the mode and encryption numbers and in turn decides
 * which kind of key goes into sharedKey. Intermediate buffers that carried key text are wiped
 * after use. PassphraseFitsDocument applies the same passphrase test without building a document.
 */
#include "orvmedia/profile_document.h"

#include "orvmedia/eap_document.h"

#include "common/secure_wipe.h"

#include <algorithm>
#include <string>

namespace {

constexpr size_t kPassphraseHexDigits = 64;

// Modes 0 and 2 and unknown numbers all come out as open.
const char* AuthenticationText(uint32_t authMode) {
    switch (authMode) {
    case 1:
        return "shared";
    case 3:
        return "WPA";
    case 4:
    case 5:
        return "WPAPSK";
    case 6:
        return "WPA2";
    case 7:
        return "WPA2PSK";
    default:
        return "open";
    }
}

// Mode 1 with encryption 0 gives WEP and mode 7 with encryption 6 gives AES, but mode 7 with
// encryption 0 gives none. Mode 2 and numbers above 7 give none whatever the encryption.
const char* EncryptionText(uint32_t authMode, uint32_t encryption) {
    const bool wepAllowed = authMode == 0 || authMode == 1 || authMode == 3 || authMode == 6;
    const bool pskMode = authMode == 4 || authMode == 5 || authMode == 7;
    if (!wepAllowed && !pskMode) {
        return "none";
    }
    if (wepAllowed && encryption == 0) {
        return "WEP";
    }
    if (encryption == 4) {
        return "TKIP";
    }
    if (encryption == 6) {
        return "AES";
    }
    return "none";
}

bool SecurityEnabled(const ConnectRequest& request) {
    // Only mode 0 with encryption 1, 2 or 3 and no 802.1X counts as unsecured. Encryption 0 with
    // mode 0 is WEP and so counts as secured.
    const bool unencrypted = request.Encryption >= 1 && request.Encryption <= 3;
    return request.Use8021x != 0 || request.AuthMode != 0 || !unencrypted;
}

uint32_t BssTypeOf(uint32_t infrastructure) {
    if (infrastructure == 0) {
        return kBssIndependent;
    }
    return infrastructure == 1 ? kBssInfrastructure : kBssAny;
}

// A request without 802.1X whose cipher is TKIP or AES: its sharedKey carries the passphrase.
bool CarriesPassphrase(const ConnectRequest& request, std::string_view encryption) {
    // FillSharedKey and PassphraseFitsDocument share this test, so the check covers the same
    // requests whose passphrase gets written.
    return request.Use8021x != 1 && (encryption == "TKIP" || encryption == "AES");
}

// The passphrase (or 64-digit key) as UTF-16, before escaping.
XmlText DecodedPassphrase(const ConnectRequest& request, const AnsiDecoder& ansi) {
    // The length comes from the request and is capped at the field size, so a larger value still
    // reads only the field.
    const size_t length = std::min<size_t>(request.PassphraseLength, sizeof(request.Passphrase));
    XmlText decoded;
    ansi.AppendUtf16(std::string_view(request.Passphrase, length), decoded);
    return decoded;
}

// sharedKey and keyIndex of a profile without 802.1X.
struct SharedKeyTexts {
    std::string keyType;
    std::string protectedText;
    XmlText keyMaterial;
    std::string keyIndex;

    ~SharedKeyTexts() { WipeText(keyMaterial); }
};

void FillSharedKey(const ConnectRequest& request, const std::string& encryption, const AnsiDecoder& ansi,
                   const KeyRecordMemory* keyRecords, SharedKeyTexts& texts) {
    // The texts stay empty here, and since an empty value leaves its element out, the profile gets
    // no key type, key material or index.
    if (request.Use8021x == 1) {
        return;
    }
    if (encryption == "WEP") {
        texts.keyType = "networkKey";
        texts.protectedText = "false";
        WepKeyInline key{};
        const int slot = SelectTransmitKey(request, keyRecords, key);
        // A negative slot means that no key was found: keyType and protected are still written,
        // but keyMaterial and keyIndex stay out. Slot 2 would write a keyIndex of 2.
        if (slot >= 0) {
            AppendHexUpper(texts.keyMaterial, key.KeyMaterial, key.KeyLength);
            texts.keyIndex = std::to_string(slot);
        }
        WipeSecretBytes(&key, sizeof key);
    } else if (CarriesPassphrase(request, encryption)) {
        const size_t length = std::min<size_t>(request.PassphraseLength, sizeof(request.Passphrase));
        // The byte length alone decides: 64 is written as networkKey, 63 as passPhrase. The digits
        // are not checked here.
        texts.keyType = length == kPassphraseHexDigits ? "networkKey" : "passPhrase";
        texts.protectedText = "false";
        XmlText decoded = DecodedPassphrase(request, ansi);
        AppendEscaped(texts.keyMaterial, View(decoded));
        WipeText(decoded);
    }
}

void WriteSsidConfig(XmlText& out, const ConnectRequest& request, bool ess, const AnsiDecoder& ansi) {
    XmlText ssid;
    const size_t length = std::min<size_t>(request.SsidLength, kMaxSsidLength);
    // The hex form carries the exact SSID bytes, while the name depends on the ANSI decoding; the
    // bytes of "abc" become 616263. An empty SSID writes neither.
    if (length != 0) {
        XmlText hex;
        AppendHexLower(hex, request.Ssid, length);
        WriteXmlElement(ssid, "hex", View(hex));
        XmlText decoded;
        ansi.AppendUtf16(std::string_view(reinterpret_cast<const char*>(request.Ssid), length), decoded);
        XmlText name;
        AppendEscaped(name, View(decoded));
        WriteXmlElement(ssid, "name", View(name));
    }
    XmlText config;
    WriteContainer(config, "SSID", ssid);
    if (ess) {
        WriteXmlElement(config, "nonBroadcast", std::string_view("true"));
    }
    WriteContainer(out, "SSIDConfig", config);
}

void WriteSecurity(XmlText& out, const ConnectRequest& request, const EapDocuments& eap,
                   const AnsiDecoder& ansi, const KeyRecordMemory* keyRecords) {
    const std::string encryption = EncryptionText(request.AuthMode, request.Encryption);
    XmlText security;

    // The profile schema fixes the sequence of the children of security, so the writes below must
    // keep their order, with OneX last in its own namespace.
    XmlText authEncryption;
    WriteXmlElement(authEncryption, "authentication", std::string_view(AuthenticationText(request.AuthMode)));
    WriteXmlElement(authEncryption, "encryption", std::string_view(encryption));
    WriteXmlElement(authEncryption, "useOneX", std::string_view(request.Use8021x == 1 ? "true" : "false"));
    WriteContainer(security, "authEncryption", authEncryption);

    SharedKeyTexts shared;
    FillSharedKey(request, encryption, ansi, keyRecords, shared);
    XmlText sharedKey;
    WriteXmlElement(sharedKey, "keyType", std::string_view(shared.keyType));
    WriteXmlElement(sharedKey, "protected", std::string_view(shared.protectedText));
    WriteXmlElement(sharedKey, "keyMaterial", View(shared.keyMaterial));
    WriteContainer(security, "sharedKey", sharedKey);
    // The key text is now part of security, so this copy can go. The same applies to security and
    // msm below, while shared wipes its own key text when it leaves scope.
    WipeText(sharedKey);
    WriteXmlElement(security, "keyIndex", std::string_view(shared.keyIndex));

    // Only the mode written as WPA2 gets the PMK cache and preauthentication settings; mode 7,
    // WPA2PSK, does not.
    if (request.AuthMode == 6) {
        WriteXmlElement(security, "PMKCacheMode", std::string_view("enabled"));
        WriteXmlElement(security, "PMKCacheTTL", std::string_view("720"));
        WriteXmlElement(security, "PMKCacheSize", std::string_view("128"));
        WriteXmlElement(security, "preAuthMode", std::string_view("enabled"));
        WriteXmlElement(security, "preAuthThrottle", std::string_view("3"));
    }
    WriteContainer(security, "OneX", eap.oneXContent, NamespaceAttribute("", xmlns::kOneX));

    XmlText msm;
    WriteContainer(msm, "security", security);
    WipeText(security);
    WriteContainer(out, "MSM", msm);
    WipeText(msm);
}

} // namespace

bool PassphraseFitsDocument(const ConnectRequest& request, const AnsiDecoder& ansi) {
    if (!CarriesPassphrase(request, EncryptionText(request.AuthMode, request.Encryption))) {
        return true;
    }
    XmlText decoded = DecodedPassphrase(request, ansi);
    // Removal can only shorten the text, so equal sizes prove that nothing was lost: ten units
    // with one forbidden control character leave nine and give false. BuildProfileXml does not run
    // this check itself, so a caller that needs it must.
    XmlText kept = decoded;
    RemoveNonXmlCharacters(kept);
    const bool fits = kept.size() == decoded.size();
    WipeText(kept);
    WipeText(decoded);
    return fits;
}

XmlText WindowsProfileName(std::string_view profileName, const AnsiDecoder& ansi) {
    XmlText name;
    ansi.AppendUtf16(profileName, name);
    // Filtering comes before the cut, so removed characters do not use up any of the 36 units.
    RemoveNonXmlCharacters(name);
    if (name.size() > kProfileNameUnits) {
        size_t cut = kProfileNameUnits;
        // If unit 35, counted from zero, is a high surrogate, its partner would be unit 36 and
        // fall off, so the name ends at 35 units instead.
        if (name[cut - 1] >= 0xD800 && name[cut - 1] <= 0xDBFF) {
            --cut; // keep a surrogate pair whole
        }
        name.resize(cut);
    }
    return name;
}

ProfileDocuments BuildProfileXml(const ConnectRequest& request, std::string_view profileName,
                                 const AnsiDecoder& ansi, const KeyRecordMemory* keyRecords) {
    ProfileDocuments docs;
    docs.profileName = WindowsProfileName(profileName, ansi);
    AppendCdata(docs.nameElement, View(docs.profileName));
    docs.bssType = BssTypeOf(request.Infrastructure);
    docs.connectMode = request.ConnectMode;
    docs.securityEnabled = SecurityEnabled(request);

    // Any nonzero value writes ESS and auto, so Infrastructure 2 does so too although its bssType
    // is kBssAny; only 0 writes IBSS and manual.
    const bool ess = request.Infrastructure != 0;
    // Built before the profile text because WriteSecurity embeds its OneX content; the user data
    // is moved out separately at the end.
    EapDocuments eap = BuildEapDocuments(request, ansi);

    XmlText& out = docs.profileXml;
    AppendAscii(out, "<?xml version=\"1.0\"?>");
    OpenElement(out, "WLANProfile", NamespaceAttribute("", xmlns::kWlanProfile));
    WriteXmlElement(out, "name", View(docs.nameElement));
    WriteSsidConfig(out, request, ess, ansi);
    WriteXmlElement(out, "connectionType", std::string_view(ess ? "ESS" : "IBSS"));
    WriteXmlElement(out, "connectionMode", std::string_view(ess ? "auto" : "manual"));
    WriteXmlElement(out, "autoSwitch", std::string_view("false"));
    WriteSecurity(out, request, eap, ansi, keyRecords);
    CloseElement(out, "WLANProfile");

    docs.userDataXml = std::move(eap.userData);
    return docs;
}
