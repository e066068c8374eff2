/*
 * Turns the state of the simulated world into the byte images that Native Wifi callers expect: the
 * lists of available networks and of BSS entries, and the answers to interface queries. The
 * builders first call Update on the world, then fill fixed-size records from its networks and link
 * and append them to a byte vector. The small helpers at the top translate a network's mode,
 * channel, signal and security into the API's values, so the different answers agree with each
 * other. Some values can be replaced by a test through the world's shared settings, among them
 * extra information elements, PHY counters and the RSSI.
 */
#include "sim/wlanapi/wlan_records.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kBssIeSsid = 0;
// The OUIs that open the cipher and key management selectors: the first in the vendor WPA element,
// the second in the RSN element.
constexpr uint8_t kWpaOui[3] = {0x00, 0x50, 0xF2};
constexpr uint8_t kRsnOui[3] = {0x00, 0x0F, 0xAC};

// Copies the raw bytes of the value, so T has to be a plain structure or number. Its type sets the
// width of the field, which is why callers cast counts to DWORD or ULONG. No padding is put
// between values.
template <typename T> void Append(std::vector<uint8_t>& out, const T& value) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Tested from the newest PHY down, since a network may have several mode bits: one with G and N24
// is reported as ht. With none of the tested bits it counts as 802.11b.
DOT11_PHY_TYPE PhyOf(unsigned mode) {
    if ((mode & (kModeN24 | kModeN5)) != 0) {
        return dot11_phy_type_ht;
    }
    if ((mode & kModeG) != 0) {
        return dot11_phy_type_erp;
    }
    if ((mode & kModeA) != 0) {
        return dot11_phy_type_ofdm;
    }
    return dot11_phy_type_hrdsss;
}

// The centre frequency is a base plus 5 MHz per channel, with a base for each band: channel 6
// gives 2437000, channel 36 gives 5180000 and channel 184 gives 4920000. Channel 14 lies off the
// 2.4 GHz grid and has its own value. A number below 1 ends in the 5 GHz formula.
ULONG FrequencyKhz(int channel) {
    if (channel >= 1 && channel <= 13) {
        return static_cast<ULONG>(2407000 + 5000 * channel);
    }
    if (channel == 14) {
        return 2484000;
    }
    if (channel >= 182) {
        return static_cast<ULONG>(4000000 + 5000 * channel);
    }
    return static_cast<ULONG>(5000000 + 5000 * channel);
}

bool Secured(const NetworkSpec& n) {
    return n.security != NetworkSecurity::Open;
}

// The shared-key flag is false, so a WEP network is described as open authentication.
DOT11_AUTH_ALGORITHM AuthOf(const NetworkSpec& n) {
    return AuthOfSecurity(n.security, false);
}

DOT11_CIPHER_ALGORITHM CipherOf(const NetworkSpec& n) {
    return CipherOfSecurity(n.security, n.cipher);
}

// Maps the signal quality of 0 to 100 onto -100 to -50 dBm. The division drops the remainder: 75
// gives 37 - 100 = -63.
int RssiOf(int signal) {
    return signal / 2 - 100;
}

// Rates are in units of 500 kbit/s, and the top bit marks a basic rate: 0x8002 is a basic rate of
// 1 Mbit/s, and 108 is 54 Mbit/s. A B network gets 4 rates, a G or N24 network those and 8 more.
std::vector<uint16_t> RatesOf(unsigned mode) {
    std::vector<uint16_t> rates;
    if ((mode & (kModeB | kModeG | kModeN24)) != 0) {
        rates = {0x8002, 0x8004, 0x800B, 0x8016};
    }
    if ((mode & (kModeG | kModeN24)) != 0) {
        rates.insert(rates.end(), {12, 18, 24, 36, 48, 72, 96, 108});
    }
    // The 5 GHz set is used only if no 2.4 GHz bit has filled the list. Otherwise a network with
    // both bands would carry the same rates twice.
    if ((mode & (kModeA | kModeN5)) != 0 && rates.empty()) {
        rates = {0x800C, 18, 0x8018, 36, 0x8030, 72, 96, 108};
    }
    return rates;
}

