// Link status exports: connection attributes, link record, statistics, capabilities.
#include "orvmedia/bss_record.h"
#include "orvmedia/library_state.h"
#include "orvmedia/oid_channel_win.h"
#include "orvmedia/orvmedia_api.h"

namespace orv {
namespace {

constexpr DWORD kIhvRequestOid = 0xFF0C0009;
constexpr DWORD kIhvAnswerSize = 20;
constexpr int kIhvAttempts = 3;
constexpr uint32_t kSupportedModesOid = 0x0D010326;
constexpr uint32_t kModeA = 4;
constexpr size_t kSupportedModesEntries = 64;
constexpr int kModesQueryFailed = 50; // ERROR_NOT_SUPPORTED

// An answer shorter than the structure comes back as ERROR_INVALID_DATA. On any failure
// `attributes` is left as the caller initialised it.
DWORD QueryConnection(WlanSession& session, WLAN_CONNECTION_ATTRIBUTES& attributes) {
    return QueryInterfaceValue(session, wlan_intf_opcode_current_connection, attributes);
}

uint32_t NetworkModeOf(DOT11_BSS_TYPE type) {
    return InfrastructureModeOf(static_cast<uint32_t>(type));
}

// Refreshes the statistics record from the PHY with traffic (else the connection's PHY);
// false when nothing could be read.
bool FillStatistics(WlanSession& session, uint64_t* receivedFrames) {
    // The connection is read first because its PHY index is the fallback below; without a
    // connection the statistics record is not touched.
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    if (QueryConnection(session, attributes) != ERROR_SUCCESS) {
        return false;
    }
    std::vector<uint8_t> data;
    // WLAN_STATISTICS ends in an array of variable length, so the size test covers only the fixed
    // part in front of it.
    if (QueryInterface(session, wlan_intf_opcode_statistics, data) != ERROR_SUCCESS ||
        data.size() < offsetof(WLAN_STATISTICS, PhyCounters)) {
        return false;
    }
    const auto* stats = reinterpret_cast<const WLAN_STATISTICS*>(data.data());
    // Number of whole PHY entries the returned bytes can hold. The loop uses the smaller of this
    // and the stated count: 4 stated with room for 2 gives 2, so nothing is read past the buffer.
    const size_t phyRoom =
        (data.size() - offsetof(WLAN_STATISTICS, PhyCounters)) / sizeof(WLAN_PHY_FRAME_STATISTICS);
    const size_t phys = stats->dwNumberOfPhys < phyRoom ? stats->dwNumberOfPhys : phyRoom;
    size_t chosen = attributes.wlanAssociationAttributes.uDot11PhyIndex;
    // The first PHY that has sent anything wins. With transmit counts 0, 120 and 5, index 1 is
    // chosen; with all zero, the association's index stays.
    for (size_t i = 0; i < phys; ++i) {
        if (stats->PhyCounters[i].ullTransmittedFragmentCount != 0) {
            chosen = i;
            break;
        }
    }
    // The association's index is not bounded by the loop, so it is checked here; this also covers
    // an answer with no PHY entries.
    if (chosen >= phys) {
        return false;
    }
    const WLAN_PHY_FRAME_STATISTICS& phy = stats->PhyCounters[chosen];
    // Written only after every check has passed, so a failed refresh leaves the earlier counters
    // standing. The record is shared by the whole library.
    NdisStatistics& record = Library().statistics;
    record.TransmittedFragmentCount = phy.ullTransmittedFragmentCount;
    record.MulticastTransmittedFrameCount = phy.ullMulticastTransmittedFrameCount;
    record.FailedCount = phy.ullFailedCount;
    record.RetryCount = phy.ullRetryCount;
    record.MultipleRetryCount = phy.ullMultipleRetryCount;
    record.RTSSuccessCount = phy.ullRTSSuccessCount;
    record.RTSFailureCount = phy.ullRTSFailureCount;
    record.ACKFailureCount = phy.ullACKFailureCount;
    record.FrameDuplicateCount = phy.ullFrameDuplicateCount;
    record.MulticastReceivedFrameCount = phy.ullMulticastReceivedFrameCount;
    record.FCSErrorCount = phy.ullFCSErrorCount;
    if (receivedFrames != nullptr) {
        *receivedFrames = phy.ullReceivedFrameCount;
    }
    return true;
}

// Shared frame of the getters that return one connection value: -1 without a session, else the
// Win32 result of the query. `fill` runs only on success with a non-null `out`, so a failure
// leaves the caller's value alone, and a null `out` still yields the result code.
template <typename Fill> int WithConnection(int* out, Fill fill) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    const DWORD result = QueryConnection(*session, attributes);
    if (result == ERROR_SUCCESS && out != nullptr) {
        fill(attributes, *out);
    }
    return static_cast<int>(result);
}

} // namespace
} // namespace orv

