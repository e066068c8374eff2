/*
 * Decides whether a simulated network accepts a station and gives the reason when it does not.
 * CheckSecurity first compares the kinds of security, then follows the branch of the network's
 * kind: WEP keys byte by byte, pre-shared keys after both sides are brought to 32 bytes, 802.1X by
 * identity and password. Both pre-shared keys come from NetworkPsk, so a passphrase on one side
 * can match a ready key on the other.
 */
#include "sim/world/security.h"

#include <algorithm>

#include "common/ez_config_link_key.h"
#include "common/hex_text.h"
#include "common/secure_wipe.h"
#include "common/sha1.h"

const char* LinkFailureName(LinkFailure failure) {
    switch (failure) {
    case LinkFailure::None:
        return "none";
    case LinkFailure::NotFound:
        return "not found";
    case LinkFailure::SecurityMismatch:
        return "security mismatch";
    case LinkFailure::WepKeyMismatch:
        return "WEP key mismatch";
    case LinkFailure::WrongKey:
        return "wrong key";
    case LinkFailure::AuthRejected:
        return "authentication rejected";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "?";
}

std::array<uint8_t, 32> NetworkPsk(const NetworkSpec& network) {
    std::array<uint8_t, 32> psk{};
    const std::string& pass = network.passphrase;
    if (pass.size() == 64)
        HexTextToBytes(pass.c_str(), 64, psk.data(), 32, 0);
    else
        DerivePskFromPassphrase(pass.c_str(), static_cast<int>(pass.size()),
                                reinterpret_cast<const uint8_t*>(network.ssid.data()),
                                static_cast<int>(network.ssid.size()), psk.data());
    return psk;
}

NetworkSecurity WpaKindOf(NetworkSecurity kind) {
    if (kind == NetworkSecurity::Wpa2Psk)
        return NetworkSecurity::WpaPsk;
    if (kind == NetworkSecurity::Wpa2)
        return NetworkSecurity::Wpa;
    return kind;
}

namespace {

bool IsPsk(NetworkSecurity kind) {
    return kind == NetworkSecurity::WpaPsk || kind == NetworkSecurity::Wpa2Psk;
}
// WepDot1x belongs here and not with WEP: it is judged by its credentials, and no WEP key is
// compared.
bool IsDot1x(NetworkSecurity kind) {
    return kind == NetworkSecurity::Wpa || kind == NetworkSecurity::Wpa2 || kind == NetworkSecurity::WepDot1x;
}

// The key the station hands over, as the network would derive it from the SSID.
std::array<uint8_t, 32> StationPsk(const NetworkSpec& network, const LinkSecurity& security) {
    // A ready key takes precedence, and any passphrase beside it is ignored.
    if (security.hasPmk)
        return security.pmk;
    // A copy of the network with the station's passphrase keeps the SSID and the derivation
    // identical on both sides.
    NetworkSpec asStation = network;
    asStation.passphrase = security.passphrase;
    if (security.passphrase.size() < 8 || security.passphrase.size() > 64)
        return {}; // no usable key: never equal to a real one below
    return NetworkPsk(asStation);
}

} // namespace

LinkFailure CheckSecurity(const NetworkSpec& network, const LinkSecurity& security,
                          const MacAddress& stationMac) {
    // A Wpa2Psk network with alsoWpa set takes a WpaPsk station as well, but not a Wpa one. The
    // branches below go by the network's kind, which is of the same family.
    const bool wpaOnMixed = network.alsoWpa && security.kind == WpaKindOf(network.security);
    if (security.kind != network.security && !wpaOnMixed) {
        // A WEP station meeting a WEP network with 802.1X, or the reverse, is still WEP on air.
        return LinkFailure::SecurityMismatch;
    }
    // Comes before the plain WEP branch because such a network may have no key of its own; Finish
    // lets it through without one.
    if (network.security == NetworkSecurity::Wep && network.easyConfig.method != 0) {
        uint8_t key[kEzConfigLinkKeySize];
        DeriveEzConfigLinkKey(network.bssid.data(), stationMac.data(), kEzConfigLinkTextDefault, key);
        const std::vector<uint8_t>& mine = security.wepKeys[0];
        // The size is compared first because std::equal reads as many bytes from key as mine
        // holds.
        const bool same = security.defaultKey == 0 && mine.size() == sizeof key &&
                          std::equal(mine.begin(), mine.end(), key);
        WipeSecretBytes(key, sizeof key);
        return same ? LinkFailure::None : LinkFailure::WepKeyMismatch;
    }
    if (network.security == NetworkSecurity::Wep) {
        int index = security.defaultKey;
        // The index comes from the station, so it is checked before either array is read. The same
        // slot is compared on both sides: the right key in another slot is a mismatch.
        if (index < 0 || index > 3)
            return LinkFailure::WepKeyMismatch;
        const std::vector<uint8_t>& mine = security.wepKeys[index];
        const std::vector<uint8_t>& theirs = network.wepKeys[index];
        // Two unset slots would compare equal, hence the test for an empty key.
        return (!mine.empty() && mine == theirs) ? LinkFailure::None : LinkFailure::WepKeyMismatch;
    }
    if (IsPsk(network.security)) {
        // One common bit is enough: a TKIP and AES network (0x14) takes a TKIP station (0x04), an
        // AES one (0x10) does not.
        if ((network.cipher & security.cipher) == 0)
            return LinkFailure::SecurityMismatch;
        std::array<uint8_t, 32> wanted = NetworkPsk(network);
        std::array<uint8_t, 32> offered = StationPsk(network, security);
        std::array<uint8_t, 32> none{};
        return (offered != none && offered == wanted) ? LinkFailure::None : LinkFailure::WrongKey;
    }
    if (IsDot1x(network.security)) {
        if (security.eapIdentity.empty())
            return LinkFailure::AuthRejected;
        // A network without an identity accepts any non-empty one, but the password must still be
        // equal.
        if (!network.eapIdentity.empty() && security.eapIdentity != network.eapIdentity)
            return LinkFailure::AuthRejected;
        return security.eapPassword == network.eapPassword ? LinkFailure::None : LinkFailure::AuthRejected;
    }
    // Only an open network gets this far; it has nothing to compare.
    return LinkFailure::None;
}
