// The texts of the classic client's status and counter tables and of the Link Info page's
// status fields: the driver's codes turned into words, the rate, the uptimes and the counters
// against their baseline.
#pragma once

#include "common/link_figures.h"

#include <cstdint>
#include <string>

// Tenths of a second as "h:mm:ss" (36610 gives "1:01:01").
std::string FormatTenths(uint32_t tenths);

// "YES" for performance flag 1, else "NO".
const char* ShortRadioHeaderText(int flag);
// 0 "WEP", 4 "TKIP", 6 "AES", anything else "DISABLE".
const char* EncryptionStatusText(int encryption);
// 0 "Open System", 1 "Shared Key", 3/4 "WPA-PSK", 6/7 "WPA2-PSK", 5 "WPA", else "Auto Switch".
const char* AuthenticationStatusText(int authentication);
// The driver's channel plans 0..8 by name; empty for any other index.
const char* ChannelPlanName(int plan);
// 0 "None", 1 "Max", anything else "Min".
const char* PowerModeText(int mode);

// The link state as the status table shows it: 0 "Checking status ...", 1 "Associated", 2 "Ad Hoc
// Mode" when the media is connected else "Ad Hoc(No Link)", anything else "Not Associated".
const char* LinkStateText(int state, bool mediaConnected);
// The same after the media status m was read first: an association or ad hoc cell without
// media counts as not associated; adHocMedia is the second media reading for an ad hoc cell.
const char* LinkStateTextWithMedia(int state, bool media, bool adHocMedia);
// "Associated" and "Ad Hoc Mode" are links.
bool IsLinkedStateText(const char* stateText);

constexpr int kNetworkTypeAdHoc = 0;
constexpr int kNetworkTypeInfrastructure = 1;
// Type 0 the ad hoc caption, 1 the infrastructure caption, otherwise empty; always empty while
// the state is 0 (checking).
std::string NetworkTypeText(int state, int type, const std::string& infrastructure, const std::string& adHoc);

// The driver's rate (units of 100 bit/s) with the unit caption: 55000 "5.5 Mbps".
std::string RateText(int driverRate, const std::string& mbpsUnit);
// "802.11g" faster than 11 Mbps, else "802.11b".
const char* NetworkModeOfRate(int driverRate);

// The access point's address when the driver knows one and it is not 255.255.255.255.
std::string AccessPointAddressText(bool known, const unsigned char address[4]);

// The link uptime after one more second: +10 tenths while the adapter has an address (the
// right-trimmed text is neither empty nor "0.0.0.0"), else back to 0.
uint32_t NextLinkUptime(uint32_t tenths, const std::string& ipText);

// The twelve counter texts ("%u" of current minus baseline); a counter below its baseline (the
// driver's counters restarted) first moves the whole baseline to the current values.
struct StatisticsTexts {
    std::string counters[kStatisticsCounters];
};
StatisticsTexts CountStatistics(StatisticsCounterArray& baseline, const StatisticsCounterArray& current);
