// The WLAN profile documents: element order and values per security kind, the protected key,
// and names and SSIDs from outside that must keep the document well-formed.
#include "classic/profiles/acm_profile_document.h"
#include "classic/profiles/tests/classic_test_profiles.h"
#include "classic/profiles/tests/strict_xml_reader.h"

#include "common/hex_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The protector of these tests: the key text between brackets.
bool MarkKey(const std::string& text, std::vector<uint8_t>& blob) {
    // The brackets show up in the document as 5B and 5D around the key's hex digits, so a key
    // written without going through the protector would not match.
    const std::string marked = "[" + text + "]";
    blob.assign(marked.begin(), marked.end());
    return true;
}

// Reads the document back as a list of path=value entries in document order. A failed build or
// parse is reported here but does not stop the caller, which then gets an empty list and must
// check its size before indexing.
std::vector<std::string> Elements(const ProfileRecord& record) {
    std::string document;
    EXPECT_TRUE(BuildAcmProfileDocument(record, MarkKey, document));
    auto elements = ReadStrictXml(document);
    EXPECT_TRUE(elements.has_value()) << document;
    return elements.value_or(std::vector<std::string>{});
}

std::string Hex(const std::string& text) {
    return BytesToHex(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Elements that only hold other elements have nothing after the equals sign. The infrastructure
// flag decides three values together: true gives nonBroadcast true, ESS and auto, false gives
// false, IBSS and manual.
std::vector<std::string> Expected(const std::string& name, const std::string& ssid, bool infrastructure,
                                  const char* authentication, const char* encryption,
                                  const std::vector<std::string>& security) {
    std::vector<std::string> e = {
        "WLANProfile=",
        "WLANProfile/name=" + name,
        "WLANProfile/SSIDConfig=",
        "WLANProfile/SSIDConfig/SSID=",
        "WLANProfile/SSIDConfig/SSID/name=" + ssid,
        std::string("WLANProfile/SSIDConfig/nonBroadcast=") + (infrastructure ? "true" : "false"),
        std::string("WLANProfile/connectionType=") + (infrastructure ? "ESS" : "IBSS"),
        std::string("WLANProfile/connectionMode=") + (infrastructure ? "auto" : "manual"),
        "WLANProfile/autoSwitch=false",
        "WLANProfile/MSM=",
        "WLANProfile/MSM/security=",
        "WLANProfile/MSM/security/authEncryption=",
        std::string("WLANProfile/MSM/security/authEncryption/authentication=") + authentication,
        std::string("WLANProfile/MSM/security/authEncryption/encryption=") + encryption,
        "WLANProfile/MSM/security/authEncryption/useOneX=false"};
    // What depends on the key comes after useOneX, so an open network passes an empty list and
    // ends there.
    e.insert(e.end(), security.begin(), security.end());
    return e;
}

// The key material is the hex form of the protector's output: key text "10" becomes "[10]" and is
// expected as 5B31305D.
std::vector<std::string> SharedKey(const char* type, const std::string& keyText) {
    return {"WLANProfile/MSM/security/sharedKey=",
            std::string("WLANProfile/MSM/security/sharedKey/keyType=") + type,
            "WLANProfile/MSM/security/sharedKey/protected=true",
            "WLANProfile/MSM/security/sharedKey/keyMaterial=" + Hex("[" + keyText + "]")};
}

TEST(AcmProfileDocument, StartsWithTheDeclarationAndTheSchemaNamespace) {
    std::string document;
    ASSERT_TRUE(BuildAcmProfileDocument(ClassicRecord("Home", "HomeNet"), MarkKey, document));
    // Position 0 means the document begins with this text, with no byte order mark or blank before
    // it.
    EXPECT_EQ(0u, document.find("<?xml version=\"1.0\"?><WLANProfile "
                                "xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\"><name>"))
        << document;
    // The search starts at the first name element because the declaration and the namespace
    // attribute before it contain blanks. Neither name here has one, so a hit could only be layout
    // between elements.
    EXPECT_EQ(std::string::npos, document.find_first_of("\r\n\t ", document.find("<name>"))) << document;
}

TEST(AcmProfileDocument, EachSecurityKindGivesItsElementsInOrder) {
    ProfileRecord adHoc = ClassicRecord("A&B", "C&D", false);
    ProfileRecord wep2 = WepRecord("Wep2", 26, 2);
    ProfileRecord wep0 = WepRecord("Wep0", 10, 0, true);
    ProfileRecord tkip = PskRecord("Tkip", kAuthWpaPsk, kCipherTkip, "tkip-passphrase");
    ProfileRecord aes = PskRecord("Aes", kAuthWpa2Psk, kCipherAes, "aes-passphrase-2");
    struct Case {
        // A reference, so the records above must outlive the table.
        const ProfileRecord& record;
        std::vector<std::string> expected;
    } cases[] = {
        {adHoc, Expected("A&B", "C&D", false, "open", "none", {})},
        {wep2, Expected("Wep2", "Wep2", true, "open", "WEP",
                        SharedKey("networkKey", "303132333435363738393A3B3C"))},
        {wep0, Expected("Wep0", "Wep0", true, "shared", "WEP", SharedKey("networkKey", "1011121314"))},
        {tkip, Expected("Tkip", "Tkip", true, "WPAPSK", "TKIP", SharedKey("passPhrase", "tkip-passphrase"))},
        {aes, Expected("Aes", "Aes", true, "WPA2PSK", "AES", SharedKey("passPhrase", "aes-passphrase-2"))},
    };
    // Only the record with default key 2 expects a keyIndex element. The one with default key 0
    // ends at the key material.
    cases[1].expected.push_back("WLANProfile/MSM/security/keyIndex=2");
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, Elements(c.record)) << c.record.ProfileName;
    }
}

