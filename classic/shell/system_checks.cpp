/*
 * Answers the client's questions about the machine straight from Windows: version facts, group
 * membership, registry access, present network devices and terminal sessions. Failures come back
 * as plain values such as false, an empty string or the Failed result, so callers handle no error
 * codes. The state kept between calls is a pair of replaceable check functions, which IsAdminUser
 * and IsSessionActive consult before they ask Windows. The version query only gathers raw facts
 * and leaves the naming to MapClassicWindowsVersion.
 */
#include "classic/shell/system_checks.h"

#include "platform/win/registry_key.h"

#include <setupapi.h>
#include <wtsapi32.h>

#include <vector>

namespace {

constexpr size_t kArchitectureTextSize = 20;
constexpr const char* kEnvironmentKey = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char* kZeroConfigInterfacesKey = "Software\\Microsoft\\WZCSVC\\Parameters\\Interfaces";
// Write rights are asked for along with read, so the open fails for a user who may only read the
// key.
constexpr REGSAM kZeroConfigAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
const GUID kNetworkClass = {0x4d36e972, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

std::function<bool()> s_adminCheck;
std::function<bool(DWORD)> s_sessionCheck;

// Membership is decided by comparing SIDs alone; the groups' attributes are not read.
bool TokenHasAdministrators() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    DWORD size = 0;
    // Called without a buffer, this fails as intended and only reports the size needed. A size
    // left at 0 skips the second call and answers false.
    GetTokenInformation(token, TokenGroups, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    bool member = false;
    if (size && GetTokenInformation(token, TokenGroups, buffer.data(), size, &size)) {
        SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
        PSID administrators = nullptr;
        // Two sub-authorities, 32 and 544, make the well-known SID S-1-5-32-544; the zeros after
        // them are ignored.
        if (AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0,
                                     0, 0, 0, 0, 0, &administrators)) {
            // The group SIDs point into this same buffer, so it has to outlive the loop.
            const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
            for (DWORD i = 0; i < groups->GroupCount && !member; ++i)
                member = EqualSid(groups->Groups[i].Sid, administrators) != FALSE;
            FreeSid(administrators);
        }
    }
    CloseHandle(token);
    return member;
}

bool CanOpenZeroConfigKey(REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kZeroConfigInterfacesKey, 0, kZeroConfigAccess | view, &key) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The hardware id of one device; false when it cannot be read.
bool ReadHardwareId(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    // The id's text is thrown away, since only its readability counts. Ids over 256 bytes get a
    // second try with the size the first call reported.
    DWORD size = 0;
    BYTE small[256];
    if (SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_HARDWAREID, nullptr, small, sizeof small,
                                          &size))
        return true;
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0)
        return false;
    std::vector<BYTE> large(size);
    return SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_HARDWAREID, nullptr, large.data(), size,
                                             nullptr) != FALSE;
}

} // namespace

bool GetWindowsVersion(std::string& name, int& code, std::string& servicePack) {
    // The outputs are set before anything can fail, so a false return still leaves them defined.
    ClassicWindowsVersion unknown = MapClassicWindowsVersion({OsPlatform::Win32s, 0, 0, 0, false}, nullptr);
    name = unknown.name;
    code = unknown.code;
    servicePack.clear();
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info))
        return false;
    std::string architecture = ReadMachineRegistryText(kEnvironmentKey, "PROCESSOR_ARCHITECTURE");
    // The limit counts a terminating zero: a text of 25 characters is cut to 19.
    if (architecture.size() >= kArchitectureTextSize)
        architecture.resize(kArchitectureTextSize - 1);
    OsVersionFacts facts{static_cast<OsPlatform>(info.dwPlatformId), info.dwMajorVersion, info.dwMinorVersion,
                         info.dwBuildNumber, IsSixtyFourBitArchitecture(architecture.c_str())};
    info.szCSDVersion[sizeof info.szCSDVersion - 1] = '\0';
    ClassicWindowsVersion version = MapClassicWindowsVersion(facts, info.szCSDVersion);
    name = version.name;
    code = version.code;
    servicePack = version.servicePack;
    return true;
}

