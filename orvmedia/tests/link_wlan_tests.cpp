// The 802.1X link, connect and profile exports through OrvMedia.dll, loaded by name as the
// clients load it, against the Native Wifi stand-in and a scenario with two 802.1X networks.
#include "orvmedia/connect_request.h"
#include "orvmedia/tests/test_certificates.h"
#include "orvmedia/tests/wlan_session_fixture.h"
#include "platform/win/message_loop.h"
#include "sim/wlanapi/control_api.h"

#include <windows.h>
#include <wlanapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Numbers of the messages the library posts to the test window; WaitFor and Saw look for them in
// posted_.
constexpr UINT kConnected = WM_USER + 1;
constexpr UINT kConnectFailed = WM_USER + 10;
constexpr UINT kAttemptFailed = WM_USER + 11;

std::string UserData(const char* profile) {
    std::vector<char> text(16384, '\0');
    if (SimWlanUserData(profile, text.data(), static_cast<DWORD>(text.size())) < 0) {
        return "<none>";
    }
    return text.data();
}

// The text covers the calls recorded since the journal was last cleared, so tests that look for
// one call clear it first.
std::string Journal() {
    std::vector<char> text(1 << 16, '\0');
    SimWlanJournal(text.data(), static_cast<DWORD>(text.size()));
    return text.data();
}

