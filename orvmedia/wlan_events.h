// The WLAN service's notifications about the selected interface as window messages, and
// the table of further windows that receive them. No Win32 types: windows are opaque
// handle values here.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace orv {

// The messages, numbered from WM_USER + 1; lParam is always 0.
constexpr uint32_t WM_WLAN_CONNECTED = 0x401;
constexpr uint32_t WM_WLAN_ROAMED = 0x402;
constexpr uint32_t WM_WLAN_ARRIVAL = 0x403;
constexpr uint32_t WM_WLAN_SCAN_COMPLETE = 0x404;
constexpr uint32_t WM_WLAN_DISCONNECTED = 0x405;
constexpr uint32_t WM_WLAN_SCAN_FAILED = 0x406;
constexpr uint32_t WM_WLAN_RADIO_ON = 0x408;
constexpr uint32_t WM_WLAN_RADIO_OFF = 0x409;
constexpr uint32_t WM_WLAN_CONNECT_FAILED = 0x40A;
constexpr uint32_t WM_WLAN_ATTEMPT_FAILED = 0x40B;
constexpr uint32_t WM_WLAN_CONNECTING = 0x40C;

// Notification sources and codes as the WLAN service numbers them.
constexpr uint32_t kSourceAcm = 0x08;
constexpr uint32_t kSourceMsm = 0x10;
constexpr uint32_t kAcmScanComplete = 7;
constexpr uint32_t kAcmScanFail = 8;
constexpr uint32_t kAcmConnectionStart = 9;
constexpr uint32_t kAcmConnectionComplete = 10;
constexpr uint32_t kAcmConnectionAttemptFail = 11;
constexpr uint32_t kAcmInterfaceArrival = 13;
constexpr uint32_t kAcmDisconnected = 21;
constexpr uint32_t kMsmRoamingEnd = 6;
constexpr uint32_t kMsmRadioStateChange = 7;

// One notification as plain values. The connection fields are read from the service's
// connection data and the radio field from its radio state data, when present.
struct WlanEvent {
    uint32_t source = 0;
    uint32_t code = 0;
    bool forSelectedInterface = false;
    uint32_t connectionMode = 0; // 0: profile
    uint32_t reasonCode = 0;
    uint32_t bssType = 0;
    uint32_t softwareRadioState = 0;
};

struct EventMessage {
    uint32_t message = 0; // 0: nothing to post
    uintptr_t wParam = 0; // for the notification window; registered windows get 0
};

EventMessage MapWlanEvent(const WlanEvent& event);

constexpr uint32_t kAllMessages = 0xFFFFFFFF;
constexpr size_t kMessageSlots = 32;

// Up to 32 (window, message filter) pairs that receive the events besides the notification
// window. Guarded: the caller's thread writes, the WLAN callback thread reads.
class MessageSlots {
public:
    // 0 when registered (or already), -1 when every slot is taken.
    int Register(uintptr_t window, uint32_t message);
    // 0 when done, -1 when no slot held the window with that message.
    int Unregister(uintptr_t window, uint32_t message);
    void Clear();
    // The windows that receive message, in slot order.
    std::vector<uintptr_t> Targets(uint32_t message) const;

private:
    struct Slot {
        uintptr_t window = 0;
        uint32_t filter = 0;
    };
    mutable std::mutex lock_;
    Slot slots_[kMessageSlots];
};

} // namespace orv
