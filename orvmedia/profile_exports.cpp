// Windows WLAN profile management exports of the selected interface, and the stubs.
#include "orvmedia/connect_api.h"
#include "orvmedia/wlan_connect_service.h"

#include <cstring>
#include <vector>

using namespace orv;

namespace {

// Returned in place of a Win32 error code. Those codes are not negative here, so a caller can tell
// "no session" from a failure of the service.
constexpr int kNoSession = -1;
// Limit in UTF-16 units, terminator not counted.
constexpr size_t kWzcNameUnits = 255;
// Size in bytes with the terminator, so at most 255 bytes of name reach the caller.
constexpr size_t kCurrentNameSize = 256;

// Reinterprets the units in place and copies nothing, so the pointer holds only while `text` is
// alive and unchanged.
const WCHAR* Wide(const XmlText& text) {
    return reinterpret_cast<const WCHAR*>(text.c_str());
}

// The names of the interface's profiles in the service's order; empty when the list fails.
std::vector<std::wstring> ProfileNames(WlanSession& session) {
    std::vector<std::wstring> names;
    WLAN_PROFILE_INFO_LIST* list = nullptr;
    if (WlanGetProfileList(session.clientHandle, &session.selected.InterfaceGuid, nullptr, &list) !=
            ERROR_SUCCESS ||
        list == nullptr) {
        return names;
    }
    for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
        const WCHAR* name = list->ProfileInfo[i].strProfileName;
        // The length is bounded, so a name field filled to its last unit without a terminator is
        // still read inside the array.
        names.emplace_back(name, wcsnlen(name, WLAN_MAX_NAME_LENGTH));
    }
    // The strings above are copies, so the list can be released before they are used.
    WlanFreeMemory(list);
    return names;
}

} // namespace

// Walks a copied list of names, so deleting a profile cannot disturb the loop. A failed deletion
// does not stop the rest.
extern "C" void OrvDeleteAllProfiles(void) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return;
    }
    for (const std::wstring& name : ProfileNames(*session)) {
        WlanDeleteProfile(session->clientHandle, &session->selected.InterfaceGuid, name.c_str(), nullptr);
    }
}

extern "C" int OrvDeleteProfile(const wchar_t* name) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    if (name == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    return static_cast<int>(
        WlanDeleteProfile(session->clientHandle, &session->selected.InterfaceGuid, name, nullptr));
}

// Works like OrvDeleteProfile for an ANSI name, which is widened first and cut to 255 units; a
// 300-unit name is looked up by its first 255.
extern "C" int OrvDeleteWZCProfile(const char* name) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    if (name == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    XmlText wide = WideOfAnsi(name);
    if (wide.size() > kWzcNameUnits) {
        wide.resize(kWzcNameUnits);
    }
    return static_cast<int>(
        WlanDeleteProfile(session->clientHandle, &session->selected.InterfaceGuid, Wide(wide), nullptr));
}

extern "C" int OrvSetWZCProfile(const char* document) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    if (document == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    const XmlText wide = WideOfAnsi(document);
    DWORD reason = 0;
    // Flags of 0 store an all-user profile, and TRUE lets it replace one of the same name. The
    // reason code is received but not passed on.
    return static_cast<int>(WlanSetProfile(session->clientHandle, &session->selected.InterfaceGuid, 0,
                                           Wide(wide), nullptr, TRUE, nullptr, &reason));
}

// Compares the text with profile names, exactly and with case. A missing session, a null name and
// a failed list all give 0.
extern "C" int OrvIsWindowsProfileExistBySSID(const char* name) {
    WlanSession* session = SelectedSession();
    if (session == nullptr || name == nullptr) {
        return 0;
    }
    const XmlText wide = WideOfAnsi(name);
    const std::wstring wanted(Wide(wide), wide.size());
    for (const std::wstring& profile : ProfileNames(*session)) {
        if (profile == wanted) {
            return 1;
        }
    }
    return 0;
}

// `out` needs room for 256 bytes. No session and "not connected" both give -1 and leave `out`
// untouched.
extern "C" int OrvGetWZCCurrentProfileName(char* out) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    WLAN_INTERFACE_STATE state = wlan_interface_state_not_ready;
    // The state is asked first because the current-connection query is meaningful only while the
    // interface is connected.
    if (QueryInterfaceValue(*session, wlan_intf_opcode_interface_state, state) != ERROR_SUCCESS ||
        state != wlan_interface_state_connected) {
        return kNoSession;
    }
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    const DWORD result = QueryInterfaceValue(*session, wlan_intf_opcode_current_connection, attributes);
    // With a null buffer the caller still learns whether the connection could be read.
    if (out == nullptr) {
        return static_cast<int>(result);
    }
    char name[kCurrentNameSize] = {};
    if (result == ERROR_SUCCESS) {
        // The last byte is kept out of the conversion, so the zero-filled buffer stays terminated.
        WideCharToMultiByte(CP_ACP, 0, attributes.strProfileName, -1, name, static_cast<int>(sizeof name) - 1,
                            nullptr, nullptr);
    }
    // Copies just the text and its terminator; after a failed query that is an empty string.
    std::memcpy(out, name, std::strlen(name) + 1);
    return static_cast<int>(result);
}

// A fixed answer: neither the session nor the profile list is consulted.
extern "C" int OrvGetWZCTotalProfile(void) {
    return 0;
}

extern "C" void OrvLinkAny(int) {}

extern "C" BOOL OrvActiveProfile(void) {
    return TRUE;
}