// Elements a test put after the SSID element ("wlanapi.extra_ies.<BSSID>" = hex bytes, any
// content, malformed included).
std::vector<uint8_t> ExtraIes(World& world, const NetworkSpec& n) {
    const std::string hex = world.Shared().GetText("wlanapi.extra_ies." + MacText(n.bssid), "");
    std::vector<uint8_t> bytes;
    // Takes two digits at a time, so an odd last digit is dropped. The limit of 255 bytes holds
    // for all the extra elements together.
    for (size_t i = 0; i + 1 < hex.size() && bytes.size() < 255; i += 2) {
        char* end = nullptr;
        const std::string pair = hex.substr(i, 2);
        const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
        // strtoul stops at the first character that is no hex digit: "4G" leaves the end pointer
        // after the 4. Reading ends there, and the bytes before it are kept.
        if (end != pair.c_str() + 2) {
            break;
        }
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

// SSID, the test's extra elements and the security element of the network's kind.
std::vector<uint8_t> IesOf(World& world, const NetworkSpec& n) {
    std::vector<uint8_t> ies;
    // An element is its ID, one byte of length and the body. The extra elements are already
    // complete, so they are put in as they are.
    ies.push_back(kBssIeSsid);
    ies.push_back(static_cast<uint8_t>(n.ssid.size()));
    ies.insert(ies.end(), n.ssid.begin(), n.ssid.end());
    const std::vector<uint8_t> extra = ExtraIes(world, n);
    ies.insert(ies.end(), extra.begin(), extra.end());
    const bool wpa = n.security == NetworkSecurity::Wpa || n.security == NetworkSecurity::WpaPsk;
    const bool rsn = n.security == NetworkSecurity::Wpa2 || n.security == NetworkSecurity::Wpa2Psk;
    // Open and WEP networks have no such element. What tells them apart in a BSS entry is the
    // privacy bit of the capability field.
    if (!wpa && !rsn) {
        return ies;
    }
    const uint8_t* oui = wpa ? kWpaOui : kRsnOui;
    // Selector 4 is CCMP and 2 is TKIP. With both ciphers allowed AES wins, the same choice that
    // CipherOfSecurity makes, so element and record name the same cipher.
    const uint8_t cipher = (n.cipher & kNetCipherAes) != 0 ? 4 : 2;
    // Key management 1 is 802.1X and 2 is a pre-shared key.
    const uint8_t akm = (n.security == NetworkSecurity::Wpa || n.security == NetworkSecurity::Wpa2) ? 1 : 2;
    std::vector<uint8_t> body;
    // WPA predates the RSN element and travels in a vendor-specific one, so its body has to begin
    // with the OUI and type 1 that identify it.
    if (wpa) {
        body.insert(body.end(), {kWpaOui[0], kWpaOui[1], kWpaOui[2], 1});
    }
    // Version 1, the group cipher, a count of one pairwise cipher and that cipher, a count of one
    // key management suite and that suite. Numbers are two bytes, low byte first. This makes 18
    // bytes, so the WPA body has 22 and the RSN body 20.
    body.insert(body.end(), {1, 0, oui[0], oui[1], oui[2], cipher, 1, 0, oui[0], oui[1], oui[2], cipher, 1, 0,
                             oui[0], oui[1], oui[2], akm});
    if (rsn) {
        // The RSN capabilities field, with no capability set.
        body.insert(body.end(), {0, 0});
    }
    // Element 221 is the vendor-specific one and 48 the RSN element.
    ies.push_back(wpa ? 221 : 48);
    ies.push_back(static_cast<uint8_t>(body.size()));
    ies.insert(ies.end(), body.begin(), body.end());
    return ies;
}

// PHY counters a test set: "wlanapi.phy_counters" holds one group per PHY, separated by
// ';', each the 18 counters of WLAN_PHY_FRAME_STATISTICS in its order, separated by ','.
// None when not set or malformed.
std::vector<WLAN_PHY_FRAME_STATISTICS> SetPhyCounters(World& world) {
    constexpr size_t kCounters = sizeof(WLAN_PHY_FRAME_STATISTICS) / sizeof(ULONGLONG);
    // The parsed numbers are copied over the structure as one block, which is right only as long
    // as it consists of 18 counters and nothing else.
    static_assert(kCounters == 18);
    const std::string text = world.Shared().GetText("wlanapi.phy_counters", "");
    std::vector<WLAN_PHY_FRAME_STATISTICS> phys;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        // The last group needs no ';' after it. If there is one, start ends up at the end of the
        // text and the loop stops. An empty group between two separators counts as malformed.
        end = end == std::string::npos ? text.size() : end;
        // The added comma gives the last number an end like the others, so the loop below needs no
        // special case for it.
        const std::string group = text.substr(start, end - start) + ",";
        ULONGLONG counters[kCounters] = {};
        size_t count = 0;
        for (size_t at = 0, comma; (comma = group.find(',', at)) != std::string::npos; at = comma + 1) {
            char* stop = nullptr;
            const std::string number = group.substr(at, comma - at);
            const ULONGLONG value = std::strtoull(number.c_str(), &stop, 0);
            // Refuses a nineteenth number, an empty one and one followed by other characters. A
            // single bad number discards the groups read before it too, so the caller gets either
            // the whole setting or nothing. Base 0 lets the numbers be written in hex with 0x; a
            // leading 0 means octal.
            if (count == kCounters || number.empty() || *stop != '\0') {
                return {};
            }
            counters[count++] = value;
        }
        if (count != kCounters) {
            return {};
        }
        WLAN_PHY_FRAME_STATISTICS phy;
        std::memcpy(&phy, counters, sizeof phy);
        phys.push_back(phy);
        start = end + 1;
    }
    return phys;
}

// Holds indices into world.Networks(). Groups creates a group together with its first member, so
// members[0] exists, and the users of a group take it as the representative.
struct NetworkGroup {
    std::vector<size_t> members;
};

// Visible networks grouped by SSID and BSS type, in scenario order.
std::vector<NetworkGroup> Groups(World& world) {
    std::vector<NetworkGroup> groups;
    const std::vector<NetworkSpec>& all = world.Networks();
    for (size_t i : world.Visible()) {
        bool placed = false;
        for (NetworkGroup& g : groups) {
            const NetworkSpec& first = all[g.members[0]];
            // Comparing with the first member is enough, as the others were let in by the same
            // test. Security isn't compared: access points with one SSID and BSS type share a
            // group even if their security differs.
            if (first.ssid == all[i].ssid && first.infrastructure == all[i].infrastructure) {
                g.members.push_back(i);
                placed = true;
                break;
            }
        }
        if (!placed) {
            groups.push_back({{i}});
        }
    }
    return groups;
}

// Name, type, PHY and security are those of the group's first member. The signal is the best of
// the members, and the network counts as connected if the link is to one of them.
WLAN_AVAILABLE_NETWORK NetworkRecord(World& world, const NetworkGroup& g) {
    const NetworkSpec& n = world.Networks()[g.members[0]];
    WLAN_AVAILABLE_NETWORK a{};
    // The record has room for DOT11_SSID_MAX_LENGTH bytes, so a longer name is cut and the length
    // says how much was copied.
    a.dot11Ssid.uSSIDLength = static_cast<ULONG>(std::min<size_t>(n.ssid.size(), DOT11_SSID_MAX_LENGTH));
    std::memcpy(a.dot11Ssid.ucSSID, n.ssid.data(), a.dot11Ssid.uSSIDLength);
    a.dot11BssType = n.infrastructure ? dot11_BSS_type_infrastructure : dot11_BSS_type_independent;
    a.uNumberOfBssids = static_cast<ULONG>(g.members.size());
    a.bNetworkConnectable = TRUE;
    a.uNumberOfPhyTypes = 1;
    a.dot11PhyTypes[0] = PhyOf(n.mode);
    int best = 0;
    for (size_t i : g.members) {
        best = std::max(best, world.Signal(i));
    }
    a.wlanSignalQuality = static_cast<ULONG>(best);
    a.bSecurityEnabled = Secured(n);
    a.dot11DefaultAuthAlgorithm = AuthOf(n);
    a.dot11DefaultCipherAlgorithm = CipherOf(n);
    const auto linked = world.LinkedNetwork();
    if (linked && std::find(g.members.begin(), g.members.end(), *linked) != g.members.end()) {
        a.dwFlags |= WLAN_AVAILABLE_NETWORK_CONNECTED;
    }
    return a;
}

} // namespace

