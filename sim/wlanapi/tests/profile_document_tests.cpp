/*
 * Checks the path from a profile's XML text to the verdict on a network, without a Wifi handle or
 * a running world. ParseXml is tested first, since documents are namespaced XML; ParseWlanProfile
 * then turns a document into a profile, SecurityOfProfile reduces that to the security offered,
 * and CheckSecurity holds the offer against a network. User credentials come from a second
 * document and join at SecurityOfProfile. The small builders below put documents together from
 * parts, so that a case shows little more than what it varies.
 */
#include "sim/wlanapi/profile_document.h"
#include "sim/wlanapi/xml_reader.h"

#include <gtest/gtest.h>

namespace {

// The security argument goes in as raw XML, so a caller can add a key, a key index or a OneX block
// after the authEncryption part. The default SSID is given in hex and reads "HomeNet-AES".
std::string Profile(const std::string& security,
                    const std::string& ssid = "<hex>486F6D654E65742D414553</hex>",
                    const std::string& type = "ESS", const std::string& mode = "auto") {
    return "<?xml version=\"1.0\"?><WLANProfile "
           "xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
           "<name>Home</name><SSIDConfig><SSID>" +
           ssid +
           "</SSID><nonBroadcast>true</nonBroadcast></SSIDConfig>"
           "<connectionType>" +
           type + "</connectionType><connectionMode>" + mode +
           "</connectionMode>"
           "<MSM><security>" +
           security + "</security></MSM></WLANProfile>";
}

std::string Auth(const std::string& auth, const std::string& enc, bool oneX = false) {
    return "<authEncryption><authentication>" + auth + "</authentication><encryption>" + enc +
           "</encryption><useOneX>" + (oneX ? "true" : "false") + "</useOneX></authEncryption>";
}

// The protected flag is false, which marks the key material as plain text and not as an encrypted
// blob.
std::string Key(const std::string& type, const std::string& material) {
    return "<sharedKey><keyType>" + type + "</keyType><protected>false</protected><keyMaterial>" + material +
           "</keyMaterial></sharedKey>";
}

// EAP type 25 is PEAP. The block holds no credentials; those come separately as user data.
const std::string kPeapOneX =
    "<OneX xmlns=\"http://www.microsoft.com/networking/OneX/v1\"><authMode>user</authMode><EAPConfig>"
    "<EapHostConfig xmlns=\"http://www.microsoft.com/provisioning/EapHostConfig\"><EapMethod>"
    "<Type xmlns=\"http://www.microsoft.com/provisioning/EapCommon\">25</Type>"
    "<VendorId xmlns=\"http://www.microsoft.com/provisioning/EapCommon\">0</VendorId></EapMethod>"
    "</EapHostConfig></EAPConfig></OneX>";

// A prefixed element takes the namespace bound to its prefix, and one without a prefix takes the
// default namespace, so children are looked up by namespace and local name. That is why "w" is
// found under urn:a and "x" under urn:d, although both sit in the same root.
TEST(XmlReader, NamespacesEntitiesCdataAndEmptyElements) {
    const XmlParseResult r = ParseXml("<?xml version=\"1.0\"?><!-- c --><a:root xmlns:a=\"urn:a\" "
                                      "xmlns=\"urn:d\"><x>1 &lt; 2 &amp;&#32;&#x41;</x>"
                                      "<y/><z><![CDATA[<raw>]]></z><a:w k='v'/></a:root>");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ("urn:a", r.root.ns);
    EXPECT_EQ("root", r.root.name);
    // Named, decimal and hex references are all resolved: &#32; is the space and &#x41; the letter
    // A.
    EXPECT_EQ("1 < 2 & A", r.root.ChildText("urn:d", "x"));
    // An empty element has no text to compare, so its presence in the tree is what counts.
    EXPECT_NE(nullptr, r.root.Child("urn:d", "y"));
    EXPECT_EQ("<raw>", r.root.ChildText("urn:d", "z"));
    EXPECT_NE(nullptr, r.root.Child("urn:a", "w"));
}

TEST(XmlReader, RejectsMalformedInput) {
    // The causes in order: no input, an open element, a mismatched end tag, an unknown entity, a
    // reference to character zero, an unbound prefix, a DOCTYPE, a second root, an unterminated
    // attribute and an unterminated CDATA section.
    const char* bad[] = {"",
                         "<a>",
                         "<a></b>",
                         "<a>&bogus;</a>",
                         "<a>&#0;</a>",
                         "<p:a/>",
                         "<!DOCTYPE a [<!ENTITY x \"y\">]><a/>",
                         "<a/><b/>",
                         "<a x=\"1></a>",
                         "<a><![CDATA[x</a>"};
    for (const char* text : bad) {
        EXPECT_FALSE(ParseXml(text).ok) << text;
    }
    std::string deep;
    for (int i = 0; i < 40; ++i) {
        deep += "<a>";
    }
    EXPECT_FALSE(ParseXml(deep).ok) << "depth bound";
}

// Each row has to pass two stages, the parser and SecurityOfProfile, and end at the expected kind.
// A row added here needs the name "Home", which the loop checks.
TEST(ProfileDocument, AcceptedDocuments) {
    struct Case {
        const char* name;
        std::string xml;
        NetworkSecurity kind;
    };
    // The keys show the accepted lengths: 10 hex digits or 5 characters for a 5-byte WEP key, and
    // 64 hex digits for a raw WPA key. Open authentication with WEP is plain Wep, but becomes
    // WepDot1x once OneX is on. The first row has to keep the default SSID, since the check after
    // the loop uses it.
    const Case cases[] = {
        {"open", Profile(Auth("open", "none")), NetworkSecurity::Open},
        {"wep hex", Profile(Auth("open", "WEP") + Key("networkKey", "1A2B3C4D5E") + "<keyIndex>0</keyIndex>"),
         NetworkSecurity::Wep},
        {"shared wep text", Profile(Auth("shared", "WEP") + Key("networkKey", "abcde")),
         NetworkSecurity::Wep},
        {"wpa2psk passphrase", Profile(Auth("WPA2PSK", "AES") + Key("passPhrase", "correct horse battery")),
         NetworkSecurity::Wpa2Psk},
        {"wpapsk key", Profile(Auth("WPAPSK", "TKIP") + Key("networkKey", std::string(64, 'a'))),
         NetworkSecurity::WpaPsk},
        {"wpa2 peap", Profile(Auth("WPA2", "AES", true) + "<PMKCacheMode>enabled</PMKCacheMode>" + kPeapOneX),
         NetworkSecurity::Wpa2},
        {"dynamic wep", Profile(Auth("open", "WEP", true) + kPeapOneX), NetworkSecurity::WepDot1x},
        {"ssid by name, ad hoc", Profile(Auth("open", "none"), "<name>LanParty</name>", "IBSS", "manual"),
         NetworkSecurity::Open},
    };
    for (const Case& c : cases) {
        const ProfileParseResult r = ParseWlanProfile(c.xml);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
        EXPECT_EQ("Home", r.profile.name) << c.name;
        // No user data is passed, and the 802.1X rows still give a security: credentials aren't
        // needed to tell the kind.
        auto security = SecurityOfProfile(r.profile, nullptr);
        ASSERT_TRUE(security.has_value()) << c.name;
        EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(security->kind)) << c.name;
    }
    // The hex form of the SSID is decoded by the parser, so users of the profile see the name
    // itself.
    EXPECT_EQ("HomeNet-AES", ParseWlanProfile(cases[0].xml).profile.ssid);
}

