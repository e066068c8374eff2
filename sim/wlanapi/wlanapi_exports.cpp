// The Native Wifi functions of the stand-in. Every answer comes from the simulated world;
// every block of memory handed out comes from WlanAllocateMemory.
#include <cstring>

#include "sim/wlanapi/stand_in_service.h"
#include "sim/wlanapi/wlan_records.h"

namespace {

// WlanOpenHandle returns this once the service is stopped, and opens no client.
constexpr DWORD kErrorServiceNotActive = 1062;
constexpr DWORD kErrorBadProfile = 1206;
// WlanSetProfile refuses flags with a bit outside this mask. The two flags are 1 and 2, so flags
// of 5 leave bit 4 and fail.
constexpr DWORD kProfileFlags = WLAN_PROFILE_GROUP_POLICY | WLAN_PROFILE_USER;
constexpr DWORD kDisconnectingCode = wlan_notification_acm_disconnecting;
constexpr DWORD kDisconnectedCode = wlan_notification_acm_disconnected;
// One poll every 20 ms with 500 repeats gives a link about 10 seconds to resolve before WatchLink
// treats it as failed.
constexpr uint32_t kLinkPollMs = 20;
constexpr int kLinkPolls = 500;

StandInService& Service() {
    return StandInService::Get();
}

// Validates the handle and that no required argument is missing.
DWORD CheckHandle(HANDLE handle, bool missingArgument) {
    // The handle is judged before the arguments, so a call with both a bad handle and a missing
    // argument gets ERROR_INVALID_HANDLE.
    if (handle == nullptr || !Service().Valid(handle)) {
        return ERROR_INVALID_HANDLE;
    }
    return missingArgument ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
}

// The same, and that the GUID names an interface.
DWORD CheckInterface(HANDLE handle, const GUID* guid, bool missingArgument) {
    // ERROR_SUCCESS is 0, so the branch is taken only for a real error. The exports below use the
    // same form.
    if (DWORD error = CheckHandle(handle, missingArgument)) {
        return error;
    }
    // InterfaceOf answers a negative index for a GUID it does not know. The null test must come
    // first.
    return guid == nullptr || Service().InterfaceOf(guid) < 0 ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
}

// Copies a finished answer into a block that the caller owns and releases with WlanFreeMemory.
// When the allocation fails, the out pointer is left as it was.
template <typename Out> DWORD HandOut(const std::vector<uint8_t>& bytes, Out** out) {
    void* memory = WlanAllocateMemory(static_cast<DWORD>(bytes.size()));
    if (memory == nullptr) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    std::memcpy(memory, bytes.data(), bytes.size());
    *out = static_cast<Out*>(memory);
    return ERROR_SUCCESS;
}

// A null name becomes an empty string, so callers that treat a name as required must test the
// pointer themselves.
std::string NameOf(LPCWSTR name) {
    return name != nullptr ? Utf8Of(name) : std::string();
}

// Ends the current connection: ACM disconnecting and disconnected (service lock held).
void EndConnection(StandInService& s) {
    // Without a recorded connection nothing is announced and the world is not touched. That is why
    // WlanConnect and WlanDisconnect also call Disassociate themselves, for a link that is still
    // being made.
    if (!s.connection) {
        return;
    }
    // The copy is taken before the reset because both notifications describe the connection that
    // has just been cleared.
    const StandInConnection old = *s.connection;
    s.connection.reset();
    s.world().Disassociate();
    s.Broadcast(s.Connection(kDisconnectingCode, old, 0));
    s.Broadcast(s.Connection(kDisconnectedCode, old, 0));
}

// Reports a failed attempt later, from a timer, so WlanConnect can return success first. The
// lambda keeps its own copy of the connection, since the caller's is a local that is gone by then.
// Clients see the attempt fail first, then complete with the same nonzero reason.
void FailAttempt(const StandInConnection& c, uint32_t reason) {
    StandInService& s = Service();
    s.After(s.eventDelayMs, [c, reason] {
        StandInService& service = Service();
        auto lock = service.Lock();
        service.Broadcast(service.Connection(wlan_notification_acm_connection_attempt_fail, c, reason));
        service.Broadcast(service.Connection(wlan_notification_acm_connection_complete, c, reason));
    });
}

// Waits for the world to resolve the link, then reports it.
void WatchLink(StandInConnection c, uint64_t attempt, int pollsLeft) {
    // Each poll is a single delayed call that schedules the next one, so no thread is blocked and
    // the lock is free between polls.
    Service().After(kLinkPollMs, [c, attempt, pollsLeft] {
        StandInService& s = Service();
        auto lock = s.Lock();
        // WlanConnect and WlanDisconnect raise connectAttempt. A poll that finds another number
        // belongs to an abandoned attempt and must end silently, because pending and the world's
        // link may already serve a newer one.
        if (s.connectAttempt != attempt) {
            return;
        }
        // The world is brought up to date before its phase is read; otherwise the poll could act
        // on an old phase.
        s.world().Update();
        const LinkPhase phase = s.world().Phase();
        // Only a link still in progress is polled again. With pollsLeft at 0 a link that is still
        // connecting falls through to the failure path below.
        if (phase == LinkPhase::Connecting && pollsLeft > 0) {
            WatchLink(c, attempt, pollsLeft - 1);
            return;
        }
        s.pending.reset();
        if (phase == LinkPhase::Linked) {
            s.connection = c;
            // The link time is set on the service's record only; the copy used for the
            // notification does not carry it.
            s.connection->linkedSinceMs = s.world().LinkedSinceMs();
            s.Broadcast(s.Connection(wlan_notification_acm_connection_complete, c, 0));
            return;
        }
        // Reached when the world reports a failure or the polls have run out. The failure is read
        // before Disassociate, while the world still holds the failed link.
        const uint32_t reason = ReasonOfFailure(s.world().Failure());
        s.world().Disassociate();
        // A reason of 0 is replaced by 1, because completion with reason 0 is how a successful
        // connection is announced.
        s.Broadcast(s.Connection(wlan_notification_acm_connection_attempt_fail, c, reason ? reason : 1));
        s.Broadcast(s.Connection(wlan_notification_acm_connection_complete, c, reason ? reason : 1));
    });
}

// Deletes a profile by exact name from the world's store and the stand-in's documents.
bool DeleteProfile(StandInService& s, const std::string& name) {
    // The world's store decides whether the profile exists. An unknown name returns before the
    // order or documents are changed.
    if (!s.world().Profiles().Delete(name)) {
        return false;
    }
    std::vector<std::string> order = s.ProfileOrder();
    // WlanGetProfileList lists whatever the order holds, so the name has to leave it along with
    // the store entry.
    order.erase(std::remove(order.begin(), order.end(), name), order.end());
    s.SetProfileOrder(order);
    s.SetProfileXml(name, "");
    s.SetUserData(name, "");
    s.SetProfileFlags(name, 0);
    return true;
}

// "bssids <entries>/<total> <first BSSID>" of a desired BSSID list, for the journal.
std::string BssidListText(const DOT11_BSSID_LIST& list) {
    // The text starts with a comma because WlanConnect appends it to its journal line. One entry
    // of one gives ", bssids 1/1" and then the address.
    std::string text =
        ", bssids " + std::to_string(list.uNumOfEntries) + "/" + std::to_string(list.uTotalNumOfEntries);
    // The first array element is read only when the list says it has one.
    if (list.uNumOfEntries > 0) {
        MacAddress first{};
        std::memcpy(first.data(), list.BSSIDs[0], first.size());
        text += " " + MacText(first);
    }
    return text;
}

} // namespace