using namespace orv;

// With a session, `connected` is always set to 0 or 1, and a failed query counts as 0. Without
// one, -1 is returned and the value is not written.
extern "C" int OrvIsConnect(int* connected) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    DWORD state = 0;
    const DWORD result = QueryInterfaceValue(*session, wlan_intf_opcode_interface_state, state);
    if (connected != nullptr) {
        *connected = result == ERROR_SUCCESS && state == wlan_interface_state_connected ? 1 : 0;
    }
    return static_cast<int>(result);
}

// The caller's buffer must hold 36 bytes: a 4-byte length, then 32 SSID bytes. The SSID "home"
// gives length 4, its four letters and 28 zeros.
extern "C" int OrvGetAssociateAttriSSID(unsigned char* ssid) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    // Cleared before the query, so a failed query leaves length 0 instead of an old SSID.
    if (ssid != nullptr) {
        std::memset(ssid, 0, 4 + DOT11_SSID_MAX_LENGTH);
    }
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    const DWORD result = QueryConnection(*session, attributes);
    if (result == ERROR_SUCCESS && ssid != nullptr) {
        const DOT11_SSID& s = attributes.wlanAssociationAttributes.dot11Ssid;
        // The reported length is capped at 32 because it sets the size of the copy.
        const ULONG length = s.uSSIDLength < DOT11_SSID_MAX_LENGTH ? s.uSSIDLength : DOT11_SSID_MAX_LENGTH;
        std::memcpy(ssid, &length, 4);
        std::memcpy(ssid + 4, s.ucSSID, length);
    }
    return static_cast<int>(result);
}

// Writes 6 raw bytes, which are all zero when the query fails and untouched when there is no
// session.
extern "C" int OrvGetAssociateAttriBSSID(unsigned char* bssid) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    if (bssid != nullptr) {
        std::memset(bssid, 0, 6);
    }
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    const DWORD result = QueryConnection(*session, attributes);
    if (result == ERROR_SUCCESS && bssid != nullptr) {
        std::memcpy(bssid, attributes.wlanAssociationAttributes.dot11Bssid, 6);
    }
    return static_cast<int>(result);
}

// Gives the Native Wifi number unconverted, unlike OrvLinkInfoList: an open network is 1 here but
// 0 in the link record.
extern "C" int OrvGetAssociateAuthType(int* auth) {
    return WithConnection(auth, [](const WLAN_CONNECTION_ATTRIBUTES& a, int& out) {
        out = static_cast<int>(a.wlanSecurityAttributes.dot11AuthAlgorithm);
    });
}

// Also the unconverted Native Wifi number: CCMP is 4 here and 6 in the link record.
extern "C" int OrvGetAssociateEncrypType(int* cipher) {
    return WithConnection(cipher, [](const WLAN_CONNECTION_ATTRIBUTES& a, int& out) {
        out = static_cast<int>(a.wlanSecurityAttributes.dot11CipherAlgorithm);
    });
}

extern "C" int OrvGetAssociateConnectionMode(int* mode) {
    return WithConnection(mode, [](const WLAN_CONNECTION_ATTRIBUTES& a, int& out) {
        out = static_cast<int>(a.wlanConnectionMode);
    });
}