// The shared-key flag matters only for the kinds that reach the default: Open, Wep and WepDot1x.
// The WPA kinds ignore it.
DOT11_AUTH_ALGORITHM AuthOfSecurity(NetworkSecurity kind, bool sharedKey) {
    switch (kind) {
    case NetworkSecurity::WpaPsk:
        return DOT11_AUTH_ALGO_WPA_PSK;
    case NetworkSecurity::Wpa2Psk:
        return DOT11_AUTH_ALGO_RSNA_PSK;
    case NetworkSecurity::Wpa:
        return DOT11_AUTH_ALGO_WPA;
    case NetworkSecurity::Wpa2:
        return DOT11_AUTH_ALGO_RSNA;
    default:
        return sharedKey ? DOT11_AUTH_ALGO_80211_SHARED_KEY : DOT11_AUTH_ALGO_80211_OPEN;
    }
}

// The cipher mask is read for the WPA kinds only. If it holds both AES and TKIP, the answer is
// CCMP; if it lacks AES, TKIP.
DOT11_CIPHER_ALGORITHM CipherOfSecurity(NetworkSecurity kind, unsigned cipher) {
    if (kind == NetworkSecurity::Open) {
        return DOT11_CIPHER_ALGO_NONE;
    }
    if (kind == NetworkSecurity::Wep || kind == NetworkSecurity::WepDot1x) {
        return DOT11_CIPHER_ALGO_WEP;
    }
    return (cipher & kNetCipherAes) != 0 ? DOT11_CIPHER_ALGO_CCMP : DOT11_CIPHER_ALGO_TKIP;
}

