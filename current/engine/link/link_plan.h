// How one profile record becomes the driver library calls that link it: the station and
// access-point roads, the Windows-profile road and the 802.1X road. The calls go through
// LinkDriver, which the program implements over the driver library and tests record.
#pragma once

#include "common/dot1x_arguments.h"
#include "common/profile_record.h"
#include "current/engine/core/operating_mode.h"
#include "current/engine/core/os_version_code.h"
#include "svllib/pmk_request.h"
#include "svllib/svl_records.h"
#include "svllib/svl_station_calls.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int kLinkProfileNameSize = 50;
constexpr int kLinkTextCopySize = 33; // name and SSID handed to the Windows-profile link
constexpr int kApLinkPolls = 30;      // reads of the link state after registering the AP profile
constexpr unsigned kApLinkPollMs = 200;
constexpr int kSurveyWaitRounds = 50;
constexpr unsigned kSurveyWaitMs = 100;
constexpr int kWepKeyCount = 4;
constexpr int kWpaKeyLength = 32;
constexpr int kHexKeyDigits = 64;
constexpr int kMaxPassphraseChars = 63;

// The calls the link engine makes, one method per driver library function (same arguments), plus
// the waits, the stored values of access-point operation and the placeholder's network choice.
class LinkDriver : public SvlStationCalls {
public:
    virtual ~LinkDriver() = default;

    virtual void Log(const char* text) = 0;
    virtual void LogNameText(const char* name, const char* text) = 0;
    // Sleeps on the link thread's clock; true when the thread was asked to stop, which ends the
    // wait early.
    virtual bool Wait(unsigned ms) = 0;
    virtual bool SurveyRunning() = 0;
    // The placeholder profile's network choice: writes the chosen SSID into the record; false
    // when no visible network matches its security.
    virtual bool PickNetworkForDefaultProfile(ProfileRecord& record) = 0;

    // Stored values of access-point operation. ReadFilterType: -1 when it cannot be read.
    virtual int ReadFilterType() = 0;
    virtual std::vector<std::array<uint8_t, 6>> ReadMacFilterList() = 0;
    virtual std::vector<std::array<uint8_t, 6>> ReadLockedStations() = 0;
    virtual bool ReadHiddenSsid() = 0;
    virtual std::vector<std::array<uint8_t, 8>> ReadStationRates() = 0;

    // 802.1X link through the WLAN service library; false when it is not available.
    virtual bool OrvLink802_1xProfile(const Dot1xLinkArguments& args) = 0;

    virtual int SV_ACM_LinkSvlProfileNew(ProfileRecord* record, const char* name, const char* ssid,
                                         int infrastructure, int apFlag) = 0;
    virtual int SV_GetStatusLinkInfo(int* state) = 0;
    virtual int SV_Set_Filter_Type(int type) = 0;
    virtual int SV_SetFILTER_STA_ADDRESS(unsigned char (*macs)[6], int count) = 0;
    virtual int SV_SetLOCKED_STA_ADDRESS(unsigned char (*macs)[6], int count) = 0;
    virtual int SV_SetIsHidden_SSID(int hidden) = 0;
    virtual int SV_SetDATA_RATE_STA(unsigned char (*entries)[8], int count) = 0;
    virtual int SV_ACM_SoftAP_Set_connection(const char* ssid, const char* passphrase, int passphraseLength,
                                             int isHex64) = 0;
    virtual int SV_SetAUTOChannel(int on) = 0;
    virtual int SV_SetOID(uint32_t oid, void* buffer, int length) = 0;
    virtual int SV_ACM_SoftAP_Start() = 0;

    // The link thread, the relink and the choice of what to link.
    virtual int SV_GetIsRadioOff() = 0;
    virtual int SV_GetStatusHardwareRadioOff() = 0;
    virtual int SV_SetNicTcpipAddr(const char* guid, int dhcp, const char* ip, const char* mask,
                                   const char* gateway, const char* dns) = 0;
    virtual int SV_ACM_SoftAP_Stop() = 0;
    virtual int SV_AP_SwitchToAPMode() = 0;
    virtual int SV_GetMacAddress(unsigned char* mac) = 0;
    virtual int SV_ZeroConfigService() = 0;
};

// What LinkProfile reads of the program's state.
struct LinkContext {
    int osCode = 0; // Windows version code
    int opMode = kOpModeStation;
    bool isXpOrLater = true;
    bool wzcOwnsAdapter = false;
    bool vwifiEnabled = false;
    bool classicApMode = false;
    const char* placeholderDisplayName = "Default";
};

// What the engine keeps between links: the Windows profile linked last and the copy that
// access-point operation registers.
struct LinkMemory {
    char lastLinkedProfileName[kLinkProfileNameSize] = {};
    ProfileRecord apAcmProfile = {};
};

// Applies the record named `name` of the table (changes are made in the caller's record).
void LinkProfileWith(ProfileRecord* table, int count, const char* name, const LinkContext& context,
                     LinkMemory& memory, LinkDriver& driver);
// Applies `record` under its own name, as LinkProfileWith(&record, 1, its name) does.
void LinkRecordWith(ProfileRecord& record, const LinkContext& context, LinkMemory& memory,
                    LinkDriver& driver);

// The Windows-profile link: 33-byte copies of the name and SSID, the record by address.
void AcmLinkProfile(const ProfileRecord& record, int apFlag, LinkDriver& driver);
void ApplySoftApProfile(const ProfileRecord& record, LinkDriver& driver);

// The 1000-byte buffer of the ad hoc group key: 8 zero bytes, then the AdHocKeyRecord.
std::vector<uint8_t> AdHocKeyBuffer(const ProfileRecord& record);

// LinkANY's decisions over the caller's state.
struct LinkAnyContext {
    int osCode = 0;
    bool adapterReady = false;
    bool linkAnyEnabled = true;
    bool softApRunning = false;
    bool vwifiEnabled = false;
    bool classicApMode = false;
};
// Associates with any network (or, with the feature off, with none). Writes the record it links
// into `currentProfile`. 0 when nothing was done (access-point mode, adapter not ready).
int LinkAnyWith(const LinkAnyContext& context, ProfileRecord& currentProfile, LinkDriver& driver);
// The SSID that matches no network: the bytes 1 to 16 twice, terminated.
void NoNetworkSsid(char (&ssid)[kLinkTextCopySize]);

// The placeholder profile's choice among visible networks: the first infrastructure entry whose
// authentication and cipher are those of the record's flags; its SSID replaces the record's.
bool PickNetworkFromSurvey(ProfileRecord& record, const SiteSurveyEntry* entries, int count);