std::string ReadMachineRegistryText(const char* keyPath, const char* valueName) {
    sv::win::RegistryKey key = sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, keyPath, KEY_READ);
    if (!key.IsOpen())
        return {};
    return key.ReadString(valueName).value_or("");
}

bool IsAdminUser() {
    return s_adminCheck ? s_adminCheck() : TokenHasAdministrators();
}

void SetAdminTokenCheck(std::function<bool()> check) {
    s_adminCheck = std::move(check);
}

// An open that fails for whatever reason, a missing key included, counts as out of reach. One
// registry view that opens is enough to answer false.
bool IsLimitUser(int windowsVersionCode, bool isXpOrLater, bool driverStarted) {
    if (windowsVersionCode >= kClassicVistaCode)
        return false;
    if (!isXpOrLater || !driverStarted)
        return false;
    return !CanOpenZeroConfigKey(KEY_WOW64_64KEY) && !CanOpenZeroConfigKey(KEY_WOW64_32KEY);
}

NetworkDeviceScan FindPresentNetworkDevice() {
    HDEVINFO devices = SetupDiGetClassDevsA(&kNetworkClass, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return NetworkDeviceScan::Failed;
    bool found = false;
    DWORD index = 0;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // The index moves on with each call, so a device with an unreadable id is passed over.
    while (!found && SetupDiEnumDeviceInfo(devices, index++, &device))
        found = ReadHardwareId(devices, device);
    // Taken before the list is destroyed, which may overwrite the last error. Only
    // ERROR_NO_MORE_ITEMS means that the walk reached its end.
    DWORD walkError = found ? ERROR_SUCCESS : GetLastError();
    SetupDiDestroyDeviceInfoList(devices);
    if (found)
        return NetworkDeviceScan::Found;
    return walkError == ERROR_NO_MORE_ITEMS ? NetworkDeviceScan::NoneFound : NetworkDeviceScan::Failed;
}

DWORD GetOwnSessionId() {
    DWORD session = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return static_cast<DWORD>(-1);
    return session;
}

void SetSessionActiveCheck(std::function<bool(DWORD sessionId)> check) {
    s_sessionCheck = std::move(check);
}

bool IsSessionActive(DWORD sessionId) {
    if (s_sessionCheck)
        return s_sessionCheck(sessionId);
    WTS_SESSION_INFOA* sessions = nullptr;
    DWORD count = 0;
    if (!WTSEnumerateSessionsA(WTS_CURRENT_SERVER_HANDLE, 0, 1, &sessions, &count))
        return false;
    // A session missing from the list stays inactive.
    bool active = false;
    for (DWORD i = 0; i < count; ++i)
        if (sessions[i].SessionId == sessionId)
            active = sessions[i].State == WTSActive;
    WTSFreeMemory(sessions);
    return active;
}

namespace {

// A function of the terminal services library that only Windows XP and later have.
template <typename Fn> Fn SessionFunction(const char* name) {
    // Finds the library only if it is already loaded and takes no reference, so nothing is freed.
    HMODULE library = GetModuleHandleA("wtsapi32.dll");
    return library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

} // namespace

void RegisterSessionNotices(HWND window) {
    // Notices of other users' sessions arrive too, so the receiver must check which session is
    // active.
    if (auto notify = SessionFunction<BOOL(WINAPI*)(HWND, DWORD)>("WTSRegisterSessionNotification"))
        notify(window, NOTIFY_FOR_ALL_SESSIONS);
}

void UnregisterSessionNotices(HWND window) {
    if (auto stop = SessionFunction<BOOL(WINAPI*)(HWND)>("WTSUnRegisterSessionNotification"))
        stop(window);
}