// Does not use WithConnection because it writes a value on failure as well.
extern "C" int OrvGetAssociateNetworkType(int* infrastructure) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    const DWORD result = QueryConnection(*session, attributes);
    if (infrastructure != nullptr) {
        const DOT11_BSS_TYPE type = attributes.wlanAssociationAttributes.dot11BssType;
        // A failed query reports infrastructure (1). A BSS type that matches neither branch leaves
        // the caller's value as it was.
        if (result != ERROR_SUCCESS || type == dot11_BSS_type_infrastructure || type == dot11_BSS_type_any) {
            *infrastructure = 1;
        } else if (type == dot11_BSS_type_independent) {
            *infrastructure = 0;
        }
    }
    return static_cast<int>(result);
}

// The channel is written only on success, so callers need the return value to tell whether it is
// current.
extern "C" int OrvGetCurrChannel(int* channel) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    ULONG value = 0;
    const DWORD result = QueryInterfaceValue(*session, wlan_intf_opcode_channel_number, value);
    if (result == ERROR_SUCCESS && channel != nullptr) {
        *channel = static_cast<int>(value);
    }
    return static_cast<int>(result);
}

// Answers yes or no instead of an error code: a missing session and a failed query both give 0,
// the same as no support.
extern "C" int OrvIsAdhocSupportWPA2AES(void) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return 0;
    }
    std::vector<uint8_t> data;
    if (QueryInterface(*session, wlan_intf_opcode_supported_adhoc_auth_cipher_pairs, data) != ERROR_SUCCESS ||
        data.size() < sizeof(DWORD)) {
        return 0;
    }
    DWORD count;
    std::memcpy(&count, data.data(), sizeof count);
    // Whole pairs behind the 4-byte count. A pair takes 8 bytes, so a 36-byte answer has room for
    // 4, and a larger stated count is cut to that.
    const size_t room = (data.size() - sizeof(DWORD)) / sizeof(DOT11_AUTH_CIPHER_PAIR);
    const auto* pairs = reinterpret_cast<const DOT11_AUTH_CIPHER_PAIR*>(data.data() + sizeof(DWORD));
    for (size_t i = 0; i < count && i < room; ++i) {
        // Both values must occur in the same pair; WPA2-PSK with another cipher does not count.
        if (pairs[i].AuthAlgoId == DOT11_AUTH_ALGO_RSNA_PSK &&
            pairs[i].CipherAlgoId == DOT11_CIPHER_ALGO_CCMP) {
            return 1;
        }
    }
    return 0;
}

// Needs no session, since it asks the driver through the OID channel. A return of 0 means only
// that the query worked; the finding is in `supported`.
extern "C" int OrvIsSupportAMode(int* supported) {
    if (supported != nullptr) {
        *supported = 0;
    }
    // Word 0 is the number of entries and the entries follow. Zero-filling makes words that a
    // short answer does not reach read as 0.
    uint32_t answer[1 + kSupportedModesEntries] = {};
    ULONG bytes = 0;
    if (!OidQueryInformation(kSupportedModesOid, OidChannelOfLibrary().DevicePath().c_str(), answer,
                             sizeof answer, &bytes)) {
        return kModesQueryFailed;
    }
    // The driver's count is capped to the array, so the loop stays within its 64 entries.
    const size_t count = answer[0] < kSupportedModesEntries ? answer[0] : kSupportedModesEntries;
    for (size_t i = 0; i < count; ++i) {
        if (answer[1 + i] == kModeA && supported != nullptr) {
            *supported = 1;
        }
    }
    return 0;
}

