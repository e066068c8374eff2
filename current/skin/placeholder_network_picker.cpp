#include "current/skin/placeholder_network_picker.h"

#include "current/engine/link/link_engine.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/native_wifi_security.h"
#include "current/skin/placeholder_network_choice.h"
#include "current/skin/wlan_client.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

std::mutex s_descriptionLock;
std::wstring s_description;

// The infrastructure networks of the list: the placeholder is an infrastructure profile and
// cannot join an ad hoc cell. At most the SSID field's 32 bytes are copied; the length stays as
// the service gave it, so the choice passes over an entry whose length is out of bounds.
std::vector<VisibleNetwork> InfrastructureNetworks(const std::vector<WLAN_AVAILABLE_NETWORK>& list) {
    std::vector<VisibleNetwork> networks;
    for (const WLAN_AVAILABLE_NETWORK& entry : list) {
        if (entry.dot11BssType != dot11_BSS_type_infrastructure)
            continue;
        VisibleNetwork network;
        network.ssidLength = entry.dot11Ssid.uSSIDLength;
        std::memcpy(network.ssid.data(), entry.dot11Ssid.ucSSID,
                    std::min<size_t>(network.ssidLength, network.ssid.size()));
        network.authAlgorithm = entry.dot11DefaultAuthAlgorithm;
        network.cipherAlgorithm = entry.dot11DefaultCipherAlgorithm;
        networks.push_back(network);
    }
    return networks;
}

} // namespace

void PublishPickerAdapterDescription(const std::wstring& description) {
    std::lock_guard<std::mutex> hold(s_descriptionLock);
    s_description = description;
}

std::wstring PickerAdapterDescription() {
    std::lock_guard<std::mutex> hold(s_descriptionLock);
    return s_description;
}

int PickNetworkForDefaultProfile(ProfileRecord* record) {
    g_placeholderNetworkPicked = 0;
    if (!record)
        return 0;
    WlanClient client;
    client.FindInterface(PickerAdapterDescription().c_str());
    std::vector<WLAN_AVAILABLE_NETWORK> list;
    if (client.GetAvailableNetworks(list) <= 0)
        return 0;
    if (!PickPlaceholderNetwork(*record, InfrastructureNetworks(list)))
        return 0;
    g_placeholderNetworkPicked = 1;
    return 1;
}

void InstallPlaceholderNetworkPicker() {
    SetDefaultProfilePicker([](ProfileRecord& record) { return PickNetworkForDefaultProfile(&record) != 0; });
}
