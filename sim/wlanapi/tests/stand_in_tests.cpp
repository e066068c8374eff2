// The Native Wifi stand-in itself under Wine: handles and callbacks, profile store rules,
// connect validation.
#include <atomic>
#include <cstring>
#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "orvmedia/wlan_compat.h"
#include "platform/win/message_loop.h"
#include "sim/wlanapi/control_api.h"
#include "sim/wlanapi/tests/open_profile.h"

namespace {

constexpr DWORD kErrorBadProfile = 1206;

// Each test gets its own handle and the guid of the first interface. Nothing here clears the
// profile store, so tests delete the profiles they add and tolerate others in the lists.
struct StandIn : ::testing::Test {
    HANDLE handle = nullptr;
    GUID guid{};
    void SetUp() override {
        // The marker makes sure that the negotiated version is really written.
        DWORD version = 0xdeadbeef;
        ASSERT_EQ(0u, WlanOpenHandle(2, nullptr, &version, &handle));
        EXPECT_EQ(2u, version);
        WLAN_INTERFACE_INFO_LIST* list = nullptr;
        ASSERT_EQ(0u, WlanEnumInterfaces(handle, nullptr, &list));
        ASSERT_GE(list->dwNumberOfItems, 1u);
        guid = list->InterfaceInfo[0].InterfaceGuid;
        WlanFreeMemory(list);
    }
    void TearDown() override { WlanCloseHandle(handle, nullptr); }
};

TEST_F(StandIn, VersionsAndHandles) {
    DWORD version = 0xdeadbeef;
    HANDLE other = reinterpret_cast<HANDLE>(0xdeadbeef);
    // Version 3 is refused, and a refused open leaves both outputs as they were.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), WlanOpenHandle(3, nullptr, &version, &other));
    EXPECT_EQ(0xdeadbeefu, version);
    EXPECT_EQ(reinterpret_cast<HANDLE>(0xdeadbeef), other);
    // A client may ask for the older version 1, and the negotiated version is then 1 and not the
    // highest one known.
    EXPECT_EQ(0u, WlanOpenHandle(1, nullptr, &version, &other));
    EXPECT_EQ(1u, version);
    EXPECT_EQ(0u, WlanCloseHandle(other, nullptr));
    // A closed handle is no longer known, so closing it twice is an error and not a silent
    // success.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), WlanCloseHandle(other, nullptr));
    GUID zero{};
    DWORD size = 0;
    void* data = reinterpret_cast<void*>(0xdeadbeef);
    EXPECT_EQ(
        static_cast<DWORD>(ERROR_INVALID_PARAMETER),
        WlanQueryInterface(handle, &zero, wlan_intf_opcode_interface_state, nullptr, &size, &data, nullptr));
    EXPECT_EQ(reinterpret_cast<void*>(0xdeadbeef), data);
    // Handle and interface are valid this time, so what is refused is the question itself: without
    // a link there is no current connection to describe.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_STATE),
              WlanQueryInterface(handle, &guid, wlan_intf_opcode_current_connection, nullptr, &size, &data,
                                 nullptr))
        << "not connected";
}

// Shared by the test, the callback thread and the closing thread, hence the atomics. The handle
// can be a plain member because it is set before the callback is registered and not changed after
// that. The object lives on the test's stack and has to outlast the callback.
struct CallbackState {
    std::atomic<int> calls{0};
    std::atomic<DWORD> thread{0};
    std::atomic<bool> release{false};
    std::atomic<bool> inside{false};
    HANDLE handle = nullptr;
    std::atomic<DWORD> closeFromInside{0};
};

VOID WINAPI SlowCallback(PWLAN_NOTIFICATION_DATA, PVOID context) {
    auto* state = static_cast<CallbackState*>(context);
    state->thread = GetCurrentThreadId();
    state->inside = true;
    // A close waits for the callback in flight, so a close from within that callback would wait
    // for itself. It is refused instead, and the handle stays open.
    state->closeFromInside = WlanCloseHandle(state->handle, nullptr);
    // Holds the callback in flight until the test lets it go, so that the test can look at a close
    // that is waiting for it.
    while (!state->release) {
        SwitchToThread();
    }
    // Counted at the end, so calls is the number of callbacks that have finished.
    ++state->calls;
    state->inside = false;
}

