// The world's networks and link in Native Wifi's records (service lock held).
#pragma once

#include "sim/wlanapi/stand_in_service.h"

// The answer of one WlanQueryInterface opcode, or an error code.
DWORD QueryOpcode(StandInService& service, DWORD opcode, std::vector<uint8_t>& answer);

std::vector<uint8_t> AvailableNetworkList(StandInService& service);
std::vector<uint8_t> BssList(StandInService& service, const DOT11_SSID* ssid, DOT11_BSS_TYPE type,
                             bool securityEnabled);

// Native Wifi's numbering of a kind of security (and its cipher bits).
DOT11_AUTH_ALGORITHM AuthOfSecurity(NetworkSecurity kind, bool sharedKey);
DOT11_CIPHER_ALGORITHM CipherOfSecurity(NetworkSecurity kind, unsigned cipher);

// The radio of the one adapter, as its PHYs report it.
constexpr DWORD kStandInPhys = 2;
WLAN_PHY_RADIO_STATE PhyRadio(StandInService& service, DWORD phy);
