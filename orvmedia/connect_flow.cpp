/*
 * Carries one connect request through a fixed order: validate it, send the driver settings, build
 * the profile documents, then issue one Connect. ConnectMode decides the middle part: 0 stores the
 * profile and connects by its name, any other value connects by discovery with the request's SSID.
 * Both routes meet in IssueWlanConnect, which repeats the SSID length check because it also
 * accepts arguments that did not come from a request. A failure that ends the sequence posts the
 * connect-failed message once, where it is handled, and its error code is returned.
 */
#include "orvmedia/connect_flow.h"

#include "orvmedia/link_request.h"
#include "orvmedia/profile_document.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kInfrastructureNetworkMode = 2;
constexpr uint8_t kNdisObjectTypeDefault = 0x80;
constexpr uint8_t kBssidListRevision = 1;

// Stores the profile and its user data and moves it first; a nonzero result means the store
// failed and nothing may be connected.
uint32_t StoreProfile(const ConnectRequest& request, const ProfileDocuments& docs, ConnectService& service) {
    // The two later calls address the profile by name, so it has to be stored before them.
    const uint32_t stored = service.SetProfile(docs.profileXml);
    if (stored != 0) {
        return stored;
    }
    if (request.Use8021x != 0 && request.SmartCard != 1 && !docs.userDataXml.empty()) {
        const uint32_t userData = service.SetEapUserData(docs.profileName, docs.userDataXml);
        // The profile stored above is not removed again when this call fails.
        if (userData != 0) {
            return userData;
        }
    }
    service.SetProfilePosition(docs.profileName, 0); // a failure leaves the order, not the profile
    return 0;
}

uint32_t ApplyProfileAndConnect(const ConnectRequest& request, bool adhocJoinOnly,
                                std::string_view profileName, const AnsiDecoder& ansi,
                                ConnectService& service, const KeyRecordMemory* keyRecords) {
    const ProfileDocuments docs = BuildProfileXml(request, profileName, ansi, keyRecords);
    ConnectArguments args;
    args.bssType = docs.bssType;
    args.adhocJoinOnly = adhocJoinOnly;
    if (request.ConnectMode == 0) {
        const uint32_t stored = StoreProfile(request, docs, service);
        if (stored != 0) {
            service.PostConnectFailed();
            return stored;
        }
        args.mode = kConnectProfile;
        // This is a view, not a copy, so docs must live until IssueWlanConnect returns; args.ssid
        // points into the request in the same way.
        args.profile = View(docs.profileName);
    } else {
        args.mode = docs.securityEnabled ? kConnectDiscoverySecure : kConnectDiscoveryUnsecure;
        args.ssidLength = request.SsidLength;
        args.ssid = request.Ssid;
        // The list is filled for every discovery connect but passed on only for ConnectMode 1;
        // with ConnectMode 2 the desired BSSID has no effect.
        args.useBssidList = request.ConnectMode == 1;
        args.bssidList = OneBssidList(request.DesiredBssid);
    }
    return IssueWlanConnect(args, service);
}

} // namespace

DesiredBssidList OneBssidList(const uint8_t (&bssid)[6]) {
    DesiredBssidList list{};
    list.type = kNdisObjectTypeDefault;
    list.revision = kBssidListRevision;
    // The size counts the two trailing padding bytes: 12 + 6 + 2 = 20.
    list.size = sizeof list;
    list.numEntries = 1;
    list.totalEntries = 1;
    std::memcpy(list.bssids[0], bssid, sizeof list.bssids[0]);
    return list;
}

DesiredBssidList BoundedBssidList(const DesiredBssidList& given) {
    DesiredBssidList list = given;
    list.numEntries = std::min(list.numEntries, kBssidsInList);
    return list;
}

uint32_t IssueWlanConnect(const ConnectArguments& args, ConnectService& service) {
    WlanConnectCall call;
    call.flags = args.adhocJoinOnly ? kConnectAdhocJoinOnly : 0;
    call.bssType = args.bssType;
    if (args.useBssidList) {
        call.passBssidList = true;
        call.bssidList = BoundedBssidList(args.bssidList);
    }
    // Any mode other than 0 and 1 counts as discovery, and below only 3 stays unsecure, so an
    // unknown mode such as 7 is issued as secure discovery.
    const bool discovery = args.mode != kConnectProfile && args.mode != kConnectTemporaryProfile;
    // Must precede the copy into call.ssid, which holds 32 bytes; a length of 33 is refused here.
    if (discovery && args.ssidLength > kMaxSsidLength) {
        service.PostConnectFailed();
        return kErrorInvalidParameter;
    }
    if (discovery) {
        call.mode =
            args.mode == kConnectDiscoveryUnsecure ? kConnectDiscoveryUnsecure : kConnectDiscoverySecure;
        call.passSsid = true;
        call.ssidLength = args.ssidLength;
        if (args.ssid != nullptr) {
            std::memcpy(call.ssid, args.ssid, call.ssidLength);
        }
        if (call.mode == kConnectDiscoveryUnsecure && args.hidden) {
            call.flags = kConnectHiddenNetwork;
        }
    } else {
        call.mode = args.mode;
        call.profile.assign(args.profile.data(), args.profile.size());
    }
    const uint32_t result = service.Connect(call);
    if (result != 0) {
        service.PostConnectFailed();
    }
    return result;
}

uint32_t ConnectWithRequest(int flag, const ConnectRequest& request, bool adhocJoinOnly,
                            std::string_view profileName, const AnsiDecoder& ansi, ConnectService& service,
                            const KeyRecordMemory* keyRecords) {
    if (!HasValidSsid(request) || !PassphraseFitsDocument(request, ansi)) {
        service.PostConnectFailed();
        return kErrorInvalidParameter;
    }
    service.SetDriverValue(kConnectFlagOid, flag != 0 ? 1 : 0);
    // Infrastructure 1 sends mode 2 whatever NetworkMode holds; otherwise the request's own value
    // goes to the driver unchanged.
    const uint32_t networkMode =
        request.Infrastructure == 1 ? kInfrastructureNetworkMode : request.NetworkMode;
    service.SetDriverValue(kNetworkModeOid, networkMode);
    if (request.Infrastructure == 0 || flag == 1) {
        service.SetAdhocChannel(request.AdhocChannel);
    }
    service.SetTxPowerLevel(request.TxPowerLevel);
    // The driver settings sent above are not undone if storing or connecting fails.
    return ApplyProfileAndConnect(request, adhocJoinOnly, profileName, ansi, service, keyRecords);
}
