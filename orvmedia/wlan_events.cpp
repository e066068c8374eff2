/*
 * Translates WLAN notifications into window messages and keeps the list of extra windows to
 * receive them. MapWlanEvent filters by interface, then passes the event to the function for its
 * source; a message of 0 means nothing is posted. MessageSlots is independent of the mapping: its
 * table is shared between threads, and its public methods take the same lock for their whole run.
 */
#include "orvmedia/wlan_events.h"

namespace orv {
namespace {

EventMessage AcmMessage(const WlanEvent& e) {
    const bool profileMode = e.connectionMode == 0;
    switch (e.code) {
    case kAcmScanComplete:
        return {WM_WLAN_SCAN_COMPLETE, 0};
    case kAcmScanFail:
        return {WM_WLAN_SCAN_FAILED, 0};
    case kAcmConnectionStart:
        // Starts in other modes, such as discovery, stay silent.
        return profileMode ? EventMessage{WM_WLAN_CONNECTING, 0} : EventMessage{};
    case kAcmConnectionComplete:
        // Completion is reported for failures too, so the reason code decides. With reason 0 the
        // wParam tells a profile connection (1) from the rest (0).
        if (e.reasonCode == 0) {
            return {WM_WLAN_CONNECTED, profileMode ? 1u : 0u};
        }
        // Only a failed ad hoc connection by profile is reported here. Reason 0x28002 with BSS
        // type 2 and mode 0 gives WM_WLAN_CONNECT_FAILED with wParam 1; the same with BSS type 1
        // gives no message.
        if (e.bssType == 2 && profileMode) {
            return {WM_WLAN_CONNECT_FAILED, 1};
        }
        return {};
    case kAcmConnectionAttemptFail:
        return {WM_WLAN_ATTEMPT_FAILED, 0};
    case kAcmInterfaceArrival:
        return {WM_WLAN_ARRIVAL, 0};
    case kAcmDisconnected:
        return {WM_WLAN_DISCONNECTED, 0};
    default:
        return {};
    }
}

EventMessage MsmMessage(const WlanEvent& e) {
    if (e.code == kMsmRoamingEnd) {
        return {WM_WLAN_ROAMED, 0};
    }
    if (e.code == kMsmRadioStateChange) {
        // A state other than 1 or 2 falls through to the empty message.
        if (e.softwareRadioState == 1) {
            return {WM_WLAN_RADIO_ON, 0};
        }
        if (e.softwareRadioState == 2) {
            return {WM_WLAN_RADIO_OFF, 0};
        }
    }
    return {};
}

} // namespace

EventMessage MapWlanEvent(const WlanEvent& event) {
    // An arriving interface need not be the selected one, so arrivals pass the interface check
    // below. The source is compared too, because code numbers repeat between sources: 7 is a
    // finished scan in one and a radio change in the other.
    const bool arrival = event.source == kSourceAcm && event.code == kAcmInterfaceArrival;
    if (!event.forSelectedInterface && !arrival) {
        return {};
    }
    if (event.source == kSourceAcm) {
        return AcmMessage(event);
    }
    if (event.source == kSourceMsm) {
        return MsmMessage(event);
    }
    return {};
}

int MessageSlots::Register(uintptr_t window, uint32_t message) {
    std::lock_guard<std::mutex> guard(lock_);
    // The window's single filters are freed before the search for a free slot, so a window that
    // held one finds room even in a full table.
    if (message == kAllMessages) {
        for (Slot& slot : slots_) {
            if (slot.window == window) {
                slot = Slot{};
            }
        }
    } else {
        for (const Slot& slot : slots_) {
            if (slot.window == window && slot.filter == message) {
                return 0;
            }
        }
    }
    for (Slot& slot : slots_) {
        // Takes the lowest free slot, so a freed place is reused before later ones. Window 0
        // cannot be registered meaningfully, as it marks a free slot.
        if (slot.window == 0) {
            slot = Slot{window, message};
            return 0;
        }
    }
    return -1;
}

int MessageSlots::Unregister(uintptr_t window, uint32_t message) {
    std::lock_guard<std::mutex> guard(lock_);
    if (message == kAllMessages) {
        for (Slot& slot : slots_) {
            if (slot.window == window) {
                slot = Slot{};
            }
        }
        // Succeeds even when the window held no slot, unlike removal of a single message.
        return 0;
    }
    for (Slot& slot : slots_) {
        if (slot.window == window && slot.filter == message) {
            slot = Slot{};
            return 0;
        }
    }
    return -1;
}

void MessageSlots::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    for (Slot& slot : slots_) {
        slot = Slot{};
    }
}

std::vector<uintptr_t> MessageSlots::Targets(uint32_t message) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<uintptr_t> windows;
    for (const Slot& slot : slots_) {
        // The window check comes first because a free slot has filter 0 and would otherwise match
        // message 0.
        if (slot.window != 0 && (slot.filter == kAllMessages || slot.filter == message)) {
            windows.push_back(slot.window);
        }
    }
    // Callers get a copy, so the lock is no longer held while they work through the windows.
    return windows;
}

} // namespace orv
