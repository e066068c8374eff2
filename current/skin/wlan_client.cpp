/*
 * Asks the Native Wifi API about one adapter, picked by its description. FindInterface opens the
 * session when there is none and keeps a copy of the matching interface entry, whose GUID the
 * later queries for the connection, the channel and the networks pass on. One mutex guards the
 * handle, the description, that entry and the MAC address; FindInterfaceLocked and
 * QueryInterfaceValue expect their caller to hold it. The API's entry points are looked up once
 * and shared by all clients.
 */
#include "current/skin/wlan_client.h"

#include "current/skin/native_wifi_security.h"
#include "svllib/svllib.h"

#include <cstring>

namespace {

// The Native Wifi calls of the client, found at run time: wlanapi.dll comes with Windows Vista
// and later but with XP only from Service Pack 3 on, and the program starts without it (the
// Link Info page then shows what the driver library gives).
struct NativeWifi {
    decltype(&::WlanOpenHandle) openHandle = nullptr;
    decltype(&::WlanCloseHandle) closeHandle = nullptr;
    decltype(&::WlanEnumInterfaces) enumInterfaces = nullptr;
    decltype(&::WlanQueryInterface) queryInterface = nullptr;
    decltype(&::WlanGetAvailableNetworkList) getAvailableNetworkList = nullptr;
    decltype(&::WlanFreeMemory) freeMemory = nullptr;
};

// A name the library lacks leaves the entry null. The step through void* avoids compiler warnings
// about a cast between unlike function types.
template <typename Fn> void Find(HMODULE module, const char* name, Fn& entry) {
    entry = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Every entry, or none when the library or one of them is missing.
const NativeWifi& Wifi() {
    // A local static is initialised once even if several threads arrive together. The library is
    // not unloaded afterwards, so the pointers stay valid.
    static const NativeWifi wifi = [] {
        NativeWifi found;
        HMODULE module = LoadLibraryA("wlanapi.dll");
        if (!module)
            return found;
        Find(module, "WlanOpenHandle", found.openHandle);
        Find(module, "WlanCloseHandle", found.closeHandle);
        Find(module, "WlanEnumInterfaces", found.enumInterfaces);
        Find(module, "WlanQueryInterface", found.queryInterface);
        Find(module, "WlanGetAvailableNetworkList", found.getAvailableNetworkList);
        Find(module, "WlanFreeMemory", found.freeMemory);
        const bool complete = found.openHandle && found.closeHandle && found.enumInterfaces &&
                              found.queryInterface && found.getAvailableNetworkList && found.freeMemory;
        // All or nothing, so a test of openHandle alone tells whether the other entries can be
        // called.
        return complete ? found : NativeWifi{};
    }();
    return wifi;
}

} // namespace

WlanClient::~WlanClient() {
    // A handle exists only after a successful openHandle, so closeHandle is known to be present
    // here.
    if (m_handle)
        Wifi().closeHandle(m_handle, nullptr);
}

DWORD WlanClient::FindInterface(const wchar_t* description) {
    std::lock_guard<std::mutex> hold(m_lock);
    // Kept because GetAvailableNetworks may repeat the search later without being given a
    // description. Null is stored as the empty text.
    m_description = description ? description : L"";
    return FindInterfaceLocked();
}

// The state field marks the interface as found: it is cleared first, and an interface in the
// state "not ready" (0) counts as not found.
DWORD WlanClient::FindInterfaceLocked() {
    // An open handle is reused, so a repeated search only enumerates the interfaces again.
    if (!m_handle) {
        if (!Wifi().openHandle)
            return ERROR_SERVICE_NOT_ACTIVE;
        DWORD negotiated = 0;
        const DWORD opened = Wifi().openHandle(kClientVersion, nullptr, &negotiated, &m_handle);
        if (opened != ERROR_SUCCESS) {
            // With the handle null, the next search tries to open again and the destructor has
            // nothing to close.
            m_handle = nullptr;
            return opened;
        }
    }
    m_interface.isState = wlan_interface_state_not_ready;
    WLAN_INTERFACE_INFO_LIST* list = nullptr;
    const DWORD result = Wifi().enumInterfaces(m_handle, nullptr, &list);
    if (result == ERROR_SUCCESS && list) {
        for (DWORD i = 0; i < list->dwNumberOfItems; ++i) {
            if (m_description == list->InterfaceInfo[i].strInterfaceDescription) {
                // Copied by value, since the list it lies in is freed below. The first interface
                // with the description wins.
                m_interface = list->InterfaceInfo[i];
                break;
            }
        }
    }
    if (list)
        Wifi().freeMemory(list);
    // Success means that the enumeration worked, not that an interface matched; Found tells that.
    return result;
}

bool WlanClient::Found() const {
    std::lock_guard<std::mutex> hold(m_lock);
    // Tells the state as of the last search; the queries do not refresh it.
    return m_interface.isState != wlan_interface_state_not_ready;
}

bool WlanClient::IsOpen() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_handle != nullptr;
}

