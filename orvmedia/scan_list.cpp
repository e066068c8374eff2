// Scan request and the scan list as NDIS_WLAN_BSSID_EX records.
#include "orvmedia/bss_record.h"
#include "orvmedia/library_state.h"
#include "orvmedia/orvmedia_api.h"

namespace orv {
namespace {

// Appends the BSS entries of one network; false once the list is full.
bool AppendBssList(const WLAN_BSS_LIST& list, uint8_t* out) {
    // The service's own byte size of the list bounds the entry and IE checks below.
    const size_t total = list.dwTotalSize;
    const size_t entries = offsetof(WLAN_BSS_LIST, wlanBssEntries);
    for (DWORD i = 0; i < list.dwNumberOfItems; ++i) {
        const size_t entryOffset = entries + i * sizeof(WLAN_BSS_ENTRY);
        // An entry that would cross the end of the list stops this network only. The function
        // still returns true, so the caller goes on with the next network.
        if (entryOffset + sizeof(WLAN_BSS_ENTRY) > total) {
            break;
        }
        const WLAN_BSS_ENTRY& e = list.wlanBssEntries[i];
        // The view borrows pointers into `list`, so the list must stay allocated until
        // ConvertBssEntry returns.
        BssEntryView view;
        view.ssid = e.dot11Ssid.ucSSID;
        view.ssidLength = e.dot11Ssid.uSSIDLength;
        std::memcpy(view.bssid, e.dot11Bssid, 6);
        view.bssType = e.dot11BssType;
        view.phyType = e.dot11BssPhyType;
        view.rssi = e.lRssi;
        view.beaconPeriod = e.usBeaconPeriod;
        view.capability = e.usCapabilityInformation;
        view.centerFrequencyKhz = e.ulChCenterFrequency;
        view.rates = e.wlanRateSet.usRateSet;
        // The set's length is in bytes and each rate takes two, so 24 bytes mean 12 rates. The cap
        // keeps the count inside the fixed array.
        const ULONG rates = e.wlanRateSet.uRateSetLength / sizeof(USHORT);
        view.rateCount = rates < DOT11_RATE_SET_MAX_LENGTH ? rates : DOT11_RATE_SET_MAX_LENGTH;
        // The IEs lie after the entry array; take them only when they are inside the list.
        const size_t ieStart = entryOffset + e.ulIeOffset;
        // The comparison with entryOffset catches an offset whose addition wrapped around.
        // Subtracting from `total` avoids a second sum that could wrap: with total 1000 and
        // ieStart 900, at most 100 IE bytes pass.
        if (e.ulIeSize != 0 && ieStart >= entryOffset && ieStart <= total && e.ulIeSize <= total - ieStart) {
            view.ies = reinterpret_cast<const uint8_t*>(&list) + ieStart;
            view.ieSize = e.ulIeSize;
        }
        if (!ConvertBssEntry(out, kScanListSize, view)) {
            return false;
        }
    }
    return true;
}

} // namespace
} // namespace orv

using namespace orv;

// Only starts a scan, for all SSIDs because none is given. The call returns before the scan is
// finished, and the results are fetched with OrvGetScanBssidList.
extern "C" int OrvScanBssid(void) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    return static_cast<int>(
        WlanScan(session->clientHandle, &session->selected.InterfaceGuid, nullptr, nullptr, nullptr));
}

// `out` must hold kScanListSize bytes. The function asks for the visible networks, then for the
// BSS entries of each one, and appends them as records. The returned code is that of the last
// service call made.
extern "C" int OrvGetScanBssidList(unsigned char* out) {
    WlanSession* session = CurrentSession();
    if (session == nullptr || out == nullptr) {
        return -1;
    }
    // The records are appended behind a count at the start of the buffer, so it must be zero
    // before the first one.
    std::memset(out, 0, kScanListSize);
    WLAN_AVAILABLE_NETWORK_LIST* networks = nullptr;
    DWORD result = WlanGetAvailableNetworkList(session->clientHandle, &session->selected.InterfaceGuid, 0,
                                               nullptr, &networks);
    if (result == ERROR_SUCCESS && networks != nullptr) {
        bool room = true;
        // `room` turns false when a record no longer fits, which ends the walk over the remaining
        // networks too.
        for (DWORD i = 0; i < networks->dwNumberOfItems && room; ++i) {
            WLAN_AVAILABLE_NETWORK& network = networks->Network[i];
            // The service lists a network with a stored profile twice; take it once.
            if ((network.dwFlags & WLAN_AVAILABLE_NETWORK_HAS_PROFILE) != 0) {
                continue;
            }
            WLAN_BSS_LIST* bss = nullptr;
            result = WlanGetNetworkBssList(session->clientHandle, &session->selected.InterfaceGuid,
                                           &network.dot11Ssid, network.dot11BssType, network.bSecurityEnabled,
                                           nullptr, &bss);
            if (result == ERROR_SUCCESS && bss != nullptr) {
                room = AppendBssList(*bss, out);
            }
            // Released inside the loop, since each pass receives a list of its own.
            if (bss != nullptr) {
                WlanFreeMemory(bss);
            }
        }
    }
    if (networks != nullptr) {
        WlanFreeMemory(networks);
    }
    std::vector<uint8_t>& stored = Library().storedScanList;
    // Keeps a full-size copy of what the caller received, also when a service call failed, so the
    // two always agree.
    stored.assign(out, out + kScanListSize);
    return static_cast<int>(result);
}