// Writes two lowercase digits per byte, high half first, so 0x0A becomes "0a". The thumbprint in
// the stored user data is expected in this form.
std::string HexOf(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

// Gives every test an open session and an empty profile list. Recording starts after the profiles
// are deleted, and they are deleted again at the end, because several tests compare the whole list
// or the entry at position 0.
class LinkWlanTest : public OrvMediaSessionTest {
protected:
    static void SetUpTestSuite() { LoadDllAndWindow(true); }

    void SetUp() override {
        // A fatal assertion inside OpenSession returns only from that function; the wrapper makes
        // SetUp stop as well, instead of going on without a session.
        ASSERT_NO_FATAL_FAILURE(OpenSession(1));
        dll_->DeleteAllProfiles();
        StartRecording();
    }

    void TearDown() override {
        dll_->DeleteAllProfiles();
        StopRecording();
    }

    // Waits until `message` arrives (true) or the wait ends.
    bool WaitFor(UINT message) {
        // Window messages reach this thread only while it pumps. The check scans all of posted_,
        // so a message recorded earlier also counts; clear posted_ before waiting for a second one
        // of the same kind.
        return sv::win::PumpUntil(
            [&] {
                for (const Posted& p : posted_) {
                    if (p.message == message) {
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
    }

    // Looks only at what has been recorded and does not pump, so pump first when a late message
    // matters.
    bool Saw(UINT message) const {
        for (const Posted& p : posted_) {
            if (p.message == message) {
                return true;
            }
        }
        return false;
    }

    // The interface's profiles in order, with their flags (0: all users).
    std::vector<std::pair<std::wstring, DWORD>> Profiles() {
        std::vector<std::pair<std::wstring, DWORD>> profiles;
        HANDLE h = nullptr;
        DWORD version = 0;
        WLAN_INTERFACE_INFO_LIST* interfaces = nullptr;
        if (WlanOpenHandle(2, nullptr, &version, &h) != 0 ||
            WlanEnumInterfaces(h, nullptr, &interfaces) != 0) {
            return profiles;
        }
        // The GUID is copied because the list it sits in is freed on the next line.
        const GUID guid = interfaces->InterfaceInfo[0].InterfaceGuid;
        WlanFreeMemory(interfaces);
        WLAN_PROFILE_INFO_LIST* list = nullptr;
        if (WlanGetProfileList(h, &guid, nullptr, &list) == 0) {
            for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
                profiles.emplace_back(list->ProfileInfo[i].strProfileName, list->ProfileInfo[i].dwFlags);
            }
            WlanFreeMemory(list);
        }
        WlanCloseHandle(h, nullptr);
        return profiles;
    }

    // The stored profile document of `name` (ASCII texts only), or "<none>".
    std::string StoredProfile(const wchar_t* name) {
        // This value stays if opening, enumerating or reading the profile fails, so a test can
        // compare against it to show that nothing is stored.
        std::string text = "<none>";
        HANDLE h = nullptr;
        DWORD version = 0;
        WLAN_INTERFACE_INFO_LIST* interfaces = nullptr;
        if (WlanOpenHandle(2, nullptr, &version, &h) != 0 ||
            WlanEnumInterfaces(h, nullptr, &interfaces) != 0) {
            return text;
        }
        const GUID guid = interfaces->InterfaceInfo[0].InterfaceGuid;
        WlanFreeMemory(interfaces);
        LPWSTR xml = nullptr;
        if (WlanGetProfile(h, &guid, name, nullptr, &xml, nullptr, nullptr) == 0) {
            text.clear();
            for (const wchar_t* c = xml; *c != L'\0'; ++c) {
                // Wide characters from 0x80 upwards become '?', which keeps one output character
                // for each input one.
                text += *c < 0x80 ? static_cast<char>(*c) : '?';
            }
            WlanFreeMemory(xml);
        }
        WlanCloseHandle(h, nullptr);
        return text;
    }
};

// A DLL has the same pointer size as the process that loads it, so the test's own pointer size
// tells which library is under test. That decides how a WEP key can be handed over.
constexpr bool kLibraryIs32Bit = sizeof(void*) == sizeof(uint32_t);
// Thirteen different bytes, so a shortened or reordered key cannot pass for the right one.
constexpr uint8_t kWepKey[13] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D};

// A shared-key WEP request for "WepNet" with the key in slot 2 marked for transmission; the
// key itself is put in by the caller.
ConnectRequest WepRequest() {
    ConnectRequest request{};
    request.Infrastructure = 1;
    request.AuthMode = 1;
    request.Encryption = 0;
    request.SsidLength = 6;
    std::memcpy(request.Ssid, "WepNet", 6);
    request.WepKey[2].Present = 1;
    return request;
}

// A caller's key record as the 32-bit library takes it: GlobalAlloc'd, its address in the
// handle word.
HGLOBAL NewKeyRecord() {
    // The key bytes start at kKeyRecordMaterialOffset, not simply behind the head structure, so
    // both the size and the copy below use that offset.
    const SIZE_T size = kKeyRecordMaterialOffset + sizeof kWepKey;
    // GMEM_FIXED makes the returned handle the memory address itself. That lets the code write
    // through it and lets the caller put it in the request as an address. A failed allocation is
    // returned as null for the caller to check.
    HGLOBAL record = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, size);
    if (record != nullptr) {
        NdisKeyRecordHead head{};
        head.Length = static_cast<uint32_t>(size);
        // The slot number shares its word with the transmit flag, so slot 2 is written as the flag
        // combined with 2.
        head.KeyIndex = kTransmitKeyBit | 2;
        head.KeyLength = sizeof kWepKey;
        std::memcpy(record, &head, sizeof head);
        std::memcpy(static_cast<uint8_t*>(record) + kKeyRecordMaterialOffset, kWepKey, sizeof kWepKey);
    }
    return record;
}

TEST_F(LinkWlanTest, PeapMsChapV2LinkStoresForAllUsersFirstAttachesUserDataAndConnects) {
    // An existing profile gives the list a second entry; without it, the check that the new
    // profile moved to position 0 would prove nothing.
    ASSERT_EQ(0, dll_->SetWZCProfile("<?xml version=\"1.0\"?><WLANProfile xmlns=\"http://www.microsoft.com/"
                                     "networking/WLAN/profile/v1\"><name>Older</name><SSIDConfig><SSID><name>"
                                     "TlsNet</name></SSID></SSIDConfig><connectionType>ESS</connectionType>"
                                     "<MSM><security><authEncryption><authentication>open</authentication>"
                                     "<encryption>none</encryption><useOneX>false</useOneX></authEncryption>"
                                     "</security></MSM></WLANProfile>"));
    EXPECT_EQ(0, dll_->Link(0, 1, 1, 1, "alice", "s3cret!", 0, "Corp Profile", "CorpNet"));
    ASSERT_TRUE(WaitFor(kConnected)) << "no connected message";
    EXPECT_FALSE(Saw(kAttemptFailed));
    // Every connected message has to carry 1, not just the first one.
    for (const Posted& p : posted_) {
        if (p.message == kConnected) {
            EXPECT_EQ(1u, p.wParam) << "profile mode";
        }
    }
    const auto profiles = Profiles();
    ASSERT_EQ(2u, profiles.size());
    EXPECT_EQ(L"Corp Profile", profiles[0].first) << "moved to position 0";
    EXPECT_EQ(0u, profiles[0].second) << "stored for all users";
    EXPECT_EQ(0u, profiles[1].second) << "OrvSetWZCProfile stores for all users too";
    const std::string user = UserData("Corp Profile");
    EXPECT_NE(std::string::npos, user.find("alice")) << user;
    EXPECT_EQ(1, dll_->IsWindowsProfileExistBySSID("Corp Profile"));
    // The profile's name and its SSID differ on purpose, so a lookup that compared SSIDs would
    // answer 1 here.
    EXPECT_EQ(0, dll_->IsWindowsProfileExistBySSID("CorpNet")) << "names are compared, not SSIDs";
    char name[256] = {};
    EXPECT_EQ(0, dll_->GetWZCCurrentProfileName(name));
    EXPECT_STREQ("Corp Profile", name);

    // Finding a known call first shows that the journal has content; an empty journal would let
    // the password check below pass.
    const std::string text = Journal();
    EXPECT_NE(std::string::npos, text.find("WlanSetProfileEapXmlUserData"))
        << "the journal records the calls";
    EXPECT_EQ(std::string::npos, text.find("s3cret!")) << "a password reached the journal";
}

TEST_F(LinkWlanTest, RejectedCredentialsGiveTheAttemptFailedMessage) {
    EXPECT_EQ(0, dll_->Link(0, 1, 1, 1, "alice", "wrong", 0, "Corp Profile", "CorpNet"));
    ASSERT_TRUE(WaitFor(kAttemptFailed)) << "no attempt-failed message";
    // The condition is never true, so this pumps for the full 100 ms and gives a wrongly sent
    // connected message time to arrive before Saw looks.
    sv::win::PumpUntil([] { return false; }, 100);
    EXPECT_FALSE(Saw(kConnected));
}

TEST_F(LinkWlanTest, EapTlsCarriesTheChosenCertificatesThumbprintAndNoneOutsideTheList) {
    test_certs::TestCert cert = test_certs::AddSelfSigned("OrvDocs Link Cert", 2035, nullptr);
    ASSERT_TRUE(cert.added);
    // InitCertList fills slots of 128 bytes each, and the slot number is what Link later takes as
    // the certificate index. The search reads slot i at offset 128 * i, so slot 3 starts at byte
    // 384.
    std::vector<char> slots(64 * 128, '\0');
    const int count = dll_->InitCertList(slots.data());
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (std::string(&slots[128 * i]).find("OrvDocs Link Cert") != std::string::npos) {
            index = i;
        }
    }
    ASSERT_GE(index, 0);
    EXPECT_EQ(0, dll_->Link(1, 0, 0, 1, "alice", "", index, "Tls Profile", "TlsNet"));
    ASSERT_TRUE(WaitFor(kConnected));
    // The closing "<" in the searched text makes sure that nothing follows the thumbprint.
    EXPECT_NE(std::string::npos,
              UserData("Tls Profile").find("<eapTls:UserCert>" + HexOf(cert.thumbprint) + "<"))
        << UserData("Tls Profile");

    // An index beyond the list is not an error for Link: the profile is still stored, with an
    // empty certificate element.
    EXPECT_EQ(0, dll_->Link(1, 0, 0, 1, "alice", "", count + 5, "Tls Outside", "TlsNet"));
    EXPECT_NE(std::string::npos, UserData("Tls Outside").find("<eapTls:UserCert></eapTls:UserCert>"))
        << UserData("Tls Outside");
    test_certs::Remove(cert);
}

TEST_F(LinkWlanTest, ConnectRequestWithoutSsidIsRefusedWithAConnectFailedMessage) {
    // The zeroed bytes leave the SSID length at 0, which is the reason for the refusal. The caller
    // learns of it twice, by the return value and by the posted message, and no profile may be
    // left behind.
    std::vector<uint8_t> request(2476, 0);
    request[48] = 1; // infrastructure
    EXPECT_EQ(static_cast<int>(ERROR_INVALID_PARAMETER), dll_->Connect(0, request.data(), 0));
    ASSERT_TRUE(WaitFor(kConnectFailed));
    EXPECT_EQ(0u, posted_.back().wParam);
    EXPECT_TRUE(Profiles().empty());
}

TEST_F(LinkWlanTest, ConnectRequestProfileIsNamedAfterItsSsidNotAfterTheLastLink) {
    EXPECT_EQ(0, dll_->Link(0, 1, 1, 1, "alice", "s3cret!", 0, "Corp Profile", "CorpNet"));
    ASSERT_TRUE(WaitFor(kConnected));
    // Without this the first connection's message would satisfy the second WaitFor at once.
    posted_.clear();
    ConnectRequest request{};
    request.Infrastructure = 1;
    request.Encryption = 1;
    request.SsidLength = 7;
    std::memcpy(request.Ssid, "OpenNet", 7);
    EXPECT_EQ(0, dll_->Connect(0, &request, 0));
    ASSERT_TRUE(WaitFor(kConnected));
    const auto profiles = Profiles();
    // Both profiles must be present: the request adds one under its SSID at position 0 and pushes
    // the earlier one to position 1.
    ASSERT_EQ(2u, profiles.size());
    EXPECT_EQ(L"OpenNet", profiles[0].first);
    EXPECT_EQ(L"Corp Profile", profiles[1].first) << "the 802.1X profile is left alone";
}

TEST_F(LinkWlanTest, ConnectRequestWepKeyReachesTheStoredProfileAndTheRecordStaysTheCallers) {
    ConnectRequest request = WepRequest();
    HGLOBAL record = nullptr;
    // The handle field is 32 bits wide, so it can hold a record's address only in a 32-bit
    // process. In the other case the same key goes inline into the request, and both ways must
    // lead to the same stored profile.
    if (kLibraryIs32Bit) {
        record = NewKeyRecord();
        ASSERT_NE(nullptr, record) << GetLastError();
        request.WepKey[2].Handle = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record));
    } else {
        request.WepKeyData[2].KeyIndex = kTransmitKeyBit | 2;
        request.WepKeyData[2].KeyLength = sizeof kWepKey;
        std::memcpy(request.WepKeyData[2].KeyMaterial, kWepKey, sizeof kWepKey);
    }
    dll_->Connect(0, &request, 0); // no network of that name: the profile is stored all the same
    const std::string profile = StoredProfile(L"WepNet");
    // The profile spells the key as uppercase hex, so 13 bytes become 26 digits.
    EXPECT_NE(std::string::npos, profile.find("<keyMaterial>0102030405060708090A0B0C0D</keyMaterial>"))
        << profile;
    EXPECT_NE(std::string::npos, profile.find("<keyIndex>2</keyIndex>")) << profile;
    if (record != nullptr) {
        // The caller still owns the record after Connect. GlobalSize gives the full size only for
        // a block that is still allocated, and GlobalFree returns null when it succeeds.
        EXPECT_EQ(kKeyRecordMaterialOffset + sizeof kWepKey, GlobalSize(record)) << "the record is not freed";
        EXPECT_EQ(nullptr, GlobalFree(record)) << GetLastError();
    }
}

