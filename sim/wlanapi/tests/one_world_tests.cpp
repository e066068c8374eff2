// SvlLib.dll and the Native Wifi stand-in loaded in one process act on one world: the
// association one front makes is the one the other reports, the adapter is the same, and
// the profiles are one store.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "orvmedia/wlan_compat.h"
#include "platform/win/message_loop.h"
#include "sim/svllib/tests/sim_dll.h"
#include "sim/wlanapi/tests/open_profile.h"

namespace {

// The wrapper is built on the first call and then shared by the tests of this process, so what one
// test leaves in the DLL is still there for the next until SetUp calls Reset.
SimDll& Dll() {
    static SimDll dll("sim_one_world_tests");
    return dll;
}

std::atomic<int> g_completions{0};
// The marker shows that no completion has come yet. SetUp doesn't restore it, so the value means
// something only once g_completions has risen in the current test.
std::atomic<DWORD> g_lastReason{0xdeadbeef};

// Other ACM notifications arrive here too. Source, code and size are checked before pData is read
// as connection data, since the payload's type depends on the code.
VOID WINAPI CountCompletions(PWLAN_NOTIFICATION_DATA data, PVOID) {
    if (data->NotificationSource == WLAN_NOTIFICATION_SOURCE_ACM &&
        data->NotificationCode == wlan_notification_acm_connection_complete &&
        data->dwDataSize >= sizeof(WLAN_CONNECTION_NOTIFICATION_DATA)) {
        // Stored before the counter goes up: a waiter that sees the count above zero then finds
        // the reason of that completion, not the marker or an older value.
        g_lastReason = static_cast<const WLAN_CONNECTION_NOTIFICATION_DATA*>(data->pData)->wlanReasonCode;
        ++g_completions;
    }
}

std::string MacOf(const unsigned char* mac) {
    // Six pairs of hex digits, five colons and the terminator make 18.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                  mac[5]);
    return text;
}

// Gives the braced upper-case form that SvlLib's adapter list uses, so that both can be compared
// as strings. The text has 38 characters and fits the buffer with its terminator.
std::string GuidText(const GUID& g) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned long>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                  g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

class OneWorld : public ::testing::Test {
protected:
    HANDLE handle = nullptr;
    GUID guid{};

    void SetUp() override {
        ASSERT_NE(nullptr, Dll().Module());
        Dll().Reset();
        AdapterList list;
        ASSERT_EQ(1, SIM_FN(Dll(), SV_GetAdapterList)(&list, 0));
        ASSERT_EQ(1, SIM_FN(Dll(), SV_SetDefaultAdapterIndex)(0));
        ASSERT_EQ(1, SIM_FN(Dll(), SV_Initialize)(0));
        DWORD version = 0;
        ASSERT_EQ(0u, WlanOpenHandle(2, nullptr, &version, &handle));
        WLAN_INTERFACE_INFO_LIST* interfaces = nullptr;
        ASSERT_EQ(0u, WlanEnumInterfaces(handle, nullptr, &interfaces));
        ASSERT_GE(interfaces->dwNumberOfItems, 1u);
        guid = interfaces->InterfaceInfo[0].InterfaceGuid;
        WlanFreeMemory(interfaces);
        // Zeroed before the callback is registered; done afterwards it could wipe out a completion
        // that belongs to this test.
        g_completions = 0;
        ASSERT_EQ(0u, WlanRegisterNotification(handle, WLAN_NOTIFICATION_SOURCE_ACM, FALSE, CountCompletions,
                                               nullptr, nullptr, nullptr));
    }
    void TearDown() override { WlanCloseHandle(handle, nullptr); }

    // Returns through references because ASSERT_EQ needs a function that returns void. The outputs
    // start at -5, so a call that reports success without writing the state is noticed.
    void SvlLink(int& state, std::string& ssid, std::string& bssid) {
        char text[100] = {};
        unsigned char mac[6] = {};
        int type = -5;
        state = -5;
        ASSERT_EQ(1, SIM_FN(Dll(), SV_GetStatusLinkInfo)(&state, &type, text, mac));
        ssid = text;
        bssid = MacOf(mac);
    }

