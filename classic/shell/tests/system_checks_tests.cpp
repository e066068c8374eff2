// What Wine answers to the start's questions: the token's groups, the network devices, the
// sessions, the version and the fonts.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/shell/system_checks.h"

#include <wtsapi32.h>

namespace {

TEST(SystemChecksTest, TheTokenHoldsTheAdministratorsGroup) {
    EXPECT_TRUE(IsAdminUser());
    // Replaces the question to the token, so the refusal can be tested under an administrator's
    // account.
    SetAdminTokenCheck([] { return false; });
    EXPECT_FALSE(IsAdminUser());
    // An empty function removes the replacement, which would otherwise outlast this test within
    // the process.
    SetAdminTokenCheck({});
}

TEST(SystemChecksTest, TheDefaultPrefixIsAfterTheTable) {
    // The start values are ones the function would not produce, so an output it left unwritten
    // would show. An unknown version still returns true, with code 0 and an empty service pack.
    std::string name = "(poison)", servicePack = "(poison)";
    int code = 0xdead;
    EXPECT_TRUE(GetWindowsVersion(name, code, servicePack));
    EXPECT_EQ(name, "unknown Windows version");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(servicePack, "");
}

TEST(SystemChecksTest, LimitUserByZeroConfigurationsKey) {
    const char* path = "Software\\Microsoft\\WZCSVC\\Parameters\\Interfaces";
    // The key may or may not exist on this machine, so the result is ignored; afterwards it is
    // missing either way.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, path);
    // Code 104 is the one GetWindowsVersion gives for Windows XP. With the key missing, changing
    // the code or either flag turns the answer to false.
    EXPECT_TRUE(IsLimitUser(104, true, true)) << "the key is missing";
    EXPECT_FALSE(IsLimitUser(104, false, true));
    EXPECT_FALSE(IsLimitUser(104, true, false));
    EXPECT_FALSE(IsLimitUser(107, true, true));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, path, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    // The same arguments as in the first check, so only the key's presence makes the difference.
    EXPECT_FALSE(IsLimitUser(104, true, true));
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, path);
}

TEST(SystemChecksTest, NetworkDevices) {
    // The result depends on the machine, so it is printed and not checked. Only the scan with the
    // test's own device has a fixed answer.
    NetworkDeviceScan before = FindPresentNetworkDevice();
    std::printf("network-class devices without ours: %s\n", before == NetworkDeviceScan::Found ? "found"
                                                            : before == NetworkDeviceScan::NoneFound
                                                                ? "none"
                                                                : "failed");
    NetworkClassDevice device("CHECK");
    ASSERT_TRUE(device.Ok());
    EXPECT_EQ(FindPresentNetworkDevice(), NetworkDeviceScan::Found);
}

TEST(SystemChecksTest, SessionsAreListed) {
    DWORD own = GetOwnSessionId();
    EXPECT_NE(own, static_cast<DWORD>(-1));
    WTS_SESSION_INFOA* sessions = nullptr;
    DWORD count = 0;
    // The interface requires 0 for the reserved argument and 1 for the version.
    BOOL listed = WTSEnumerateSessionsA(WTS_CURRENT_SERVER_HANDLE, 0, 1, &sessions, &count);
    std::printf("WTSEnumerateSessions: %d, %lu sessions; own %lu active %d\n", listed,
                static_cast<unsigned long>(count), static_cast<unsigned long>(own), IsSessionActive(own));
    if (listed)
        WTSFreeMemory(sessions);
    HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // Registration needs a window and has to be undone before that window is destroyed.
    BOOL registered = WTSRegisterSessionNotification(window, NOTIFY_FOR_ALL_SESSIONS);
    std::printf("WTSRegisterSessionNotification: %d\n", registered);
    if (registered)
        WTSUnRegisterSessionNotification(window);
    DestroyWindow(window);
}

TEST(SystemChecksTest, TheDesignFontsRender) {
    HDC dc = GetDC(nullptr);
    for (const char* face : {"Arial", "MS Sans Serif"}) {
        // A negative height asks for characters 12 pixels high, not for a cell of that height.
        HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
        HGDIOBJ old = SelectObject(dc, font);
        char used[LF_FACESIZE] = {};
        // Gives the face really in use, which may be a substitute for the one requested.
        GetTextFaceA(dc, sizeof used, used);
        SIZE size{};
        GetTextExtentPoint32A(dc, "Site Survey", 11, &size);
        std::printf("%s renders as %s, %ld x %ld\n", face, used, size.cx, size.cy);
        EXPECT_GT(size.cx, 20) << face;
        EXPECT_GT(size.cy, 8) << face;
        // A font must not be deleted while it is selected, so the old one goes back first.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, dc);
}

} // namespace