TEST_F(LinkWlanTest, ConnectRequestHandleWordNamingNoReadableRecordGivesNoKey) {
    ConnectRequest request = WepRequest();
    // Behind the handle word an inline transmit key, which a handle word always overrides.
    request.WepKeyData[2].KeyIndex = kTransmitKeyBit | 2;
    request.WepKeyData[2].KeyLength = sizeof kWepKey;
    std::memcpy(request.WepKeyData[2].KeyMaterial, kWepKey, sizeof kWepKey);
    // The 32-bit library meets the address of released pages; the 64-bit one any nonzero word.
    void* released = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(nullptr, released) << GetLastError();
    // The number is taken while the pages exist; after the release it names memory that can no
    // longer be read.
    const uintptr_t address = reinterpret_cast<uintptr_t>(released);
    ASSERT_TRUE(VirtualFree(released, 0, MEM_RELEASE)) << GetLastError();
    request.WepKey[2].Handle = kLibraryIs32Bit ? static_cast<uint32_t>(address) : 0x00A10000u;
    // Cleared so that the profile call found below is the one made by this Connect.
    SimWlanClearJournal();
    EXPECT_NE(0, dll_->Connect(0, &request, 0)) << "a WEP profile without a key is refused";
    const std::string journal = Journal();
    // The profile does reach the service, but without a key. Searching from this position checks
    // the text from that call onwards, and the assertion makes sure there is such a position.
    const size_t stored = journal.find("WlanSetProfile(");
    ASSERT_NE(std::string::npos, stored) << journal;
    EXPECT_EQ(std::string::npos, journal.find("keyMaterial", stored)) << journal;
    EXPECT_EQ(std::string::npos, journal.find("keyIndex", stored)) << journal;
    EXPECT_EQ("<none>", StoredProfile(L"WepNet"));
}

