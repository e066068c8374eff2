// The library's process-wide state: the one WLAN session, the interface descriptions of the
// last enumeration, the Windows version code, the stored scan list and the statistics
// record. Other parts of the library reach the session through these accessors. The state is
// made when the library loads.
#pragma once

#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "orvmedia/link_values.h"
#include "orvmedia/wlan_compat.h"
#include "orvmedia/wlan_events.h"

namespace orv {

struct WlanSession;

// Writes profiles of the selected interface for all users.
struct ProfileStore {
    HANDLE* clientHandle = nullptr;
    GUID* interfaceGuid = nullptr;
    DWORD allUsers = 1;
};

struct ConnectContext {
    HWND window = nullptr;
    HANDLE* clientHandle = nullptr;
    GUID* interfaceGuid = nullptr;
    ProfileStore* profileStore = nullptr;
};

// The WLAN service's callback context. It lives as long as the session's client handle:
// a new selection updates it in place, so the service never calls into freed memory.
struct NotifyRegistration {
    WlanSession* session = nullptr;
    HANDLE* clientHandle = nullptr;
    WLAN_INTERFACE_INFO* interfaceInfo = nullptr;
    std::mutex lock; // guards interfaceGuid and window against the callback thread
    GUID interfaceGuid{};
    HWND window = nullptr;
    MessageSlots slots;
    bool registered = false;
};

struct WlanSession {
    HWND window = nullptr;
    HANDLE clientHandle = nullptr;
    WLAN_INTERFACE_INFO selected{};
    WLAN_INTERFACE_INFO_LIST* interfaces = nullptr;
    ConnectContext* connect = nullptr;
    NotifyRegistration* registration = nullptr;
    ProfileStore* profileStore = nullptr;
    DWORD autoConfig = 0;
};

constexpr size_t kMaxInterfaces = 10;
constexpr size_t kDescriptionSize = 256;
constexpr size_t kProfileNameSize = 56;

// The Windows version code of the running system (GetVersionEx, see OsVersionCode).
int SystemOsVersionCode();

struct LibraryState {
    WlanSession* session = nullptr;
    char descriptions[kMaxInterfaces][kDescriptionSize] = {};
    int interfaceCount = 0;
    // Known from load on, since the OID exports need no session; every enumeration asks again.
    int osVersionCode = SystemOsVersionCode();
    std::vector<uint8_t> storedScanList; // kScanListSize bytes once enumerated
    std::vector<uint8_t> pickBuffer;     // kScanListSize bytes once enumerated
    NdisStatistics statistics{};
    char profileName[kProfileNameSize] = {};
};

LibraryState& Library();
// The session, or null before the first enumeration.
WlanSession* CurrentSession();
// The session once an interface selection has been made, else null.
WlanSession* SelectedSession();

// The ANSI form of a WLAN interface description (ANSI code page, composite check).
void DescriptionToAnsi(const WCHAR* description, char (&out)[kDescriptionSize]);

// Queries one opcode of the selected interface; the service's memory is freed here.
DWORD QueryInterface(WlanSession& session, WLAN_INTF_OPCODE opcode, std::vector<uint8_t>& data);

template <typename T> DWORD QueryInterfaceValue(WlanSession& session, WLAN_INTF_OPCODE opcode, T& out) {
    std::vector<uint8_t> data;
    const DWORD result = QueryInterface(session, opcode, data);
    if (result == ERROR_SUCCESS) {
        if (data.size() < sizeof(T)) {
            return ERROR_INVALID_DATA;
        }
        std::memcpy(&out, data.data(), sizeof(T));
    }
    return result;
}

} // namespace orv
