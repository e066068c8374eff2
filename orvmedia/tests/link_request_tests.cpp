/*
 * Runs BuildLinkRequest and KeepProfileName on fixed inputs and compares the fields and bytes they
 * leave behind. The link arguments go in as plain numbers and C strings, and the resulting
 * ConnectRequest is read back through RequestText, direct field reads and memcmp. A request is
 * accepted or refused by its SSID, while null or over-long user texts are emptied or cut. Buffers
 * are filled with a nonzero pattern before the calls that must also clear them, so that leftover
 * bytes show up.
 */
#include "orvmedia/link_request.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The first four numbers are the arguments and the rest the expected request fields. In the second
// row cipher 1 gives encryption 6, outer 1 gives EAP method 0, inner 0 gives 13 and auth 0 gives
// mode 3. certChosen is 1 where outer is 0, or where outer is 1 and inner is 0.
struct MappingCase {
    int cipher, eapOuter, eapInner, auth;
    uint32_t encryption, eapMethod, innerMethod, authMode, certChosen;
};

const MappingCase kMappings[] = {
    {0, 1, 1, 1, 4, 0, 26, 6, 0}, // WPA2 TKIP PEAP-MSCHAPv2
    {1, 1, 0, 0, 6, 0, 13, 3, 1}, // WPA AES PEAP-TLS
    {2, 0, 7, 2, 0, 1, 0, 0, 1},  // WEP with 802.1X, EAP-TLS
    {4, 9, 9, 9, 0, 0, 0, 0, 0},  // unknown values leave 0
    {1, 0, 1, 1, 6, 1, 26, 6, 1}, // EAP-TLS ignores the inner method
};

TEST(LinkRequestTest, ArgumentsMapOntoTheRequest) {
    for (const MappingCase& c : kMappings) {
        ConnectRequest request;
        const LinkArguments args{c.cipher, c.eapOuter, c.eapInner, c.auth, "bob", "pw", "corp"};
        ASSERT_TRUE(BuildLinkRequest(args, request));
        // Names the table row in failures below, since all rows share the same expectations.
        SCOPED_TRACE(testing::Message()
                     << c.cipher << "/" << c.eapOuter << "/" << c.eapInner << "/" << c.auth);
        EXPECT_EQ(request.Encryption, c.encryption);
        EXPECT_EQ(request.EapMethod, c.eapMethod);
        EXPECT_EQ(request.PeapInnerMethod, c.innerMethod);
        EXPECT_EQ(request.AuthMode, c.authMode);
        EXPECT_EQ(request.UserCertChosen, c.certChosen);
        EXPECT_EQ(request.Infrastructure, 1u);
        EXPECT_EQ(request.Use8021x, 1u);
        EXPECT_EQ(request.RequestComplete, 1u);
        EXPECT_EQ(request.ConnectMode, 0u);
        EXPECT_EQ(RequestText(request.RoutingIdentity), "bob");
        EXPECT_EQ(RequestText(request.UserName), "bob");
        EXPECT_EQ(RequestText(request.Password), "pw");
        EXPECT_EQ(RequestText(request.PasswordCopy), "pw");
        EXPECT_EQ(request.PasswordGiven, 1u);
        EXPECT_EQ(request.SsidLength, 4u);
        // The SSID is counted bytes, so its length and content are checked apart and no terminator
        // is expected.
        EXPECT_EQ(std::memcmp(request.Ssid, "corp", 4), 0);
    }
}

TEST(LinkRequestTest, NullTextsLeaveTheirFieldsEmpty) {
    ConnectRequest request;
    // Missing user texts do not make the build fail; PasswordGiven then tells that no password
    // came.
    ASSERT_TRUE(BuildLinkRequest({0, 1, 1, 1, nullptr, nullptr, "corp"}, request));
    EXPECT_EQ(RequestText(request.UserName), "");
    EXPECT_EQ(request.PasswordGiven, 0u);
}

TEST(LinkRequestTest, LongTextsAreCutTo127Bytes) {
    const std::string longText(400, 'x');
    ConnectRequest request;
    ASSERT_TRUE(BuildLinkRequest({0, 1, 1, 1, longText.c_str(), longText.c_str(), "corp"}, request));
    EXPECT_EQ(RequestText(request.UserName).size(), 127u);
    // Byte 127 has to be the terminator, so 400 bytes given leave 127 bytes of text.
    EXPECT_EQ(request.UserName[127], '\0');
    EXPECT_EQ(RequestText(request.Password).size(), 127u);
    EXPECT_EQ(request.Password[127], '\0');
}

TEST(LinkRequestTest, SsidMustHoldOneTo32Bytes) {
    const std::string ssid32(32, 's');
    const std::string ssid33(33, 's');
    struct Case {
        const char* ssid;
        bool ok;
    };
    for (const Case& c :
         {Case{nullptr, false}, Case{"", false}, Case{ssid32.c_str(), true}, Case{ssid33.c_str(), false}}) {
        ConnectRequest request;
        // With the pattern in place, Use8021x can be 0 after a refusal only if the build clears
        // the request before it returns false.
        std::memset(&request, 0x5A, sizeof request);
        EXPECT_EQ(BuildLinkRequest({0, 1, 1, 1, "id", "pw", c.ssid}, request), c.ok);
        EXPECT_EQ(HasValidSsid(request), c.ok);
        if (!c.ok) {
            EXPECT_EQ(request.Use8021x, 0u);
        }
    }
}

struct KeptNameCase {
    const char* name;
    size_t kept;
};

TEST(LinkRequestTest, TheKeptProfileNameIsCutAfter55Bytes) {
    const std::string longName(300, 'n');
    // The offsets into the 300-byte name leave 55, 56 and 300 bytes: exactly the limit, one over
    // it and far over it.
    const KeptNameCase cases[] = {
        {nullptr, 0},
        {"", 0},
        {"Corp Profile", 12},
        {longName.c_str() + 245, 55},
        {longName.c_str() + 244, 55},
        {longName.c_str(), 55},
    };
    for (const KeptNameCase& c : cases) {
        char kept[kKeptProfileNameSize];
        std::memset(kept, 'Z', sizeof kept);
        KeepProfileName(c.name, kept);
        const std::string given = c.name != nullptr ? c.name : "";
        // strnlen keeps the read inside the buffer even if the copy left no terminator.
        EXPECT_EQ(given.substr(0, c.kept), std::string(kept, strnlen(kept, sizeof kept)))
            << given.size() << " bytes given";
        EXPECT_EQ(std::string(sizeof kept - c.kept, '\0'), std::string(kept + c.kept, sizeof kept - c.kept))
            << given.size() << " bytes given: zero-filled behind the name";
    }
}

} // namespace