TEST(ProfileDocument, RejectedDocuments) {
    struct Case {
        const char* name;
        std::string xml;
    };
    // Most rows take a form that is accepted elsewhere and break one rule. "1A2B3C" is neither 5
    // nor 13 characters nor 10 or 26 hex digits, key index 0 passes where 4 doesn't, and an ad hoc
    // network passes with "manual" but not with "auto". The passphrase "12345678" has the minimum
    // of 8 characters, so that the PMKCacheMode element is what gets the document refused.
    const Case cases[] = {
        {"wpa2 with wep", Profile(Auth("WPA2", "WEP", true))},
        {"psk without key", Profile(Auth("WPA2PSK", "AES"))},
        {"short passphrase", Profile(Auth("WPA2PSK", "AES") + Key("passPhrase", "short"))},
        {"bad wep length", Profile(Auth("open", "WEP") + Key("networkKey", "1A2B3C"))},
        {"wpa without onex", Profile(Auth("WPA", "TKIP"))},
        {"pmk cache on wpa", Profile(Auth("WPAPSK", "TKIP") + Key("passPhrase", "12345678") +
                                     "<PMKCacheMode>enabled</PMKCacheMode>")},
        {"key index 4",
         Profile(Auth("open", "WEP") + Key("networkKey", "1A2B3C4D5E") + "<keyIndex>4</keyIndex>")},
        {"ibss auto", Profile(Auth("open", "none"), "<name>X</name>", "IBSS", "auto")},
        {"no ssid config",
         "<WLANProfile "
         "xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\"><name>n</name></WLANProfile>"},
        {"wrong namespace", "<WLANProfile xmlns=\"urn:other\"><name>n</name></WLANProfile>"},
        {"not xml", "WLANProfile"},
    };
    for (const Case& c : cases) {
        const ProfileParseResult r = ParseWlanProfile(c.xml);
        EXPECT_FALSE(r.ok) << c.name;
        // Zero is the success value of a reason code, so a refusal has to carry another one.
        EXPECT_NE(0u, r.reason) << c.name;
    }
}

// Parsing and using a profile are separate steps: a document without a OneX block can be parsed,
// yet yields an empty optional. Callers have to test the result before they dereference it.
TEST(ProfileDocument, OneXWithoutConfigIsAcceptedButOffersNoSecurity) {
    const ProfileParseResult r = ParseWlanProfile(Profile(Auth("WPA2", "AES", true)));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(SecurityOfProfile(r.profile, nullptr).has_value());
}

