// The link, connect and profile exports through OrvMedia.dll, loaded by file name as the
// clients load it, against Wine's own Native Wifi (no interface): guard results before a
// session and selection, the stubs, and the certificate list, which needs no session.
#include "orvmedia/connect_request.h"
#include "orvmedia/tests/connect_exports_loader.h"
#include "orvmedia/tests/test_certificates.h"

#include <windows.h>
#include <wlanapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int kPoison = static_cast<int>(0xdeadbeef);

void ExpectGuards(OrvConnectDll& dll) {
    ConnectRequest request{};
    request.SsidLength = 4;
    std::memcpy(request.Ssid, "corp", 4);
    const ConnectRequest before = request;
    EXPECT_EQ(-1, dll.Link(0, 1, 1, 1, "user", "pw", 0, "corp", "corp"));
    EXPECT_EQ(-1, dll.Connect(0, &request, 0));
    EXPECT_EQ(0, std::memcmp(&before, &request, sizeof request));
    DOT11_SSID ssid{};
    DOT11_BSSID_LIST bssids{};
    EXPECT_EQ(-1, dll.ExecConnect(L"corp", nullptr, 1, ssid, 0, bssids, 0, 0, 0));
    EXPECT_EQ(-1, dll.DisConnect());
    dll.DeleteAllProfiles();
    EXPECT_EQ(-1, dll.DeleteProfile(L"corp"));
    EXPECT_EQ(-1, dll.DeleteWZCProfile("corp"));
    EXPECT_EQ(-1, dll.SetWZCProfile("<WLANProfile/>"));
    EXPECT_EQ(0, dll.IsWindowsProfileExistBySSID("corp"));
    char name[256];
    std::memset(name, 0x5A, sizeof name);
    EXPECT_EQ(-1, dll.GetWZCCurrentProfileName(name));
    EXPECT_EQ(0x5A, name[0]) << "the out-parameter was touched";
}

TEST(ConnectExportsTest, EveryExportReturnsItsGuardBeforeEnumerationAndWithoutSelection) {
    OrvConnectDll dll;
    ASSERT_NO_FATAL_FAILURE(dll.LoadWithConnect());
    ExpectGuards(dll);
    char descriptions[4096];
    dll.EnumInterface(descriptions); // a session without an interface, still unselected
    ExpectGuards(dll);
}

TEST(ConnectExportsTest, StubsAnswerWithoutASession) {
    OrvConnectDll dll;
    ASSERT_NO_FATAL_FAILURE(dll.LoadWithConnect());
    EXPECT_EQ(0, dll.GetWZCTotalProfile());
    dll.LinkAny(kPoison);
    EXPECT_TRUE(dll.ActiveProfile());
}

TEST(ConnectExportsTest, CertificateListWorksWithoutASessionThroughTheLibrary) {
    OrvConnectDll dll;
    ASSERT_NO_FATAL_FAILURE(dll.LoadWithConnect());
    test_certs::TestCert cert = test_certs::AddSelfSigned("OrvDocs Dll Cert", 2034, nullptr);
    ASSERT_TRUE(cert.added);
    std::string slots(64 * 128, '\0');
    const int count = dll.InitCertList(&slots[0]);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        found |= std::string(&slots[128 * i]) == "\"OrvDocs Dll Cert\" \"OrvDocs Dll Cert\"";
    }
    EXPECT_TRUE(found) << "count " << count;
    test_certs::Remove(cert);
}

} // namespace
