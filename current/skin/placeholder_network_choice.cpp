/*
 * Compares both sides as security names, the record's taken from its flags and the network's from
 * its 802.11 algorithm numbers, and stops at the first match, so the order of the list decides
 * between equals.
 */
#include "current/skin/placeholder_network_choice.h"

#include <cstring>

#include "current/skin/native_wifi_security.h"
#include "current/skin/record_security_names.h"

bool PickPlaceholderNetwork(ProfileRecord& record, const std::vector<VisibleNetwork>& networks) {
    const RecordSecurity wanted = SecurityNamesOfRecord(record.Flags);
    // A kind without a name matches nothing, not a network whose security has no name either.
    if (wanted.auth < 0 || wanted.cipher < 0)
        return false;
    for (const VisibleNetwork& network : networks) {
        if (network.ssidLength == 0 || network.ssidLength > network.ssid.size())
            continue;
        if (AuthNameOfDot11(network.authAlgorithm) != wanted.auth ||
            CipherNameOfDot11(network.cipherAlgorithm) != wanted.cipher)
            continue;
        static_assert(sizeof record.Ssid > sizeof VisibleNetwork::ssid, "the SSID keeps its terminator");
        // The SSID is copied by length and brings no terminator, so the field is cleared first;
        // even a full 32-byte SSID leaves a zero behind it.
        std::memset(record.Ssid, 0, sizeof record.Ssid);
        std::memcpy(record.Ssid, network.ssid.data(), network.ssidLength);
        return true;
    }
    return false;
}
