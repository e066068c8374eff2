// Applying a connect request: the driver settings that precede a connect, storing the WLAN
// profile and its EAP user data, moving it first, and the WlanConnect call. The WLAN service,
// the driver channel and the notification window are reached through ConnectService, which
// the library implements over Native Wifi and tests implement with a recording fake.
#pragma once

#include "orvmedia/connect_request.h"
#include "orvmedia/xml_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// WLAN_CONNECTION_MODE values.
constexpr uint32_t kConnectProfile = 0;
constexpr uint32_t kConnectTemporaryProfile = 1;
constexpr uint32_t kConnectDiscoverySecure = 2;
constexpr uint32_t kConnectDiscoveryUnsecure = 3;

// WLAN_CONNECTION_PARAMETERS flags.
constexpr uint32_t kConnectHiddenNetwork = 1;
constexpr uint32_t kConnectAdhocJoinOnly = 2;

// Driver OIDs set before a connect.
constexpr uint32_t kConnectFlagOid = 0xFF8C0030;
constexpr uint32_t kNetworkModeOid = 0xFFF10101;

constexpr uint32_t kErrorInvalidParameter = 87;

// A DOT11_BSSID_LIST with room for one BSSID: the record OrvExecConnect takes by value, and
// the list a discovery connect with a desired BSSID passes.
struct DesiredBssidList {
    uint8_t type; // the NDIS object header
    uint8_t revision;
    uint16_t size;
    uint32_t numEntries;
    uint32_t totalEntries;
    uint8_t bssids[1][6];
    uint8_t padding[2];
};
static_assert(sizeof(DesiredBssidList) == 20);
static_assert(offsetof(DesiredBssidList, type) == 0);
static_assert(offsetof(DesiredBssidList, revision) == 1);
static_assert(offsetof(DesiredBssidList, size) == 2);
static_assert(offsetof(DesiredBssidList, numEntries) == 4);
static_assert(offsetof(DesiredBssidList, totalEntries) == 8);
static_assert(offsetof(DesiredBssidList, bssids) == 12);
static_assert(offsetof(DesiredBssidList, padding) == 18);

constexpr uint32_t kBssidsInList = 1;

// The list of one BSSID: header type 0x80 (NDIS_OBJECT_TYPE_DEFAULT), revision 1, size 20;
// one entry of one.
DesiredBssidList OneBssidList(const uint8_t (&bssid)[6]);
// A caller's list as given, its entry count cut to the one BSSID the record holds, so the
// service never reads past it.
DesiredBssidList BoundedBssidList(const DesiredBssidList& given);

// One WlanConnect, as the service is to be called.
struct WlanConnectCall {
    uint32_t mode = kConnectProfile;
    XmlText profile; // profile name (mode 0), document (mode 1), else empty
    bool passSsid = false;
    uint32_t ssidLength = 0;
    uint8_t ssid[kMaxSsidLength] = {};
    uint32_t bssType = 0;
    bool passBssidList = false;
    DesiredBssidList bssidList{};
    uint32_t flags = 0;

    ~WlanConnectCall() { WipeText(profile); }
};

class ConnectService {
public:
    virtual ~ConnectService() = default;
    // Driver settings through the OID channel; failures are retried there and not reported.
    virtual void SetDriverValue(uint32_t oid, uint32_t value) = 0;
    virtual void SetAdhocChannel(uint32_t channel) = 0;
    virtual void SetTxPowerLevel(uint32_t level) = 0;
    // The WLAN service; each returns a Windows error code.
    virtual uint32_t SetProfile(const XmlText& document) = 0; // all users, overwrite
    virtual uint32_t SetEapUserData(const XmlText& profileName, const XmlText& userData) = 0;
    virtual uint32_t SetProfilePosition(const XmlText& profileName, uint32_t position) = 0;
    virtual uint32_t Connect(const WlanConnectCall& call) = 0;
    // WM_WLAN_CONNECT_FAILED (wParam 0) to the notification window.
    virtual void PostConnectFailed() = 0;
};

// The parameters of one connect as OrvExecConnect takes them.
struct ConnectArguments {
    uint32_t mode = kConnectProfile;
    std::u16string_view profile;
    uint32_t ssidLength = 0;
    const uint8_t* ssid = nullptr;
    uint32_t bssType = 0;
    bool useBssidList = false;
    DesiredBssidList bssidList{}; // passed, bounded, when useBssidList
    bool hidden = false;
    bool adhocJoinOnly = false;
};

// Builds the WlanConnect call and issues it; a failure also posts the connect-failed message. A
// discovery connect with an SSID over 32 bytes is refused (ERROR_INVALID_PARAMETER, message posted).
uint32_t IssueWlanConnect(const ConnectArguments& args, ConnectService& service);

// The whole sequence for a request, the Windows profile named `profileName` (ANSI). A request
// whose SSID is empty or longer than 32 bytes, or whose passphrase the profile document cannot
// carry as it is (PassphraseFitsDocument), is refused before anything is sent
// (ERROR_INVALID_PARAMETER, connect-failed message posted). When storing the profile or its EAP user data
// fails, nothing is connected: the connect-failed message is posted and that error returned. Otherwise the
// result is WlanConnect's. The request, and the caller's WEP key records that `keyRecords` reads
// (see BuildProfileXml), are only read.
uint32_t ConnectWithRequest(int flag, const ConnectRequest& request, bool adhocJoinOnly,
                            std::string_view profileName, const AnsiDecoder& ansi, ConnectService& service,
                            const KeyRecordMemory* keyRecords = nullptr);
