// The classic client's connection engine: how one stored profile becomes the driver library
// calls that link it, on the Windows-service road, the 802.1X road or the driver road, and the
// IP renew worker that follows a link.
#pragma once

#include "classic/profiles/classic_driver.h"
#include "classic/profiles/classic_profile_store.h"
#include "current/engine/core/os_version_code.h"
#include "svllib/svl_records.h"

// What the engine reads of the program's state.
struct ClassicLinkContext {
    bool isXpOrLater = true;
    int osCode = 0; // Windows version code
};

constexpr int kClassicLinkTextSize = 33; // name and SSID handed to the Windows-profile link
constexpr size_t kPskRequestKindOffset = 570;
constexpr int kPrivacyBits64 = 64;
constexpr int kPrivacyBits128 = 128;

// Links the record named `name` of the table; changes (WEP key lengths) are made in the caller's
// record. A name that is not in the table only clears g_linked8021x.
void LinkProfileWith(ProfileRecord* table, int count, const char* name, const ClassicLinkContext& context,
                     ClassicProfileStore& store, ClassicDriver& driver);

// Links table[index] itself, whatever other records carry its name.
void LinkProfileAt(ProfileRecord* table, int count, int index, const ClassicLinkContext& context,
                   ClassicProfileStore& store, ClassicDriver& driver);

// Hands `record` to the Windows service after deleting the Windows profile of the record that
// was applied last.
void AcmLinkProfileWith(ProfileRecord record, ClassicProfileStore& store, ClassicDriver& driver);

// The 572-byte block of the key request: SSID, BSSID, the 32-byte key and, at byte 570, 0 for
// WPA-PSK or 1 for WPA2-PSK.
void BuildPskRequest(const ProfileRecord& record, PmkRequest& request);

// SV_SetRates with the automatic-rate switch as 1 or 0 and the four rates as SV_GetRates gave them.
void ReapplyRates(ClassicDriver& driver);

// 10 and 5 become 5, 26 and 13 become 13; other lengths stay.
void NormaliseWepKeyLengths(ProfileRecord& record);

// The IP renew worker's clock and stop test.
class RenewIpClock {
public:
    virtual ~RenewIpClock() = default;
    // False once the adapter was stopped: the worker then ends without renewing.
    virtual bool DriverStarted() = 0;
    virtual void Sleep(unsigned ms) = 0;
};
constexpr int kRenewIpTries = 20;
constexpr unsigned kRenewIpPollMs = 500;

// Waits (at most kRenewIpTries polls) until the adapter is linked with the expected encryption,
// then renews its address once. Nothing in access-point mode.
void RunRenewIp(ClassicDriver& driver, RenewIpClock& clock);
