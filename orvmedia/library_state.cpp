/*
 * Keeps the process-wide state in one static object and wraps the Win32 calls whose answers need
 * checking or copying. The session accessors read the pointer stored there, while interface
 * queries work on the session they are handed.
 */
#include "orvmedia/library_state.h"

namespace orv {

int SystemOsVersionCode() {
    OSVERSIONINFOEXA ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    // A system that rejects the larger structure gets a second call with the plain size;
    // wProductType then stays 0, so the machine does not count as a workstation.
    if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&ex))) {
        ex = OSVERSIONINFOEXA{};
        ex.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&ex))) {
            return 0;
        }
    }
    return OsVersionCode({ex.dwPlatformId, ex.dwMajorVersion, ex.dwMinorVersion, ex.dwBuildNumber & 0xFFFF,
                          ex.wProductType == VER_NT_WORKSTATION});
}

LibraryState& Library() {
    // Built on the first call, which also runs SystemOsVersionCode, so that function must not call
    // Library() itself.
    static LibraryState state;
    return state;
}

WlanSession* CurrentSession() {
    return Library().session;
}

WlanSession* SelectedSession() {
    WlanSession* session = Library().session;
    return session != nullptr && session->registration != nullptr ? session : nullptr;
}

void DescriptionToAnsi(const WCHAR* description, char (&out)[kDescriptionSize]) {
    std::memset(out, 0, sizeof out);
    WideCharToMultiByte(CP_ACP, WC_COMPOSITECHECK, description, -1, out, static_cast<int>(sizeof out) - 1,
                        nullptr, nullptr);
    out[sizeof out - 1] = '\0';
}

DWORD QueryInterface(WlanSession& session, WLAN_INTF_OPCODE opcode, std::vector<uint8_t>& data) {
    DWORD size = 0;
    void* answer = nullptr;
    const DWORD result = WlanQueryInterface(session.clientHandle, &session.selected.InterfaceGuid, opcode,
                                            nullptr, &size, &answer, nullptr);
    // The bytes are copied before the service's block is freed; on failure data keeps its old
    // content.
    if (result == ERROR_SUCCESS && answer != nullptr) {
        const uint8_t* bytes = static_cast<const uint8_t*>(answer);
        data.assign(bytes, bytes + size);
    }
    if (answer != nullptr) {
        WlanFreeMemory(answer);
    }
    return result;
}

} // namespace orv
