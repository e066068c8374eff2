// The calls the classic client's profile store and connection engine make into the driver
// library (one method per library function, same arguments), the WLAN service library's 802.1X
// link, and the start of an IP renew worker. The program implements it over the libraries; tests
// record the calls.
#pragma once

#include "common/dot1x_arguments.h"
#include "common/profile_record.h"

class ClassicDriver {
public:
    virtual ~ClassicDriver() = default;

    // False when the WLAN service library or its export is missing (the call is skipped).
    virtual bool OrvLink802_1xProfile(const Dot1xLinkArguments& args) = 0;
    // Starts RenewIpWorker on a thread of its own that nothing waits for.
    virtual void StartRenewIpWorker() = 0;

    virtual int SV_ACM_Disconnect() = 0;
    virtual int SV_Disassociate() = 0;
    virtual int SV_ACM_Delete_Profile(const char* name) = 0;
    virtual int SV_ACM_LinkSvlProfileAndSave(ProfileRecord* record, const char* name, const char* ssid,
                                             int infrastructure) = 0;
    virtual int SV_AP_GetIsAPMode() = 0;
    virtual int SV_AP_SetPassphrase(const void* data, int length) = 0;
    virtual int SV_Set802_1xStatus(int on) = 0;
    virtual int SV_CustomRequest(unsigned code, void* buffer, unsigned* length) = 0;
    virtual int SV_REMOVE_PSK_CONX() = 0;
    virtual int SV_ADD_PSK_CONX(const char* passphrase, int* length) = 0;
    virtual int SV_ADD_PMK_CONX(const unsigned char* pmk, int length) = 0;
    virtual int SV_SetNetworkType(int infrastructure) = 0;
    virtual int SV_SetChannel(int channel) = 0;
    virtual int SV_SetBSSID(const unsigned char* bssid) = 0;
    virtual int SV_GetPowerSaveMode() = 0;
    virtual int SV_SetPowerSaveMode(int mode) = 0;
    virtual int SV_GetRates(int* autoRate, int* rate1, int* rate2, int* rate5_5, int* rate11) = 0;
    virtual int SV_SetRates(int autoRate, int rate1, int rate2, int rate5_5, int rate11) = 0;
    virtual int SV_GetPreambleMode() = 0;
    virtual int SV_SetPreambleMode(int mode) = 0;
    virtual int SV_SetPrivacy(int on, int bits) = 0;
    virtual int SV_SetAuthenticaionMode(int mode) = 0;
    virtual int SV_SetEncryptionStatus(int status) = 0;
    virtual int SV_SetDefaultKeyID(int index) = 0;
    virtual int SV_SetWEPKey(int index, int length, const unsigned char* key) = 0;
    virtual int SV_GetDefaultEncryptionAlgorithm() = 0;
    virtual int SV_SetMHSecurityInfo(int infrastructure, int x, int y) = 0;
    virtual int SV_SetSSID(const char* ssid) = 0;
    virtual int SV_GetSSID(char* ssid) = 0; // 33 bytes
    virtual int SV_IsXPConfig() = 0;
    virtual int SV_ReNewIPAddress() = 0;
    virtual int SV_GetStatusLinkInfo(int* state, int* type, char* ssid, unsigned char* bssid) = 0;
    virtual int SV_GetStatusSignalInfo(int* signal, int* quality) = 0;
    virtual int SV_GetStatusSecurityInfo(int* encryption, int* authentication) = 0;
};