TEST(ProfileDocument, UserDataAndMatchingAgainstANetwork) {
    // The user name and password sit two levels down: the outer EAP type 25 is PEAP, and the inner
    // type 26 is MS-CHAP v2, which holds them. The elements come from several namespaces with
    // their own prefixes.
    const std::string user =
        "<EapHostUserCredentials xmlns=\"http://www.microsoft.com/provisioning/EapHostUserCredentials\" "
        "xmlns:eapCommon=\"http://www.microsoft.com/provisioning/EapCommon\" "
        "xmlns:baseEap=\"http://www.microsoft.com/provisioning/BaseEapMethodUserCredentials\">"
        "<EapMethod><eapCommon:Type>25</eapCommon:Type><eapCommon:AuthorId>0</eapCommon:AuthorId></EapMethod>"
        "<Credentials xmlns:eapUser=\"http://www.microsoft.com/provisioning/EapUserPropertiesV1\" "
        "xmlns:baseEapUser=\"http://www.microsoft.com/provisioning/BaseEapUserPropertiesV1\" "
        "xmlns:MsPeap=\"http://www.microsoft.com/provisioning/MsPeapUserPropertiesV1\" "
        "xmlns:MsChapV2=\"http://www.microsoft.com/provisioning/MsChapV2UserPropertiesV1\">"
        "<baseEap:Eap><baseEap:Type>25</baseEap:Type><MsPeap:EapType><MsPeap:RoutingIdentity/>"
        "<baseEap:Eap><baseEap:Type>26</baseEap:Type><MsChapV2:EapType><MsChapV2:Username>alice</"
        "MsChapV2:Username>"
        "<MsChapV2:Password>s&amp;cret</MsChapV2:Password><MsChapV2:LogonDomain/></MsChapV2:EapType></"
        "baseEap:Eap>"
        "</MsPeap:EapType></baseEap:Eap></Credentials></EapHostUserCredentials>";
    const UserDataParseResult data = ParseEapUserData(user);
    ASSERT_TRUE(data.ok) << data.error;
    EXPECT_EQ("alice", data.data.username);
    // The password is compared after the entity has been resolved, as it has to equal the plain
    // text that the network expects.
    EXPECT_EQ("s&cret", data.data.password);

    const ProfileParseResult profile = ParseWlanProfile(Profile(Auth("WPA2", "AES", true) + kPeapOneX));
    ASSERT_TRUE(profile.ok) << profile.error;
    NetworkSpec network;
    network.security = NetworkSecurity::Wpa2;
    network.cipher = kNetCipherAes;
    network.eapIdentity = "alice";
    network.eapPassword = "s&cret";
    EXPECT_EQ(LinkFailure::None, CheckSecurity(network, *SecurityOfProfile(profile.profile, &data.data)));
    // The same profile without user data: the security still exists, but it lacks the identity and
    // password that the network asks for, so the refusal comes from CheckSecurity and not from the
    // parser.
    EXPECT_EQ(LinkFailure::AuthRejected,
              CheckSecurity(network, *SecurityOfProfile(profile.profile, nullptr)));

    NetworkSpec psk;
    psk.security = NetworkSecurity::Wpa2Psk;
    psk.cipher = kNetCipherAes;
    psk.passphrase = "correct horse battery";
    // Both passphrases are well formed and both documents parse; they differ in one word. The
    // wrong one can therefore be told only by comparing it with the network's.
    const auto good =
        ParseWlanProfile(Profile(Auth("WPA2PSK", "AES") + Key("passPhrase", "correct horse battery")));
    const auto bad =
        ParseWlanProfile(Profile(Auth("WPA2PSK", "AES") + Key("passPhrase", "wrong horse battery")));
    EXPECT_EQ(LinkFailure::None, CheckSecurity(psk, *SecurityOfProfile(good.profile, nullptr)));
    EXPECT_EQ(LinkFailure::WrongKey, CheckSecurity(psk, *SecurityOfProfile(bad.profile, nullptr)));
    EXPECT_NE(0u, ReasonOfFailure(LinkFailure::WrongKey));
}

TEST(ProfileDocument, SecretsAreRedacted) {
    // The secret has to be gone and its element still there: the content is replaced by a marker,
    // so the text shows that a key was present.
    const std::string text = RedactSecrets(Profile(Auth("WPA2PSK", "AES") + Key("passPhrase", "topsecret1")));
    EXPECT_EQ(std::string::npos, text.find("topsecret1"));
    EXPECT_NE(std::string::npos, text.find("<keyMaterial><secret></keyMaterial>"));
}

TEST(ProfileDocument, TagNameAtTheStartIsNoTag) {
    // Nothing before the name to look back at; it stays as it is.
    EXPECT_EQ("Password>x</Password>", RedactSecrets("Password>x</Password>"));
}

} // namespace
