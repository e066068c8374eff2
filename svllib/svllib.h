// SvlLib, the adapter driver's access library, as both clients call it: plain C functions
// bound by name, ANSI NUL-terminated text, output into buffers the caller owns and sizes,
// 32-bit results whose non-zero low byte means success unless a function says otherwise.
// The library works on the one adapter selected with SV_SetDefaultAdapterIndex and opened
// with SV_Initialize, and accepts calls from several threads at once.
//
// The classic client links against an older version of the library; define
// SVLLIB_CLASSIC before including this header to get its forms of the calls that differ
// (SV_EnableWirelessMode with three band flags, the 320-byte survey entry).
#pragma once

#include <stdint.h>

#include "svllib/svl_records.h"

#include "common/profile_record.h"

#ifdef SVLLIB_CLASSIC
typedef SiteSurveyEntryClassic SvSurveyEntry;
#else
typedef SiteSurveyEntry SvSurveyEntry;
#endif

constexpr int kSvDriverPathSize = 300;
constexpr int kSvMacTextSize = 32;
constexpr int kSvGuidTextSize = 50;
constexpr int kSvDriverInfoTextSize = 96;
constexpr int kSvPerformanceTextSize = 32;
constexpr int kSvMaxChannels = 64; // SV_GetChannelList writes at most this many bytes
constexpr int kSvDebugBlockSize = 256;
constexpr int kSvSoftApSsidSize = 50;
constexpr int kSvWpsPinSize = 9;

// SV_GetStatusLinkInfo states.
enum SvLinkState : int {
    kSvLinkChecking = 0,
    kSvLinkAssociated = 1,
    kSvLinkAdHoc = 2,
    kSvLinkBusy = 4,
    kSvLinkAdapterGone = -1,
};

// SV_SetAuthenticaionMode values (and SV_GetStatusSecurityInfo's authentication).
enum SvAuthMode : int {
    kSvAuthOpen = 0,
    kSvAuthShared = 1,
    kSvAuthWpaPskTkip = 3,
    kSvAuthWpaPsk = 4,
    kSvAuthWpa = 5,
    kSvAuthWpa2PskTkip = 6,
    kSvAuthWpa2Psk = 7,
};

// SV_GetStatusSecurityInfo encryption values.
enum SvEncryption : int {
    kSvEncryptWep = 0,
    kSvEncryptNone = 1,
    kSvEncryptTkip = 4,
    kSvEncryptTkipGroup = 5,
    kSvEncryptAes = 6,
    kSvEncryptAesGroup = 7,
};

// SV_GetSupportedWirelessMode bits (current client's library).
constexpr int kSvModeB = 0x01;
constexpr int kSvModeG = 0x02;
constexpr int kSvModeA = 0x04;
constexpr int kSvModeN24 = 0x08;
constexpr int kSvModeN5 = 0x10;

// SV_Debug_Methodflag methods.
enum WpsMethod : int {
    kWpsMethodPin = 1,
    kWpsMethodPushButton = 2,
    kWpsMethodPinRegistrar = 3,
    kWpsMethodConfigureAp = 4,
    kWpsMethodAddDevice = 5,
    kWpsMethodPinFromAp = 6,
};

// SV_ACM_SoftAP_GetStatus values.
enum SvSoftApStatus : int {
    kSvSoftApUnavailable = 0,
    kSvSoftApAllowed = 1,
    kSvSoftApStarted = 2,
};

