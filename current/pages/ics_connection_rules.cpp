#include "current/pages/ics_connection_rules.h"

#include <cstring>

namespace {

constexpr char kFirewireConnectionPrefix[] = "1394";
constexpr char kVirtualWifiDevicePrefix[] = "Microsoft Virtual WiFi";
constexpr char kMobileModemDevice[] = "3G Modem";
constexpr uint32_t kBridgeCharacteristics = (1u << 20) | (1u << 21);
constexpr uint32_t kSharedNowMask = 0xFF;

// Texts of a record are copied out of fixed fields: never read past them.
std::string FieldText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}
std::string NameOf(const IcsConnectionEntry& entry) {
    return FieldText(entry.ConnectionName, sizeof entry.ConnectionName);
}
std::string DeviceOf(const IcsConnectionEntry& entry) {
    return FieldText(entry.ConnectionDevice, sizeof entry.ConnectionDevice);
}
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
bool Contains(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

} // namespace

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
    return !StartsWith(NameOf(entry), kFirewireConnectionPrefix) &&
           (entry.ConnectionCharacteristics & kBridgeCharacteristics) != kBridgeCharacteristics &&
           !StartsWith(DeviceOf(entry), kVirtualWifiDevicePrefix);
}

bool IsIcsDisplayed(const IcsConnectionEntry& entry, const std::string& adapterDescription) {
    const std::string device = DeviceOf(entry);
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
    if (chosen)
        return kIcsIconChosen;
    if (IsIcsShared(entry))
        return kIcsIconShared;
    return IsIcsConnected(entry) ? kIcsIconConnected : kIcsIconNotConnected;
}

int ChooseIcsConnection(const IcsConnectionEntry* table, int count, const std::string& adapterDescription) {
    for (int index = 0; index < count; ++index)
        if (IsIcsShared(table[index]) && IsIcsConnected(table[index]))
            return index;
    for (int index = 0; index < count; ++index)
        if (Contains(DeviceOf(table[index]), kMobileModemDevice) && IsIcsConnected(table[index]))
            return index;
    for (int index = 0; index < count; ++index)
        if (IsIcsConnected(table[index]) && IsIcsDisplayed(table[index], adapterDescription) &&
            IsIcsCandidate(table[index]))
            return index;
    return -1;
}

int ChooseSoftApPublic(const IcsConnectionEntry* table, int count, const std::string& candidate,
                       const std::string& stationConnection) {
    for (const std::string* wanted : {&candidate, &stationConnection})
        for (int index = 0; index < count; ++index)
            if (Contains(NameOf(table[index]), *wanted))
                return index;
    int chosen = -1;
    for (int index = 0; index < count && IsIcsUsable(table[index]); ++index)
        chosen = index;
    return chosen;
}
