/*
 * Holds the decisions and conversions of the easy setup wizard as functions that keep no state
 * between calls. The security lists carry codes rather than texts, and they shrink or grow with
 * the two WPA switches or the chosen authentication. Survey and connection records have fixed-size
 * character fields, which are read with a length limit so that a missing terminator does no harm.
 * Row and index arguments are checked against the caller's count before the table is touched.
 */
#include "current/ezsetup/ez_setup_choices.h"

#include "current/pages/ap_address_rules.h"
#include "current/pages/ics_connection_rules.h"

#include <algorithm>
#include <cstring>

bool EzWpaPskOffered(const std::string& value, const std::string& emptyValue) {
    // Only the exact text "0" switches the entry off. An empty value takes emptyValue's place in
    // the test, so "" with an emptyValue of "0" is not offered, while "" with "1" is.
    return (value.empty() ? emptyValue : value) != "0";
}

bool EzWpa2PskOffered(const std::string& value) {
    return !value.empty() && value != "0";
}

EzCodeList EzAuthenticationList(bool wpaPsk, bool wpa2Psk) {
    // A row is not always its code: with WPA-PSK off and WPA2-PSK on, row 2 holds kAuthWpa2Psk, so
    // a selection has to be translated through codes.
    EzCodeList list{{kAuthOpen, kAuthShared}, 0};
    if (wpaPsk)
        list.codes.push_back(kAuthWpaPsk);
    if (wpa2Psk)
        list.codes.push_back(kAuthWpa2Psk);
    return list;
}

EzCodeList EzNormalCipherList(bool wpaPsk, bool wpa2Psk) {
    EzCodeList list{{kCipherNone, kCipherWep}, 0};
    if (wpaPsk)
        list.codes.push_back(kCipherTkip);
    if (wpa2Psk)
        list.codes.push_back(kCipherAes);
    return list;
}

EzCodeList EzCipherListFor(int authentication) {
    switch (authentication) {
    case kAuthShared:
        return {{kCipherWep}, 0};
    case kAuthWpaPsk:
        return {{kCipherTkip, kCipherAes}, 0};
    case kAuthWpa2Psk:
        // The 1 is a position in this list, not a code: AES is preselected for WPA2-PSK, TKIP for
        // WPA-PSK.
        return {{kCipherTkip, kCipherAes}, 1};
    default:
        return {{kCipherNone, kCipherWep}, 0};
    }
}

std::string EzAddressText(uint32_t value) {
    // Shifting fixes the order whatever the machine's byte order: 0xC0A80001 gives 192, 168, 0, 1.
    const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    return DottedText(bytes);
}

std::string EzDnsText(bool automatic, uint32_t primary, uint32_t secondary) {
    const uint8_t p[4] = {static_cast<uint8_t>(primary >> 24), static_cast<uint8_t>(primary >> 16),
                          static_cast<uint8_t>(primary >> 8), static_cast<uint8_t>(primary)};
    const uint8_t s[4] = {static_cast<uint8_t>(secondary >> 24), static_cast<uint8_t>(secondary >> 16),
                          static_cast<uint8_t>(secondary >> 8), static_cast<uint8_t>(secondary)};
    return JoinDnsText(automatic, p, s);
}

ProfileRecord EzRecordOfSurveyEntry(const SiteSurveyEntry& e) {
    ProfileRecord r;
    // The zero fill also ends both strings, as the copies below stop at least one byte short of
    // their fields.
    std::memset(&r, 0, sizeof r);
    // An SSID may fill its field without a terminator, so strlen could run past the end.
    const size_t ssidLength = strnlen(e.Ssid, sizeof e.Ssid);
    const size_t nameLength = std::min(ssidLength, sizeof r.ProfileName - 1);
    const size_t copyLength = std::min(ssidLength, sizeof r.Ssid - 1);
    std::memcpy(r.ProfileName, e.Ssid, nameLength);
    std::memcpy(r.Ssid, e.Ssid, copyLength);
    std::memcpy(r.Bssid, e.Bssid, sizeof r.Bssid);
    r.Channel = e.Channel;
    r.Flags.SetInfrastructure((e.NetworkType & 1) != 0);
    r.Flags.SetPrivacy((e.Privacy & 1) != 0);
    r.WpaDataFlag = static_cast<int32_t>(e.SecurityInfo);
    r.CipherCode[0] = static_cast<int32_t>(e.SecondCipher);
    r.CipherCode[1] = static_cast<int32_t>(e.CipherBits);
    r.KeyMgmtCode = static_cast<int32_t>(e.KeyMgmtBits);
    // Has to follow the KeyMgmtCode assignment, since it adds a bit to the surveyed value. It
    // applies only when the infrastructure bit is clear.
    if (!(e.NetworkType & 1) && (e.CipherBits & kSvCipherTkip))
        r.KeyMgmtCode |= kKeyMgmtWpaPsk;
    r.DefaultKeyIndex = kProfileKeyIndexFromSurvey;
    return r;
}

int EzTakeConnections(const IcsConnectionEntry* from, int count, IcsConnectionEntry* to) {
    // A count of 12 copies 10 entries and a negative one copies none, so `to` needs room for
    // kEzConnectionSlots entries at most.
    const int taken = std::clamp(count, 0, kEzConnectionSlots);
    for (int i = 0; i < taken; ++i)
        to[i] = from[i];
    return taken;
}

namespace {
std::string FieldText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}
} // namespace

std::string EzConnectionDevice(const IcsConnectionEntry* table, int count, int index) {
    if (index < 0 || index >= count)
        return {};
    return FieldText(table[index].ConnectionDevice, sizeof table[index].ConnectionDevice);
}

std::string EzPublicConnectionText(const IcsConnectionEntry& entry) {
    return FieldText(entry.ConnectionName, sizeof entry.ConnectionName) + " " +
           FieldText(entry.ConnectionDevice, sizeof entry.ConnectionDevice);
}

EzConnectionNext EzConnectionNextAction(const IcsConnectionEntry* table, int count, int row) {
    // Catches -1 for no selection, and every row when the table is empty, before the entry is
    // read.
    if (row < 0 || row >= count)
        return EzConnectionNext::kNoneSelected;
    return IsIcsConnected(table[row]) ? EzConnectionNext::kTake : EzConnectionNext::kConfirm;
}
