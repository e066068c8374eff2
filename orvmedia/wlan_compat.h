// Native Wifi declarations: MinGW's wlanapi.h, completed with the notification codes,
// network flags and reason codes it lacks. Shared by the library and the Native Wifi
// stand-in of the simulated world.
#pragma once

#include <windows.h>
#include <wlanapi.h>

#include <cstddef>

// Media-specific (MSM) notification codes.
enum WlanNotificationMsmCode : DWORD {
    // The later values count up from here, so the order of the list is the numbering. Inserting or
    // moving an entry would shift the codes after it.
    wlan_notification_msm_start = 0,
    wlan_notification_msm_associating,
    wlan_notification_msm_associated,
    wlan_notification_msm_authenticating,
    wlan_notification_msm_connected,
    wlan_notification_msm_roaming_start,
    // Counts to 6, the value of kMsmRoamingEnd in wlan_events.h.
    wlan_notification_msm_roaming_end,
    // Counts to 7, the value of kMsmRadioStateChange.
    wlan_notification_msm_radio_state_change,
    wlan_notification_msm_signal_quality_change,
    wlan_notification_msm_disassociating,
    wlan_notification_msm_disconnected,
    wlan_notification_msm_peer_join,
    wlan_notification_msm_peer_leave,
    wlan_notification_msm_adapter_removal,
    wlan_notification_msm_adapter_operation_mode_change,
    wlan_notification_msm_end
};

#ifndef WLAN_AVAILABLE_NETWORK_CONNECTED
// Network flags are single bits that can be combined: a connected network that also has a profile
// carries 0x3.
#define WLAN_AVAILABLE_NETWORK_CONNECTED 0x00000001
#endif
#ifndef WLAN_AVAILABLE_NETWORK_HAS_PROFILE
#define WLAN_AVAILABLE_NETWORK_HAS_PROFILE 0x00000002
#endif
#ifndef WLAN_PROFILE_GROUP_POLICY
// Profile flags are a separate set of bits, so the same values mean something else here than in
// the network flags.
#define WLAN_PROFILE_GROUP_POLICY 0x00000001
#endif
#ifndef WLAN_PROFILE_USER
#define WLAN_PROFILE_USER 0x00000002
#endif
#ifndef WLAN_REASON_CODE_SUCCESS
// The one reason code that AcmMessage in wlan_events.cpp reports as a successful connection.
#define WLAN_REASON_CODE_SUCCESS 0
#endif
#ifndef WLAN_REASON_CODE_NETWORK_NOT_AVAILABLE
#define WLAN_REASON_CODE_NETWORK_NOT_AVAILABLE 0x00028002
#endif
#ifndef WLAN_REASON_CODE_PROFILE_MISSING
#define WLAN_REASON_CODE_PROFILE_MISSING 0x00080005
#endif
#ifndef WLAN_REASON_CODE_MSMSEC_AUTH_START_TIMEOUT
#define WLAN_REASON_CODE_MSMSEC_AUTH_START_TIMEOUT 0x00048004
#endif
#ifndef WLAN_REASON_CODE_MSMSEC_PSK_MISMATCH_SUSPECTED
#define WLAN_REASON_CODE_MSMSEC_PSK_MISMATCH_SUSPECTED 0x00048009
#endif
#ifndef WLAN_REASON_CODE_INVALID_PROFILE_SCHEMA
#define WLAN_REASON_CODE_INVALID_PROFILE_SCHEMA 0x00080002
#endif

// WlanIhvControl's driver request type.
#ifndef WLAN_IHV_CONTROL_TYPE_DRIVER
#define WLAN_IHV_CONTROL_TYPE_DRIVER 1
#endif

// The asserts stop the build if the header's structures do not have the expected binary layout,
// which matters because they are exchanged with the WLAN service as raw memory.
static_assert(sizeof(WLAN_AVAILABLE_NETWORK) == 628, "WLAN_AVAILABLE_NETWORK");
// 16 bytes of GUID, 256 UTF-16 units of description and a 4-byte state: 16 + 512 + 4 = 532.
static_assert(sizeof(WLAN_INTERFACE_INFO) == 532, "WLAN_INTERFACE_INFO");
static_assert(sizeof(WLAN_PHY_RADIO_STATE) == 12, "WLAN_PHY_RADIO_STATE");
// Mode 4, profile name 512, SSID 36, BSS type 4 and security flag 4 come before the reason code:
// 560.
static_assert(offsetof(WLAN_CONNECTION_NOTIFICATION_DATA, wlanReasonCode) == 560, "reason code offset");
// The information elements are located by this offset field, so a shifted field would send readers
// to the wrong bytes.
static_assert(offsetof(WLAN_BSS_ENTRY, ulIeOffset) == 352, "BSS entry IE offset");
static_assert(sizeof(WLAN_BSS_ENTRY) == 360, "WLAN_BSS_ENTRY");