TEST_F(LinkWlanTest, ExecConnectPassesTheGivenBssidListBounded) {
    // entries and total go into the list's two counters and size into its header; result is what
    // ExecConnect must return. A null passed means that no WlanConnect may appear in the journal.
    struct Case {
        ULONG entries;
        ULONG total;
        USHORT size;
        int result;
        const char* passed; // the list as the service's journal shows it
    };
    // The list passed by value has room for one address. A claimed count of 4 is therefore cut to
    // 1 while the total stays 4, which the journal shows as 1/4; going by the claimed count would
    // read past the structure.
    const Case cases[] = {
        {1, 1, 20, 0, "bssids 1/1 02:5A:4E:30:00:03)"},
        {0, 0, 20, 0, "bssids 0/0)"},
        {4, 4, 20, 0, "bssids 1/4 02:5A:4E:30:00:03)"},
        // The header as given reaches the service, which refuses it.
        {1, 1, 24, static_cast<int>(ERROR_INVALID_PARAMETER), nullptr},
    };
    DOT11_SSID ssid{7, "OpenNet"};
    for (const Case& c : cases) {
        DOT11_BSSID_LIST list{};
        list.Header.Type = NDIS_OBJECT_TYPE_DEFAULT;
        list.Header.Revision = DOT11_BSSID_LIST_REVISION_1;
        list.Header.Size = c.size;
        list.uNumOfEntries = c.entries;
        list.uTotalNumOfEntries = c.total;
        // These bytes are what the expected texts show as 02:5A:4E:30:00:03.
        const unsigned char bssid[6] = {0x02, 0x5A, 0x4E, 0x30, 0x00, 0x03};
        std::memcpy(list.BSSIDs[0], bssid, 6);
        // Clearing for each case keeps an earlier row's connect from satisfying, or spoiling, this
        // row's check.
        SimWlanClearJournal();
        EXPECT_EQ(c.result, dll_->ExecConnect(nullptr, nullptr, dot11_BSS_type_infrastructure, ssid,
                                              wlan_connection_mode_discovery_unsecure, list, 1, 0, 0))
            << c.entries << "/" << c.total << " size " << c.size;
        const std::string journal = Journal();
        if (c.passed != nullptr) {
            // Mode 3 is the value of wlan_connection_mode_discovery_unsecure, passed on unchanged.
            EXPECT_NE(std::string::npos,
                      journal.find("WlanConnect(mode 3, , OpenNet, " + std::string(c.passed)))
                << journal;
        } else {
            EXPECT_EQ(std::string::npos, journal.find("WlanConnect(")) << journal;
        }
    }
    ASSERT_TRUE(WaitFor(kConnectFailed)) << "the refused connect posts its message";
}