WLAN_PHY_RADIO_STATE PhyRadio(StandInService& service, DWORD phy) {
    World& world = service.world();
    WLAN_PHY_RADIO_STATE state{};
    state.dwPhyIndex = phy;
    state.dot11HardwareRadioState = world.HardwareRadioOff() ? dot11_radio_state_off : dot11_radio_state_on;
    // A radio switched off in hardware is reported as off in software too, whatever the software
    // switch says. The state is the same for each PHY index.
    state.dot11SoftwareRadioState =
        world.SoftwareRadioOff() || world.HardwareRadioOff() ? dot11_radio_state_off : dot11_radio_state_on;
    return state;
}

std::vector<uint8_t> AvailableNetworkList(StandInService& service) {
    World& world = service.world();
    world.Update();
    std::vector<WLAN_AVAILABLE_NETWORK> records;
    // The order of the profiles matters: if several fit a network, the first one is the one listed
    // with it.
    const std::vector<std::string> profiles = service.ProfileOrder();
    for (const NetworkGroup& g : Groups(world)) {
        const WLAN_AVAILABLE_NETWORK plain = NetworkRecord(world, g);
        const NetworkSpec& n = world.Networks()[g.members[0]];
        // A network with a stored profile is listed once with it, then once without.
        for (const std::string& name : profiles) {
            // Get may find nothing for a listed name, and such a name is passed over. A profile
            // fits by SSID and BSS type, the same pair that forms the groups.
            auto stored = world.Profiles().Get(name);
            if (stored && stored->ssid == n.ssid && stored->infrastructure == n.infrastructure) {
                WLAN_AVAILABLE_NETWORK withProfile = plain;
                const std::wstring wide = WideOf(name);
                // At most WLAN_MAX_NAME_LENGTH - 1 characters are copied into a zeroed field, so a
                // terminator remains.
                std::memcpy(withProfile.strProfileName, wide.data(),
                            std::min<size_t>(wide.size(), WLAN_MAX_NAME_LENGTH - 1) * sizeof(WCHAR));
                withProfile.dwFlags |= WLAN_AVAILABLE_NETWORK_HAS_PROFILE;
                records.push_back(withProfile);
                // One record with a profile is enough for a network. Two networks of which one has
                // two fitting profiles therefore give three records.
                break;
            }
        }
        records.push_back(plain);
    }
    std::vector<uint8_t> out;
    // The head of the list is the number of records and an index that starts at 0; the records
    // follow directly.
    Append(out, static_cast<DWORD>(records.size()));
    Append(out, DWORD{0});
    for (const WLAN_AVAILABLE_NETWORK& r : records) {
        Append(out, r);
    }
    return out;
}

