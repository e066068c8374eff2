/*
 * Builds the documents for a hand-made connect request, parses them with the strict XML reader and
 * checks the 802.1X part element by element, namespaces included. Most tests go through Build,
 * which yields the profile, the separate user data document and pointers to the two elements they
 * start from; the last one calls ChooseEapConfig and BuildEapDocuments directly. The cases cover
 * PEAP with MSCHAPv2 or TLS inside, EAP-TLS alone, and requests that must give no EAP
 * configuration. Child lists are compared as one ordered string, so a missing, extra or misplaced
 * element fails the test.
 */
#include "orvmedia/tests/document_test_support.h"

#include <gtest/gtest.h>

namespace {

const Latin1Decoder kAnsi;
// Lower-case hex of the 20 bytes a0 to b3, the UserCert text expected when a test leaves the
// request's certificate hash alone: two digits a byte, 40 in all.
constexpr const char* kCertHex = "a0a1a2a3a4a5a6a7a8a9aaabacadaeafb0b1b2b3";

// The OneX element of the profile built from `request`, parsed; fails the test when absent.
struct Built {
    ProfileDocuments docs;
    XmlDocument profile;
    XmlDocument user;
    // Both pointers lead into the child vectors of profile.root. Moving a Built keeps them valid
    // because the vector buffers move along, but a copy's pointers would still refer to the source
    // object, so keep the Built that Build returned.
    const XmlNode* oneX = nullptr;
    const XmlNode* hostConfig = nullptr;
};

// Stops at the first stage that gives nothing: a profile that does not parse leaves both pointers
// null, and empty user data leaves user.ok false. Tests therefore assert hostConfig before
// following it, and ExpectUserDataHead fails when no user data was made.
Built Build(const ConnectRequest& request) {
    Built built;
    built.docs = BuildProfileXml(request, "corp", kAnsi);
    built.profile = Parse(built.docs.profileXml);
    if (!built.docs.userDataXml.empty()) {
        built.user = Parse(built.docs.userDataXml);
    }
    if (built.profile.ok) {
        built.oneX = built.profile.root.Path({u"MSM", u"security", u"OneX"});
        if (built.oneX) {
            built.hostConfig = built.oneX->Path({u"EAPConfig", u"EapHostConfig"});
        }
    }
    return built;
}

// Gives a readable mismatch for an absent element, so the namespace can be compared without a null
// check first.
std::string Ns(const XmlNode* node) {
    return node ? ToUtf8(node->ns) : "<missing>";
}

// PEAP's method block has four children in the EapCommon namespace. Type is 25 for the outer
// method whichever method runs inside, so both PEAP tests share this check.
void ExpectPeapEapMethod(const XmlNode& hostConfig) {
    const XmlNode* method = hostConfig.Child(u"EapMethod");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->ChildNames(), "Type VendorId VendorType AuthorId");
    for (const XmlNode& child : method->children) {
        EXPECT_EQ(ToUtf8(child.ns), xmlns::kEapCommon) << ToUtf8(child.local);
    }
    EXPECT_EQ(TextAt(*method, {u"Type"}), "25");
    EXPECT_EQ(TextAt(*method, {u"VendorId"}), "0");
    EXPECT_EQ(TextAt(*method, {u"VendorType"}), "0");
    EXPECT_EQ(TextAt(*method, {u"AuthorId"}), "0");
}

// Checks what the PEAP and EAP-TLS user documents have in common, down to the Eap element. The
// type appears twice, in EapMethod and in Eap, and both must equal eapType; what EapType holds is
// left to the caller.
void ExpectUserDataHead(const XmlDocument& user, const char* eapType) {
    ASSERT_TRUE(user.ok) << user.error;
    EXPECT_TRUE(user.hasDeclaration);
    EXPECT_EQ(ToUtf8(user.root.local), "EapHostUserCredentials");
    EXPECT_EQ(Ns(&user.root), xmlns::kEapHostUserCredentials);
    EXPECT_EQ(user.root.ChildNames(), "EapMethod Credentials");
    const XmlNode* method = user.root.Child(u"EapMethod");
    EXPECT_EQ(method->ChildNames(), "Type AuthorId");
    EXPECT_EQ(Ns(method->Child(u"Type")), xmlns::kEapCommon);
    EXPECT_EQ(TextAt(*method, {u"Type"}), eapType);
    EXPECT_EQ(TextAt(*method, {u"AuthorId"}), "0");
    const XmlNode* eap = user.root.Path({u"Credentials", u"Eap"});
    ASSERT_NE(eap, nullptr);
    EXPECT_EQ(Ns(eap), xmlns::kBaseEapUser);
    EXPECT_EQ(eap->ChildNames(), "Type EapType");
    EXPECT_EQ(TextAt(*eap, {u"Type"}), eapType);
}

