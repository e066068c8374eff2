// The driver library calls that both clients' connection engines make to put the adapter on a
// network, one method per library function with its arguments, so an engine's plan runs over the
// library in the program and over a recorder in tests.
#pragma once

class SvlStationCalls {
public:
    virtual ~SvlStationCalls() = default;

    virtual int SV_Disassociate() = 0;
    virtual int SV_SetNetworkType(int infrastructure) = 0;
    virtual int SV_ACM_Delete_Profile(const char* name) = 0;
    virtual int SV_AP_GetIsAPMode() = 0;
    virtual int SV_SetChannel(int channel) = 0;
    virtual int SV_Set802_1xStatus(int on) = 0;
    virtual int SV_CustomRequest(unsigned code, void* buffer, unsigned* length) = 0;
    virtual int SV_REMOVE_PSK_CONX() = 0;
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
    virtual int SV_ADD_PMK_CONX(const unsigned char* pmk, int length) = 0;
    virtual int SV_ADD_PSK_CONX(const char* passphrase, int* length) = 0;
    virtual int SV_AP_SetPassphrase(const void* data, int length) = 0;
    virtual int SV_SetSSID(const char* ssid) = 0;
    virtual int SV_IsXPConfig() = 0;
};