// Without an SSID the security flag is ignored and networks are filtered by type alone. With one,
// name, type and security have to match. Unlike the network list, this one has an entry for each
// access point.
std::vector<uint8_t> BssList(StandInService& service, const DOT11_SSID* ssid, DOT11_BSS_TYPE type,
                             bool securityEnabled) {
    World& world = service.world();
    world.Update();
    std::vector<WLAN_BSS_ENTRY> entries;
    std::vector<std::vector<uint8_t>> ies;
    for (size_t i : world.Visible()) {
        const NetworkSpec& n = world.Networks()[i];
        // Lengths are compared before the bytes, so a name that only begins like the wanted one
        // doesn't match and memcmp stays within both.
        if (ssid != nullptr && (ssid->uSSIDLength != n.ssid.size() ||
                                std::memcmp(ssid->ucSSID, n.ssid.data(), n.ssid.size()) != 0)) {
            continue;
        }
        const DOT11_BSS_TYPE own =
            n.infrastructure ? dot11_BSS_type_infrastructure : dot11_BSS_type_independent;
        if ((type != dot11_BSS_type_any && type != own) ||
            (ssid != nullptr && securityEnabled != Secured(n))) {
            continue;
        }
        WLAN_BSS_ENTRY e{};
        e.dot11Ssid.uSSIDLength = static_cast<ULONG>(std::min<size_t>(n.ssid.size(), DOT11_SSID_MAX_LENGTH));
        std::memcpy(e.dot11Ssid.ucSSID, n.ssid.data(), e.dot11Ssid.uSSIDLength);
        std::memcpy(e.dot11Bssid, n.bssid.data(), 6);
        e.dot11BssType = own;
        e.dot11BssPhyType = PhyOf(n.mode);
        e.lRssi = RssiOf(world.Signal(i));
        e.uLinkQuality = static_cast<ULONG>(world.Signal(i));
        e.bInRegDomain = TRUE;
        e.usBeaconPeriod = 100;
        // Bit 0x01 stands for an infrastructure network, 0x02 for an ad hoc one and 0x10 for
        // privacy: a secured access point has 0x11, an open ad hoc network 0x02.
        e.usCapabilityInformation =
            static_cast<USHORT>((n.infrastructure ? 0x01 : 0x02) | (Secured(n) ? 0x10 : 0));
        e.ulChCenterFrequency = FrequencyKhz(n.channel);
        const std::vector<uint16_t> rates = RatesOf(n.mode);
        // The length is in bytes, not in rates: 12 rates give 24.
        e.wlanRateSet.uRateSetLength = static_cast<ULONG>(rates.size() * sizeof(USHORT));
        std::copy(rates.begin(), rates.end(), e.wlanRateSet.usRateSet);
        entries.push_back(e);
        // Kept apart, with the same index as the entry, because the elements go behind the last
        // entry and their place is known only when the entries have been counted.
        ies.push_back(IesOf(world, n));
    }
    const size_t head = offsetof(WLAN_BSS_LIST, wlanBssEntries);
    // Room for the head and all entries is made first, so the entries stay one array and the
    // elements grow behind it.
    std::vector<uint8_t> out(head + entries.size() * sizeof(WLAN_BSS_ENTRY));
    for (size_t k = 0; k < entries.size(); ++k) {
        const size_t entryOffset = head + k * sizeof(WLAN_BSS_ENTRY);
        // The offset counts from the start of the entry itself, not from the list. With two
        // entries of size E and first elements of size A, the first offset is 2E and the second E
        // + A.
        entries[k].ulIeOffset = static_cast<ULONG>(out.size() - entryOffset);
        entries[k].ulIeSize = static_cast<ULONG>(ies[k].size());
        out.insert(out.end(), ies[k].begin(), ies[k].end());
        // Written after the insert, with a fresh data(): growing the vector may move it, and a
        // pointer taken before would then be stale.
        std::memcpy(out.data() + entryOffset, &entries[k], sizeof(WLAN_BSS_ENTRY));
    }
    // The total covers the elements too, so it can be taken only now. It is the first field of the
    // list and the number of entries the second.
    const DWORD total = static_cast<DWORD>(out.size());
    const DWORD count = static_cast<DWORD>(entries.size());
    std::memcpy(out.data(), &total, 4);
    std::memcpy(out.data() + 4, &count, 4);
    return out;
}

