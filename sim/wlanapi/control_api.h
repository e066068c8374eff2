// Control functions of the Native Wifi stand-in, for tests (bound with GetProcAddress on
// "wlanapi.dll" or linked through the stand-in's import library).
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Sends a notification to every open handle; guid null: the first interface.
void SimWlanInject(DWORD source, DWORD code, const GUID* guid, const void* data, DWORD size);
// A command of the simulated world's control channel ("hw-radio off", "link-delay 50" ...).
// 0 when applied; otherwise -1 and what was wrong in error.
int SimWlanControl(const char* command, char* error, DWORD size);
// Stand-in settings kept in the shared state: "rssi" (dBm of the link), "adhoc_wpa2_aes" (0/1),
// "extra_ies.<BSSID as 02:5A:B0:...>" (hex bytes placed after a BSS's SSID element).
void SimWlanSetValue(const char* key, const char* value);
void SimWlanFailNextConnect(DWORD reason);
void SimWlanFailNextScan(void);
void SimWlanFailIhvControl(int times);
// How many WlanIhvControl calls were made; the last input goes to last.
int SimWlanIhvInputs(unsigned char* last, DWORD size);
// The EAP user data stored for a profile; -1 when none.
int SimWlanUserData(const char* profile, char* out, DWORD size);
int SimWlanJournal(char* out, DWORD size);

#ifdef __cplusplus
}
#endif
