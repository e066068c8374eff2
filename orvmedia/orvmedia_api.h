// The exports of OrvMedia.dll: plain C functions with caller-owned buffers and ANSI texts.
// Called before a session exists (or before a selection, where they need one) they do
// nothing and return -1, FALSE or 0.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Session and interface selection.
int OrvEnumInterface(char* out);
int OrvSelectInterface(const char* description, HWND window);
int OrvIsAutoConfigRunning(void);

// Link status, scan list and radio state.
int OrvScanBssid(void);
int OrvGetScanBssidList(unsigned char* list /* 65,536 bytes */);
int OrvIsAdhocSupportWPA2AES(void);
int OrvIsSupportAMode(int* supported);
int OrvIsConnect(int* connected);
int OrvGetAssociateAttriSSID(unsigned char* ssid /* 36 bytes */);
int OrvGetAssociateAttriBSSID(unsigned char* bssid /* 6 bytes */);
int OrvGetAssociateAuthType(int* auth);
int OrvGetAssociateEncrypType(int* cipher);
int OrvGetAssociateNetworkType(int* infrastructure);
int OrvGetAssociateConnectionMode(int* mode);
int OrvGetCurrChannel(int* channel);
int OrvGetRadioState(int* on);
int OrvSetRadioState(int on);
BOOL OrvLinkInfoList(void* record /* LinkInfoRecord */);
BOOL OrvStatsticsList(void* record);

// Events to windows.
int OrvRegisterMessage(HWND window, UINT message);
int OrvUnRegisterMessage(HWND window, UINT message);

// Driver OID channel.
char* OrvDeviceName(const char* deviceName, const char* unused);
BOOL OidQueryInformation(ULONG oid, const char* path, void* buffer, ULONG length, ULONG* bytesReturned);
BOOL OidSetInformation(ULONG oid, const char* path, void* buffer, ULONG length, ULONG* bytesReturned,
                       int attempts);
BOOL OrvDisconnectRequest(void);
BOOL OrvSetDesiredBSSIDList(const unsigned char* bssid /* 6 bytes */);

#ifdef __cplusplus
}
#endif
