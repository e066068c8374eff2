/*
 * Checks the WLAN profile and EAP user data documents that BuildProfileXml makes from a
 * ConnectRequest. Tables pair request values with expected texts; each test builds a request, has
 * the documents generated, parses them back and compares the decoded elements, so escaping is
 * checked by its effect. A few tests also search the raw text, where the exact escaped form
 * matters. The remaining ones cover the passphrase check, the wiping of secrets and the rule that
 * building leaves the request unchanged.
 */
#include "orvmedia/tests/document_test_support.h"

#include <gtest/gtest.h>

namespace {

// Reads one byte as one character, so byte E9 becomes U+00E9 and shows up as C3 A9 in the UTF-8
// texts compared below.
const Latin1Decoder kAnsi;

// Selects the key fields RequestOf fills in. This is separate from the security kind, so a request
// can carry a key that the document must leave out.
enum class Keys { None, Wep, Passphrase, HexKey };

// One row per security kind: the request values come first, then the texts expected in the
// document. The trailing underscore keeps the expected encryption text apart from the numeric
// input.
struct KindCase {
    const char* label;
    uint32_t authMode;
    uint32_t encryption;
    uint32_t use8021x;
    uint32_t eapMethod;
    uint32_t innerMethod;
    Keys keys;
    const char* authentication;
    const char* encryption_;
    const char* useOneX;
    const char* keyType;     // "" when no sharedKey element
    const char* keyMaterial; // "" when none
    const char* keyIndex;    // "" when none
    // Names of the child elements joined by spaces in document order, so a missing, extra or moved
    // element fails the comparison.
    const char* securityChildren;
    bool userData;
};

constexpr const char* kPassphrase = "correct horse";
// 64 hex digits. At that length the key is written as a networkKey, while the shorter phrase above
// becomes a passPhrase.
constexpr const char* kHexKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
constexpr const char* kPmk = " PMKCacheMode PMKCacheTTL PMKCacheSize preAuthMode preAuthThrottle";

// Some rows carry a key that must not appear: the PEAP row with a passphrase and the 802.1X row
// with WEP keys expect no sharedKey. The PMK cache elements come with authentication 6 but not
// with 3. The last row has an inner method other than 13 or 26; it keeps useOneX true but gets
// neither a OneX element nor user data.
const KindCase kKinds[] = {
    {"open", 0, 1, 0, 0, 0, Keys::None, "open", "none", "false", "", "", "", "authEncryption", false},
    {"wep", 0, 0, 0, 0, 0, Keys::Wep, "open", "WEP", "false", "networkKey", "0102030405060708090A0B0C0D", "2",
     "authEncryption sharedKey keyIndex", false},
    {"shared wep", 1, 0, 0, 0, 0, Keys::Wep, "shared", "WEP", "false", "networkKey",
     "0102030405060708090A0B0C0D", "2", "authEncryption sharedKey keyIndex", false},
    {"wpa-psk passphrase", 4, 4, 0, 0, 0, Keys::Passphrase, "WPAPSK", "TKIP", "false", "passPhrase",
     "correct horse", "", "authEncryption sharedKey", false},
    {"wpa2-psk hex key", 7, 6, 0, 0, 0, Keys::HexKey, "WPA2PSK", "AES", "false", "networkKey", kHexKey, "",
     "authEncryption sharedKey", false},
    {"wpa peap-mschapv2", 3, 4, 1, 0, 26, Keys::Passphrase, "WPA", "TKIP", "true", "", "", "",
     "authEncryption OneX", true},
    {"wpa2 peap-mschapv2", 6, 6, 1, 0, 26, Keys::None, "WPA2", "AES", "true", "", "", "",
     "authEncryption PMKCacheMode PMKCacheTTL PMKCacheSize preAuthMode preAuthThrottle OneX", true},
    {"wpa2 peap-tls", 6, 4, 1, 0, 13, Keys::None, "WPA2", "TKIP", "true", "", "", "",
     "authEncryption PMKCacheMode PMKCacheTTL PMKCacheSize preAuthMode preAuthThrottle OneX", true},
    {"wpa eap-tls", 3, 6, 1, 1, 0, Keys::None, "WPA", "AES", "true", "", "", "", "authEncryption OneX", true},
    {"wep 802.1x", 0, 0, 1, 1, 0, Keys::Wep, "open", "WEP", "true", "", "", "", "authEncryption OneX", true},
    {"peap other inner", 6, 6, 1, 0, 4, Keys::None, "WPA2", "AES", "true", "", "", "",
     "authEncryption PMKCacheMode PMKCacheTTL PMKCacheSize preAuthMode preAuthThrottle", false},
};

ConnectRequest RequestOf(const KindCase& c) {
    ConnectRequest request = c.use8021x
                                 ? MakeOneXRequest(c.authMode, c.encryption, c.eapMethod, c.innerMethod)
                                 : MakeRequest(c.authMode, c.encryption);
    if (c.keys == Keys::Wep) {
        // Slot 1 is present without the transmit bit; slot 2 is the transmit key.
        request.WepKey[1].Present = 1;
        request.WepKeyData[1].KeyIndex = 1;
        request.WepKeyData[1].KeyLength = 5;
        request.WepKey[2].Present = 1;
        // The index carries the transmit flag in the same word as the slot number, so the document
        // has to strip the flag: the expected keyIndex is 2.
        request.WepKeyData[2].KeyIndex = kTransmitKeyBit | 2;
        request.WepKeyData[2].KeyLength = 13;
        for (uint8_t i = 0; i < 13; ++i) {
            // Gives the bytes 1 to 13, which read back as the 26 digits
            // 0102030405060708090A0B0C0D.
            request.WepKeyData[2].KeyMaterial[i] = static_cast<uint8_t>(i + 1);
        }
    } else if (c.keys == Keys::Passphrase) {
        // Both passphrase kinds go into the same field, so the builder must tell a hex key from a
        // phrase by its content.
        SetPassphrase(request, kPassphrase);
    } else if (c.keys == Keys::HexKey) {
        SetPassphrase(request, kHexKey);
    }
    return request;
}

TEST(ProfileDocumentTest, EachSecurityKindReadsBackToItsValues) {
    for (const KindCase& c : kKinds) {
        // Names the row in a failure message. A fatal assertion ends the whole test, so the rows
        // after it are not tried.
        SCOPED_TRACE(c.label);
        const ConnectRequest request = RequestOf(c);
        const ProfileDocuments docs = BuildProfileXml(request, "Office profile", kAnsi);
        // Position 0 means that nothing, not even a byte order mark, may precede the declaration.
        ASSERT_EQ(docs.profileXml.find(u"<?xml version=\"1.0\"?><WLANProfile"), 0u)
            << Utf8Of(docs.profileXml);
        const XmlDocument doc = Parse(docs.profileXml);
        ASSERT_TRUE(doc.ok) << doc.error << "\n" << Utf8Of(docs.profileXml);
        const XmlNode& root = doc.root;

        EXPECT_EQ(ToUtf8(root.local), "WLANProfile");
        std::string offender;
        // OneX belongs to a namespace of its own, which is compared separately further down.
        EXPECT_TRUE(AllInNamespace(root, xmlns::kWlanProfile, u"OneX", offender)) << offender;
        EXPECT_EQ(root.ChildNames(), "name SSIDConfig connectionType connectionMode autoSwitch MSM");
        EXPECT_EQ(TextAt(root, {u"name"}), "Office profile");
        EXPECT_EQ(root.Child(u"SSIDConfig")->ChildNames(), "SSID nonBroadcast");
        EXPECT_EQ(root.Path({u"SSIDConfig", u"SSID"})->ChildNames(), "hex name");
        // The SSID is office, distinct from the profile name: 6f 66 66 69 63 65. These digits are
        // lowercase, while those of a WEP key are uppercase.
        EXPECT_EQ(TextAt(root, {u"SSIDConfig", u"SSID", u"hex"}), "6f6666696365");
        EXPECT_EQ(TextAt(root, {u"SSIDConfig", u"SSID", u"name"}), "office");
        EXPECT_EQ(TextAt(root, {u"SSIDConfig", u"nonBroadcast"}), "true");
        EXPECT_EQ(TextAt(root, {u"connectionType"}), "ESS");
        EXPECT_EQ(TextAt(root, {u"connectionMode"}), "auto");
        EXPECT_EQ(TextAt(root, {u"autoSwitch"}), "false");

        const XmlNode* security = root.Path({u"MSM", u"security"});
        ASSERT_NE(security, nullptr);
        EXPECT_EQ(root.Child(u"MSM")->ChildNames(), "security");
        // This also proves that sharedKey, keyIndex and OneX are absent where they should be, so
        // the checks below need to look only at elements that are expected.
        EXPECT_EQ(security->ChildNames(), c.securityChildren);
        EXPECT_EQ(security->Child(u"authEncryption")->ChildNames(), "authentication encryption useOneX");
        EXPECT_EQ(TextAt(*security, {u"authEncryption", u"authentication"}), c.authentication);
        EXPECT_EQ(TextAt(*security, {u"authEncryption", u"encryption"}), c.encryption_);
        EXPECT_EQ(TextAt(*security, {u"authEncryption", u"useOneX"}), c.useOneX);
        if (*c.keyType != '\0') {
            EXPECT_EQ(security->Child(u"sharedKey")->ChildNames(), "keyType protected keyMaterial");
            EXPECT_EQ(TextAt(*security, {u"sharedKey", u"keyType"}), c.keyType);
            EXPECT_EQ(TextAt(*security, {u"sharedKey", u"protected"}), "false");
            EXPECT_EQ(TextAt(*security, {u"sharedKey", u"keyMaterial"}), c.keyMaterial);
        }
        if (*c.keyIndex != '\0') {
            EXPECT_EQ(TextAt(*security, {u"keyIndex"}), c.keyIndex);
        }
        // Which kinds have these elements was settled by the child list above; here only their
        // fixed values are compared.
        if (security->Child(u"PMKCacheMode") != nullptr) {
            EXPECT_EQ(TextAt(*security, {u"PMKCacheMode"}), "enabled");
            EXPECT_EQ(TextAt(*security, {u"PMKCacheTTL"}), "720");
            EXPECT_EQ(TextAt(*security, {u"PMKCacheSize"}), "128");
            EXPECT_EQ(TextAt(*security, {u"preAuthMode"}), "enabled");
            EXPECT_EQ(TextAt(*security, {u"preAuthThrottle"}), "3");
        }
        if (const XmlNode* oneX = security->Child(u"OneX")) {
            EXPECT_EQ(ToUtf8(oneX->ns), xmlns::kOneX);
        }
        EXPECT_EQ(!docs.userDataXml.empty(), c.userData);
        // Depends on the label text: renaming the open row in the table would break this
        // comparison.
        EXPECT_EQ(docs.securityEnabled, std::string(c.label) != "open");
        EXPECT_EQ(docs.bssType, kBssInfrastructure);
        EXPECT_EQ(Utf8Of(docs.profileName), "Office profile");
    }
}

// With Infrastructure 0 the profile turns from ESS and auto into IBSS and manual, and nonBroadcast
// is left out.
TEST(ProfileDocumentTest, AdHocProfileIsIbssManualWithoutNonBroadcast) {
    ConnectRequest request = MakeRequest(0, 1);
    request.Infrastructure = 0;
    const ProfileDocuments docs = BuildProfileXml(request, "adhoc", kAnsi);
    const XmlDocument doc = Parse(docs.profileXml);
    ASSERT_TRUE(doc.ok) << doc.error;
    EXPECT_EQ(TextAt(doc.root, {u"connectionType"}), "IBSS");
    EXPECT_EQ(TextAt(doc.root, {u"connectionMode"}), "manual");
    EXPECT_EQ(doc.root.Child(u"SSIDConfig")->ChildNames(), "SSID");
    EXPECT_EQ(docs.bssType, kBssIndependent);
    EXPECT_FALSE(docs.securityEnabled);
}

// The first five values go into the request; the last two are what the builder must report beside
// the XML.
struct FlagCase {
    uint32_t infrastructure, authMode, encryption, use8021x, connectMode;
    uint32_t bssType;
    bool security;
};

// Security is off only with authentication 0, encryption 1, 2 or 3 and no 802.1X. Encryption 0
// means WEP and turns it on, as does a Use8021x of 2. An Infrastructure of 5, neither 0 nor 1,
// gives kBssAny.
const FlagCase kFlagCases[] = {
    {1, 0, 1, 0, 0, kBssInfrastructure, false}, {1, 0, 2, 0, 2, kBssInfrastructure, false},
    {1, 0, 3, 0, 3, kBssInfrastructure, false}, {0, 0, 0, 0, 0, kBssIndependent, true},
    {1, 0, 1, 2, 0, kBssInfrastructure, true},  {5, 4, 4, 0, 1, kBssAny, true},
    {1, 1, 1, 0, 0, kBssInfrastructure, true},
};

TEST(ProfileDocumentTest, BssTypeConnectModeAndSecurityFlag) {
    for (const FlagCase& c : kFlagCases) {
        ConnectRequest request = MakeRequest(c.authMode, c.encryption);
        request.Infrastructure = c.infrastructure;
        request.Use8021x = c.use8021x;
        request.ConnectMode = c.connectMode;
        const ProfileDocuments docs = BuildProfileXml(request, "p", kAnsi);
        EXPECT_EQ(docs.bssType, c.bssType) << "infrastructure " << c.infrastructure;
        // The connect mode is handed through unchanged, shown with the values 0 to 3.
        EXPECT_EQ(docs.connectMode, c.connectMode);
        EXPECT_EQ(docs.securityEnabled, c.security)
            << "auth " << c.authMode << " enc " << c.encryption << " 1x " << c.use8021x;
    }
}

struct EncryptionCase {
    uint32_t authMode, encryption;
    const char* authentication;
    const char* text;
};

// The encryption text depends on the authentication as well: encryption 0 is WEP with modes 0, 3
// and 6 but none with 2 and 4. An unknown mode such as 9 falls back to open and none, even though
// encryption 6 would otherwise be AES.
const EncryptionCase kEncryptionCases[] = {
    {0, 0, "open", "WEP"},  {0, 4, "open", "TKIP"},    {0, 6, "open", "AES"},    {0, 5, "open", "none"},
    {2, 0, "open", "none"}, {3, 0, "WPA", "WEP"},      {4, 0, "WPAPSK", "none"}, {5, 6, "WPAPSK", "AES"},
    {6, 0, "WPA2", "WEP"},  {7, 4, "WPA2PSK", "TKIP"}, {9, 6, "open", "none"},
};

TEST(ProfileDocumentTest, AuthenticationAndEncryptionTexts) {
    for (const EncryptionCase& c : kEncryptionCases) {
        const ProfileDocuments docs = BuildProfileXml(MakeRequest(c.authMode, c.encryption), "p", kAnsi);
        const XmlDocument doc = Parse(docs.profileXml);
        ASSERT_TRUE(doc.ok) << doc.error;
        const XmlNode* auth = doc.root.Path({u"MSM", u"security", u"authEncryption"});
        EXPECT_EQ(TextAt(*auth, {u"authentication"}), c.authentication) << c.authMode << "/" << c.encryption;
        EXPECT_EQ(TextAt(*auth, {u"encryption"}), c.text) << c.authMode << "/" << c.encryption;
    }
}

TEST(ProfileDocumentTest, LongProfileNameIsCutTo36Characters) {
    // Ten digits, 26 letters and ABCD make 40 characters, so the cut at 36 removes exactly ABCD.
    const std::string name40 = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    const ProfileDocuments docs = BuildProfileXml(MakeRequest(0, 1), name40, kAnsi);
    EXPECT_EQ(Utf8Of(docs.profileName), name40.substr(0, 36));
    // The separate name element must hold the shortened name too, or it would no longer match the
    // one in the profile.
    EXPECT_EQ(Utf8Of(docs.nameElement), "<![CDATA[" + name40.substr(0, 36) + "]]>");
    const XmlDocument doc = Parse(docs.profileXml);
    ASSERT_TRUE(doc.ok) << doc.error;
    EXPECT_EQ(TextAt(doc.root, {u"name"}), name40.substr(0, 36));
}

TEST(ProfileDocumentTest, NameCutNeverSplitsASurrogatePair) {
    // The four bytes F0 9F 98 80 are one character but two UTF-16 units, numbers 36 and 37 of the
    // name. A plain cut at 36 would keep half of the pair, so the name ends at 35.
    const std::string name = std::string(35, 'n') + "\xF0\x9F\x98\x80" + "tail";
    // The Latin-1 decoder would turn the four bytes into four separate characters, and no
    // surrogate pair would arise.
    const Utf8Decoder utf8;
    const ProfileDocuments docs = BuildProfileXml(MakeRequest(0, 1), name, utf8);
    EXPECT_EQ(docs.profileName.size(), 35u);
    EXPECT_TRUE(Parse(docs.profileXml).ok);
}

TEST(ProfileDocumentTest, HostileTextsGiveWellFormedDocumentsThatReadBack) {
    // The explicit length of 15 counts the control byte and E9 at the end. XML 1.0 cannot hold the
    // character 05, so the name element drops it, while the hex element keeps all 15 bytes.
    const std::string ssid = std::string("a <b>&\"c' ]]>\x05\xE9", 15);
    // The sequence ]]> would end a CDATA section early, so a name that contains it has to be
    // written in a form that still reads back whole.
    const std::string name = "x]]>y<\"&' \x01z\xE9";
    ConnectRequest request = MakeOneXRequest(6, 6, 0, 26);
    SetSsid(request, ssid);
    CopyRequestText(request.RoutingIdentity, "<id>&\"]]>");
    CopyRequestText(request.UserName, "o'brien & <co>");
    CopyRequestText(request.Password, "]]><pw\"&' \xE9");
    request.ValidateServer = 1;
    CopyRequestText(request.ServerNames, "a.example;b&c<d>");
    const ProfileDocuments docs = BuildProfileXml(request, name, kAnsi);

    const XmlDocument profile = Parse(docs.profileXml);
    ASSERT_TRUE(profile.ok) << profile.error << "\n" << Utf8Of(docs.profileXml);
    EXPECT_EQ(TextAt(profile.root, {u"name"}), "x]]>y<\"&' z\xC3\xA9");
    EXPECT_EQ(Utf8Of(docs.profileName), "x]]>y<\"&' z\xC3\xA9");
    EXPECT_EQ(TextAt(profile.root, {u"SSIDConfig", u"SSID", u"hex"}), "61203c623e26226327205d5d3e05e9");
    EXPECT_EQ(TextAt(profile.root, {u"SSIDConfig", u"SSID", u"name"}), "a <b>&\"c' ]]>\xC3\xA9");
    // Parsing hides how a character was escaped, so the raw text is searched as well: a space is
    // written as &#32; and an apostrophe as &apos;.
    EXPECT_NE(docs.profileXml.find(u"a&#32;&lt;b&gt;&amp;&quot;c&apos;&#32;]]&gt;"), XmlText::npos);
    const XmlNode* validation =
        profile.root.Path({u"MSM", u"security", u"OneX", u"EAPConfig", u"EapHostConfig", u"Config", u"Eap",
                           u"EapType", u"ServerValidation"});
    ASSERT_NE(validation, nullptr);
    EXPECT_EQ(TextAt(*validation, {u"ServerNames"}), "a.example;b&c<d>");

    const XmlDocument user = Parse(docs.userDataXml);
    ASSERT_TRUE(user.ok) << user.error;
    // The outer EapType holds the routing identity, and a second Eap element nested in it holds
    // the user name and password.
    const XmlNode* peap = user.root.Path({u"Credentials", u"Eap", u"EapType"});
    ASSERT_NE(peap, nullptr);
    EXPECT_EQ(TextAt(*peap, {u"RoutingIdentity"}), "<id>&\"]]>");
    EXPECT_EQ(TextAt(*peap, {u"Eap", u"EapType", u"Username"}), "o'brien & <co>");
    EXPECT_EQ(TextAt(*peap, {u"Eap", u"EapType", u"Password"}), "]]><pw\"&' \xC3\xA9");
}

TEST(ProfileDocumentTest, SpaceAmpersandAndControlByteInTheSsid) {
    ConnectRequest request = MakeRequest(0, 1);
    SetSsid(request, std::string("a &\x05", 4));
    const ProfileDocuments docs = BuildProfileXml(request, "p", kAnsi);
    EXPECT_NE(docs.profileXml.find(u"<name>a&#32;&amp;</name>"), XmlText::npos) << Utf8Of(docs.profileXml);
    // The hex form still has the byte 05 that is missing from the name, so the real SSID remains
    // known.
    EXPECT_NE(docs.profileXml.find(u"<hex>61202605</hex>"), XmlText::npos);
}

// A passphrase cannot drop a character as a name can, since it would become a different key. Of
// the characters below 0x20, XML 1.0 allows only tab, line feed and carriage return. Where the
// security kind writes no passphrase into the document, its content does not matter.
TEST(ProfileDocumentTest, PassphraseWithAControlCharacterDoesNotFitTheDocument) {
    struct Case {
        const char* label;
        uint32_t authMode, encryption;
        bool oneX;
        std::string passphrase;
        bool fits;
    };
    const Case kCases[] = {
        {"plain", 7, 6, false, "correct horse", true},
        {"tab, line feed, carriage return", 4, 4, false, "a\tb\nc\rd-words", true},
        {"bell", 7, 6, false, "correct\x07horse", false},
        {"unit separator last", 4, 4, false, "correct horse\x1F", false},
        {"escape in a 64-digit key", 7, 6, false, std::string(63, 'a') + "\x1B", false},
        {"802.1X carries no passphrase", 6, 6, true, "correct\x07horse", true},
        {"open carries no passphrase", 0, 1, false, "correct\x07horse", true},
    };
    for (const Case& c : kCases) {
        ConnectRequest request =
            c.oneX ? MakeOneXRequest(c.authMode, c.encryption, 0, 26) : MakeRequest(c.authMode, c.encryption);
        SetPassphrase(request, c.passphrase);
        EXPECT_EQ(PassphraseFitsDocument(request, kAnsi), c.fits) << c.label;
    }
}

TEST(ProfileDocumentTest, LongEscapedSecretsAreKeptWhole) {
    ConnectRequest request = MakeRequest(7, 6);
    // Each quote grows to the six characters of &quot; when escaped, so 63 of them take 378. A
    // limit on the escaped length would cut the key.
    SetPassphrase(request, std::string(63, '"'));
    const ProfileDocuments docs = BuildProfileXml(request, "p", kAnsi);
    const XmlDocument doc = Parse(docs.profileXml);
    ASSERT_TRUE(doc.ok) << doc.error;
    EXPECT_EQ(TextAt(doc.root, {u"MSM", u"security", u"sharedKey", u"keyMaterial"}), std::string(63, '"'));

    ConnectRequest oneX = MakeOneXRequest(6, 6, 0, 26);
    // Each & becomes the five characters &amp;, so the 127 characters read here take 635 in the
    // document.
    std::memset(oneX.Password, '&', sizeof(oneX.Password)); // unterminated: read as 127 characters
    const ProfileDocuments eap = BuildProfileXml(oneX, "p", kAnsi);
    const XmlDocument user = Parse(eap.userDataXml);
    ASSERT_TRUE(user.ok) << user.error;
    EXPECT_EQ(TextAt(user.root, {u"Credentials", u"Eap", u"EapType", u"Eap", u"EapType", u"Password"}),
              std::string(127, '&'));
}

TEST(ProfileDocumentTest, WepWithoutATransmitKeyOrWithAnOversizedKeyHasNoKeyMaterial) {
    ConnectRequest request = MakeRequest(0, 0);
    request.WepKey[0].Present = 1;
    request.WepKeyData[0].KeyIndex = 0; // no transmit bit
    // A usable length, so this slot would be a tempting fallback; without the transmit bit it must
    // not be used.
    request.WepKeyData[0].KeyLength = 5;
    // Only 5 is a valid length here. 0 and 14 lie just outside what a key may have, as 13 is still
    // accepted in the table above, and the largest value must not lead to a read beyond the array.
    for (uint32_t length : {0u, 5u, 14u, 0xFFFFFFFFu}) {
        request.WepKey[3].Present = 1;
        request.WepKeyData[3].KeyIndex = kTransmitKeyBit | 3;
        request.WepKeyData[3].KeyLength = length;
        const ProfileDocuments docs = BuildProfileXml(request, "p", kAnsi);
        const XmlDocument doc = Parse(docs.profileXml);
        ASSERT_TRUE(doc.ok) << doc.error;
        const XmlNode* security = doc.root.Path({u"MSM", u"security"});
        if (length == 5) {
            // The key bytes were left at zero, so five of them read back as ten zeros.
            EXPECT_EQ(TextAt(*security, {u"sharedKey", u"keyMaterial"}), "0000000000");
            EXPECT_EQ(TextAt(*security, {u"keyIndex"}), "3");
        } else {
            // The sharedKey element itself stays, without its keyMaterial, and the keyIndex
            // disappears.
            EXPECT_EQ(security->Child(u"sharedKey")->ChildNames(), "keyType protected") << length;
            EXPECT_EQ(security->Child(u"keyIndex"), nullptr) << length;
        }
    }
}

TEST(ProfileDocumentTest, RequestIsOnlyRead) {
    ConnectRequest request = MakeOneXRequest(6, 6, 1, 0);
    SetPassphrase(request, kPassphrase);
    const ConnectRequest before = request;
    BuildProfileXml(request, "p", kAnsi);
    // A comparison of the whole struct, so a change to a field the documents do not use would show
    // as well.
    EXPECT_EQ(std::memcmp(&before, &request, sizeof request), 0);
}

TEST(ProfileDocumentTest, WipingTheRequestClearsEverySecret) {
    ConnectRequest request = MakeOneXRequest(6, 6, 0, 26);
    // The password exists in a second field, which has to be wiped along with the first.
    CopyRequestText(request.PasswordCopy, "s3cret!");
    SetPassphrase(request, kPassphrase);
    request.WepKeyData[1].KeyMaterial[0] = 0x55;
    WipeRequestSecrets(request);
    // An all-zero request to compare with; its fields also supply the lengths, so the arrays are
    // checked to their ends and not just to the first zero.
    const ConnectRequest zero{};
    EXPECT_EQ(std::memcmp(request.Password, zero.Password, sizeof zero.Password), 0);
    EXPECT_EQ(std::memcmp(request.PasswordCopy, zero.PasswordCopy, sizeof zero.PasswordCopy), 0);
    EXPECT_EQ(std::memcmp(request.Passphrase, zero.Passphrase, sizeof zero.Passphrase), 0);
    EXPECT_EQ(request.WepKeyData[1].KeyMaterial[0], 0);
    // The user name is not a secret and must survive the wipe.
    EXPECT_EQ(RequestText(request.UserName), "alice");
}

} // namespace
