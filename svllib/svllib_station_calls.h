// SvlStationCalls made for real: every call forwarded to the driver library. `Calls` is an
// engine's interface that extends SvlStationCalls.
#pragma once

#include "svllib/svl_station_calls.h"
#include "svllib/svllib.h"

// Turns an engine's virtual station calls into plain calls of the driver library, passing
// arguments and results through unchanged. It keeps no state of its own, so any order the calls
// need is up to the engine. The leading :: in each body is essential: without it the name would
// find the member itself and recurse without end. Each override keyword makes a signature that
// drifts from the one in Calls fail to compile.
template <class Calls> class SvlLibStationCalls : public Calls {
public:
    int SV_Disassociate() override { return ::SV_Disassociate(); }
    int SV_SetNetworkType(int infrastructure) override { return ::SV_SetNetworkType(infrastructure); }
    int SV_ACM_Delete_Profile(const char* name) override { return ::SV_ACM_Delete_Profile(name); }
    int SV_AP_GetIsAPMode() override { return ::SV_AP_GetIsAPMode(); }
    int SV_SetChannel(int channel) override { return ::SV_SetChannel(channel); }
    int SV_Set802_1xStatus(int on) override { return ::SV_Set802_1xStatus(on); }
    // The length pointer goes through as it is, so the byte count of a read request lands in the
    // caller's own variable.
    int SV_CustomRequest(unsigned code, void* buffer, unsigned* length) override {
        return ::SV_CustomRequest(code, buffer, length);
    }
    int SV_REMOVE_PSK_CONX() override { return ::SV_REMOVE_PSK_CONX(); }
    int SV_SetBSSID(const unsigned char* bssid) override { return ::SV_SetBSSID(bssid); }
    int SV_GetPowerSaveMode() override { return ::SV_GetPowerSaveMode(); }
    int SV_SetPowerSaveMode(int mode) override { return ::SV_SetPowerSaveMode(mode); }
    int SV_GetRates(int* autoRate, int* rate1, int* rate2, int* rate5_5, int* rate11) override {
        return ::SV_GetRates(autoRate, rate1, rate2, rate5_5, rate11);
    }
    // Same order as SV_GetRates; all five are plain ints, so a swapped pair would still compile.
    int SV_SetRates(int autoRate, int rate1, int rate2, int rate5_5, int rate11) override {
        return ::SV_SetRates(autoRate, rate1, rate2, rate5_5, rate11);
    }
    int SV_GetPreambleMode() override { return ::SV_GetPreambleMode(); }
    int SV_SetPreambleMode(int mode) override { return ::SV_SetPreambleMode(mode); }
    int SV_SetPrivacy(int on, int bits) override { return ::SV_SetPrivacy(on, bits); }
    // The spelling is part of the name the library is bound by; correcting it here alone would
    // break the override.
    int SV_SetAuthenticaionMode(int mode) override { return ::SV_SetAuthenticaionMode(mode); }
    int SV_SetEncryptionStatus(int status) override { return ::SV_SetEncryptionStatus(status); }
    int SV_SetDefaultKeyID(int index) override { return ::SV_SetDefaultKeyID(index); }
    int SV_SetWEPKey(int index, int length, const unsigned char* key) override {
        return ::SV_SetWEPKey(index, length, key);
    }
    int SV_GetDefaultEncryptionAlgorithm() override { return ::SV_GetDefaultEncryptionAlgorithm(); }
    int SV_SetMHSecurityInfo(int infrastructure, int x, int y) override {
        return ::SV_SetMHSecurityInfo(infrastructure, x, y);
    }
    int SV_ADD_PMK_CONX(const unsigned char* pmk, int length) override {
        return ::SV_ADD_PMK_CONX(pmk, length);
    }
    int SV_ADD_PSK_CONX(const char* passphrase, int* length) override {
        return ::SV_ADD_PSK_CONX(passphrase, length);
    }
    // The length is not always a byte count: 64 can come with only 32 key bytes, so copying length
    // bytes here would read past the key.
    int SV_AP_SetPassphrase(const void* data, int length) override {
        return ::SV_AP_SetPassphrase(data, length);
    }
    int SV_SetSSID(const char* ssid) override { return ::SV_SetSSID(ssid); }
    int SV_IsXPConfig() override { return ::SV_IsXPConfig(); }
};