    // WlanQueryInterface's current connection, or its error.
    DWORD Connection(WLAN_CONNECTION_ATTRIBUTES& out) {
        DWORD size = 0;
        void* data = nullptr;
        DWORD error = WlanQueryInterface(handle, &guid, wlan_intf_opcode_current_connection, nullptr, &size,
                                         &data, nullptr);
        // On an error the caller's structure keeps its old content, so the return value has to be
        // looked at first. On success the answer is a block allocated by the API, which is copied
        // out and freed here.
        if (error == ERROR_SUCCESS) {
            EXPECT_EQ(sizeof out, size);
            std::memcpy(&out, data, sizeof out);
            WlanFreeMemory(data);
        }
        return error;
    }

    // Uses EXPECT because a function with a result can't use ASSERT. A failed call leaves the list
    // null and gives an empty vector, while the test is already marked as failed.
    std::vector<std::wstring> StandInProfiles() {
        std::vector<std::wstring> names;
        WLAN_PROFILE_INFO_LIST* list = nullptr;
        EXPECT_EQ(0u, WlanGetProfileList(handle, &guid, nullptr, &list));
        if (list == nullptr)
            return names;
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i)
            names.push_back(list->ProfileInfo[i].strProfileName);
        WlanFreeMemory(list);
        return names;
    }
};

TEST_F(OneWorld, StandInConnectIsSvlLibsLink) {
    // The length counts the characters without a terminator: "CafeFree" has 8.
    DOT11_SSID ssid{8, "CafeFree"};
    WLAN_CONNECTION_PARAMETERS p{};
    p.wlanConnectionMode = wlan_connection_mode_discovery_unsecure;
    p.pDot11Ssid = &ssid;
    p.dot11BssType = dot11_BSS_type_infrastructure;
    ASSERT_EQ(0u, WlanConnect(handle, &guid, &p, nullptr));
    // WlanConnect returning 0 only means that the request was accepted. The outcome comes with the
    // completion notification, so the link is looked at after that.
    ASSERT_TRUE(sv::win::PumpUntil([] { return g_completions.load() > 0; }, 10000));
    EXPECT_EQ(0u, g_lastReason.load());
    int state = -5;
    std::string linkedSsid, bssid;
    SvlLink(state, linkedSsid, bssid);
    EXPECT_EQ(kSvLinkAssociated, state);
    EXPECT_EQ("CafeFree", linkedSsid);
    EXPECT_EQ("02:5A:B0:10:00:01", bssid);

    ASSERT_EQ(0u, WlanDisconnect(handle, &guid, nullptr));
    // No waiting here: SvlLib has to see the link gone as soon as WlanDisconnect has returned.
    SvlLink(state, linkedSsid, bssid);
    EXPECT_NE(kSvLinkAssociated, state) << linkedSsid;
}

TEST_F(OneWorld, SvlLibLinkIsTheStandInsConnection) {
    WLAN_CONNECTION_ATTRIBUTES a{};
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_STATE), Connection(a)) << "not linked yet";
    SIM_FN(Dll(), SV_SetNetworkType)(1);
    SIM_FN(Dll(), SV_SetAuthenticaionMode)(4);
    SIM_FN(Dll(), SV_SetEncryptionStatus)(6);
    // The length of the passphrase without its terminator: 7 + 1 + 5 + 1 + 7.
    int length = 21;
    ASSERT_EQ(1, SIM_FN(Dll(), SV_ADD_PSK_CONX)("correct horse battery", &length));
    ASSERT_EQ(1, SIM_FN(Dll(), SV_SetSSID)("HomeNet-AES"));

    ASSERT_EQ(0u, Connection(a));
    EXPECT_EQ(wlan_interface_state_connected, a.isState);
    const DOT11_SSID& s = a.wlanAssociationAttributes.dot11Ssid;
    // ucSSID isn't terminated, so the string is built from the stated length.
    EXPECT_EQ("HomeNet-AES", std::string(reinterpret_cast<const char*>(s.ucSSID), s.uSSIDLength));
    EXPECT_EQ("02:5A:B0:10:00:04", MacOf(a.wlanAssociationAttributes.dot11Bssid));
    EXPECT_EQ(dot11_BSS_type_infrastructure, a.wlanAssociationAttributes.dot11BssType);
    EXPECT_TRUE(a.wlanSecurityAttributes.bSecurityEnabled);
    EXPECT_EQ(DOT11_AUTH_ALGO_RSNA_PSK, a.wlanSecurityAttributes.dot11AuthAlgorithm);
    EXPECT_EQ(DOT11_CIPHER_ALGO_CCMP, a.wlanSecurityAttributes.dot11CipherAlgorithm);
    // The state is kept in the interface list as well as in the connection query, and both have to
    // agree.
    WLAN_INTERFACE_INFO_LIST* interfaces = nullptr;
    ASSERT_EQ(0u, WlanEnumInterfaces(handle, nullptr, &interfaces));
    EXPECT_EQ(wlan_interface_state_connected, interfaces->InterfaceInfo[0].isState);
    WlanFreeMemory(interfaces);

    SIM_FN(Dll(), SV_Disassociate)();
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_STATE), Connection(a)) << "link dropped by SvlLib";
}

