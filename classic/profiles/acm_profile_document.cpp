/*
 * Builds the XML text of a WLAN profile from one stored record by appending strings. The record's
 * flags choose the connection, authentication and cipher words, names pass through
 * EscapeDocumentText, and a private network's key goes from AcmKeyText through the caller's
 * protector into hex. The text grows in a local string and is assigned to the output at the very
 * end, so a failed protector leaves the caller's string as it was.
 */
#include "classic/profiles/acm_profile_document.h"

#include "common/hex_text.h"
#include "common/secure_wipe.h"

namespace {

constexpr char kProfileNamespace[] = "http://www.microsoft.com/networking/WLAN/profile/v1";
constexpr int kWepKeySlots = 4;
constexpr size_t kWepKeySlotBytes = 16;

const char* AuthenticationText(uint32_t authentication) {
    static const char* const kTexts[] = {"open", "shared", "WPAPSK", "WPA2PSK"};
    // The mask keeps the index inside the four texts: a value of 4 would read "open" and not run
    // past the end.
    return kTexts[authentication & 3];
}

const char* EncryptionText(uint32_t cipher) {
    static const char* const kTexts[] = {"none", "WEP", "TKIP", "AES"};
    return kTexts[cipher & 3];
}

// Lengths 10 and 26 count hex digits, two to a byte, and give 5 and 13. Others are capped at the
// slot: 7 stays 7, 20 gives 16.
size_t WepKeyBytes(uint16_t length) {
    if (length == 5 || length == 10) {
        return 5;
    }
    if (length == 13 || length == 26) {
        return 13;
    }
    return length < kWepKeySlotBytes ? length : kWepKeySlotBytes;
}

// The content goes in unescaped, so text taken from a record must pass through EscapeDocumentText
// first.
void Element(std::string& out, const char* tag, const std::string& content) {
    out += "<";
    out += tag;
    out += ">";
    out += content;
    out += "</";
    out += tag;
    out += ">";
}

} // namespace

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches everywhere without moving `at` forward, so the loop below would
    // not end.
    if (from.empty()) {
        return text;
    }
    std::string out;
    size_t at = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, at)) {
        out.append(text, at, found - at);
        out += to;
        at = found + from.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

std::string EscapeDocumentText(const std::string& text) {
    std::string allowed;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the test below
        // without this cast.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
            allowed += c;
        }
    }
    // The ampersand goes first: done later, it would turn an inserted "&lt;" into "&amp;lt;".
    std::string out = ReplaceAll(allowed, "&", "&amp;");
    out = ReplaceAll(out, "<", "&lt;");
    out = ReplaceAll(out, ">", "&gt;");
    out = ReplaceAll(out, "\"", "&quot;");
    out = ReplaceAll(out, "'", "&apos;");
    out = ReplaceAll(out, "\t", "&#9;");
    out = ReplaceAll(out, "\n", "&#10;");
    return ReplaceAll(out, "\r", "&#13;");
}

std::string AcmKeyText(const ProfileRecord& record) {
    if (record.Flags.Cipher() == kCipherWep) {
        // An index of 4 or more reads key 0, and the document then carries no keyIndex element.
        const int index = record.DefaultKeyIndex < kWepKeySlots ? record.DefaultKeyIndex : 0;
        return BytesToHex(record.WepKey[index], WepKeyBytes(record.WepKeyLength[index]));
    }
    return std::string(record.Passphrase, ProfileTextLength(record.Passphrase));
}

bool BuildAcmProfileDocument(const ProfileRecord& record, const KeyProtector& protect,
                             std::string& document) {
    const bool infrastructure = record.Flags.Infrastructure();
    const uint32_t cipher = record.Flags.Cipher();
    std::string out = "<?xml version=\"1.0\"?><WLANProfile xmlns=\"";
    out += kProfileNamespace;
    out += "\">";
    Element(out, "name",
            EscapeDocumentText(std::string(record.ProfileName, ProfileTextLength(record.ProfileName))));
    out += "<SSIDConfig><SSID>";
    Element(out, "name", EscapeDocumentText(std::string(record.Ssid, ProfileTextLength(record.Ssid))));
    out += "</SSID>";
    Element(out, "nonBroadcast", infrastructure ? "true" : "false");
    out += "</SSIDConfig>";
    Element(out, "connectionType", infrastructure ? "ESS" : "IBSS");
    Element(out, "connectionMode", infrastructure ? "auto" : "manual");
    Element(out, "autoSwitch", "false");
    out += "<MSM><security><authEncryption>";
    Element(out, "authentication", AuthenticationText(record.Flags.Authentication()));
    Element(out, "encryption", EncryptionText(cipher));
    Element(out, "useOneX", "false");
    out += "</authEncryption>";
    if (record.Flags.Privacy()) {
        std::string keyText = AcmKeyText(record);
        std::vector<uint8_t> blob;
        const bool ok = protect(keyText, blob);
        // Wiped before the result is tested, so the failure path clears the key text too.
        WipeSecretBytes(&keyText[0], keyText.size());
        if (!ok) {
            return false;
        }
        out += "<sharedKey>";
        Element(out, "keyType", cipher == kCipherWep ? "networkKey" : "passPhrase");
        Element(out, "protected", "true");
        Element(out, "keyMaterial", BytesToHex(blob.data(), blob.size()));
        out += "</sharedKey>";
        if (cipher == kCipherWep && record.DefaultKeyIndex >= 1 && record.DefaultKeyIndex <= 3) {
            Element(out, "keyIndex", std::to_string(record.DefaultKeyIndex));
        }
    }
    out += "</security></MSM></WLANProfile>";
    document = out;
    return true;
}