TEST(EapDocumentTest, PeapMsChapV2ConfigurationAndUserData) {
    for (uint32_t validate : {0u, 1u}) {
        SCOPED_TRACE(validate);
        ConnectRequest request = MakeOneXRequest(6, 6, 0, 26);
        request.FastReconnect = 1;
        request.ValidateServer = validate;
        CopyRequestText(request.ServerNames, "radius.example.org");
        // Three bytes are enough to pin the format: 01 AB FF must come out as "01abff", with the
        // leading zero kept, lower-case digits and no separators.
        request.RootCaHashLength = 3;
        request.RootCaHash[0] = 0x01;
        request.RootCaHash[1] = 0xAB;
        request.RootCaHash[2] = 0xFF;
        const Built b = Build(request);
        ASSERT_TRUE(b.profile.ok) << b.profile.error;
        ASSERT_NE(b.hostConfig, nullptr) << Utf8Of(b.docs.profileXml);
        EXPECT_EQ(b.oneX->ChildNames(), "authMode EAPConfig");
        EXPECT_EQ(TextAt(*b.oneX, {u"authMode"}), "user");
        EXPECT_EQ(Ns(b.oneX->Child(u"authMode")), xmlns::kOneX);
        EXPECT_EQ(Ns(b.hostConfig), xmlns::kEapHostConfig);
        EXPECT_EQ(b.hostConfig->ChildNames(), "EapMethod Config");
        ExpectPeapEapMethod(*b.hostConfig);
        EXPECT_EQ(Ns(b.hostConfig->Child(u"Config")), xmlns::kEapHostConfig);

        const XmlNode* eap = b.hostConfig->Path({u"Config", u"Eap"});
        ASSERT_NE(eap, nullptr);
        EXPECT_EQ(Ns(eap), xmlns::kBaseEapConnection);
        EXPECT_EQ(TextAt(*eap, {u"Type"}), "25");
        const XmlNode* peap = eap->Child(u"EapType");
        EXPECT_EQ(Ns(peap), xmlns::kMsPeapConnection);
        // With validation off the ServerValidation element must be left out altogether, not
        // written empty; the other three keep their order.
        EXPECT_EQ(peap->ChildNames(), validate ? "ServerValidation FastReconnect InnerEapOptional Eap"
                                               : "FastReconnect InnerEapOptional Eap");
        if (validate) {
            const XmlNode* sv = peap->Child(u"ServerValidation");
            EXPECT_EQ(sv->ChildNames(), "DisableUserPromptForServerValidation ServerNames TrustedRootCA");
            EXPECT_EQ(TextAt(*sv, {u"DisableUserPromptForServerValidation"}), "true");
            EXPECT_EQ(TextAt(*sv, {u"ServerNames"}), "radius.example.org");
            EXPECT_EQ(TextAt(*sv, {u"TrustedRootCA"}), "01abff");
        }
        EXPECT_EQ(TextAt(*peap, {u"FastReconnect"}), "true");
        EXPECT_EQ(TextAt(*peap, {u"InnerEapOptional"}), "0");
        const XmlNode* inner = peap->Child(u"Eap");
        EXPECT_EQ(Ns(inner), xmlns::kBaseEapConnection);
        EXPECT_EQ(TextAt(*inner, {u"Type"}), "26");
        EXPECT_EQ(Ns(inner->Child(u"EapType")), xmlns::kMsChapV2Connection);
        EXPECT_EQ(TextAt(*inner, {u"EapType", u"UseWinLogonCredentials"}), "false");

        ExpectUserDataHead(b.user, "25");
        const XmlNode* userPeap = b.user.root.Path({u"Credentials", u"Eap", u"EapType"});
        EXPECT_EQ(Ns(userPeap), xmlns::kMsPeapUser);
        EXPECT_EQ(userPeap->ChildNames(), "RoutingIdentity Eap");
        EXPECT_EQ(TextAt(*userPeap, {u"RoutingIdentity"}), "outer@example.org");
        EXPECT_EQ(TextAt(*userPeap, {u"Eap", u"Type"}), "26");
        const XmlNode* chap = userPeap->Path({u"Eap", u"EapType"});
        EXPECT_EQ(Ns(chap), xmlns::kMsChapV2User);
        EXPECT_EQ(chap->ChildNames(), "Username Password LogonDomain");
        EXPECT_EQ(TextAt(*chap, {u"Username"}), "alice");
        EXPECT_EQ(TextAt(*chap, {u"Password"}), "s3cret!");
        // The child list above already proved that LogonDomain is present, so this means an empty
        // element and not a missing one.
        EXPECT_EQ(TextAt(*chap, {u"LogonDomain"}), "");
    }
}