// Appends the answer for one opcode and returns the error code. The error returns come before
// anything is appended, so the vector then has its old content. The link is read once after the
// update and used for the whole answer.
DWORD QueryOpcode(StandInService& service, DWORD opcode, std::vector<uint8_t>& answer) {
    World& world = service.world();
    world.Update();
    const std::optional<StandInConnection> current = service.Linked();
    const bool linked = current.has_value();
    switch (opcode) {
    case wlan_intf_opcode_radio_state: {
        // The number of PHYs goes first, and then one state for each of them.
        Append(answer, kStandInPhys);
        for (DWORD phy = 0; phy < kStandInPhys; ++phy) {
            Append(answer, PhyRadio(service, phy));
        }
        return ERROR_SUCCESS;
    }
    case wlan_intf_opcode_interface_state: {
        DWORD state = wlan_interface_state_disconnected;
        if (linked) {
            state = wlan_interface_state_connected;
        } else if (world.Phase() == LinkPhase::Connecting && service.connection) {
            // Reported only if the service has a connection of its own under way. If the world is
            // connecting without one, the state remains disconnected.
            state = wlan_interface_state_associating;
        }
        Append(answer, state);
        return ERROR_SUCCESS;
    }
    case wlan_intf_opcode_current_connection: {
        if (!linked) {
            return ERROR_INVALID_STATE;
        }
        const StandInConnection& c = *current;
        WLAN_CONNECTION_ATTRIBUTES a{};
        a.isState = wlan_interface_state_connected;
        a.wlanConnectionMode = static_cast<WLAN_CONNECTION_MODE>(c.mode);
        // A name that is too long is cut so that the zeroed field keeps its terminator.
        std::memcpy(a.strProfileName, c.profileName.data(),
                    std::min<size_t>(c.profileName.size(), WLAN_MAX_NAME_LENGTH - 1) * sizeof(WCHAR));
        WLAN_ASSOCIATION_ATTRIBUTES& s = a.wlanAssociationAttributes;
        s.dot11Ssid.uSSIDLength = static_cast<ULONG>(std::min<size_t>(c.ssid.size(), DOT11_SSID_MAX_LENGTH));
        std::memcpy(s.dot11Ssid.ucSSID, c.ssid.data(), s.dot11Ssid.uSSIDLength);
        s.dot11BssType = c.infrastructure ? dot11_BSS_type_infrastructure : dot11_BSS_type_independent;
        // The BSSID, like the signal and the rate, is what the world has now, while SSID, profile
        // and security come from the connection record.
        const MacAddress bssid = world.CurrentBssid();
        std::memcpy(s.dot11Bssid, bssid.data(), 6);
        const auto network = world.LinkedNetwork();
        // The link may have no entry among the networks; 802.11g is reported then.
        s.dot11PhyType = network ? PhyOf(world.Networks()[*network].mode) : dot11_phy_type_erp;
        s.uDot11PhyIndex = 0;
        s.wlanSignalQuality = static_cast<ULONG>(world.LinkSignal());
        s.ulRxRate = s.ulTxRate = static_cast<ULONG>(world.LinkRate()) / 10; // kbit/s
        a.wlanSecurityAttributes.bSecurityEnabled = c.securityEnabled;
        a.wlanSecurityAttributes.bOneXEnabled = c.oneX;
        a.wlanSecurityAttributes.dot11AuthAlgorithm = c.auth;
        a.wlanSecurityAttributes.dot11CipherAlgorithm = c.cipher;
        Append(answer, a);
        return ERROR_SUCCESS;
    }
    case wlan_intf_opcode_channel_number: {
        if (!linked) {
            return ERROR_INVALID_STATE;
        }
        Append(answer, static_cast<ULONG>(world.CurrentChannel()));
        return ERROR_SUCCESS;
    }
    case wlan_intf_opcode_supported_adhoc_auth_cipher_pairs: {
        // A test can switch this off to get an adapter without WPA2 in ad hoc networks. The open
        // and WEP pairs are in the answer either way.
        const bool wpa2 = world.Shared().GetBool("wlanapi.adhoc_wpa2_aes", true);
        std::vector<DOT11_AUTH_CIPHER_PAIR> pairs = {{DOT11_AUTH_ALGO_80211_OPEN, DOT11_CIPHER_ALGO_NONE},
                                                     {DOT11_AUTH_ALGO_80211_OPEN, DOT11_CIPHER_ALGO_WEP}};
        if (wpa2) {
            pairs.push_back({DOT11_AUTH_ALGO_RSNA_PSK, DOT11_CIPHER_ALGO_CCMP});
        }
        Append(answer, static_cast<DWORD>(pairs.size()));
        for (const DOT11_AUTH_CIPHER_PAIR& p : pairs) {
            Append(answer, p);
        }
        return ERROR_SUCCESS;
    }
    case wlan_intf_opcode_statistics: {
        if (!linked) {
            return ERROR_INVALID_STATE;
        }
        // Counters set by a test replace the world's statistics altogether; the two aren't mixed.
        const std::vector<WLAN_PHY_FRAME_STATISTICS> set = SetPhyCounters(world);
        if (!set.empty()) {
            WLAN_STATISTICS head{};
            head.dwNumberOfPhys = static_cast<DWORD>(set.size());
            // WLAN_STATISTICS ends with an array declared with one element. The first PHY goes
            // there and the others are appended behind the structure: three groups give the head
            // and two more records.
            head.PhyCounters[0] = set[0];
            Append(answer, head);
            for (size_t phy = 1; phy < set.size(); ++phy) {
                Append(answer, set[phy]);
            }
            return ERROR_SUCCESS;
        }
        // The world counts less than the API reports, so several fields are derived. Of 9 retries
        // 4 count as multiple ones, and a quarter of the sent frames counts as RTS successes.
        // Fields not named here stay 0.
        const StatisticsCounters counters = world.Statistics();
        WLAN_STATISTICS head{};
        head.dwNumberOfPhys = 1;
        WLAN_PHY_FRAME_STATISTICS& phy = head.PhyCounters[0];
        phy.ullTransmittedFrameCount = counters.TxOK;
        phy.ullTransmittedFragmentCount = counters.TxOK;
        phy.ullMulticastTransmittedFrameCount = counters.TxBeaconOK;
        phy.ullFailedCount = counters.TxError;
        phy.ullRetryCount = counters.TxRetry;
        phy.ullMultipleRetryCount = counters.TxRetry / 2;
        phy.ullRTSSuccessCount = counters.TxOK / 4;
        phy.ullRTSFailureCount = counters.TxError / 4;
        phy.ullACKFailureCount = counters.TxError;
        phy.ullReceivedFrameCount = counters.RxOK;
        // The counters are subtracted only down to zero: 100 packets with 90 good ones give 10,
        // and 90 with 100 give 0 instead of wrapping around.
        phy.ullMulticastReceivedFrameCount =
            counters.RxPacketCount - std::min(counters.RxPacketCount, counters.RxOK);
        phy.ullFrameDuplicateCount = counters.RxRetry;
        phy.ullFCSErrorCount = counters.RxCRCError0;
        Append(answer, head);
        return ERROR_SUCCESS;
    }
    case wlan_intf_opcode_rssi: {
        if (!linked) {
            return ERROR_INVALID_STATE;
        }
        // A test may set the value directly. Otherwise it follows from the signal as in the BSS
        // list: 80 gives -60.
        const LONG rssi = world.Shared().GetInt("wlanapi.rssi", RssiOf(world.LinkSignal()));
        Append(answer, rssi);
        return ERROR_SUCCESS;
    }
    default:
        return ERROR_NOT_SUPPORTED;
    }
}