TEST_F(LinkWlanTest, LongProfileNamesAreStoredUnderTheirFirst36Characters) {
    // The 45 characters are cut to "Corporate Network Profile For The Wh"; the 300-character name
    // checks an input far beyond the limit.
    const std::string fortyFive = "Corporate Network Profile For The Whole Floor";
    const std::string longest(300, 'P');
    for (const std::string& name : {fortyFive, longest}) {
        EXPECT_EQ(0, dll_->Link(0, 1, 1, 1, "alice", "s3cret!", 0, name.c_str(), "CorpNet"));
        // The list is read without waiting for a message, so the profile has to be stored by the
        // time Link returns.
        const auto profiles = Profiles();
        ASSERT_FALSE(profiles.empty()) << name.size();
        const std::wstring first36(name.begin(), name.begin() + 36);
        EXPECT_EQ(first36, profiles[0].first) << name.size() << " characters given";
        // Leaves the list empty, so the next name is not compared with this one's profile.
        dll_->DeleteAllProfiles();
    }
}

TEST_F(LinkWlanTest, ProfilesAreDeletedByAnsiName) {
    EXPECT_EQ(0, dll_->Link(0, 1, 1, 1, "alice", "s3cret!", 0, "Corp Profile", "CorpNet"));
    ASSERT_TRUE(WaitFor(kConnected));
    EXPECT_EQ(0, dll_->DeleteWZCProfile("Corp Profile"));
    EXPECT_EQ(0, dll_->IsWindowsProfileExistBySSID("Corp Profile"));
    // A second deletion finds no such profile and has to report an error rather than success.
    EXPECT_NE(0, dll_->DeleteWZCProfile("Corp Profile"));
}

} // namespace