TEST(EapDocumentTest, FastReconnectOffUnlessOne) {
    // The flag is not a plain truth test: 2 has to read as off, just like 0.
    for (uint32_t value : {0u, 2u}) {
        ConnectRequest request = MakeOneXRequest(6, 6, 0, 26);
        request.FastReconnect = value;
        const Built b = Build(request);
        ASSERT_NE(b.hostConfig, nullptr);
        EXPECT_EQ(TextAt(*b.hostConfig, {u"Config", u"Eap", u"EapType", u"FastReconnect"}), "false");
    }
}

TEST(EapDocumentTest, PeapWithTlsInsideFromStoreOrSmartCard) {
    for (uint32_t smartCard : {0u, 1u}) {
        SCOPED_TRACE(smartCard);
        // The last two arguments are the outer and the inner method: 0 selects PEAP and 13 puts
        // TLS inside it. With 1 as the outer method, as in the next test, the result is EAP-TLS
        // without a tunnel.
        ConnectRequest request = MakeOneXRequest(3, 4, 0, 13);
        request.SmartCard = smartCard;
        const Built b = Build(request);
        ASSERT_NE(b.hostConfig, nullptr) << Utf8Of(b.docs.profileXml);
        ExpectPeapEapMethod(*b.hostConfig);
        const XmlNode* peap = b.hostConfig->Path({u"Config", u"Eap", u"EapType"});
        EXPECT_EQ(peap->ChildNames(), "FastReconnect InnerEapOptional Eap");
        const XmlNode* inner = peap->Child(u"Eap");
        EXPECT_EQ(TextAt(*inner, {u"Type"}), "13");
        const XmlNode* tls = inner->Child(u"EapType");
        EXPECT_EQ(Ns(tls), xmlns::kEapTlsConnection);
        EXPECT_EQ(tls->ChildNames(), "CredentialsSource DifferentUsername");
        EXPECT_EQ(TextAt(*tls, {u"DifferentUsername"}), "false");
        const XmlNode* source = tls->Child(u"CredentialsSource");
        // The certificate source decides whether user data exists. A smart card gives none, while
        // the certificate store needs a user document that names the certificate by its hash.
        if (smartCard) {
            EXPECT_EQ(source->ChildNames(), "SmartCard");
            EXPECT_TRUE(source->Child(u"SmartCard")->children.empty());
            EXPECT_TRUE(b.docs.userDataXml.empty());
        } else {
            EXPECT_EQ(source->ChildNames(), "CertificateStore");
            EXPECT_EQ(TextAt(*source, {u"CertificateStore", u"SimpleCertSelection"}), "false");
            ExpectUserDataHead(b.user, "25");
            const XmlNode* userPeap = b.user.root.Path({u"Credentials", u"Eap", u"EapType"});
            EXPECT_EQ(userPeap->ChildNames(), "RoutingIdentity Eap");
            EXPECT_EQ(TextAt(*userPeap, {u"Eap", u"Type"}), "13");
            const XmlNode* userTls = userPeap->Path({u"Eap", u"EapType"});
            EXPECT_EQ(Ns(userTls), xmlns::kEapTlsUser);
            EXPECT_EQ(userTls->ChildNames(), "Username UserCert");
            EXPECT_EQ(TextAt(*userTls, {u"Username"}), "alice");
            EXPECT_EQ(TextAt(*userTls, {u"UserCert"}), kCertHex);
        }
    }
}

