/*
 * Sorts the enumerated connection records by small yes/no tests and builds the choice of a public
 * connection from them. CopyIcsTable comes first: it bounds the count and terminates the texts,
 * and the other functions then walk the table by that count. The two Choose functions go through
 * the table in order of preference and return an index into it. No state is kept between calls.
 */
#include "current/pages/ics_connection_rules.h"

#include <cstring>

namespace {

constexpr char kFirewireConnectionPrefix[] = "1394";
constexpr char kVirtualWifiDevicePrefix[] = "Microsoft Virtual WiFi";
constexpr char kMobileModemDevice[] = "3G Modem";
// Both bits have to be set for a record to be left out: a word with bit 20 alone (0x100000) still
// passes IsIcsCandidate.
constexpr uint32_t kBridgeCharacteristics = (1u << 20) | (1u << 21);
// Just the low byte of ConnectionShared counts: 0x0101 is shared, 0x0100 and 0x0002 are not.
constexpr uint32_t kSharedNowMask = 0xFF;

bool StartsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix compares unequal. An empty prefix matches every text, which
    // is why IsIcsDisplayed tests for an empty description first.
    return text.compare(0, prefix.size(), prefix) == 0;
}
bool Contains(const std::string& text, const std::string& part) {
    // find would report an empty part at position 0 of any text, so an unknown name would pick the
    // first record.
    return !part.empty() && text.find(part) != std::string::npos;
}

} // namespace

std::string IcsConnectionName(const IcsConnectionEntry& entry) {
    return std::string(entry.ConnectionName, strnlen(entry.ConnectionName, sizeof entry.ConnectionName));
}

std::string IcsDeviceName(const IcsConnectionEntry& entry) {
    return std::string(entry.ConnectionDevice,
                       strnlen(entry.ConnectionDevice, sizeof entry.ConnectionDevice));
}

int CopyIcsTable(const IcsConnectionEntry* listed, int reported, IcsConnectionEntry* table) {
    // A negative count becomes 0 and a count above the table's size is cut to it, so neither array
    // is indexed beyond kIcsTableEntries.
    const int count = reported < 0 ? 0 : (reported > kIcsTableEntries ? kIcsTableEntries : reported);
    for (int index = 0; index < count; ++index) {
        table[index] = listed[index];
        table[index].ConnectionName[sizeof table[index].ConnectionName - 1] = '\0';
        table[index].ConnectionDevice[sizeof table[index].ConnectionDevice - 1] = '\0';
    }
    return count;
}

bool IsIcsConnected(const IcsConnectionEntry& entry) {
    return entry.ConnectionStatus == kIcsStatusConnected;
}

bool IsIcsUsable(const IcsConnectionEntry& entry) {
    return IsIcsConnected(entry) && entry.ConnectionCharacteristics != 0;
}

bool IsIcsShared(const IcsConnectionEntry& entry) {
    return (entry.ConnectionShared & kSharedNowMask) == 1;
}

bool IsIcsCandidate(const IcsConnectionEntry& entry) {
    return !StartsWith(IcsConnectionName(entry), kFirewireConnectionPrefix) &&
           (entry.ConnectionCharacteristics & kBridgeCharacteristics) != kBridgeCharacteristics &&
           !StartsWith(IcsDeviceName(entry), kVirtualWifiDevicePrefix);
}

bool IsIcsDisplayed(const IcsConnectionEntry& entry, const std::string& adapterDescription) {
    const std::string device = IcsDeviceName(entry);
    if (StartsWith(device, kVirtualWifiDevicePrefix))
        return false;
    return adapterDescription.empty() || !StartsWith(device, adapterDescription);
}

int CountIcsCandidates(const IcsConnectionEntry* table, int count) {
    int candidates = 0;
    for (int index = 0; index < count; ++index)
        candidates += IsIcsCandidate(table[index]) ? 1 : 0;
    return candidates;
}

IcsRowIcon IcsIconOf(const IcsConnectionEntry& entry, bool chosen) {
    // The order ranks the icons: chosen hides shared, and shared hides the connection state.
    if (chosen)
        return kIcsIconChosen;
    if (IsIcsShared(entry))
        return kIcsIconShared;
    return IsIcsConnected(entry) ? kIcsIconConnected : kIcsIconNotConnected;
}

int ChooseIcsConnection(const IcsConnectionEntry* table, int count, const std::string& adapterDescription) {
    // Each preference gets its own pass, so a shared record at index 5 wins over a connected modem
    // at index 0.
    for (int index = 0; index < count; ++index)
        if (IsIcsShared(table[index]) && IsIcsConnected(table[index]))
            return index;
    for (int index = 0; index < count; ++index)
        if (Contains(IcsDeviceName(table[index]), kMobileModemDevice) && IsIcsConnected(table[index]))
            return index;
    for (int index = 0; index < count; ++index)
        if (IsIcsConnected(table[index]) && IsIcsDisplayed(table[index], adapterDescription) &&
            IsIcsCandidate(table[index]))
            return index;
    return -1;
}

int ChooseSoftApPublic(const IcsConnectionEntry* table, int count, const std::string& candidate,
                       const std::string& stationConnection) {
    // The name is the outer loop: a match for candidate anywhere in the table comes before any
    // match for stationConnection.
    for (const std::string* wanted : {&candidate, &stationConnection})
        for (int index = 0; index < count; ++index)
            if (Contains(IcsConnectionName(table[index]), *wanted))
                return index;
    int chosen = -1;
    // The loop ends at the first unusable record: usable, usable, unusable, usable gives 1, not 3.
    // If record 0 is unusable the result stays -1.
    for (int index = 0; index < count && IsIcsUsable(table[index]); ++index)
        chosen = index;
    return chosen;
}