// One WlanQueryInterface of the found interface; out receives the value only when the call
// succeeds and returns at least outSize bytes.
DWORD WlanClient::QueryInterfaceValue(WLAN_INTF_OPCODE opcode, void* out, DWORD outSize) {
    if (!m_handle)
        return ERROR_INVALID_HANDLE;
    DWORD size = 0;
    void* data = nullptr;
    WLAN_OPCODE_VALUE_TYPE type = wlan_opcode_value_type_invalid;
    DWORD result =
        Wifi().queryInterface(m_handle, &m_interface.InterfaceGuid, opcode, nullptr, &size, &data, &type);
    // A longer answer is cut to outSize. A missing or shorter one becomes ERROR_INVALID_DATA: for
    // a four-byte channel number, two returned bytes fail.
    if (result == ERROR_SUCCESS && data && size >= outSize)
        std::memcpy(out, data, outSize);
    else if (result == ERROR_SUCCESS)
        result = ERROR_INVALID_DATA;
    // The API allocates the buffer, so it is released here whether or not its size was accepted.
    if (data)
        Wifi().freeMemory(data);
    return result;
}

// Fetches the whole connection record and lets field pick one number from it. The callers' lambdas
// capture nothing, which is what lets them convert to this plain function pointer. On an error
// value keeps what the caller put there.
DWORD WlanClient::QueryConnectionField(DWORD& value, DWORD (*field)(const WLAN_CONNECTION_ATTRIBUTES&)) {
    std::lock_guard<std::mutex> hold(m_lock);
    WLAN_CONNECTION_ATTRIBUTES attributes;
    const DWORD result =
        QueryInterfaceValue(wlan_intf_opcode_current_connection, &attributes, sizeof attributes);
    if (result == ERROR_SUCCESS)
        value = field(attributes);
    return result;
}

DWORD WlanClient::QueryAuthAlgorithm(DWORD& value) {
    return QueryConnectionField(value, [](const WLAN_CONNECTION_ATTRIBUTES& a) -> DWORD {
        return a.wlanSecurityAttributes.dot11AuthAlgorithm;
    });
}

DWORD WlanClient::QueryCipherAlgorithm(DWORD& value) {
    return QueryConnectionField(value, [](const WLAN_CONNECTION_ATTRIBUTES& a) -> DWORD {
        return a.wlanSecurityAttributes.dot11CipherAlgorithm;
    });
}

DWORD WlanClient::QueryBssType(DWORD& value) {
    return QueryConnectionField(value, [](const WLAN_CONNECTION_ATTRIBUTES& a) -> DWORD {
        return a.wlanAssociationAttributes.dot11BssType;
    });
}

DWORD WlanClient::QueryChannel(ULONG& value) {
    std::lock_guard<std::mutex> hold(m_lock);
    ULONG channel = 0;
    const DWORD result = QueryInterfaceValue(wlan_intf_opcode_channel_number, &channel, sizeof channel);
    if (result == ERROR_SUCCESS)
        value = channel;
    return result;
}

void WlanClient::IsInfrastructure(int& value) {
    // A failed query leaves this preset in place, so without a connection the answer is the one
    // for an infrastructure network.
    DWORD bssType = dot11_BSS_type_infrastructure;
    QueryBssType(bssType);
    value = IsInfrastructureBssType(bssType) ? 1 : 0;
}

void WlanClient::ReadAdapterMac() {
    unsigned char mac[6] = {};
    // Called before the lock is taken, so other threads do not wait for the driver library. Bytes
    // it does not fill are stored as zero.
    SV_GetMacAddress(mac);
    std::lock_guard<std::mutex> hold(m_lock);
    std::memcpy(m_mac, mac, sizeof m_mac);
}

void WlanClient::CopyAdapterMac(uint8_t mac[6]) const {
    std::lock_guard<std::mutex> hold(m_lock);
    std::memcpy(mac, m_mac, sizeof m_mac);
}

int WlanClient::GetAvailableNetworks(std::vector<WLAN_AVAILABLE_NETWORK>& list) {
    std::lock_guard<std::mutex> hold(m_lock);
    // An interface not found earlier gets one more search with the stored description. If that
    // fails too, the result is 0 and list keeps its contents.
    if (m_interface.isState == wlan_interface_state_not_ready) {
        FindInterfaceLocked();
        if (m_interface.isState == wlan_interface_state_not_ready)
            return 0;
    }
    WLAN_AVAILABLE_NETWORK_LIST* networks = nullptr;
    const DWORD result =
        Wifi().getAvailableNetworkList(m_handle, &m_interface.InterfaceGuid, 0, nullptr, &networks);
    // From here on a failed query leaves list empty and gives 0. The entries are copied out
    // because the API's own list is freed below.
    list.clear();
    if (result == ERROR_SUCCESS && networks)
        list.assign(networks->Network, networks->Network + networks->dwNumberOfItems);
    if (networks)
        Wifi().freeMemory(networks);
    return static_cast<int>(list.size());
}