TEST(EapDocumentTest, EapTlsFromStoreOrSmartCardWithOptionalServerValidation) {
    for (uint32_t smartCard : {0u, 1u}) {
        for (uint32_t validate : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "smart card " << smartCard << " validate " << validate);
            ConnectRequest request = MakeOneXRequest(6, 6, 1, 0);
            request.SmartCard = smartCard;
            request.ValidateServer = validate;
            CopyRequestText(request.ServerNames, "srv");
            const Built b = Build(request);
            ASSERT_NE(b.hostConfig, nullptr) << Utf8Of(b.docs.profileXml);
            const XmlNode* method = b.hostConfig->Child(u"EapMethod");
            // Plain EAP-TLS writes two children here, without the VendorId and VendorType that
            // PEAP has.
            EXPECT_EQ(method->ChildNames(), "Type AuthorId");
            EXPECT_EQ(Ns(method->Child(u"Type")), xmlns::kEapCommon);
            EXPECT_EQ(TextAt(*method, {u"Type"}), "13");
            const XmlNode* eap = b.hostConfig->Path({u"Config", u"Eap"});
            EXPECT_EQ(Ns(eap), xmlns::kBaseEapConnection);
            EXPECT_EQ(TextAt(*eap, {u"Type"}), "13");
            const XmlNode* tls = eap->Child(u"EapType");
            EXPECT_EQ(Ns(tls), xmlns::kEapTlsConnection);
            // ServerValidation goes between the other two elements, so switching validation on
            // must not simply append it.
            EXPECT_EQ(tls->ChildNames(), validate ? "CredentialsSource ServerValidation DifferentUsername"
                                                  : "CredentialsSource DifferentUsername");
            if (validate) {
                EXPECT_EQ(tls->Child(u"ServerValidation")->ChildNames(),
                          "DisableUserPromptForServerValidation ServerNames TrustedRootCA");
                EXPECT_EQ(TextAt(*tls, {u"ServerValidation", u"ServerNames"}), "srv");
                // This test sets server names but no root hash; the element is still expected,
                // with empty text.
                EXPECT_EQ(TextAt(*tls, {u"ServerValidation", u"TrustedRootCA"}), "");
            }
            EXPECT_EQ(tls->Child(u"CredentialsSource")->ChildNames(),
                      smartCard ? "SmartCard" : "CertificateStore");
            if (smartCard) {
                EXPECT_TRUE(b.docs.userDataXml.empty());
                continue;
            }
            ExpectUserDataHead(b.user, "13");
            const XmlNode* userTls = b.user.root.Path({u"Credentials", u"Eap", u"EapType"});
            EXPECT_EQ(Ns(userTls), xmlns::kEapTlsUser);
            EXPECT_EQ(userTls->ChildNames(), "Username UserCert");
            EXPECT_EQ(TextAt(*userTls, {u"UserCert"}), kCertHex);
        }
    }
}

TEST(EapDocumentTest, ThumbprintIsHexOverItsStatedLengthOnly) {
    struct Case {
        uint32_t length;
        size_t digits;
    };
    // Each hash byte gives two digits, so 20 bytes make 40 and 944 make 1888. A stated length of
    // 0xFFFFFFFF also ends at 1888 digits, which pins the cap at 944 bytes; zero gives an empty
    // UserCert in a document that still parses.
    for (const Case& c : {Case{0, 0}, Case{20, 40}, Case{944, 1888}, Case{0xFFFFFFFF, 1888}}) {
        ConnectRequest request = MakeOneXRequest(6, 6, 1, 0);
        request.UserCertHashLength = c.length;
        const Built b = Build(request);
        ASSERT_TRUE(b.user.ok) << b.user.error;
        EXPECT_EQ(TextAt(b.user.root, {u"Credentials", u"Eap", u"EapType", u"UserCert"}).size(), c.digits)
            << "length " << c.length;
    }
}

TEST(EapDocumentTest, NoConfigurationWithout8021xOrForAnotherInnerMethod) {
    struct Case {
        uint32_t use8021x, eapMethod, inner;
        EapConfigKind kind;
    };
    // Use8021x has to be exactly 1, so 2 gives None like 0. Outer method 0 accepts the inner
    // methods 26 and 13 and refuses 4; outer method 1 ignores the inner one, as 99 shows; outer
    // method 2 gives None even with a usable inner method.
    const Case kCases[] = {
        {1, 0, 26, EapConfigKind::PeapMsChapV2}, {1, 0, 13, EapConfigKind::PeapTls},
        {1, 1, 99, EapConfigKind::EapTls},       {1, 0, 4, EapConfigKind::None},
        {0, 1, 13, EapConfigKind::None},         {2, 1, 13, EapConfigKind::None},
        {1, 2, 26, EapConfigKind::None},
    };
    for (const Case& c : kCases) {
        ConnectRequest request = MakeOneXRequest(6, 6, c.eapMethod, c.inner);
        request.Use8021x = c.use8021x;
        EXPECT_EQ(ChooseEapConfig(request), c.kind) << c.use8021x << "/" << c.eapMethod << "/" << c.inner;
        const EapDocuments docs = BuildEapDocuments(request, kAnsi);
        // Ties the two functions together: the OneX content is empty exactly when the chosen kind
        // is None.
        EXPECT_EQ(docs.oneXContent.empty(), c.kind == EapConfigKind::None);
    }
}

} // namespace
