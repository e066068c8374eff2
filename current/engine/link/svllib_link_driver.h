// The link engine's calls made for real: the driver library, the stored values of access-point
// operation, the 802.1X export of the WLAN service library and the link thread's clock.
#pragma once

#include "current/engine/link/link_plan.h"
#include "svllib/svllib_station_calls.h"

#include <windows.h>

#include <functional>

// Waits `ms` unless `stop` is signalled first; true when it was.
using LinkWaitFunction = std::function<bool(HANDLE stop, unsigned ms)>;
// The placeholder profile's network choice (the skinned interface's list of visible networks).
using DefaultProfilePicker = std::function<bool(ProfileRecord&)>;

class SvlLibLinkDriver : public SvlLibStationCalls<LinkDriver> {
public:
    // `stop` may be null (a link on the window thread); `wait` and `picker` must be callable.
    SvlLibLinkDriver(HANDLE stop, LinkWaitFunction wait, DefaultProfilePicker picker,
                     OrvLink802_1xProfileFn orv)
        : m_stop(stop), m_wait(std::move(wait)), m_picker(std::move(picker)), m_orv(orv) {}

    void Log(const char* text) override;
    void LogNameText(const char* name, const char* text) override;
    bool Wait(unsigned ms) override;
    bool SurveyRunning() override;
    // The picker runs holding g_surveyRunning; false, without a pick, when no turn came.
    bool PickNetworkForDefaultProfile(ProfileRecord& record) override;
    int ReadFilterType() override;
    std::vector<std::array<uint8_t, 6>> ReadMacFilterList() override;
    std::vector<std::array<uint8_t, 6>> ReadLockedStations() override;
    bool ReadHiddenSsid() override;
    std::vector<std::array<uint8_t, 8>> ReadStationRates() override;
    bool OrvLink802_1xProfile(const Dot1xLinkArguments& args) override;

    int SV_ACM_LinkSvlProfileNew(ProfileRecord* record, const char* name, const char* ssid,
                                 int infrastructure, int apFlag) override;
    int SV_GetStatusLinkInfo(int* state) override;
    int SV_Set_Filter_Type(int type) override;
    int SV_SetFILTER_STA_ADDRESS(unsigned char (*macs)[6], int count) override;
    int SV_SetLOCKED_STA_ADDRESS(unsigned char (*macs)[6], int count) override;
    int SV_SetIsHidden_SSID(int hidden) override;
    int SV_SetDATA_RATE_STA(unsigned char (*entries)[8], int count) override;
    int SV_ACM_SoftAP_Set_connection(const char* ssid, const char* passphrase, int passphraseLength,
                                     int isHex64) override;
    int SV_SetAUTOChannel(int on) override;
    int SV_SetOID(uint32_t oid, void* buffer, int length) override;
    int SV_ACM_SoftAP_Start() override;
    int SV_GetIsRadioOff() override;
    int SV_GetStatusHardwareRadioOff() override;
    int SV_SetNicTcpipAddr(const char* guid, int dhcp, const char* ip, const char* mask, const char* gateway,
                           const char* dns) override;
    int SV_ACM_SoftAP_Stop() override;
    int SV_AP_SwitchToAPMode() override;
    int SV_GetMacAddress(unsigned char* mac) override;
    int SV_ZeroConfigService() override;

private:
    bool TakeSurveyTurn();

    HANDLE m_stop;
    LinkWaitFunction m_wait;
    DefaultProfilePicker m_picker;
    OrvLink802_1xProfileFn m_orv;
};

// The placeholder's choice made from the driver's site survey (until the skinned interface
// provides its own list).
bool PickNetworkFromDriverSurvey(ProfileRecord& record);
