// Setting up Internet connection sharing from a public connection to the adapter, and ending
// it again. The driver library, SvlICS and the clock are reached through IcsSharingSteps, so
// the order of the steps, their waits and their bounds are tested without Windows.
#pragma once

#include "current/engine/core/address_renewal.h"
#include "svllib/svlics.h"

// The sharing pair SvlICS reports: enabled flag, private and public connection names.
struct IcsSharingPair {
    int enabled = 0;
    char privateName[kIcsPrivateNameSize] = {};
    char publicName[kIcsPublicNameSize] = {};
};

// The library fills the names unchecked; they are cut at their last byte after every read.
inline void TerminatePairNames(IcsSharingPair& pair) {
    pair.privateName[sizeof pair.privateName - 1] = '\0';
    pair.publicName[sizeof pair.publicName - 1] = '\0';
}

class IcsSharingSteps : public AddressRenewalSteps {
public:
    virtual bool AdapterReady() = 0;
    // GetICSSharing into `pair`; false when it fails.
    virtual bool GetSharing(IcsSharingPair* pair) = 0;
    virtual bool SetSharing(bool enable, const char* privateName, const char* publicName) = 0;
    virtual bool CheckIcs() = 0;
    virtual void SetPublic(const char* publicName) = 0;
};

enum class IcsSetupResult {
    Shared,
    NotApplicable, // below XP, or the adapter not ready at the start
    AdapterGone,
    NoAddress,
    ReadFailed,
    ServiceNotReady, // the sharing service did not answer within kIcsServiceBoundMs
    SetFailed,
    Stopped, // a wait reported a stop request
};

constexpr int kAddressRetries = 15;
constexpr unsigned kAddressRetryWaitMs = 1000;
constexpr unsigned kSharingStopWaitMs = 3000;
constexpr unsigned kServiceSettleWaitMs = 500;
constexpr unsigned kServicePollMs = 300;
// The sharing service gets this long to come up; afterwards the set-up gives up like on its
// other failures.
constexpr unsigned kIcsServiceBoundMs = 30000;

// GetICSSharing into `pair`, its names zeroed first and terminated afterwards; false when it fails.
bool ReadIcsSharingPair(IcsSharingSteps& steps, IcsSharingPair& pair);

// Shares `publicConnection` with the adapter `nicName`; `state` receives the pair read from
// SvlICS (the running pair is stopped first unless it already is the wanted one).
IcsSetupResult SetupIcsSharing(IcsSharingSteps& steps, int osCode, const char* nicName,
                               const char* publicConnection, IcsSharingPair& state);

// Stops the running pair (when it can be read), clears the public connection and renews the
// adapter's address. Nothing below XP.
void ReleaseIcsAndRenewAddress(IcsSharingSteps& steps, int osCode);
