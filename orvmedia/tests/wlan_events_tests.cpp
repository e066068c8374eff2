/*
 * Checks the two halves of the event code separately. The table test feeds hand-built
 * notifications to MapWlanEvent and compares the resulting message and wParam. The slot tests
 * drive a local MessageSlots through its return codes and through Targets, whose order shows which
 * slot a window took. Windows are plain numbers here, so no real window or WLAN service is
 * involved.
 */
#include "orvmedia/wlan_events.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(WlanEvents, NotificationTable) {
    // The event is filled in declaration order: source, code, forSelectedInterface,
    // connectionMode, reasonCode, bssType, softwareRadioState. Values left out are 0, so a
    // connection row without a fourth value counts as profile mode with reason 0.
    struct Case {
        const char* name;
        WlanEvent event;
        uint32_t message;
        uintptr_t wParam;
    };
    const Case cases[] = {
        {"scan complete", {kSourceAcm, kAcmScanComplete, true}, WM_WLAN_SCAN_COMPLETE, 0},
        {"scan fail", {kSourceAcm, kAcmScanFail, true}, WM_WLAN_SCAN_FAILED, 0},
        {"start, profile", {kSourceAcm, kAcmConnectionStart, true, 0}, WM_WLAN_CONNECTING, 0},
        {"start, discovery", {kSourceAcm, kAcmConnectionStart, true, 2}, 0, 0},
        {"complete, profile", {kSourceAcm, kAcmConnectionComplete, true, 0, 0, 1}, WM_WLAN_CONNECTED, 1},
        {"complete, discovery", {kSourceAcm, kAcmConnectionComplete, true, 2, 0, 1}, WM_WLAN_CONNECTED, 0},
        {"fail, ad hoc profile",
         {kSourceAcm, kAcmConnectionComplete, true, 0, 0x28002, 2},
         WM_WLAN_CONNECT_FAILED,
         1},
        {"fail, infrastructure profile", {kSourceAcm, kAcmConnectionComplete, true, 0, 0x28002, 1}, 0, 0},
        {"fail, ad hoc discovery", {kSourceAcm, kAcmConnectionComplete, true, 3, 0x28002, 2}, 0, 0},
        {"attempt fail", {kSourceAcm, kAcmConnectionAttemptFail, true}, WM_WLAN_ATTEMPT_FAILED, 0},
        {"arrival", {kSourceAcm, kAcmInterfaceArrival, true}, WM_WLAN_ARRIVAL, 0},
        {"arrival, other interface", {kSourceAcm, kAcmInterfaceArrival, false}, WM_WLAN_ARRIVAL, 0},
        {"disconnected", {kSourceAcm, kAcmDisconnected, true}, WM_WLAN_DISCONNECTED, 0},
        {"disconnected, other interface", {kSourceAcm, kAcmDisconnected, false}, 0, 0},
        {"disconnecting", {kSourceAcm, 20, true}, 0, 0},
        {"roaming end", {kSourceMsm, kMsmRoamingEnd, true}, WM_WLAN_ROAMED, 0},
        {"radio on", {kSourceMsm, kMsmRadioStateChange, true, 0, 0, 0, 1}, WM_WLAN_RADIO_ON, 0},
        {"radio off", {kSourceMsm, kMsmRadioStateChange, true, 0, 0, 0, 2}, WM_WLAN_RADIO_OFF, 0},
        {"radio unknown", {kSourceMsm, kMsmRadioStateChange, true, 0, 0, 0, 0}, 0, 0},
        {"signal quality", {kSourceMsm, 8, true}, 0, 0},
        {"roaming, other interface", {kSourceMsm, kMsmRoamingEnd, false}, 0, 0},
        {"onex source", {0x04, kAcmScanComplete, true}, 0, 0},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // name tells which row failed.
    for (const Case& c : cases) {
        const EventMessage m = MapWlanEvent(c.event);
        EXPECT_EQ(c.message, m.message) << c.name;
        EXPECT_EQ(c.wParam, m.wParam) << c.name;
    }
}

TEST(WlanEvents, SameWindowAndMessageTakesOneSlotAndAllReplacesIt) {
    MessageSlots slots;
    EXPECT_EQ(0, slots.Register(7, WM_WLAN_SCAN_COMPLETE));
    // The repeated pair reports success but takes no second slot, which is why window 7 is listed
    // once below.
    EXPECT_EQ(0, slots.Register(7, WM_WLAN_SCAN_COMPLETE));
    EXPECT_EQ(0, slots.Register(9, WM_WLAN_CONNECTED));
    EXPECT_EQ((std::vector<uintptr_t>{7}), slots.Targets(WM_WLAN_SCAN_COMPLETE));
    // Frees slot 0, which held window 7 with the scan filter, and then takes it again as the first
    // free slot. Had the old pair stayed, window 7 would be listed twice for the scan message.
    // Window 9 keeps slot 1, hence the order 7, 9.
    EXPECT_EQ(0, slots.Register(7, kAllMessages));
    EXPECT_EQ((std::vector<uintptr_t>{7}), slots.Targets(WM_WLAN_SCAN_COMPLETE));
    EXPECT_EQ((std::vector<uintptr_t>{7, 9}), slots.Targets(WM_WLAN_CONNECTED));
    // Removal needs the exact pair: window 9 is registered, but for WM_WLAN_CONNECTED.
    EXPECT_EQ(-1, slots.Unregister(9, WM_WLAN_SCAN_COMPLETE));
    EXPECT_EQ(0, slots.Unregister(9, WM_WLAN_CONNECTED));
    EXPECT_EQ(0, slots.Unregister(7, kAllMessages));
    EXPECT_TRUE(slots.Targets(WM_WLAN_CONNECTED).empty());
}

TEST(WlanEvents, ThirtyThirdPairIsRefusedUntilOneIsFreed) {
    MessageSlots slots;
    // Windows count from 1 because a window value of 0 marks a free slot.
    for (uintptr_t w = 1; w <= kMessageSlots; ++w) {
        ASSERT_EQ(0, slots.Register(w, WM_WLAN_ROAMED)) << "window " << w;
    }
    EXPECT_EQ(-1, slots.Register(100, WM_WLAN_ROAMED));
    // Registering for all messages frees only the window's own slots. Window 100 has none, so this
    // is refused as well.
    EXPECT_EQ(-1, slots.Register(100, kAllMessages));
    EXPECT_EQ(kMessageSlots, slots.Targets(WM_WLAN_ROAMED).size());
    EXPECT_EQ(0, slots.Unregister(5, WM_WLAN_ROAMED));
    EXPECT_EQ(0, slots.Register(100, WM_WLAN_ROAMED));
    const std::vector<uintptr_t> targets = slots.Targets(WM_WLAN_ROAMED);
    // An ASSERT, because the index below needs the full list. Window 5 sat at index 4, and window
    // 100 takes over that place.
    ASSERT_EQ(kMessageSlots, targets.size());
    EXPECT_EQ(100u, targets[4]) << "first free slot, in slot order";
}

} // namespace
} // namespace orv
