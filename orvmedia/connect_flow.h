// Applying a connect request: the driver settings that precede a connect, storing the WLAN
// profile and its EAP user data, moving it first, and the WlanConnect call. The WLAN service,
// the driver channel and the notification window are reached through ConnectService, which
// the library implements over Native Wifi and tests implement with a recording fake.
#pragma once

#include "orvmedia/connect_request.h"
#include "orvmedia/xml_text.h"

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

// One WlanConnect, as the service is to be called.
struct WlanConnectCall {
    uint32_t mode = kConnectProfile;
    XmlText profile; // profile name (mode 0), document (mode 1), else empty
    bool passSsid = false;
    uint32_t ssidLength = 0;
    uint8_t ssid[kMaxSsidLength] = {};
    uint32_t bssType = 0;
    bool passBssid = false;
    uint8_t bssid[6] = {};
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
    const uint8_t* bssid = nullptr;
    bool hidden = false;
    bool adhocJoinOnly = false;
};

// Builds the WlanConnect call and issues it; a failure also posts the connect-failed message. A
// discovery connect with an SSID over 32 bytes is refused (ERROR_INVALID_PARAMETER, message posted).
uint32_t IssueWlanConnect(const ConnectArguments& args, ConnectService& service);

// The whole sequence for a request, the Windows profile named `profileName` (ANSI). A request
// whose SSID is empty or longer than 32 bytes is refused before anything is sent
// (ERROR_INVALID_PARAMETER). When storing the profile or its EAP user data fails, nothing is
// connected: the connect-failed message is posted and that error returned. Otherwise the
// result is WlanConnect's. The request is only read.
uint32_t ConnectWithRequest(int flag, const ConnectRequest& request, bool adhocJoinOnly,
                            std::string_view profileName, const AnsiDecoder& ansi, ConnectService& service);
