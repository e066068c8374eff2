// The calls the classic client's profile store and connection engine make into the driver
// library (one method per library function, same arguments), the WLAN service library's 802.1X
// link, and the start of an IP renew worker. The program implements it over the libraries; tests
// record the calls.
#pragma once

#include "common/dot1x_arguments.h"
#include "common/profile_record.h"
#include "svllib/svl_station_calls.h"

class ClassicDriver : public SvlStationCalls {
public:
    virtual ~ClassicDriver() = default;

    // False when the WLAN service library or its export is missing (the call is skipped).
    virtual bool OrvLink802_1xProfile(const Dot1xLinkArguments& args) = 0;
    // Starts RenewIpWorker on a thread of its own that nothing waits for.
    virtual void StartRenewIpWorker() = 0;

    virtual int SV_ACM_Disconnect() = 0;
    virtual int SV_ACM_LinkSvlProfileAndSave(ProfileRecord* record, const char* name, const char* ssid,
                                             int infrastructure) = 0;
    virtual int SV_GetSSID(char* ssid) = 0; // 33 bytes
    virtual int SV_ReNewIPAddress() = 0;
    virtual int SV_GetStatusLinkInfo(int* state, int* type, char* ssid, unsigned char* bssid) = 0;
    virtual int SV_GetStatusSignalInfo(int* signal, int* quality) = 0;
    virtual int SV_GetStatusSecurityInfo(int* encryption, int* authentication) = 0;
};