// The reader used by the other tests turns entities back into characters, so the escaped form has
// to be looked for in the raw text.
TEST(AcmProfileDocument, AnAmpersandIsWrittenAsItsEntity) {
    std::string document;
    ASSERT_TRUE(BuildAcmProfileDocument(ClassicRecord("A&B", "x&y", false), MarkKey, document));
    EXPECT_NE(std::string::npos, document.find("<name>A&amp;B</name>")) << document;
    EXPECT_NE(std::string::npos, document.find("<name>x&amp;y</name>")) << document;
}

TEST(AcmProfileDocument, HostileNamesStayWellFormedAndReadBackAsTyped) {
    struct Case {
        // Text goes in as the profile name and as the SSID. Markup, quotes, tab, line feed and the
        // byte E9 come back unchanged, while the control characters 07 and 01 are dropped. The
        // literal with 01 is split in two because the e of "end" would otherwise be read as
        // another hex digit of the escape.
        const char* text;
        const char* readBack;
    } cases[] = {
        {"a</name><x>", "a</name><x>"},
        {"say \"hi\" 'there'", "say \"hi\" 'there'"},
        {"&amp; and & alone", "&amp; and & alone"},
        {"tab\there\nline", "tab\there\nline"},
        {"bell\x07nul\x01"
         "end",
         "bellnulend"},
        {"]]><!--", "]]><!--"},
        {"caf\xE9", "caf\xE9"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> elements = Elements(ClassicRecord(c.text, c.text));
        // Stops before elements[4] is read if the document could not be parsed and the list is
        // empty.
        ASSERT_GE(elements.size(), 5u) << c.text;
        EXPECT_EQ(std::string("WLANProfile/name=") + c.readBack, elements[1]) << c.text;
        EXPECT_EQ(std::string("WLANProfile/SSIDConfig/SSID/name=") + c.readBack, elements[4]) << c.text;
    }
}

TEST(AcmProfileDocument, KeyTextIsTheDefaultWepKeyOrThePassphrase) {
    struct Case {
        // A length of 5 or 10 both mean a 5-byte key, and 13 a 13-byte key. The key comes from the
        // default slot: slot 1 starts at byte 20 and slot 3 at byte 40. The index 0xFFFF names no
        // slot and falls back to slot 0, which starts at byte 10.
        ProfileRecord record;
        const char* key;
    } cases[] = {
        {WepRecord("w", 5, 1), "2021222324"},
        {WepRecord("w", 13, 3), "404142434445464748494A4B4C"},
        {WepRecord("w", 10, 0xFFFF), "1011121314"},
        {PskRecord("p", kAuthWpaPsk, kCipherTkip, "twelve-chars"), "twelve-chars"},
    };
    // Slot 0 is the one read for the index 0xFFFF, so its length is set here explicitly.
    cases[2].record.WepKeyLength[0] = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, AcmKeyText(c.record)) << c.record.DefaultKeyIndex;
    }
    ProfileRecord odd = WepRecord("w", 10, 0);
    odd.WepKeyLength[0] = 40; // never read past the 16-byte slot
    // 16 bytes at two hex digits each give 32 characters.
    EXPECT_EQ(32u, AcmKeyText(odd).size());
}

TEST(AcmProfileDocument, NoDocumentWhenTheKeyCannotBeProtected) {
    // The starting text shows that a failed build leaves the caller's string alone instead of
    // emptying it or storing half a document.
    std::string document = "untouched";
    const KeyProtector failing = [](const std::string&, std::vector<uint8_t>&) { return false; };
    EXPECT_FALSE(BuildAcmProfileDocument(WepRecord("w", 10, 0), failing, document));
    EXPECT_EQ("untouched", document);
    // The same failing protector does no harm to an open network, as there is no key for which to
    // call it.
    EXPECT_TRUE(BuildAcmProfileDocument(ClassicRecord("open", "open"), failing, document))
        << "no key to protect";
}

// Were inserted text scanned again, replacing a by aa would never end and the & of an inserted
// &amp; would be escaped twice. An empty search text matches nothing, so "abc" stays as it is.
TEST(AcmProfileDocument, ReplaceAllDoesNotRescanInsertedText) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    } cases[] = {
        {"a&b&c", "&", "&amp;", "a&amp;b&amp;c"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"xyxy", "xy", "z", "zz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, ReplaceAll(c.text, c.from, c.to)) << c.text;
    }
}

} // namespace
