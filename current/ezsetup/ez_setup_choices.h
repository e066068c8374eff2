// The easy setup wizard's choices without windows: which security entries the access-point
// settings steps offer, the TCP/IP step's texts, the station profile made from a surveyed
// network and the connection step's table.
#pragma once

#include "common/profile_record.h"
#include "svllib/svl_records.h"

#include <cstdint>
#include <string>
#include <vector>

// The settings file's switches: WPA-PSK unless the value reads "0" (empty counts as
// `emptyValue`, the program's string resource); WPA2-PSK only with a value neither empty nor "0".
bool EzWpaPskOffered(const std::string& value, const std::string& emptyValue);
bool EzWpa2PskOffered(const std::string& value);

// A list's entries as their codes, which are their places in the full lists (authentication:
// 0 open, 1 shared, 2 WPA-PSK, 3 WPA2-PSK; encryption: 0 disabled, 1 WEP, 2 TKIP, 3 AES), and
// the index selected at first.
struct EzCodeList {
    std::vector<int> codes;
    int selected = 0;
};
EzCodeList EzAuthenticationList(bool wpaPsk, bool wpa2Psk);
// The normal user's encryption list.
EzCodeList EzNormalCipherList(bool wpaPsk, bool wpa2Psk);
// The advanced user's encryption list for an authentication code.
EzCodeList EzCipherListFor(int authentication);

// "%d.%d.%d.%d" of an address control's value, highest byte first.
std::string EzAddressText(uint32_t value);
// The DNS text: empty when automatic, else the non-zero ones of the two, joined by ','.
std::string EzDnsText(bool automatic, uint32_t primary, uint32_t secondary);

// The station profile made from a surveyed network: name and SSID, BSSID, channel, the
// infrastructure and privacy bits, the entry's four security words as they are (an ad hoc
// network with TKIP gets the PSK key management), and the survey's key index.
ProfileRecord EzRecordOfSurveyEntry(const SiteSurveyEntry& entry);

// The connection step holds at most this many connections.
constexpr int kEzConnectionSlots = 10;
// Copies the first kEzConnectionSlots (at most) of `count` entries; returns how many.
int EzTakeConnections(const IcsConnectionEntry* from, int count, IcsConnectionEntry* to);
// The device name of entry `index`, empty when the index is outside the table.
std::string EzConnectionDevice(const IcsConnectionEntry* table, int count, int index);
// The sharing page's public-connection text: connection name, a space, device name.
std::string EzPublicConnectionText(const IcsConnectionEntry& entry);

// What Next on the connection step does with row `row` (-1 none selected).
enum class EzConnectionNext {
    kNoneSelected, // "No internet connection is selected!"
    kTake,         // connected: taken at once
    kConfirm,      // any other status: the user confirms first
};
EzConnectionNext EzConnectionNextAction(const IcsConnectionEntry* table, int count, int row);
