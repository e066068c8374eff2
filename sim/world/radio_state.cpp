// What other radios see of the adapter: the stations its MAC filter lets in, its WDS peers,
// its mesh neighbours, and the state it shows to svsimctl through the shared state.
#include <algorithm>
#include <optional>
#include <sstream>

#include "sim/world/world.h"

namespace {

// The keys the process that opened the adapter writes; an empty value is not stored.
constexpr char kAdapterKey[] = "radio.adapter";
constexpr char kUpKey[] = "radio.up";
constexpr char kApModeKey[] = "radio.ap_mode";
constexpr char kApRunningKey[] = "radio.ap_running";
constexpr char kApSsidKey[] = "radio.ap_ssid";
constexpr char kHiddenKey[] = "radio.hidden";
constexpr char kFilterKey[] = "radio.filter";
constexpr char kFilterListKey[] = "radio.filter_list";
constexpr char kWdsKey[] = "radio.wds";
constexpr char kWdsListKey[] = "radio.wds_list";
constexpr char kWdsLinkedKey[] = "radio.wds_linked_s";
constexpr char kMeshKey[] = "radio.mesh";
// ClearRadioState walks this table, so a key that PublishRadioState writes must also be listed
// here or it would outlive the adapter's closing.
const char* const kAllKeys[] = {kAdapterKey, kUpKey,      kApModeKey,    kApRunningKey,
                                kApSsidKey,  kHiddenKey,  kFilterKey,    kFilterListKey,
                                kWdsKey,     kWdsListKey, kWdsLinkedKey, kMeshKey};

// Indexed by the mesh mode and the filter type; StateReport checks the range before using either
// table.
const char* const kMeshModeNames[] = {"off", "MP", "MAP", "MPP", "MSTA"};
const char* const kFilterNames[] = {"disabled", "accept", "reject"};

// Off becomes the empty value, which reads back as false through the default given to GetBool.
std::string Flag(bool on) {
    return on ? "1" : "";
}

// An empty list gives empty text, the same as an absent key.
std::string MacListText(const std::vector<MacAddress>& list) {
    std::string text;
    for (const MacAddress& mac : list)
        text += (text.empty() ? "" : ",") + MacText(mac);
    return text;
}

// Undoes MacListText. Items that ParseMac refuses are dropped, and empty text gives an empty list.
std::vector<MacAddress> MacList(const std::string& text) {
    std::vector<MacAddress> list;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        MacAddress mac{};
        if (ParseMac(item, mac))
            list.push_back(mac);
    }
    return list;
}

std::string ListLine(const std::vector<MacAddress>& list) {
    std::string line;
    for (const MacAddress& mac : list)
        line += (line.empty() ? "" : " ") + MacText(mac);
    return line.empty() ? "(none)" : line;
}

} // namespace

// With only A on the list, type 1 admits A alone and type 2 admits everyone except A. An empty
// list therefore shuts everyone out under type 1 and nobody under type 2. For other types the list
// has no effect.
bool World::StationAdmitted(int filterType, const std::vector<MacAddress>& list, const MacAddress& mac) {
    const bool listed = std::find(list.begin(), list.end(), mac) != list.end();
    switch (filterType) {
    case 1:
        return listed;
    case 2:
        return !listed;
    default:
        return true;
    }
}

std::vector<World::WdsPeer> World::WdsPeers() const {
    std::vector<WdsPeer> peers;
    if (!wds_)
        return peers;
    // The link also needs a ready adapter with its radio on; otherwise the peers are still
    // returned, but as not linked and with zero counters.
    const bool linked = wdsLinked_ && Ready() && RadioOn();
    // The comparison keeps the unsigned subtraction from wrapping. The division drops the
    // fraction, so a difference of 2500 counts as 2 seconds, and both frame counters grow in
    // whole-second steps.
    const uint64_t seconds = linked && Now() > wdsLinkedAt_ ? (Now() - wdsLinkedAt_) / 1000 : 0;
    for (const MacAddress& mac : settings_.wdsList) {
        // An all-zero address is an empty slot in the list, not a peer.
        if (mac == MacAddress{})
            continue;
        peers.push_back({mac, linked, seconds * kWdsTxFramesPerSecond, seconds * kWdsRxFramesPerSecond});
    }
    return peers;
}

