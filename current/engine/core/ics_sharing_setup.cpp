/*
 * Shares a public connection with the adapter, and undoes that again. Set-up needs an address on
 * the adapter first, then stops a different running pair, waits for the sharing service and only
 * then enables the wanted pair. Since the adapter can vanish during the waits, its readiness is
 * tested again between the stages, and each failure ends the set-up with its own result.
 */
#include "current/engine/core/ics_sharing_setup.h"

#include "current/engine/core/os_version_code.h"

#include <cstring>

namespace {

bool HasAddress(const IpInfoRecord& info) {
    return info.Entry[0].IpAddressText[0] != '\0';
}

void ReadAddress(IcsSharingSteps& steps, IpInfoRecord& info) {
    // Zeroed before each read, so that a read that fills in nothing counts as "no address" rather
    // than showing an older one.
    std::memset(&info, 0, sizeof info);
    steps.ReadIpInformation(&info);
}

bool IsWantedPair(const IcsSharingPair& pair, const char* nicName, const char* publicConnection) {
    return pair.enabled && std::strcmp(pair.privateName, nicName) == 0 &&
           std::strcmp(pair.publicName, publicConnection) == 0;
}

// Waits until the sharing service answers, at most kIcsServiceBoundMs of polling.
IcsSetupResult WaitForService(IcsSharingSteps& steps) {
    // A service that answers at once gets a short settling time and is then asked again by the
    // loop.
    if (steps.CheckIcs() && !steps.Wait(kServiceSettleWaitMs))
        return IcsSetupResult::Stopped;
    unsigned waited = 0;
    while (!steps.CheckIcs()) {
        // With 300 ms a poll, the bound of 30000 is reached after 100 waits; the service is asked
        // once more before giving up.
        if (waited >= kIcsServiceBoundMs)
            return IcsSetupResult::ServiceNotReady;
        if (!steps.Wait(kServicePollMs))
            return IcsSetupResult::Stopped;
        waited += kServicePollMs;
    }
    // Here this only means that the service answers; the caller goes on to do the sharing.
    return IcsSetupResult::Shared;
}

} // namespace

bool ReadIcsSharingPair(IcsSharingSteps& steps, IcsSharingPair& pair) {
    pair = IcsSharingPair{};
    const bool ok = steps.GetSharing(&pair);
    // Done after a failed read as well, so the names can be used as C strings either way.
    TerminatePairNames(pair);
    return ok;
}

IcsSetupResult SetupIcsSharing(IcsSharingSteps& steps, int osCode, const char* nicName,
                               const char* publicConnection, IcsSharingPair& state) {
    if (osCode < kOsCodeWindowsXp || !steps.AdapterReady())
        return IcsSetupResult::NotApplicable;

    IpInfoRecord info;
    ReadAddress(steps, info);
    // Up to 15 further reads, one second apart. Losing the adapter leaves the loop and is reported
    // below as AdapterGone, ahead of NoAddress.
    for (int retry = 0; retry < kAddressRetries && !HasAddress(info); ++retry) {
        if (!steps.Wait(kAddressRetryWaitMs))
            return IcsSetupResult::Stopped;
        ReadAddress(steps, info);
        if (!steps.AdapterReady())
            break;
    }
    if (!steps.AdapterReady())
        return IcsSetupResult::AdapterGone;
    if (!HasAddress(info))
        return IcsSetupResult::NoAddress;

    if (!ReadIcsSharingPair(steps, state))
        return IcsSetupResult::ReadFailed;
    if (!steps.AdapterReady())
        return IcsSetupResult::AdapterGone;

    // A pair that is named but disabled is stopped too, since IsWantedPair requires the enabled
    // flag. With both names empty there is nothing to stop.
    if (!IsWantedPair(state, nicName, publicConnection) &&
        (state.privateName[0] != '\0' || state.publicName[0] != '\0')) {
        state.enabled = 0;
        steps.SetSharing(false, state.privateName, state.publicName);
        if (!steps.Wait(kSharingStopWaitMs))
            return IcsSetupResult::Stopped;
    }

    if (!steps.AdapterReady())
        return IcsSetupResult::AdapterGone;
    const IcsSetupResult service = WaitForService(steps);
    if (service != IcsSetupResult::Shared)
        return service;

    if (!steps.AdapterReady())
        return IcsSetupResult::AdapterGone;
    // Also runs when the wanted pair was already active, so that pair is enabled again rather than
    // skipped.
    if (!steps.SetSharing(true, nicName, publicConnection))
        return IcsSetupResult::SetFailed;
    steps.SetPublic(publicConnection);
    return IcsSetupResult::Shared;
}

void ReleaseIcsAndRenewAddress(IcsSharingSteps& steps, int osCode) {
    if (osCode < kOsCodeWindowsXp)
        return;
    IcsSharingPair pair;
    if (ReadIcsSharingPair(steps, pair)) {
        pair.enabled = 0;
        steps.SetSharing(false, pair.privateName, pair.publicName);
    }
    // This and the renewal happen even if the pair could not be read.
    steps.SetPublic("");
    RenewAddress(steps, osCode);
}
