/*
 * Carries out the steps of the connect sequence by turning each into a Native Wifi call, a driver
 * request or a window message. The WLAN calls take the client handle and interface GUID from the
 * session held by reference, so they act on whatever interface is selected at that moment.
 * Profile, EAP and connect calls hand the service's error code back unchanged. ANSI text becomes
 * UTF-16 through AnsiCodePage first.
 */
#include "orvmedia/wlan_connect_service.h"

#include "orvmedia/oid_channel_win.h"
#include "orvmedia/orvmedia_api.h"
#include "orvmedia/wlan_events.h"

#include <cstring>

namespace orv {
namespace {

// Wide reinterprets the text's buffer instead of converting it, which works only while both
// character types have the same size.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "documents are handed to Native Wifi as WCHAR text");
// Connect copies the list with memcpy, so the size and the position of the entries must agree.
static_assert(sizeof(DOT11_BSSID_LIST) == sizeof(DesiredBssidList), "a BSSID list of one entry");
static_assert(offsetof(DOT11_BSSID_LIST, BSSIDs) == offsetof(DesiredBssidList, bssids), "BSSID offset");

// The pointer refers to the text's own buffer and is valid only until that text is changed or
// destroyed.
const WCHAR* Wide(const XmlText& text) {
    return reinterpret_cast<const WCHAR*>(text.c_str());
}

} // namespace

void AnsiCodePage::AppendUtf16(std::string_view ansi, XmlText& out) const {
    // MultiByteToWideChar treats a length of 0 as an error, so empty input ends here.
    if (ansi.empty()) {
        return;
    }
    const int length = static_cast<int>(ansi.size());
    // The first call only measures. The length is passed explicitly, so no terminator is converted
    // or counted.
    const int units = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
    if (units <= 0) {
        return;
    }
    // Converted text goes behind what out already holds; a failed measurement has returned before
    // out was touched.
    const size_t start = out.size();
    out.resize(start + units);
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, reinterpret_cast<WCHAR*>(&out[start]), units);
}

XmlText WideOfAnsi(std::string_view ansi) {
    XmlText wide;
    AnsiCodePage().AppendUtf16(ansi, wide);
    return wide;
}

void WlanConnectService::SetDriverValue(uint32_t oid, uint32_t value) {
    ULONG bytes = 0;
    OidSetInformation(oid, OidChannelOfLibrary().DevicePath().c_str(), &value, sizeof value, &bytes,
                      kOidAttempts);
}

void WlanConnectService::SetAdhocChannel(uint32_t channel) {
    // The orv:: prefix selects the free function. Without it the name would find this member,
    // which would call itself without end.
    orv::SetAdhocChannel(static_cast<int>(channel));
}

void WlanConnectService::SetTxPowerLevel(uint32_t level) {
    orv::SetTxPowerLevel(static_cast<int>(level));
}

uint32_t WlanConnectService::SetProfile(const XmlText& document) {
    DWORD reason = 0;
    // TRUE lets the document replace an existing profile of the same name. The reason code is
    // required by the call but not passed on; callers get only the error code.
    return WlanSetProfile(session_.clientHandle, &session_.selected.InterfaceGuid, 0, Wide(document), nullptr,
                          TRUE, nullptr, &reason);
}

uint32_t WlanConnectService::SetEapUserData(const XmlText& profileName, const XmlText& userData) {
    return WlanSetProfileEapXmlUserData(session_.clientHandle, &session_.selected.InterfaceGuid,
                                        Wide(profileName), 0, Wide(userData), nullptr);
}

uint32_t WlanConnectService::SetProfilePosition(const XmlText& profileName, uint32_t position) {
    return WlanSetProfilePosition(session_.clientHandle, &session_.selected.InterfaceGuid, Wide(profileName),
                                  position, nullptr);
}

uint32_t WlanConnectService::Connect(const WlanConnectCall& call) {
    // These structures live on the stack and params points into them, so they must stay in scope
    // until WlanConnect returns.
    DOT11_SSID ssid{};
    DOT11_BSSID_LIST bssids{};
    WLAN_CONNECTION_PARAMETERS params{};
    params.wlanConnectionMode = static_cast<WLAN_CONNECTION_MODE>(call.mode);
    params.strProfile = Wide(call.profile);
    // Without this flag pDot11Ssid stays null from the zero initialisation and no SSID is passed.
    if (call.passSsid) {
        ssid.uSSIDLength = call.ssidLength;
        // Copies the whole fixed array, not just ssidLength bytes; uSSIDLength says how many of
        // them count.
        std::memcpy(ssid.ucSSID, call.ssid, sizeof ssid.ucSSID);
        params.pDot11Ssid = &ssid;
    }
    if (call.passBssidList) {
        std::memcpy(&bssids, &call.bssidList, sizeof bssids);
        params.pDesiredBssidList = &bssids;
    }
    params.dot11BssType = static_cast<DOT11_BSS_TYPE>(call.bssType);
    params.dwFlags = call.flags;
    return WlanConnect(session_.clientHandle, &session_.selected.InterfaceGuid, &params, nullptr);
}

void WlanConnectService::PostConnectFailed() {
    // Posts with wParam 0, while the failure that MapWlanEvent reports carries 1. PostMessage
    // queues the message and returns without waiting for the window.
    PostMessageA(session_.window, WM_WLAN_CONNECT_FAILED, 0, 0);
}

} // namespace orv