std::vector<MacAddress> World::MeshNeighbours() const {
    if (meshMode_ == 0 || !Ready() || !RadioOn())
        return {};
    return scenario_.world.meshPoints;
}

void World::ClearRadioState() {
    // Only a World that has published may clear the keys; without this test a process that never
    // opened the adapter would wipe the state written by the one that did.
    if (!radioStatePublished_)
        return;
    radioStatePublished_ = false;
    for (const char* key : kAllKeys)
        if (shared_.Get(key))
            shared_.Set(key, "");
}

void World::PublishRadioState() {
    if (!initialized_ || selected_ < 0) {
        ClearRadioState(); // closed, lost, unplugged or disabled
        return;
    }
    // Set before the keys are written, so that a later ClearRadioState knows there is something to
    // remove.
    radioStatePublished_ = true;
    TrackWdsLink();
    const bool apUp = apRunning_ || softApStarted_;
    const bool up = Ready() && RadioOn();
    // A link less than a second old is published as "0", while no link gives an empty value.
    // StateReport relies on that difference.
    const uint64_t wdsSeconds = wdsLinked_ && Now() > wdsLinkedAt_ ? (Now() - wdsLinkedAt_) / 1000 : 0;
    const std::pair<const char*, std::string> values[] = {
        {kAdapterKey, Selected()->guid},
        {kUpKey, Flag(up)},
        {kApModeKey, Flag(apMode_)},
        {kApRunningKey, Flag(apUp)},
        {kApSsidKey, apRunning_       ? apSsid_
                     : softApStarted_ ? softApSsid_
                                      : std::string()},
        {kHiddenKey, Flag(settings_.hiddenSsid)},
        {kFilterKey, settings_.filterType ? std::to_string(settings_.filterType) : std::string()},
        {kFilterListKey, MacListText(settings_.filterList)},
        {kWdsKey, Flag(wds_)},
        {kWdsListKey, MacListText(settings_.wdsList)},
        {kWdsLinkedKey, wdsLinked_ ? std::to_string(wdsSeconds) : std::string()},
        {kMeshKey, meshMode_ ? std::to_string(meshMode_) : std::string()},
    };
    // An absent key reads as empty text and so equals an empty value. Just the differences are
    // written, and repeated calls with nothing new leave the shared state alone.
    for (const auto& value : values)
        if (shared_.GetText(value.first, "") != value.second)
            shared_.Set(value.first, value.second);
}