TEST_F(StandIn, CallbacksRunOnAStandInThreadAndCloseWaitsForThem) {
    CallbackState state;
    HANDLE h = nullptr;
    DWORD version = 0;
    ASSERT_EQ(0u, WlanOpenHandle(2, nullptr, &version, &h));
    state.handle = h;
    ASSERT_EQ(0u, WlanRegisterNotification(h, WLAN_NOTIFICATION_SOURCE_ACM, FALSE, SlowCallback, &state,
                                           nullptr, nullptr));
    // The first notification occupies the callback and the second has to wait in the queue behind
    // it. The third has a source the handle didn't register for.
    SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 7, nullptr, nullptr, 0);
    SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 7, nullptr, nullptr, 0);
    SimWlanInject(WLAN_NOTIFICATION_SOURCE_MSM, 6, nullptr, nullptr, 0); // not registered for MSM
    ASSERT_TRUE(sv::win::PumpUntil([&] { return state.inside.load(); }, 5000));
    EXPECT_NE(GetCurrentThreadId(), state.thread.load());
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_STATE), state.closeFromInside.load())
        << "closing from inside the callback is refused";
    // Close waits for the callback in flight and discards the queued one. The handle turns
    // invalid once the close has begun; only then is the callback let go.
    HANDLE closer = CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD {
            // The close blocks while the callback runs, so it gets a thread of its own and the
            // test thread stays free to release the callback.
            auto* s = static_cast<CallbackState*>(p);
            return WlanCloseHandle(s->handle, nullptr);
        },
        &state, 0, nullptr);
    // WlanEnumInterfaces serves as a probe for the handle. It is given no result pointer, so the
    // handle has to be judged before the other arguments for ERROR_INVALID_HANDLE to show up.
    const bool closing = sv::win::PumpUntil(
        [&] { return WlanEnumInterfaces(h, nullptr, nullptr) == static_cast<DWORD>(ERROR_INVALID_HANDLE); },
        5000);
    EXPECT_TRUE(closing) << "the close did not begin";
    // Without a close under way the timeout would prove nothing, as the closing thread might not
    // have reached the call yet.
    if (closing) {
        EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(closer, 100))
            << "close returned during a callback";
    }
    // Reached even if the close wasn't seen to begin, because the check above doesn't end the
    // test. Otherwise the callback would go on spinning over a state that has left the stack.
    state.release = true;
    ASSERT_EQ(static_cast<DWORD>(WAIT_OBJECT_0), WaitForSingleObject(closer, 5000));
    // Starts at 1, so that a failed GetExitCodeThread can't pass for a successful close.
    DWORD result = 1;
    GetExitCodeThread(closer, &result);
    CloseHandle(closer);
    EXPECT_EQ(0u, result);
    // One finished call: the queued notification was discarded by the close, and the MSM one
    // wasn't delivered to this handle.
    EXPECT_EQ(1, state.calls.load());
}

TEST_F(StandIn, ProfileStoreRules) {
    DWORD reason = 0xdeadbeef;
    ASSERT_EQ(0u, WlanSetProfile(handle, &guid, 0, OpenProfileDocument(L"First", L"A").c_str(), nullptr, TRUE,
                                 nullptr, &reason));
    ASSERT_EQ(0u, WlanSetProfile(handle, &guid, 0, OpenProfileDocument(L"Second", L"B").c_str(), nullptr,
                                 TRUE, nullptr, &reason));
    // The same document is refused when overwriting is not allowed: the name alone decides, not
    // whether the content differs.
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS),
              WlanSetProfile(handle, &guid, 0, OpenProfileDocument(L"First", L"A").c_str(), nullptr, FALSE,
                             nullptr, &reason));
    // Cleared so that a reason other than zero has to come from the next call.
    reason = 0;
    EXPECT_EQ(kErrorBadProfile,
              WlanSetProfile(handle, &guid, 0, L"<WLANProfile/>", nullptr, TRUE, nullptr, &reason));
    EXPECT_NE(0u, reason);
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_FOUND),
              WlanSetProfilePosition(handle, &guid, L"first", 0, nullptr))
        << "names are case-sensitive";
    // The profiles were stored as First, Second. Moving Second to position 0 pushes First down to
    // position 1, which the list below confirms.
    EXPECT_EQ(0u, WlanSetProfilePosition(handle, &guid, L"Second", 0, nullptr));
    WLAN_PROFILE_INFO_LIST* list = nullptr;
    ASSERT_EQ(0u, WlanGetProfileList(handle, &guid, nullptr, &list));
    // At least two, because profiles from elsewhere may follow. The two positions checked are the
    // front ones.
    ASSERT_GE(list->dwNumberOfItems, 2u);
    EXPECT_STREQ(L"Second", list->ProfileInfo[0].strProfileName);
    EXPECT_STREQ(L"First", list->ProfileInfo[1].strProfileName);
    WlanFreeMemory(list);
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_FOUND),
              WlanSetProfileEapXmlUserData(handle, &guid, L"Nobody", 0, L"<x/>", nullptr));
    EXPECT_EQ(0u, WlanDeleteProfile(handle, &guid, L"First", nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_FOUND), WlanDeleteProfile(handle, &guid, L"First", nullptr));
    EXPECT_EQ(0u, WlanDeleteProfile(handle, &guid, L"Second", nullptr));
    // The journal is a text of the API calls made; finding the function's name in it is enough
    // here.
    char journal[8192] = {};
    SimWlanJournal(journal, sizeof journal);
    EXPECT_NE(nullptr, std::strstr(journal, "WlanSetProfile"));
}

