// The 802.1X link and connect exports over the selected interface of the WLAN session.
#include "orvmedia/cert_list.h"
#include "orvmedia/connect_api.h"
#include "orvmedia/link_request.h"
#include "orvmedia/wlan_connect_service.h"

#include <cstring>

using namespace orv;

namespace {

constexpr int kNoSession = -1;

static_assert(sizeof(DOT11_BSSID_LIST) == sizeof(DesiredBssidList), "OrvExecConnect's list of one BSSID");
static_assert(kProfileNameSize == kKeptProfileNameSize, "the library keeps the linked profile's name");

std::string_view LibraryProfileName() {
    const char* name = Library().profileName;
    return std::string_view(name, strnlen(name, kProfileNameSize - 1));
}

} // namespace

extern "C" int OrvLink802_1xProfile(int cipher, int eapOuter, int eapInner, int auth, const char* identity,
                                    const char* password, int certIndex, const char* profileName,
                                    const char* ssid) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    KeepProfileName(profileName, Library().profileName);
    ConnectRequest request;
    BuildLinkRequest({cipher, eapOuter, eapInner, auth, identity, password, ssid}, request);
    if (request.UserCertChosen == 1) {
        // An index outside the list leaves the thumbprint empty.
        CopyCertThumbprint(certIndex, request.UserCertHash, sizeof request.UserCertHash,
                           &request.UserCertHashLength);
    }
    WlanConnectService service(*session);
    ConnectWithRequest(0, request, false, LibraryProfileName(), AnsiCodePage(), service);
    WipeRequestSecrets(request);
    return 0;
}

extern "C" int OrvConnect(int flag, void* requestIn, int adhocJoinOnly) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    if (requestIn == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    // Work on a copy: the caller's record is only read, and the copy's secrets are wiped.
    ConnectRequest request;
    std::memcpy(&request, requestIn, sizeof request);
    const size_t ssidLength = request.SsidLength <= kMaxSsidLength ? request.SsidLength : 0;
    const std::string_view ssidName(reinterpret_cast<const char*>(request.Ssid), ssidLength);
    WlanConnectService service(*session);
    const uint32_t result =
        ConnectWithRequest(flag, request, adhocJoinOnly != 0, ssidName, AnsiCodePage(), service);
    WipeRequestSecrets(request);
    return static_cast<int>(result);
}

extern "C" int OrvExecConnect(const wchar_t* profileName, const wchar_t* profileXml, int bssType,
                              DOT11_SSID ssid, int connectionMode, DOT11_BSSID_LIST bssidList,
                              int useBssidList, int hidden, int adhocJoinOnly) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    const wchar_t* profile = connectionMode == kConnectTemporaryProfile ? profileXml : profileName;
    ConnectArguments args;
    args.mode = static_cast<uint32_t>(connectionMode);
    if (profile != nullptr) {
        args.profile = std::u16string_view(reinterpret_cast<const char16_t*>(profile));
    }
    args.ssidLength = ssid.uSSIDLength;
    args.ssid = ssid.ucSSID;
    args.bssType = static_cast<uint32_t>(bssType);
    args.useBssidList = useBssidList == 1;
    std::memcpy(&args.bssidList, &bssidList, sizeof args.bssidList);
    args.hidden = hidden == 1;
    args.adhocJoinOnly = adhocJoinOnly != 0;
    WlanConnectService service(*session);
    return static_cast<int>(IssueWlanConnect(args, service));
}

extern "C" int OrvDisConnect(void) {
    WlanSession* session = SelectedSession();
    if (session == nullptr) {
        return kNoSession;
    }
    return static_cast<int>(WlanDisconnect(session->clientHandle, &session->selected.InterfaceGuid, nullptr));
}