extern "C" {

PVOID WINAPI WlanAllocateMemory(DWORD size) {
    // A size of 0 still asks for one byte, so a null result means failure alone. The block is
    // zeroed, which leaves padding and unused fields at 0.
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size ? size : 1);
}

VOID WINAPI WlanFreeMemory(PVOID memory) {
    if (memory != nullptr) {
        HeapFree(GetProcessHeap(), 0, memory);
    }
}

DWORD WINAPI WlanOpenHandle(DWORD version, PVOID reserved, PDWORD negotiated, PHANDLE handle) {
    // Only client versions 1 and 2 are accepted, and the accepted version is handed back unchanged
    // as the negotiated one.
    if (reserved != nullptr || negotiated == nullptr || handle == nullptr || (version != 1 && version != 2)) {
        return ERROR_INVALID_PARAMETER;
    }
    if (Service().Stopped()) {
        return kErrorServiceNotActive;
    }
    *negotiated = version;
    *handle = Service().Open();
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanCloseHandle(HANDLE handle, PVOID) {
    // The handle is a StandInClient pointer in disguise, so it must be found valid before the cast
    // below uses it.
    if (!Service().Valid(handle)) {
        return ERROR_INVALID_HANDLE;
    }
    auto* client = static_cast<StandInClient*>(handle);
    if (client->OnOwnThread()) {
        return ERROR_INVALID_STATE; // closing from inside the callback would wait for itself
    }
    Service().Close(client);
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanEnumInterfaces(HANDLE handle, PVOID, PWLAN_INTERFACE_INFO_LIST* list) {
    if (DWORD error = CheckHandle(handle, list == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    // Updating first keeps the connected state reported below in step with the world.
    s.world().Update();
    // The buffer begins with the list header, zeroed, and one record is appended per interface.
    // The header is 8 bytes and a record 532, so one adapter gives 540 bytes.
    std::vector<uint8_t> out(offsetof(WLAN_INTERFACE_INFO_LIST, InterfaceInfo));
    DWORD count = 0;
    for (size_t i = 0; i < s.InterfaceCount(); ++i) {
        WLAN_INTERFACE_INFO info{};
        info.InterfaceGuid = s.InterfaceGuid(i);
        const std::wstring description = s.InterfaceDescription(i);
        // At most 255 characters are copied into the 256 of the zeroed field, so a longer
        // description is cut but still ends in a null.
        std::memcpy(info.strInterfaceDescription, description.data(),
                    std::min<size_t>(description.size(), 255) * sizeof(WCHAR));
        // Only the interface the world has selected can show as connected; the others are reported
        // as disconnected whatever the link does.
        info.isState = static_cast<int>(i) == s.world().SelectedIndex() && s.Linked()
                           ? wlan_interface_state_connected
                           : wlan_interface_state_disconnected;
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&info);
        out.insert(out.end(), bytes, bytes + sizeof info);
        ++count;
    }
    // The item count is the first field of the header, so it is written at offset 0 once the
    // records are counted.
    std::memcpy(out.data(), &count, sizeof count);
    return HandOut(out, list);
}

DWORD WINAPI WlanQueryInterface(HANDLE handle, const GUID* guid, WLAN_INTF_OPCODE opcode, PVOID, PDWORD size,
                                PVOID* data, PWLAN_OPCODE_VALUE_TYPE type) {
    if (DWORD error = CheckInterface(handle, guid, size == nullptr || data == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    std::vector<uint8_t> answer;
    // The opcode is answered into a local buffer first, so an error leaves the caller's size and
    // data untouched.
    const DWORD result = QueryOpcode(s, opcode, answer);
    if (result != ERROR_SUCCESS) {
        return result;
    }
    *size = static_cast<DWORD>(answer.size());
    // The value type is optional, unlike size and data, which CheckInterface has already required.
    if (type != nullptr) {
        *type = wlan_opcode_value_type_query_only;
    }
    return HandOut(answer, data);
}

DWORD WINAPI WlanSetInterface(HANDLE handle, const GUID* guid, WLAN_INTF_OPCODE opcode, DWORD size,
                              const PVOID data, PVOID) {
    if (DWORD error = CheckInterface(handle, guid, data == nullptr)) {
        return error;
    }
    // The radio state is the one setting that can be changed; other opcodes are refused before
    // their data is looked at.
    if (opcode != wlan_intf_opcode_radio_state) {
        return ERROR_NOT_SUPPORTED;
    }
    // The size is checked before the copy so that no bytes beyond the caller's buffer are read. A
    // larger buffer is accepted and its tail ignored.
    if (size < sizeof(WLAN_PHY_RADIO_STATE)) {
        return ERROR_INVALID_PARAMETER;
    }
    WLAN_PHY_RADIO_STATE wanted;
    std::memcpy(&wanted, data, sizeof wanted);
    // PHY indexes 0 and 1 are valid. The state must be exactly on or off, so an unknown state is
    // refused.
    if (wanted.dwPhyIndex >= kStandInPhys || (wanted.dot11SoftwareRadioState != dot11_radio_state_on &&
                                              wanted.dot11SoftwareRadioState != dot11_radio_state_off)) {
        return ERROR_INVALID_PARAMETER;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    const bool off = wanted.dot11SoftwareRadioState == dot11_radio_state_off;
    // Switching off drops an existing connection before the radio changes. This path announces
    // only the disconnected step, while EndConnection also announces disconnecting.
    if (off && s.connection) {
        const StandInConnection old = *s.connection;
        s.connection.reset();
        s.world().Disassociate();
        s.Broadcast(s.Connection(kDisconnectedCode, old, 0));
    }
    // The world has one software switch, so the request acts on the whole radio whichever PHY
    // index was named.
    s.world().SetSoftwareRadioOff(off);
    StandInNotification n;
    n.source = WLAN_NOTIFICATION_SOURCE_MSM;
    n.code = wlan_notification_msm_radio_state_change;
    n.guid = *guid;
    // The state is read back after the change, so clients are told what the PHY now reports and
    // not merely what was asked for.
    const WLAN_PHY_RADIO_STATE now = PhyRadio(s, wanted.dwPhyIndex);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&now);
    n.data.assign(bytes, bytes + sizeof now);
    s.Broadcast(n);
    s.journal().Add("WlanSetInterface", "radio " + std::to_string(wanted.dwPhyIndex) + (off ? " off" : " on"),
                    "0");
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanScan(HANDLE handle, const GUID* guid, const PDOT11_SSID, const PWLAN_RAW_DATA, PVOID) {
    if (DWORD error = CheckInterface(handle, guid, false)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    // The failure flag is used up by this request, under the lock, so it affects one scan and not
    // those that follow.
    const bool fail = s.failNextScan;
    s.failNextScan = false;
    // The GUID is copied because the caller's pointer need not outlive this call, while the
    // notification is built later.
    const GUID target = *guid;
    // The call returns success at once even for a scan set to fail; the outcome arrives as a
    // notification after scanDelayMs.
    s.After(s.scanDelayMs, [fail, target] {
        StandInNotification n;
        n.source = WLAN_NOTIFICATION_SOURCE_ACM;
        n.code = fail ? wlan_notification_acm_scan_fail : wlan_notification_acm_scan_complete;
        n.guid = target;
        // Only a failed scan carries data, the four bytes of its reason code.
        if (fail) {
            const DWORD reason = WLAN_REASON_CODE_NETWORK_NOT_AVAILABLE;
            n.data.assign(reinterpret_cast<const uint8_t*>(&reason),
                          reinterpret_cast<const uint8_t*>(&reason) + 4);
        }
        Service().Broadcast(n);
    });
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanGetAvailableNetworkList(HANDLE handle, const GUID* guid, DWORD, PVOID,
                                         PWLAN_AVAILABLE_NETWORK_LIST* list) {
    if (DWORD error = CheckInterface(handle, guid, list == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    return HandOut(AvailableNetworkList(s), list);
}

DWORD WINAPI WlanGetNetworkBssList(HANDLE handle, const GUID* guid, const PDOT11_SSID ssid,
                                   DOT11_BSS_TYPE type, BOOL securityEnabled, PVOID, PWLAN_BSS_LIST* list) {
    if (DWORD error = CheckInterface(handle, guid, list == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    // Any nonzero BOOL counts as true, hence the comparison with FALSE.
    return HandOut(BssList(s, ssid, type, securityEnabled != FALSE), list);
}

DWORD WINAPI WlanIhvControl(HANDLE handle, const GUID* guid, WLAN_IHV_CONTROL_TYPE, DWORD inSize, PVOID in,
                            DWORD outSize, PVOID out, PDWORD returned) {
    if (DWORD error = CheckInterface(handle, guid, false)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    const uint8_t* bytes = static_cast<const uint8_t*>(in);
    // The input is recorded before the failure test, so failed calls are kept too. A null input is
    // recorded as an empty entry whatever inSize says.
    s.ihvInputs.emplace_back(bytes, bytes + (in != nullptr ? inSize : 0));
    // Each call uses up one planned failure: with ihvFailures at 2, the next two calls fail and
    // the third succeeds.
    if (s.ihvFailures > 0) {
        --s.ihvFailures;
        return ERROR_GEN_FAILURE;
    }
    if (out != nullptr) {
        std::memset(out, 0, outSize);
    }
    if (returned != nullptr) {
        *returned = outSize;
    }
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanRegisterNotification(HANDLE handle, DWORD sources, BOOL ignoreDuplicate,
                                      WLAN_NOTIFICATION_CALLBACK callback, PVOID context, PVOID,
                                      PDWORD previous) {
    // A null callback is allowed only with sources of 0, which is how a client stops its
    // notifications.
    if (DWORD error = CheckHandle(handle, sources != 0 && callback == nullptr)) {
        return error;
    }
    static_cast<StandInClient*>(handle)->Register(sources, ignoreDuplicate != FALSE, callback, context,
                                                  previous);
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanSetProfile(HANDLE handle, const GUID* guid, DWORD flags, LPCWSTR xml, LPCWSTR,
                            BOOL overwrite, PVOID, DWORD* reason) {
    if (DWORD error = CheckInterface(handle, guid, xml == nullptr || reason == nullptr)) {
        return error;
    }
    if ((flags & ~kProfileFlags) != 0) {
        return ERROR_INVALID_PARAMETER;
    }
    const std::string document = Utf8Of(xml);
    const ProfileParseResult parsed = ParseWlanProfile(document);
    StandInService& s = Service();
    auto lock = s.Lock();
    // The attempt is journaled whether or not the document parsed, and the text passes through
    // RedactSecrets first.
    s.journal().Add("WlanSetProfile", RedactSecrets(document), parsed.ok ? "ok" : parsed.error);
    if (!parsed.ok) {
        *reason = parsed.reason;
        return kErrorBadProfile;
    }
    const std::string& name = parsed.profile.name;
    const bool exists = s.world().Profiles().Get(name).has_value();
    // Without overwrite, an existing profile is left as it is, along with its document, flags and
    // position.
    if (exists && !overwrite) {
        return ERROR_ALREADY_EXISTS;
    }
    std::vector<std::string> order = s.ProfileOrder();
    // The world receives only the name, SSID and network type. Security stays in the XML, which
    // WlanConnect parses again when it connects.
    WlanProfile stored;
    stored.name = name;
    stored.ssid = parsed.profile.ssid;
    stored.infrastructure = parsed.profile.infrastructure;
    s.world().Profiles().Put(stored);
    s.SetProfileXml(name, document);
    s.SetProfileFlags(name, flags);
    // Overwriting keeps a profile's place, while a new one goes last: with order A, B, setting A
    // leaves A, B and setting C gives A, B, C.
    if (std::find(order.begin(), order.end(), name) == order.end()) {
        order.push_back(name);
    }
    s.SetProfileOrder(order);
    *reason = WLAN_REASON_CODE_SUCCESS;
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanGetProfile(HANDLE handle, const GUID* guid, LPCWSTR name, PVOID, LPWSTR* xml, DWORD* flags,
                            DWORD* access) {
    if (DWORD error = CheckInterface(handle, guid, name == nullptr || xml == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    auto document = s.ProfileXml(NameOf(name));
    // A profile counts as found only when both the world's store and the document store have it.
    if (!s.world().Profiles().Get(NameOf(name)) || !document) {
        return ERROR_NOT_FOUND;
    }
    // The terminator is made part of the string so that size() counts it. A document of 3
    // characters is handed out as 4 WCHARs, or 8 bytes.
    const std::wstring wide = WideOf(*document) + L'\0';
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(wide.data());
    if (flags != nullptr) {
        *flags = s.ProfileFlags(NameOf(name));
    }
    if (access != nullptr) {
        *access = 0x00070000; // read, execute, write
    }
    return HandOut(std::vector<uint8_t>(bytes, bytes + wide.size() * sizeof(WCHAR)), xml);
}

DWORD WINAPI WlanSetProfileEapXmlUserData(HANDLE handle, const GUID* guid, LPCWSTR name, DWORD, LPCWSTR xml,
                                          PVOID) {
    if (DWORD error = CheckInterface(handle, guid, name == nullptr || xml == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    const std::string profileName = NameOf(name);
    auto document = s.ProfileXml(profileName);
    if (!s.world().Profiles().Get(profileName) || !document) {
        return ERROR_NOT_FOUND;
    }
    const ProfileParseResult profile = ParseWlanProfile(*document);
    // User data is accepted only for a profile that uses 802.1X, so the stored document is parsed
    // again to find out.
    if (!profile.ok || !profile.profile.useOneX) {
        return ERROR_INVALID_PARAMETER;
    }
    const std::string data = Utf8Of(xml);
    const UserDataParseResult parsed = ParseEapUserData(data);
    s.journal().Add("WlanSetProfileEapXmlUserData", profileName + ", " + RedactSecrets(data),
                    parsed.ok ? "ok" : parsed.error);
    if (!parsed.ok) {
        return kErrorBadProfile;
    }
    // Parsing above only validates. The original text is stored, and WlanConnect parses it again
    // for the link's security.
    s.SetUserData(profileName, data);
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanSetProfilePosition(HANDLE handle, const GUID* guid, LPCWSTR name, DWORD position, PVOID) {
    if (DWORD error = CheckInterface(handle, guid, name == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    std::vector<std::string> order = s.ProfileOrder();
    auto it = std::find(order.begin(), order.end(), NameOf(name));
    if (it == order.end()) {
        return ERROR_NOT_FOUND;
    }
    // The name is copied out because erasing invalidates the iterator.
    const std::string moved = *it;
    order.erase(it);
    // The position applies to the list without the moved name, and is clamped to its end. Moving A
    // in A, B, C to position 1 gives B, A, C; position 9 gives B, C, A.
    order.insert(order.begin() + std::min<size_t>(position, order.size()), moved);
    s.SetProfileOrder(order);
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanGetProfileList(HANDLE handle, const GUID* guid, PVOID, PWLAN_PROFILE_INFO_LIST* list) {
    if (DWORD error = CheckInterface(handle, guid, list == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    const std::vector<std::string> order = s.ProfileOrder();
    // The layout is an 8-byte header followed by 516-byte records in profile order, so two
    // profiles take 1040 bytes.
    std::vector<uint8_t> out(offsetof(WLAN_PROFILE_INFO_LIST, ProfileInfo));
    const DWORD count = static_cast<DWORD>(order.size());
    std::memcpy(out.data(), &count, sizeof count);
    for (const std::string& name : order) {
        WLAN_PROFILE_INFO info{};
        const std::wstring wide = WideOf(name);
        // A long name is cut at 255 characters, which leaves the field's last character as the
        // terminator.
        std::memcpy(info.strProfileName, wide.data(), std::min<size_t>(wide.size(), 255) * sizeof(WCHAR));
        info.dwFlags = s.ProfileFlags(name);
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&info);
        out.insert(out.end(), bytes, bytes + sizeof info);
    }
    return HandOut(out, list);
}

DWORD WINAPI WlanDeleteProfile(HANDLE handle, const GUID* guid, LPCWSTR name, PVOID) {
    if (DWORD error = CheckInterface(handle, guid, name == nullptr)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    return DeleteProfile(s, NameOf(name)) ? ERROR_SUCCESS : ERROR_NOT_FOUND;
}

DWORD WINAPI WlanConnect(HANDLE handle, const GUID* guid, const PWLAN_CONNECTION_PARAMETERS params, PVOID) {
    if (DWORD error = CheckInterface(handle, guid, params == nullptr)) {
        return error;
    }
    if (params->pDesiredBssidList != nullptr) {
        const NDIS_OBJECT_HEADER& h = params->pDesiredBssidList->Header;
        // A BSSID list whose header differs in any of these fields is refused before the lock is
        // taken, so a running connection is not disturbed.
        if (h.Type != 0x80 || h.Revision != 1 || h.Size != 20) {
            return ERROR_INVALID_PARAMETER;
        }
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    StandInConnection c;
    c.mode = params->wlanConnectionMode;
    // This can still be empty after a profile is read. The call then succeeds, and the failure is
    // reported by notification further down.
    std::optional<LinkSecurity> security;
    LinkRequest request;
    switch (params->wlanConnectionMode) {
    case wlan_connection_mode_profile:
    case wlan_connection_mode_temporary_profile: {
        std::string document;
        // The meaning of strProfile depends on the mode: the name of a stored profile here, the
        // profile XML itself for a temporary one.
        if (params->wlanConnectionMode == wlan_connection_mode_profile) {
            if (params->strProfile == nullptr) {
                return ERROR_INVALID_PARAMETER;
            }
            auto stored = s.ProfileXml(NameOf(params->strProfile));
            if (!s.world().Profiles().Get(NameOf(params->strProfile)) || !stored) {
                return ERROR_NOT_FOUND;
            }
            document = *stored;
            c.profileName = params->strProfile;
        } else {
            if (params->strProfile == nullptr) {
                return ERROR_INVALID_PARAMETER;
            }
            document = Utf8Of(params->strProfile);
        }
        const ProfileParseResult parsed = ParseWlanProfile(document);
        if (!parsed.ok) {
            return ERROR_INVALID_PARAMETER;
        }
        // A temporary profile has no name from the caller, so the one in its XML is used.
        if (c.profileName.empty()) {
            c.profileName = WideOf(parsed.profile.name);
        }
        auto user = s.UserData(parsed.profile.name);
        const UserDataParseResult data = user ? ParseEapUserData(*user) : UserDataParseResult{};
        // User data that does not parse is passed as null, so the security is then worked out from
        // the profile alone.
        security = SecurityOfProfile(parsed.profile, data.ok ? &data.data : nullptr);
        c.ssid = parsed.profile.ssid;
        c.infrastructure = parsed.profile.infrastructure;
        c.oneX = parsed.profile.useOneX;
        break;
    }
    case wlan_connection_mode_discovery_secure:
    case wlan_connection_mode_discovery_unsecure: {
        // The length is checked before it is used to read the fixed SSID array. The SSID is then
        // copied by length, so it may contain zero bytes.
        if (params->pDot11Ssid == nullptr || params->pDot11Ssid->uSSIDLength > DOT11_SSID_MAX_LENGTH) {
            return ERROR_INVALID_PARAMETER;
        }
        c.ssid.assign(reinterpret_cast<const char*>(params->pDot11Ssid->ucSSID),
                      params->pDot11Ssid->uSSIDLength);
        // Everything except an independent network counts as infrastructure, including the "any"
        // type.
        c.infrastructure = params->dot11BssType != dot11_BSS_type_independent;
        // Discovery has no profile to read security from. A default value is set so that the
        // optional is filled and the request goes on to the world.
        security = LinkSecurity{};
        break;
    }
    default:
        return ERROR_INVALID_PARAMETER;
    }
    if (security) {
        c.auth = AuthOfSecurity(security->kind, security->sharedKeyAuth);
        c.cipher = CipherOfSecurity(security->kind, security->cipher);
        c.securityEnabled = security->kind != NetworkSecurity::Open;
    }
    const DOT11_BSSID_LIST* bssids = params->pDesiredBssidList;
    // The entry is written only after all checks that return an error, so refused calls leave no
    // journal line here.
    s.journal().Add("WlanConnect",
                    "mode " + std::to_string(c.mode) + ", " + Utf8Of(c.profileName) + ", " + c.ssid +
                        (bssids != nullptr ? BssidListText(*bssids) : std::string()),
                    "0");

    // Raising the number disowns the previous attempt: if its poll was started with 4 and this
    // makes 5, that poll returns without a report.
    ++s.connectAttempt;
    s.pending.reset();
    // EndConnection announces the end of an established connection. The second Disassociate covers
    // a link that was still connecting, for which EndConnection does nothing.
    if (s.connection || s.world().Phase() == LinkPhase::Connecting) {
        EndConnection(s);
        s.world().Disassociate();
    }
    // The start is announced before either planned failure or the world's link, so clients see it
    // ahead of the outcome.
    s.Broadcast(s.Connection(wlan_notification_acm_connection_start, c, 0));
    // A nonzero value is both the order to fail and the reason to report. FailAttempt takes it by
    // value, so it can be cleared right after and affects one attempt.
    if (s.failNextConnect != 0) {
        FailAttempt(c, s.failNextConnect);
        s.failNextConnect = 0;
        return ERROR_SUCCESS;
    }
    if (!security) {
        FailAttempt(c, kReasonNoEapMethod);
        return ERROR_SUCCESS;
    }
    request.ssid = c.ssid;
    request.infrastructure = c.infrastructure;
    request.security = *security;
    // Only the first desired BSSID reaches the world. Without a list, or with an empty one, the
    // request keeps its default BSSID.
    if (params->pDesiredBssidList != nullptr && params->pDesiredBssidList->uNumOfEntries > 0) {
        std::memcpy(request.bssid.data(), params->pDesiredBssidList->BSSIDs[0], 6);
    }
    // The attempt stays in pending until WatchLink sees an outcome or a later call replaces it;
    // only a link that succeeds becomes the connection.
    s.pending = c;
    s.world().Link(request);
    WatchLink(c, s.connectAttempt, kLinkPolls);
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanDisconnect(HANDLE handle, const GUID* guid, PVOID) {
    if (DWORD error = CheckInterface(handle, guid, false)) {
        return error;
    }
    StandInService& s = Service();
    auto lock = s.Lock();
    // This stops the polls of an attempt in progress, which then ends without a completion
    // notification from WatchLink.
    ++s.connectAttempt;
    s.pending.reset();
    EndConnection(s);
    // EndConnection skips the world when no connection is recorded, so a link still being made has
    // to be dropped here. With nothing to drop, the call still returns success.
    s.world().Disassociate();
    return ERROR_SUCCESS;
}

DWORD WINAPI WlanReasonCodeToString(DWORD reason, DWORD size, PWCHAR buffer, PVOID) {
    if (buffer == nullptr || size == 0) {
        return ERROR_INVALID_PARAMETER;
    }
    const std::wstring text = L"Reason code " + std::to_wstring(reason);
    // The size counts characters and includes the terminator. For reason 5 the text has 13
    // characters; a size of 8 keeps the first 7 and then the null.
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n * sizeof(WCHAR));
    buffer[n] = L'\0';
    return ERROR_SUCCESS;
}

// Every other function of the interface: not offered by the stand-in.
DWORD WINAPI StandInNotImplemented() {
    return ERROR_CALL_NOT_IMPLEMENTED;
}

} // extern "C"