// Publishes first and then reports from the shared state rather than from the members, so a
// process without the adapter open can describe the one another process has open. The mesh
// neighbours and stations come from this World's own scenario.
std::string World::StateReport() {
    Update();
    PublishRadioState();
    std::ostringstream out;
    const std::string guid = shared_.GetText(kAdapterKey, "");
    // The GUID serves as the sign that an adapter is open; without it the other keys are not read.
    if (guid.empty()) {
        out << "adapter: none open\n";
        return out.str();
    }
    const bool up = shared_.GetBool(kUpKey, false);
    const long mesh = shared_.GetInt(kMeshKey, 0);
    const bool apMode = shared_.GetBool(kApModeKey, false);
    const bool apRunning = shared_.GetBool(kApRunningKey, false);
    const long filter = shared_.GetInt(kFilterKey, 0);
    const std::vector<MacAddress> filterList = MacList(shared_.GetText(kFilterListKey, ""));
    out << "adapter: " << guid << (up ? "" : " (radio off or adapter closed)") << "\n";
    // The mesh mode takes precedence over the access point flag. The range test also guards the
    // table of five names.
    if (mesh > 0 && mesh < 5)
        out << "mode: mesh point (" << kMeshModeNames[mesh] << ")\n";
    else
        out << "mode: " << (apMode ? "access point" : "station") << "\n";
    if (apRunning)
        out << "ssid: \"" << shared_.GetText(kApSsidKey, "") << "\"\n";
    else
        out << "ssid: (access point not running)\n";
    out << "hidden: " << (shared_.GetBool(kHiddenKey, false) ? "yes" : "no") << "\n";
    out << "filter: " << (filter >= 0 && filter <= 2 ? kFilterNames[filter] : "unknown") << "\n";
    out << "filter-list: " << ListLine(filterList) << "\n";
    const bool wds = shared_.GetBool(kWdsKey, false);
    out << "wds: " << (wds ? "on" : "off") << "\n";
    // It is the presence of this key that means linked, since its value may well be "0" just after
    // the link came up.
    const std::optional<std::string> linked = shared_.Get(kWdsLinkedKey);
    // A negative number is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const uint64_t seconds =
        linked ? static_cast<uint64_t>(std::max(0L, shared_.GetInt(kWdsLinkedKey, 0))) : 0;
    for (const MacAddress& peer : MacList(shared_.GetText(kWdsListKey, ""))) {
        if (peer == MacAddress{})
            continue;
        out << "wds-peer: " << MacText(peer);
        if (wds && linked)
            out << " linked tx " << seconds * kWdsTxFramesPerSecond << " rx "
                << seconds * kWdsRxFramesPerSecond;
        else
            out << " not linked";
        out << "\n";
    }
    out << "mesh: " << (mesh > 0 && mesh < 5 ? kMeshModeNames[mesh] : "off") << "\n";
    // Neighbours need the radio on, whereas the mode line above is printed either way.
    if (mesh > 0 && up)
        for (const MacAddress& neighbour : scenario_.world.meshPoints)
            out << "mesh-neighbour: " << MacText(neighbour) << "\n";
    if (apRunning)
        for (const StationSpec& station : scenario_.stations)
            if (station.valid && station.associated &&
                StationAdmitted(static_cast<int>(filter), filterList, station.mac))
                out << "station: " << MacText(station.mac) << " aid " << station.aid << "\n";
    return out.str();
}

// Lists the scenario's networks that are in range with a signal above 0, then adds the simulated
// adapter's own access point if one is running. A hidden network keeps its line, but its SSID is
// withheld.
std::string World::SurveyReport() {
    Update();
    PublishRadioState();
    std::ostringstream out;
    for (size_t i = 0; i < scenario_.networks.size(); ++i) {
        const NetworkSpec& n = scenario_.networks[i];
        if (!InRange(i) || Signal(i) <= 0)
            continue;
        out << "network: " << MacText(n.bssid) << " channel " << n.channel << " signal " << Signal(i)
            << " ssid ";
        if (n.hidden)
            out << "(hidden)\n";
        else
            out << "\"" << n.ssid << "\"\n";
    }
    const std::string guid = shared_.GetText(kAdapterKey, "");
    // The access point is on the air only while it runs and the radio is up, so both flags are
    // needed.
    if (!shared_.GetBool(kApRunningKey, false) || !shared_.GetBool(kUpKey, false))
        return out.str();
    // The shared state holds the adapter's GUID but not its MAC address, which is looked up in the
    // scenario. If no adapter there has that GUID, no line is added.
    for (const AdapterSpec& adapter : scenario_.adapters) {
        if (adapter.guid != guid)
            continue;
        out << "network: " << MacText(adapter.mac) << " access point of the simulated adapter ssid ";
        if (shared_.GetBool(kHiddenKey, false))
            out << "(hidden)\n";
        else
            out << "\"" << shared_.GetText(kApSsidKey, "") << "\"\n";
    }
    return out.str();
}
