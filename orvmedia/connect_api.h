// The exports of the 802.1X link, connect and profile management, and the certificate list.
// Plain C with caller-owned buffers; before a session and selection they do nothing and return
// -1 (int results), FALSE or 0 as stated.
#pragma once

#include <windows.h>
#include <wlanapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// Stores the 802.1X profile for all users under profileName (cut to 36 characters), moves it
// first and connects with it. Returns 0 once the request is handed on; the outcome arrives as
// WLAN events. -1 without a selected interface.
int OrvLink802_1xProfile(int cipher, int eapOuter, int eapInner, int auth, const char* identity,
                         const char* password, int certIndex, const char* profileName, const char* ssid);
// Runs a caller-built ConnectRequest (2,476 bytes); ConnectMode 0 stores the profile under the
// request's SSID. Returns the Windows error code of the step that ended the request.
int OrvConnect(int flag, void* request, int adhocJoinOnly);
// One WlanConnect on the selected interface. With useBssidList 1 the caller's list is passed as
// given, its entry count cut to the one BSSID the 20-byte record holds.
int OrvExecConnect(const wchar_t* profileName, const wchar_t* profileXml, int bssType, DOT11_SSID ssid,
                   int connectionMode, DOT11_BSSID_LIST bssidList, int useBssidList, int hidden,
                   int adhocJoinOnly);
int OrvDisConnect(void);
void OrvDeleteAllProfiles(void);
int OrvDeleteProfile(const wchar_t* name);
int OrvDeleteWZCProfile(const char* name);
int OrvSetWZCProfile(const char* document);
int OrvIsWindowsProfileExistBySSID(const char* name);
int OrvGetWZCCurrentProfileName(char* out /* 256 bytes */);
int OrvGetWZCTotalProfile(void);
void OrvLinkAny(int ignored);
BOOL OrvActiveProfile(void);

// The user certificate list: 64 slots of 128 bytes.
int OrvInitCertList(char* slots);

#ifdef __cplusplus
}
#endif
