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

// Whether [start, start + length) lies in committed pages this process may read.
bool ReadableRange(uintptr_t start, size_t length) {
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    const uintptr_t end = start + length;
    if (end < start) {
        return false;
    }
    for (uintptr_t at = start; at < end;) {
        MEMORY_BASIC_INFORMATION info;
        if (VirtualQuery(reinterpret_cast<const void*>(at), &info, sizeof info) != sizeof info) {
            return false;
        }
        if (info.State != MEM_COMMIT || (info.Protect & kReadable) == 0 ||
            (info.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0) {
            return false;
        }
        const uintptr_t regionEnd = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
        if (regionEnd <= at) {
            return false;
        }
        at = regionEnd;
    }
    return true;
}

// The caller's WEP key records in the 32-bit library: a handle word is the record's address in
// this process. A range that is not readable memory reads as no key instead of faulting. The
// records stay the caller's: they are read, never written or freed.
class ProcessKeyRecords : public KeyRecordMemory {
public:
    bool Read(uint32_t handle, uint32_t offset, void* out, size_t length) const override {
        const uintptr_t start = static_cast<uintptr_t>(handle) + offset;
        if (start < handle || !ReadableRange(start, length)) {
            return false;
        }
        std::memcpy(out, reinterpret_cast<const void*>(start), length);
        return true;
    }
};

// A 64-bit address does not fit a handle word: the 64-bit library takes inline keys only.
const KeyRecordMemory* CallerKeyRecords() {
    if constexpr (sizeof(void*) == sizeof(uint32_t)) {
        static const ProcessKeyRecords records;
        return &records;
    } else {
        return nullptr;
    }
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
    const uint32_t result = ConnectWithRequest(flag, request, adhocJoinOnly != 0, ssidName, AnsiCodePage(),
                                               service, CallerKeyRecords());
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
