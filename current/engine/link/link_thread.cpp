/*
 * Runs the link thread from start to end and decides how the current profile is relinked.
 * RunLinkThreadWith waits for the radio and for a quiet adapter, links once, serves a waiting
 * address request and then stays in the watchdog. All state is read afresh through LinkEngineHost,
 * so changes made elsewhere take effect at the next check. A stop request is noticed in the waits
 * between steps.
 */
#include "current/engine/link/link_thread.h"

#include "common/wipe_on_exit.h"

namespace {

bool RadioOff(LinkDriver& d) {
    return d.SV_GetIsRadioOff() || d.SV_GetStatusHardwareRadioOff();
}

// Both the pause and the stop check: each call sleeps up to kLinkThreadWaitMs, which paces the
// loops that use it.
bool StopRequested(LinkDriver& d) {
    return d.Wait(kLinkThreadWaitMs);
}

// The address request prepared by the easy setup, served after the first link; false when the
// thread was asked to stop.
bool ServePendingTcpip(LinkEngineHost& h, LinkDriver& d) {
    if (!h.Read(LinkValue::TcpipSetPending) || h.Read(LinkValue::AdapterUnplugged) ||
        !h.Read(LinkValue::AdapterReady))
        return true;
    // Taken before the settling time and set again below when the adapter is not ready and linked,
    // which leaves the request to the watchdog.
    h.SetTcpipSetPending(false);
    for (int i = 0; i < kTcpipSettleSeconds; ++i) {
        if (StopRequested(d))
            return false;
    }
    if (h.Read(LinkValue::AdapterUnplugged))
        return true;
    if (h.Read(LinkValue::AdapterReady) && h.Read(LinkValue::Linked))
        h.ApplyTcpipRequest(d);
    else
        h.SetTcpipSetPending(true);
    return true;
}

bool StationInfrastructure(LinkEngineHost& h) {
    return h.Read(LinkValue::CurrentInfrastructure) && !h.Read(LinkValue::ApOperation);
}

// Relinks an infrastructure profile every 60 seconds while the adapter stays unassociated.
void RunWatchdog(LinkEngineHost& h, LinkDriver& d) {
    while (StationInfrastructure(h)) {
        if (!h.Read(LinkValue::AdapterReady) || d.SV_AP_GetIsAPMode() || h.Read(LinkValue::CurrentDot1x) ||
            h.Read(LinkValue::AdapterUnplugged))
            return;
        for (unsigned second = 0; second < kRelinkWatchdogSeconds; ++second) {
            if (!h.Read(LinkValue::CurrentInfrastructure))
                return;
            // Leaves the countdown only; the check after the loop then ends the watchdog.
            if (h.Read(LinkValue::ApOperation))
                break;
            if (StopRequested(d) || h.Read(LinkValue::AdapterUnplugged))
                return;
        }
        if (!StationInfrastructure(h))
            return;
        // Continuing starts a whole new countdown, so a busy moment delays the relink by a full
        // round.
        if (h.Read(LinkValue::EditorInUse) || RadioOff(d) || h.Read(LinkValue::LinkStateBusy) ||
            h.Read(LinkValue::Linked))
            continue;
        h.SetLinkInProgress(true);
        // During a WPS session the link is left out, but a waiting address request is still served
        // below.
        if (!h.Read(LinkValue::WpsSessionActive))
            h.LinkCurrentProfile();
        h.SetLinkInProgress(false);
        if (h.Read(LinkValue::TcpipSetPending)) {
            if (h.Read(LinkValue::AdapterUnplugged))
                return;
            h.SetTcpipSetPending(false);
            if (h.Read(LinkValue::AdapterReady))
                h.ApplyTcpipRequest(d);
        }
    }
}

} // namespace

void RunLinkThreadWith(LinkEngineHost& h, LinkDriver& d) {
    while (!h.Read(LinkValue::AdapterUnplugged) && RadioOff(d)) {
        if (StopRequested(d))
            return;
    }
    while ((h.Read(LinkValue::SurveyRunning) || h.Read(LinkValue::LinkStateBusy)) &&
           !h.Read(LinkValue::AdapterUnplugged)) {
        if (StopRequested(d))
            return;
    }
    if (!h.Read(LinkValue::AdapterUnplugged)) {
        h.SetLinkInProgress(true);
        h.LinkCurrentProfile();
        h.SetLinkInProgress(false);
    }
    if (!ServePendingTcpip(h, d))
        return;
    if (!h.Read(LinkValue::ApOperation))
        RunWatchdog(h, d);
}

void RelinkCurrentProfileWith(LinkEngineHost& h, LinkDriver& d) {
    if (h.Read(LinkValue::ZeroConfigOwnsAdapter))
        return;
    bool softApStopped = false;
    if (h.Read(LinkValue::SoftApRunning)) {
        d.SV_ACM_SoftAP_Stop();
        softApStopped = true;
    }
    ProfileRecord record = h.CurrentProfile();
    WipeOnExit wipeRecord(record);
    if (record.Ssid[0] != '\0') {
        // An 802.1X relink keeps default links away until its link thread ends.
        bool dot1x = record.Flags.Dot1x();
        // Set before the thread starts, so no default link can slip in between.
        if (dot1x)
            h.SetDefaultLinkBusy();
        h.StartLinkThread(record, dot1x);
    } else {
        h.LinkAny();
    }
    // Started again only if this call stopped it.
    if (softApStopped && h.Read(LinkValue::VirtualWifiInUse))
        d.SV_ACM_SoftAP_Start();
}
