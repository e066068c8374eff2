// WlanClient: the skinned Link Info page's client of the Windows Native Wifi service: its
// handle, the interface of the adapter the tree view selected (found by its exact description),
// and the adapter's MAC. The page's timer uses it on the window thread and the placeholder
// profile's network choice on the link worker: every operation holds the client's lock.
#pragma once

#include "orvmedia/wlan_compat.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class WlanClient {
public:
    // The Native Wifi client version this client asks for.
    static constexpr DWORD kClientVersion = 1;

    WlanClient() = default;
    WlanClient(const WlanClient&) = delete;
    WlanClient& operator=(const WlanClient&) = delete;
    ~WlanClient();

    // Opens the service once, then looks for the interface whose description equals the given
    // one exactly; returns the enumeration's result. The description is kept for later searches.
    DWORD FindInterface(const wchar_t* description);
    // The interface was found (and is not in the state "not ready").
    bool Found() const;

    // One query of the current connection each; the value is written only on success.
    DWORD QueryAuthAlgorithm(DWORD& value);
    DWORD QueryCipherAlgorithm(DWORD& value);
    DWORD QueryBssType(DWORD& value);
    DWORD QueryChannel(ULONG& value);
    // 1 unless the connection is ad hoc (a failed query counts as infrastructure).
    void IsInfrastructure(int& value);
    // The service handle is open.
    bool IsOpen() const;

    // The driver library's MAC of the adapter.
    void ReadAdapterMac();
    void CopyAdapterMac(uint8_t mac[6]) const;

    // The networks the service lists for the interface (searched again first when not found);
    // the list is replaced only when the interface is found. Returns the list's size, 0
    // without an interface.
    int GetAvailableNetworks(std::vector<WLAN_AVAILABLE_NETWORK>& list);

private:
    DWORD FindInterfaceLocked();
    DWORD QueryInterfaceValue(WLAN_INTF_OPCODE opcode, void* out, DWORD outSize);
    DWORD QueryConnectionField(DWORD& value, DWORD (*field)(const WLAN_CONNECTION_ATTRIBUTES&));

    mutable std::mutex m_lock;
    HANDLE m_handle = nullptr;
    WLAN_INTERFACE_INFO m_interface{};
    std::wstring m_description;
    uint8_t m_mac[6] = {};
};