extern "C" {

// ---- Adapter, lifecycle, addresses ----
int SV_GetAdapterList(AdapterList* list, int reserved);
int SV_SetDefaultAdapterIndex(int index);
int SV_Initialize(int reserved); // 0: failure
int SV_Stop(void);
int SV_GetDriverPath(char* path); // kSvDriverPathSize
int SV_GetNicGuid(char* guid);    // kSvGuidTextSize
int SV_IsUnplug(void);
int SV_IsCardDisabled(void);
void* SV_OpenClassRegKey(void); // a registry key the caller closes, or (void*)-1
int SV_NicChangeState(const char* guid, int enable);
int SV_SetNicTcpipAddr(const char* guid, int dhcp, const char* ip, const char* mask, const char* gateway,
                       const char* dns);
int SV_ReNewIPAddress(void);
int SV_GetMacAddress(unsigned char* mac); // first 6 bytes
// Writes the MAC as 12 upper-case hexadecimal digits without separators ("027B918712A4")
// into a buffer of kSvMacTextSize; the last two digits are the last byte.
int SV_GetMacAddressString(char* text);
int SV_SaveLog(const char* path);
int SV_SendMagicPacket(const unsigned char* mac);

// ---- Zero Configuration ----
int SV_ZeroConfigService(void);
int SV_IsXPConfig(void);
int SV_EnableZeroConfig(int enable);

// ---- Status and statistics ----
int SV_GetStatusLinkInfo(int* state, int* type, char* ssid, unsigned char* bssid);
int SV_GetStatusMediaStatus(void);
int SV_GetStatusSignalInfo(int* signal, int* quality);
int SV_GetStatusSignalInfoMIMO(uint32_t* signal /*6: mask, A, B, C, D, overall*/, uint32_t* quality /*2*/);
// encryption: 0 WEP, 1 none, 4 TKIP, 6 AES (SvEncryption); authentication: 0 open, 1 shared,
// 4 WPA-PSK, 5 WPA, 6 WPA2, 7 WPA2-PSK.
int SV_GetStatusSecurityInfo(int* encryption, int* authentication);
int SV_GetStatusDynamicRate(void); // 100 bit/s units
int SV_GetStatus_11N_Txrate(void);
int SV_GetStatus_11N_Rxrate(void);
int SV_GetInitial_11N_Txrate(void);
int SV_Get_11N_Retry_Count(void);
int SV_GetStatusChannelInfo(int* plan, int* channel);
int SV_GetStatusDriverInfo(char* text /*kSvDriverInfoTextSize*/, int* upTime /*0.1 s*/);
int SV_GetStatusPerformanceInfo(int* shortRadioHeader, char* text /*kSvPerformanceTextSize*/);
int SV_GetStatusPowerMode(void);
int SV_GetStatusAPIP(unsigned char* ip /*4*/);
int SV_GetStatusWEPKeyMisMatch(void);
int SV_GetStatusHardwareRadioOff(void);
int SV_GetIsRadioOff(void);
int SV_GetStatusPermanentChannelSet(void);
int SV_GetSSID(char* ssid /*kSvSsidSize*/);
int SV_GetStatistics(uint32_t* counters /*12, StatisticsCounters*/);
int SV_GetExtendedStatistics(uint32_t* counters /*4, ExtendedStatistics*/);
int SV_GetChannelList(unsigned char* channels /*kSvMaxChannels*/); // count
int SV_GetAUTOChannel(void);

// ---- Association and security ----
int SV_Disassociate(void);
int SV_SetNetworkType(int infrastructure);
int SV_SetSSID(const char* ssid);
int SV_SetChannel(int channel);
int SV_SetAUTOChannel(int on);
int SV_SetBSSID(const unsigned char* bssid);
int SV_SetPrivacy(int on, int bits);
int SV_SetAuthenticaionMode(int mode);
int SV_SetEncryptionStatus(int status);
int SV_SetDefaultKeyID(int index);
int SV_SetWEPKey(int index, int length, const unsigned char* key);
// The cipher suite number of the default WEP key: 1 for a 40-bit key, 5 for a 104-bit key.
int SV_GetDefaultEncryptionAlgorithm(void);
int SV_SetMHSecurityInfo(int infrastructure, int x, int y);
int SV_Set802_1xStatus(int on);
// Both clients pass the length by address; it is read for the buffer size and receives the
// number of bytes returned by a read request.
int SV_CustomRequest(unsigned code, void* buffer, unsigned* length);
int SV_ADD_PSK_CONX(const char* passphrase, int* length);
int SV_ADD_PMK_CONX(const unsigned char* pmk, int length);
int SV_REMOVE_PSK_CONX(void);
int SV_SetOID(uint32_t oid, void* buffer, int length);
int SV_PasswordHash(const char* passphrase, int passphraseLength, const char* ssid, int ssidLength,
                    unsigned char* psk /*32*/);
int SV_Passphrase64(const char* passphrase, unsigned char (*keys)[16] /*4*/);
int SV_Passphrase128(const char* passphrase, unsigned char* key /*13*/);
int SV_Rescan(void);

// ---- Windows profiles ----
// The record by address; name and ssid are 33-byte terminated copies of its ProfileName and
// Ssid.
int SV_ACM_LinkSvlProfileNew(ProfileRecord* record, const char* name, const char* ssid, int infrastructure,
                             int apFlag);
// The classic client's form: only the first kClassicProfileRecordSize bytes are read.
int SV_ACM_LinkSvlProfileAndSave(ProfileRecord* record, const char* name, const char* ssid,
                                 int infrastructure);
int SV_ACM_LinkDefaultProfile(void);
int SV_ACM_Delete_Profile(const char* name);
int SV_ACM_Delete_AllProfiles(void);
int SV_ACM_Disconnect(void);
int SV_ACM_XMLtoProfile(const char* document, ProfileRecord* record);

// ---- SoftAP (Virtual WiFi) ----
int SV_ACM_SoftAP_Enable(int allow);
int SV_ACM_SoftAP_IsEnable(void);
int SV_ACM_SoftAP_GetStatus(void); // SvSoftApStatus
int SV_ACM_SoftAP_Start(void);
int SV_ACM_SoftAP_Stop(void);
int SV_ACM_SoftAP_Set_connection(const char* ssid, const char* passphrase, int passphraseLength, int isHex64);
// The SoftAP's SSID and five numbers, in this order: station count, maximum stations, channel,
// authentication (SvAuthMode) and encryption (SvEncryption).
int SV_ACM_SoftAP_Query_connection(char* ssid /*kSvSoftApSsidSize*/, int* stationCount, int* maxStations,
                                   int* channel, int* authentication, int* encryption);
int SV_ACM_SoftAP_GetProfile(char* document, int size); // 0: success
int SV_ACM_SoftAP_GetGUID(char* guid /*kSvGuidTextSize*/);
int SV_ACM_SoftAP_GetMacAddress(unsigned char* mac);
int SV_ACM_SoftAP_GetMacAddressString(char* text /*kSvMacTextSize*/);

// ---- Access point, WDS, mesh, filters ----
int SV_AP_GetIsAPMode(void);
int SV_AP_IsSupported(void);
int SV_AP_SwitchToAPMode(void);
int SV_AP_SwitchToStationMode(void);
// Text and its length, or 32 key bytes with length 64.
int SV_AP_SetPassphrase(const void* data, int length);
// Writes 24-byte StationListEntry records from the start of buffer (at most
// kStationListMaxRecords); *first points at the first, *recordSize is 24 and *now is the
// current time on the clock of the records' LastSeen.
int SV_AP_GetStationList(unsigned char* buffer, int size, StationListEntry** first, int* recordSize,
                         uint64_t* now /*100 ns*/);
int SV_GetLiveTime(void); // seconds
int SV_Set_Filter_Type(int type);
int SV_SetFILTER_STA_ADDRESS(unsigned char (*macs)[6], int count);
int SV_SetLOCKED_STA_ADDRESS(unsigned char (*macs)[6], int count);
int SV_SetIsHidden_SSID(int hidden);
int SV_SetDATA_RATE_STA(unsigned char (*entries)[8], int count);
int SV_GetIsWDS_MODE(void);
int SV_SetIsWDS_MODE(int on);
int SV_SetWDS_AP_LIST(unsigned char (*macs)[6], int count);
int SV_GetMeshMode(void);
int SV_SetMeshMode(int mode);
int SV_GetBeaconInterval(void);
int SV_SetBeaconInterval(int interval);
int SV_GetDTIMPeriod(void);
int SV_SetDTIMPeriod(int period);

// ---- Adapter settings ----
int SV_GetPowerSaveMode(void);
int SV_SetPowerSaveMode(int mode);
int SV_GetRates(int* autoRate, int* rate1, int* rate2, int* rate5_5, int* rate11);
int SV_SetRates(int autoRate, int rate1, int rate2, int rate5_5, int rate11);
int SV_GetPreambleMode(void);
int SV_SetPreambleMode(int mode);
#ifdef SVLLIB_CLASSIC
int SV_EnableWirelessMode(int a, int b, int g);
#else
int SV_EnableWirelessMode(int a, int b, int g, int n24, int n5);
#endif
int SV_GetSupportedWirelessMode(void);
int SV_GetWirelessMode(void);
int SV_SetWirelessMode(int mode);
int SV_SetAdhocDefaultWirelessMode(int mode);
int SV_GetTurboMode(void);
int SV_SetTurboMode(int mode);
int SV_GetFragmentationThreshold(void);
int SV_SetFragmentationThreshold(int threshold);
int SV_GetRTSThreshold(void);
int SV_SetRTSThreshold(int threshold);
int SV_SetChannelPlan(int plan);
int SV_GetIsXlink(void);
int SV_SetIsXlink(int on);
int SV_Get_WMM_QoS_APSD(unsigned char* qos, unsigned char* apsd);
int SV_Set_WMM_QoS_APSD(int qos, int apsd);
int SV_CCX_GetTpower(void); // dBm
int SV_CCX_GetTxPowerPercentage(void);
int SV_CCX_SetTxPowerPercentage(int percent);
int SV_SetRadioOff(int off);

// ---- Site survey ----
// done: the caller sets it to 1; the library leaves it set when the survey finished.
int SV_SiteSurveyEx(SvSurveyEntry* table /*kSvSurveyTableEntries*/, unsigned char* done, int reserved);
int SV_SiteSurvey_WS2(SvSurveyEntry* table /*kSvSurveyTableEntries*/, int reserved);
int SV_AutoCfgScan(SvSurveyEntry* table /*kSvAutoCfgTableEntries*/, int reserved, const char* filterSsid);

// ---- Wi-Fi Protected Setup ----
int SV_WS2_init(const char* ssid, const unsigned char* bssid); // either may be null
int SV_Debug_Methodflag(int method);                           // WpsMethod
int SV_GetPIN_WS2(char* pin /*kSvWpsPinSize*/);                // starts the session
int SV_WPS(const char* pin);
char SV_WSC_Connect(WpsCredential* credential, int* state, char* apName); // 1: done
int SV_WS2_stop(void);
char SV_Check_Session_Overlap(void); // 1: overlap
int SV_GEN_PIN(char* pin /*kSvWpsPinSize*/);
int SV_VERIFY_PIN(const char* pin);
int SV_WPSAPSurvey(WpsApEntry* table /*kWpsApTableEntries*/);
int SV_WPS_External_Registrar(const char* pin);
int SV_WPS_External_Registrar_Add_New_Device(const char* pin);
int SV_WPS_Registrar_APConfig(WpsCredential credential);
int SV_Get_HW_PBCStatus(void);
int SV_Set_HW_PBCStatus(void);

// ---- Driver debug commands ----
int SV_DebugCmdSend(int length, void* block /*kSvDebugBlockSize*/);
int SV_DebugCmdCheck(int* ready);
int SV_DebuggCmdReturn(void* reply /*kSvDebugBlockSize*/);

} // extern "C"