// `recordOut` is both input and output: it must hold a readable LinkInfoRecord of 112 bytes.
extern "C" BOOL OrvLinkInfoList(void* recordOut) {
    WlanSession* session = CurrentSession();
    if (session == nullptr || recordOut == nullptr) {
        return FALSE;
    }
    WLAN_CONNECTION_ATTRIBUTES attributes{};
    if (QueryConnection(*session, attributes) != ERROR_SUCCESS ||
        attributes.isState == wlan_interface_state_disconnected) {
        return FALSE;
    }
    // Works on a copy that starts from the caller's words. Values whose query fails below keep
    // what the caller had, and a return of FALSE above leaves the buffer unchanged.
    LinkInfoRecord record;
    std::memcpy(&record, recordOut, sizeof record);
    const WLAN_ASSOCIATION_ATTRIBUTES& association = attributes.wlanAssociationAttributes;
    record.ssidLength = association.dot11Ssid.uSSIDLength < DOT11_SSID_MAX_LENGTH
                            ? association.dot11Ssid.uSSIDLength
                            : DOT11_SSID_MAX_LENGTH;
    // The whole field is cleared first, as a short SSID would otherwise leave the end of an older
    // one behind it.
    std::memset(record.ssid, 0, sizeof record.ssid);
    std::memcpy(record.ssid, association.dot11Ssid.ucSSID, record.ssidLength);
    // The field has 8 bytes and a BSSID 6, so the last two stay 0.
    std::memset(record.bssid, 0, sizeof record.bssid);
    std::memcpy(record.bssid, association.dot11Bssid, 6);
    record.networkMode = NetworkModeOf(association.dot11BssType);
    ULONG channel = 0;
    if (QueryInterfaceValue(*session, wlan_intf_opcode_channel_number, channel) == ERROR_SUCCESS) {
        record.channel = channel;
    }
    record.authentication = NdisAuthenticationOf(attributes.wlanSecurityAttributes.dot11AuthAlgorithm);
    record.encryption = NdisEncryptionOf(attributes.wlanSecurityAttributes.dot11CipherAlgorithm);

    LONG rssi = 0;
    if (QueryInterfaceValue(*session, wlan_intf_opcode_rssi, rssi) == ERROR_SUCCESS) {
        record.rssi = rssi;
        // Computed from the RSSI, for example 63 for -65 dBm; signalQuality below is the service's
        // own figure, and the two may differ.
        record.signalPercent = static_cast<uint32_t>(SignalPercent(rssi));
    }
    record.signalQuality = association.wlanSignalQuality;
    uint64_t received = 0;
    // Must run before the shared record is read, because it refreshes the counters used here.
    if (FillStatistics(*session, &received)) {
        const uint64_t sent = Library().statistics.TransmittedFragmentCount;
        // The 64-bit count is split over two words: 0x100000005 becomes low 5 and high 1. The
        // received count has only a low word, so it wraps at 2^32.
        record.txFragmentsLow = static_cast<uint32_t>(sent);
        record.txFragmentsHigh = static_cast<uint32_t>(sent >> 32);
        record.rxFramesLow = static_cast<uint32_t>(received);
    }
    record.txRateKbps = association.ulTxRate;

    DWORD request = kIhvRequestOid;
    uint8_t answer[kIhvAnswerSize];
    for (int attempt = 0; attempt < kIhvAttempts; ++attempt) {
        DWORD bytes = 0;
        if (WlanIhvControl(session->clientHandle, &session->selected.InterfaceGuid,
                           wlan_ihv_control_type_driver, sizeof request, &request, sizeof answer, answer,
                           &bytes) == ERROR_SUCCESS) {
            break;
        }
    }
    std::memcpy(recordOut, &record, sizeof record);
    return TRUE;
}

extern "C" BOOL OrvStatsticsList(void* record) {
    WlanSession* session = CurrentSession();
    if (session == nullptr || record == nullptr) {
        return FALSE;
    }
    NdisStatistics* statistics = &Library().statistics;
    // Stores the address of the library's record at byte 8, not the counters themselves. The
    // caller must not free it, and later refreshes, including those from OrvLinkInfoList, change
    // what it shows.
    std::memcpy(static_cast<uint8_t*>(record) + 8, &statistics, sizeof statistics);
    // A failed refresh is reported: the record then keeps its previous counters.
    return FillStatistics(*session, nullptr) ? TRUE : FALSE;
}