TEST_F(OneWorld, InterfacesAreSvlLibsAdapters) {
    AdapterList adapters;
    ASSERT_EQ(1, SIM_FN(Dll(), SV_GetAdapterList)(&adapters, 0));
    WLAN_INTERFACE_INFO_LIST* interfaces = nullptr;
    ASSERT_EQ(0u, WlanEnumInterfaces(handle, nullptr, &interfaces));
    // Asserted before the loop, which uses one index for both lists. The order has to match too,
    // not just the set of adapters.
    ASSERT_EQ(adapters.AdapterNumber, interfaces->dwNumberOfItems);
    for (DWORD i = 0; i < interfaces->dwNumberOfItems; ++i) {
        const WLAN_INTERFACE_INFO& info = interfaces->InterfaceInfo[i];
        char description[256] = {};
        // The length -1 makes the call convert up to and including the terminator.
        WideCharToMultiByte(CP_UTF8, 0, info.strInterfaceDescription, -1, description, sizeof description,
                            nullptr, nullptr);
        EXPECT_STREQ(adapters.AdapterDescription[i], description) << "interface " << i;
        EXPECT_STREQ(adapters.AdapterNicGuid[i], GuidText(info.InterfaceGuid).c_str()) << "interface " << i;
    }
    WlanFreeMemory(interfaces);
}

TEST_F(OneWorld, ProfilesAreOneStore) {
    ProfileRecord open{};
    std::strcpy(open.ProfileName, "Cafe");
    std::strcpy(open.Ssid, "CafeFree");
    open.Flags.SetInfrastructure(true);
    ASSERT_EQ(1, SIM_FN(Dll(), SV_ACM_LinkSvlProfileNew)(&open, "Cafe", "CafeFree", 1, 0));
    std::vector<std::wstring> names = StandInProfiles();
    // Exactly one: a second entry of the same name would mean that the fronts keep separate
    // records.
    EXPECT_EQ(1, std::count(names.begin(), names.end(), L"Cafe")) << "stored through SvlLib";

    DWORD reason = 0xdeadbeef;
    ASSERT_EQ(0u, WlanSetProfile(handle, &guid, 0, OpenProfileDocument(L"Roaming", L"LanParty").c_str(),
                                 nullptr, TRUE, nullptr, &reason));
    names = StandInProfiles();
    ASSERT_EQ(1, std::count(names.begin(), names.end(), L"Roaming"));
    EXPECT_EQ(1, SIM_FN(Dll(), SV_ACM_Delete_Profile)("Roaming"));
    names = StandInProfiles();
    EXPECT_EQ(0, std::count(names.begin(), names.end(), L"Roaming")) << "deleted through SvlLib";
    // The marker proves that a failed WlanGetProfile leaves the caller's pointer alone.
    LPWSTR xml = reinterpret_cast<LPWSTR>(0xdeadbeef);
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_FOUND),
              WlanGetProfile(handle, &guid, L"Roaming", nullptr, &xml, nullptr, nullptr));
    EXPECT_EQ(reinterpret_cast<LPWSTR>(0xdeadbeef), xml);
}

} // namespace