TEST_F(StandIn, ProfileFlagsAreKeptAndReported) {
    struct Case {
        const wchar_t* name;
        DWORD flags;
    };
    // One profile for all users and one for the current user, so a store that reports a constant
    // would fail on one of them.
    const Case cases[] = {{L"ForAll", 0}, {L"ForMe", WLAN_PROFILE_USER}};
    DWORD reason = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(0u, WlanSetProfile(handle, &guid, c.flags, OpenProfileDocument(c.name, L"A").c_str(),
                                     nullptr, TRUE, nullptr, &reason));
    }
    // A flag value that isn't supported is refused as a parameter error, before it can reach the
    // store.
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER),
              WlanSetProfile(handle, &guid, 0x10, OpenProfileDocument(L"Odd", L"A").c_str(), nullptr, TRUE,
                             nullptr, &reason));
    // The list is the caller's own copy, so the loop below can delete profiles while it is still
    // walking through it.
    WLAN_PROFILE_INFO_LIST* list = nullptr;
    ASSERT_EQ(0u, WlanGetProfileList(handle, &guid, nullptr, &list));
    for (const Case& c : cases) {
        bool listed = false;
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
            if (std::wcscmp(list->ProfileInfo[i].strProfileName, c.name) == 0) {
                listed = true;
                EXPECT_EQ(c.flags, list->ProfileInfo[i].dwFlags) << "list: " << c.flags;
            }
        }
        EXPECT_TRUE(listed) << c.flags;
        wchar_t* xml = nullptr;
        // The flags are an output here. They have to match what the list reports, since both
        // describe the same stored profile.
        DWORD flags = 0xdeadbeef;
        ASSERT_EQ(0u, WlanGetProfile(handle, &guid, c.name, nullptr, &xml, &flags, nullptr));
        EXPECT_EQ(c.flags, flags) << "document: " << c.flags;
        WlanFreeMemory(xml);
        EXPECT_EQ(0u, WlanDeleteProfile(handle, &guid, c.name, nullptr));
    }
    WlanFreeMemory(list);
    // A profile stored again under a deleted name starts with the flags it is given.
    ASSERT_EQ(0u, WlanSetProfile(handle, &guid, 0, OpenProfileDocument(L"ForMe", L"A").c_str(), nullptr, TRUE,
                                 nullptr, &reason));
    // "ForMe" had WLAN_PROFILE_USER before it was deleted. Zero now shows that the flags went away
    // with the profile and aren't remembered by name.
    wchar_t* xml = nullptr;
    DWORD flags = 0xdeadbeef;
    ASSERT_EQ(0u, WlanGetProfile(handle, &guid, L"ForMe", nullptr, &xml, &flags, nullptr));
    EXPECT_EQ(0u, flags);
    WlanFreeMemory(xml);
    EXPECT_EQ(0u, WlanDeleteProfile(handle, &guid, L"ForMe", nullptr));
}

// These errors have to come from the WlanConnect call itself, not later by notification. One
// parameter block is reused, so each step has to put right what the step before left wrong.
TEST_F(StandIn, ConnectIsValidatedAtOnce) {
    WLAN_CONNECTION_PARAMETERS p{};
    p.wlanConnectionMode = wlan_connection_mode_profile;
    p.strProfile = L"Missing";
    p.dot11BssType = dot11_BSS_type_infrastructure;
    EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_FOUND), WlanConnect(handle, &guid, &p, nullptr));
    p.wlanConnectionMode = wlan_connection_mode_discovery_unsecure;
    p.pDot11Ssid = nullptr;
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), WlanConnect(handle, &guid, &p, nullptr));
    DOT11_SSID ssid{8, "CafeFree"};
    p.pDot11Ssid = &ssid;
    DOT11_BSSID_LIST bssids{};
    bssids.Header.Type = 0x80;
    bssids.Header.Revision = 1;
    // One less than the size that is required; type and revision are right, so the size is what
    // gets refused.
    bssids.Header.Size = 19;
    p.pDesiredBssidList = &bssids;
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), WlanConnect(handle, &guid, &p, nullptr))
        << "BSSID list header must be type 0x80, revision 1, size 20";
    // In this mode strProfile holds a document and not a name, so the bad one is a parameter error
    // and not ERROR_NOT_FOUND. The BSSID list is taken away so that it can't be the cause.
    p.wlanConnectionMode = wlan_connection_mode_temporary_profile;
    p.strProfile = L"<WLANProfile/>";
    p.pDesiredBssidList = nullptr;
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), WlanConnect(handle, &guid, &p, nullptr));
}

TEST_F(StandIn, ReasonCodeText) {
    wchar_t text[64];
    // The size is given in characters, not bytes. The buffer starts uninitialised, so wcslen
    // relies on the call having written a terminated text.
    EXPECT_EQ(0u, WlanReasonCodeToString(0x28002, 64, text, nullptr));
    EXPECT_NE(0u, wcslen(text));
}

} // namespace
