/*
 * Simulates a wireless adapter, the networks around it and its link, and answers the driver-like
 * queries made about them. The scenario supplies starting values; shared state, keyed by adapter
 * GUID or network BSSID, overrides them and carries changes between Worlds. Time comes from the
 * clock: Link records a request and a due time, and Update later moves it to linked or failed, so
 * Update has to run for changes to take effect. Surveys, statistics and addresses are computed
 * when asked for. Wi-Fi Protected Setup runs beside this as a session that is selected, started
 * and then advanced by polling. Most operations need an initialized, present adapter with its
 * radio on.
 */
#include "sim/world/world.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "common/hex_text.h"
#include "sim/world/wps_pin.h"
#include "svllib/svllib.h"

namespace {

// A network at this strength counts as absent: it is left out of surveys, and a link to it is
// lost.
constexpr int kNoSignal = 0;

// 500 kbit/s units; bit 7 marks a basic rate.
const uint8_t kRatesB[] = {0x82, 0x84, 0x8B, 0x96};
// No basic-rate bit is set here, because which of these rates are basic depends on the mode;
// FillModeRates adds it.
const uint8_t kRatesOfdm[] = {0x0C, 0x12, 0x18, 0x24, 0x30, 0x48, 0x60, 0x6C};

const uint8_t kChannels24[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const uint8_t kChannels5[] = {36,  40,  44,  48,  52,  56,  60,  64,  100, 104, 108, 112,
                              116, 120, 124, 128, 132, 136, 140, 149, 153, 157, 161, 165};

// Channel plans: the plan number, the highest 2.4 GHz channel allowed, and whether 5 GHz is
// allowed. 15 is the driver's own default plan.
struct ChannelPlan {
    int plan;
    int last24;
    bool band5;
};
// The first entry doubles as the fallback for an unknown plan in ChannelList, so its position
// matters.
const ChannelPlan kPlans[] = {{0, 11, true}, {1, 11, true},  {2, 13, true}, {3, 13, false},
                              {4, 13, true}, {5, 14, false}, {6, 14, true}, {7, 13, true},
                              {8, 14, true}, {9, 13, true},  {15, 13, true}};

// Plan numbers jump from 9 to 15, so the table is searched by number, not indexed. The result is
// null for an unknown plan.
const ChannelPlan* FindPlan(int plan) {
    for (const ChannelPlan& p : kPlans) {
        if (p.plan == plan)
            return &p;
    }
    return nullptr;
}

// A network can have several modes, and the first test that matches decides. For example, kModeB
// together with kModeG gives kSvBandG.
SvBand BandOf(unsigned mode) {
    if (mode & kModeN5)
        return kSvBandN5;
    if (mode & kModeN24)
        return kSvBandN24;
    if (mode & kModeA)
        return kSvBandA;
    if (mode & kModeG)
        return kSvBandG;
    return kSvBandB;
}

// The rates a network of the modes announces when its scenario names none; returns the count.
size_t FillModeRates(unsigned mode, uint8_t* rates) {
    // kModeG and kModeN24 take both tables, so rates must have room for 4 + 8 = 12 entries.
    size_t count = 0;
    if (mode & (kModeB | kModeG | kModeN24))
        for (uint8_t r : kRatesB)
            rates[count++] = r;
    // With kModeA or kModeN5, three of the rates are marked basic: 0x0C becomes 0x8C, 0x18 becomes
    // 0x98 and 0x30 becomes 0xB0.
    if (mode & (kModeG | kModeA | kModeN24 | kModeN5))
        for (uint8_t r : kRatesOfdm)
            rates[count++] =
                (mode & (kModeA | kModeN5)) && (r == 0x0C || r == 0x18 || r == 0x30) ? r | 0x80 : r;
    return count;
}

// Open and WEP networks have no bit here. FillSurveyEntry relies on that 0 to leave the WPA flag
// unset.
unsigned KeyMgmtBits(NetworkSecurity security) {
    switch (security) {
    case NetworkSecurity::WpaPsk:
        return kSvKeyMgmtWpaPsk;
    case NetworkSecurity::Wpa2Psk:
        return kSvKeyMgmtWpa2Psk;
    case NetworkSecurity::Wpa:
        return kSvKeyMgmtWpa;
    case NetworkSecurity::Wpa2:
        return kSvKeyMgmtWpa2;
    default:
        return 0;
    }
}

// Cuts text that is too long and always writes a terminator, so size must be at least 1. Bytes
// after the terminator keep their old values, which is why callers clear a record first.
void CopyText(char* out, size_t size, const std::string& text) {
    size_t n = std::min(size - 1, text.size());
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// The link rate of a network in 100 bit/s units.
int RateOf(unsigned mode) {
    // The fastest mode decides: 1500000 stands for 150 Mbit/s, 540000 for 54 Mbit/s and 110000 for
    // 11 Mbit/s.
    if (mode & (kModeN24 | kModeN5))
        return 1500000;
    if (mode & (kModeG | kModeA))
        return 540000;
    return 110000;
}

} // namespace

World::World(Scenario scenario, const Clock& clock, SharedState& shared)
    : scenario_(std::move(scenario)), clock_(clock), shared_(shared), profiles_(shared) {
    devicePin_ = scenario_.world.wpsDevicePin;
    // Another World on the same shared state may already have reconfigured an access point, so a
    // new World has to pick that up before its networks are read.
    ApplyNetworkOverrides();
    // No adapter is selected yet, so the first one's modes serve as the initial setting. Without
    // adapters the default stays.
    if (!scenario_.adapters.empty())
        settings_.enabledModes = scenario_.adapters[0].modes;
}

// ---- adapters ----

std::string World::AdapterKey(size_t index, const char* field) const {
    return "adapter." + scenario_.adapters[index].guid + "." + field;
}

bool World::AdapterDisabled(size_t index) const {
    return shared_.GetBool(AdapterKey(index, "disabled"), scenario_.adapters[index].disabled);
}

bool World::AdapterUnplugged(size_t index) const {
    return shared_.GetBool(AdapterKey(index, "unplugged"), scenario_.adapters[index].unplugged);
}

// Unplugged adapters stay in the list, marked as disabled, so that a list index remains the
// scenario index SelectAdapter expects. Adapters beyond kSvMaxAdapters are left out.
void World::FillAdapterList(AdapterList& list) const {
    std::memset(&list, 0, sizeof list);
    list.AdapterNumber = static_cast<uint32_t>(std::min<size_t>(AdapterCount(), kSvMaxAdapters));
    for (size_t i = 0; i < list.AdapterNumber; ++i) {
        const AdapterSpec& a = scenario_.adapters[i];
        CopyText(list.AdapterDescription[i], kSvAdapterDescriptionSize, a.description);
        list.AdapterDisabled[i] = (AdapterDisabled(i) || AdapterUnplugged(i)) ? 1 : 0;
        CopyText(list.AdapterNicGuid[i], kSvAdapterGuidSize, a.guid);
        CopyText(list.AdapterDriverName[i], kSvAdapterDriverNameSize, a.driverName);
    }
}

bool World::SelectAdapter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= AdapterCount())
        return false;
    // Changing the adapter ends the link and requires a new Initialize. Selecting the current one
    // again leaves a running link alone.
    if (index != selected_) {
        Drop();
        initialized_ = false;
    }
    selected_ = index;
    return true;
}

const AdapterSpec* World::Selected() const {
    return selected_ >= 0 ? &scenario_.adapters[static_cast<size_t>(selected_)] : nullptr;
}

// Having no selection counts as gone, so Initialize and Ready refuse without a separate test.
bool World::SelectedGone() const {
    return selected_ < 0 || AdapterDisabled(static_cast<size_t>(selected_)) ||
           AdapterUnplugged(static_cast<size_t>(selected_));
}

bool World::Initialize() {
    if (SelectedGone())
        return false;
    initialized_ = true;
    openLost_ = false;
    return true;
}

void World::Stop() {
    Drop();
    ClearRadioState();
    initialized_ = false;
    openLost_ = false;
}

// Closes the adapter as Stop does but leaves the radio state alone and records the loss in
// openLost_, which stays set until Initialize or Stop clears it.
void World::LoseOpenAdapter() {
    if (!initialized_)
        return;
    Drop();
    initialized_ = false;
    openLost_ = true;
}

// Presence is asked again here, so an adapter disabled in shared state is not ready even before
// Update has cleared initialized_.
bool World::Ready() const {
    return initialized_ && !SelectedGone();
}

bool World::SetAdapterEnabled(const std::string& guid, bool enable) {
    for (size_t i = 0; i < AdapterCount(); ++i) {
        if (scenario_.adapters[i].guid != guid)
            continue;
        shared_.SetInt(AdapterKey(i, "disabled"), enable ? 0 : 1);
        // Running Update at once makes disabling the open adapter drop its link within this call.
        Update();
        return true;
    }
    return false;
}

void World::SetUnplugged(bool unplugged) {
    // With nothing selected the first adapter is taken, and it stays selected afterwards.
    if (selected_ < 0 && AdapterCount() > 0)
        selected_ = 0;
    if (selected_ < 0)
        return;
    shared_.SetInt(AdapterKey(static_cast<size_t>(selected_), "unplugged"), unplugged ? 1 : 0);
    Update();
}

// ---- radio ----

bool World::HardwareRadioOff() const {
    return shared_.GetBool("radio.hardware_off", false);
}

void World::SetSoftwareRadioOff(bool off) {
    softwareRadioOff_ = off;
    Update();
}

// ---- networks ----

std::string World::NetworkKey(size_t network, const char* field) const {
    // The key uses the BSSID because a registrar can change the SSID. A key built from the name
    // would lose the stored settings after a rename.
    return "network." + MacText(scenario_.networks[network].bssid) + "." + field;
}

bool World::InRange(size_t network) const {
    return shared_.GetBool(NetworkKey(network, "in_range"), scenario_.networks[network].inRange);
}

int World::Signal(size_t network) const {
    long signal = shared_.GetInt(NetworkKey(network, "signal"), scenario_.networks[network].signal);
    // Shared state can hold any number: 150 reads as 100, and -5 reads as 0, which means no
    // signal.
    return static_cast<int>(std::clamp<long>(signal, 0, 100));
}

WpsMode World::NetworkWps(size_t network) const {
    long mode =
        shared_.GetInt(NetworkKey(network, "wps"), static_cast<long>(scenario_.networks[network].wps));
    // A stored number outside 0 to WpsMode::Pin reads as None, so the cast is made for values in
    // that range alone.
    return mode >= 0 && mode <= static_cast<long>(WpsMode::Pin) ? static_cast<WpsMode>(mode) : WpsMode::None;
}

std::string World::NetworkWpsPin(size_t network) const {
    return shared_.GetText(NetworkKey(network, "wps_pin"), scenario_.networks[network].wpsPin);
}

// Returns the first match in scenario order. The BSSID and the label still find an access point
// after a registrar has renamed it, while its old SSID no longer does.
std::optional<size_t> World::FindNetwork(const std::string& ssidOrBssid) const {
    MacAddress bssid{};
    bool isMac = ParseMac(ssidOrBssid, bssid);
    for (size_t i = 0; i < scenario_.networks.size(); ++i) {
        const NetworkSpec& n = scenario_.networks[i];
        if ((isMac && n.bssid == bssid) || n.ssid == ssidOrBssid || n.label == ssidOrBssid)
            return i;
    }
    return std::nullopt;
}

// Returns indexes into scenario_.networks in scenario order. ResolveLink and WpsTarget take the
// first suitable one, so this order decides ties. A network must share a mode with both the
// adapter and the enabled modes. Ready also guarantees that Selected is not null below.
std::vector<size_t> World::Visible() const {
    std::vector<size_t> out;
    if (!Ready() || !RadioOn())
        return out;
    unsigned modes = Selected()->modes & settings_.enabledModes;
    for (size_t i = 0; i < scenario_.networks.size(); ++i)
        if (InRange(i) && Signal(i) > kNoSignal && (scenario_.networks[i].mode & modes) != 0)
            out.push_back(i);
    return out;
}

void World::FillSurveyEntry(const NetworkSpec& n, int signal, SiteSurveyEntry& e) {
    std::memset(&e, 0, sizeof e);
    e.NetworkType = n.infrastructure ? 1 : 0;
    // A hidden network keeps the empty name left by the memset but still reports its BSSID, signal
    // and security.
    if (!n.hidden)
        CopyText(e.Ssid, sizeof e.Ssid, n.ssid);
    std::memcpy(e.Bssid, n.bssid.data(), 6);
    e.Signal = static_cast<uint8_t>(signal);
    e.Channel = static_cast<uint8_t>(n.channel);
    e.Privacy = n.security != NetworkSecurity::Open ? 1 : 0;
    // Either the scenario's rates or the ones derived from the mode are used. When the scenario
    // names none, the copy below is empty and leaves the derived rates in place.
    e.RateCount = static_cast<uint8_t>(n.rates.empty() ? FillModeRates(n.mode, e.Rates) : n.rates.size());
    std::copy(n.rates.begin(), n.rates.end(), e.Rates);
    unsigned cipher = n.cipher;
    // The length of the default key selects the cipher: 5 bytes mean 40-bit WEP, and any other
    // length is reported as 104-bit.
    if (n.security == NetworkSecurity::Wep || n.security == NetworkSecurity::WepDot1x)
        cipher = n.wepKeys[n.defaultKey].size() == 5 ? kSvCipherWep40 : kSvCipherWep104;
    // A mixed network announces the bit of its WPA counterpart in addition to its own.
    e.KeyMgmtBits = KeyMgmtBits(n.security) | (n.alsoWpa ? KeyMgmtBits(WpaKindOf(n.security)) : 0);
    e.SecurityInfo = e.KeyMgmtBits ? kSvSecurityWpaPresent : 0;
    e.CipherBits = cipher;
    e.SecondCipher = cipher;
    e.Band = BandOf(n.mode);
    e.Wps = n.wps != WpsMode::None ? 1 : 0;
}

void World::SurveyEntry(size_t network, SiteSurveyEntry& e) const {
    FillSurveyEntry(scenario_.networks[network], Signal(network), e);
    // FillSurveyEntry knows just the scenario's setting, so the flag is replaced with the mode
    // currently held in shared state.
    e.Wps = NetworkWps(network) != WpsMode::None ? 1 : 0;
}

bool World::KnownChannelPlan(int plan) {
    return FindPlan(plan) != nullptr;
}

// An unknown plan falls back to the first one, and no selected adapter gives an empty list. Plan
// 3, for example, yields channels 1 to 13 and nothing from the 5 GHz table, even for an adapter
// with kModeA.
std::vector<uint8_t> World::ChannelList() const {
    std::vector<uint8_t> out;
    const ChannelPlan* known = FindPlan(settings_.channelPlan);
    const ChannelPlan& p = known ? *known : kPlans[0];
    unsigned modes = Selected() ? Selected()->modes & settings_.enabledModes : 0;
    if (modes & (kModeB | kModeG | kModeN24))
        for (uint8_t c : kChannels24)
            if (c <= p.last24)
                out.push_back(c);
    if (p.band5 && (modes & (kModeA | kModeN5)))
        out.insert(out.end(), std::begin(kChannels5), std::end(kChannels5));
    return out;
}

// ---- association ----

int World::linkUpDelayMs() const {
    return static_cast<int>(shared_.GetInt("world.link_up_delay_ms", scenario_.world.linkUpDelayMs));
}

// Starts connecting but leaves the outcome to Update. With a delay of 0 or less, that happens
// before this call returns. If the adapter isn't ready or the radio is off, the request stays
// pending until an Update finds both usable.
void World::Link(const LinkRequest& request) {
    Drop();
    request_ = request;
    failure_ = LinkFailure::None;
    phase_ = LinkPhase::Connecting;
    linkDueAt_ = Now() + static_cast<uint64_t>(std::max(0, linkUpDelayMs()));
    Update();
}

void World::Disassociate() {
    Drop();
    failure_ = LinkFailure::None;
    request_ = LinkRequest{};
}

void World::Drop() {
    // Link time is frozen just when leaving the linked state, so a second Drop keeps the value
    // that Statistics goes on reporting. Callers that want to reconnect must set Connecting after
    // this call, since it ends in Idle.
    if (phase_ == LinkPhase::Linked)
        frozenMs_ = Now() - linkedAt_;
    phase_ = LinkPhase::Idle;
    target_.reset();
}

void World::ResolveLink() {
    target_.reset();
    // An infrastructure link without an SSID joins any network: the first one in range
    // whose security the request satisfies.
    bool anyNetwork = request_.infrastructure && request_.ssid.empty();
    const MacAddress station = Selected() ? Selected()->mac : MacAddress{};
    for (size_t i : Visible()) {
        const NetworkSpec& n = scenario_.networks[i];
        MacAddress any{};
        // A request without a name skips networks whose security does not fit, so it can end as
        // NotFound. A named request takes the first network of that name regardless, so that a
        // wrong key is reported below as a security failure.
        if (anyNetwork) {
            if (!n.infrastructure || CheckSecurity(n, request_.security, station) != LinkFailure::None)
                continue;
        } else if (n.ssid != request_.ssid || n.infrastructure != request_.infrastructure) {
            continue;
        }
        // A request that leaves the BSSID at its default accepts whichever access point has the
        // name.
        if (request_.bssid != any && request_.bssid != n.bssid)
            continue;
        target_ = i;
        break;
    }
    if (!target_) {
        // This is the one case of being linked with target_ empty. The queries for BSSID, signal,
        // rate and address each handle it.
        if (!request_.infrastructure && !request_.ssid.empty() && Ready() && RadioOn()) {
            // No cell of that name: the adapter starts its own ad hoc cell.
            phase_ = LinkPhase::Linked;
            linkedAt_ = Now();
            frozenMs_ = 0;
            return;
        }
        phase_ = LinkPhase::Failed;
        failure_ = LinkFailure::NotFound;
        return;
    }
    failure_ = CheckSecurity(scenario_.networks[*target_], request_.security, station);
    if (failure_ != LinkFailure::None) {
        phase_ = LinkPhase::Failed;
        target_.reset();
        return;
    }
    // Keeping the name also means that a reconnect after signal loss looks for this network alone
    // and no longer for any network.
    if (anyNetwork)
        request_.ssid = scenario_.networks[*target_].ssid; // reported as the link's SSID
    phase_ = LinkPhase::Linked;
    linkedAt_ = Now();
    frozenMs_ = 0;
    // RenewIp steps the same counter, so a new link and a renewal both show up as a new lease.
    ++leaseSerial_;
}

void World::Update() {
    // Refreshing comes first because the checks below read shared state. The registrar's settings
    // follow, so a link resolved in this pass sees them.
    shared_.Refresh();
    ApplyNetworkOverrides();
    if (SelectedGone() && initialized_) { // surprise removal or disabling closes the adapter
        Drop();
        initialized_ = false;
    }
    // Access point modes stop here and do not restart by themselves when the radio returns. A link
    // goes back to Connecting instead. An adapter that was just closed above is already Idle, so
    // it does not reconnect.
    if (!Ready() || !RadioOn()) {
        apRunning_ = false;
        softApStarted_ = false;
        if (phase_ == LinkPhase::Linked) {
            Drop();
            phase_ = LinkPhase::Connecting; // the driver keeps the wanted network
            linkDueAt_ = Now() + static_cast<uint64_t>(std::max(0, linkUpDelayMs()));
        }
        TrackWdsLink();
        return;
    }
    TrackWdsLink();
    if (phase_ == LinkPhase::Connecting && Now() >= linkDueAt_)
        ResolveLink();
    // The adapter's own ad hoc cell has no target and therefore can't go out of range. A lost
    // network is sought again after the usual delay.
    if (phase_ == LinkPhase::Linked && target_ && (!InRange(*target_) || Signal(*target_) == kNoSignal)) {
        Drop();
        phase_ = LinkPhase::Connecting;
        linkDueAt_ = Now() + static_cast<uint64_t>(std::max(0, linkUpDelayMs()));
    }
}

std::optional<size_t> World::LinkedNetwork() const {
    return Linked() ? target_ : std::nullopt;
}

MacAddress World::CurrentBssid() const {
    if (target_ && Linked())
        return scenario_.networks[*target_].bssid;
    if (Linked() && Selected()) { // own ad hoc cell: a locally administered address
        MacAddress own = Selected()->mac;
        own[0] |= 0x02;
        return own;
    }
    return MacAddress{};
}

int World::CurrentChannel() const {
    if (target_ && Linked())
        return scenario_.networks[*target_].channel;
    return request_.channel > 0 ? request_.channel : 1;
}

int World::LinkSignal() const {
    if (!Linked())
        return 0;
    return target_ ? Signal(*target_) : 100;
}

int World::LinkRate() const {
    if (!Linked())
        return 0;
    // For its own cell the adapter reports 54 Mbit/s when kModeG is enabled and 11 Mbit/s
    // otherwise.
    return target_ ? RateOf(scenario_.networks[*target_].mode) : RateOf(settings_.enabledModes & kModeG);
}

LinkSecurity World::DriverLinkSecurity() const {
    LinkSecurity s;
    const DriverSecurity& d = driver_;
    // Modes 0 and 1 leave the choice between open and WEP to the privacy flag, and 1 also asks for
    // shared key authentication. Numbers not listed fall through to WPA.
    switch (d.authMode) {
    case 0:
    case 1:
        s.kind = d.privacy ? NetworkSecurity::Wep : NetworkSecurity::Open;
        s.sharedKeyAuth = d.authMode == 1;
        break;
    case 3:
    case 6:
        s.kind = NetworkSecurity::WpaPsk;
        break;
    case 4:
    case 7:
        s.kind = NetworkSecurity::Wpa2Psk;
        break;
    default:
        s.kind = NetworkSecurity::Wpa;
        break;
    }
    s.cipher = d.encryption == 6 ? kNetCipherAes : kNetCipherTkip;
    s.wepKeys = d.wepKeys;
    s.defaultKey = d.defaultKey;
    s.passphrase = d.passphrase;
    // A PMK set directly takes precedence over a cached one.
    if (d.hasPmk || d.hasCachedPmk) {
        s.pmk = d.hasPmk ? d.pmk : d.cachedPmk;
        s.hasPmk = true;
    }
    return s;
}

// ---- statistics ----

StatisticsCounters World::Statistics() const {
    // Nothing is counted; the figures follow from the time linked. After 60000 ms TxOK is 6000,
    // TxError 12, RxOK 7500 and RxPacketCount 7500 + 15 = 7515. Without a link the frozen time
    // keeps them at their last values.
    uint64_t ms = Linked() ? Now() - linkedAt_ : frozenMs_;
    StatisticsCounters c{};
    c.TxOK = static_cast<uint32_t>(ms / 10);
    c.TxError = static_cast<uint32_t>(ms / 5000);
    c.TxRetry = static_cast<uint32_t>(ms / 200);
    c.TxBeaconOK = apRunning_ ? static_cast<uint32_t>(ms / 100) : 0;
    c.TxBeaconError = 0;
    c.RxOK = static_cast<uint32_t>(ms / 8);
    c.RxPacketCount = static_cast<uint32_t>(ms / 8 + ms / 4000);
    c.RxRetry = static_cast<uint32_t>(ms / 400);
    c.RxCRCError0 = static_cast<uint32_t>(ms / 3000);
    c.RxCRCError500 = static_cast<uint32_t>(ms / 6000);
    c.RxCRCError1000 = static_cast<uint32_t>(ms / 12000);
    c.RxICVError = static_cast<uint32_t>(ms / 20000);
    return c;
}

ExtendedStatistics World::ByteCounters() const {
    // Assumes 600 bytes per frame sent and 900 per frame received, so 10 seconds of link give
    // 600000 and 1125000 bytes.
    StatisticsCounters c = Statistics();
    ExtendedStatistics e{};
    e.TxBytes = c.TxOK * 600u;
    e.RxBytes = c.RxOK * 900u;
    return e;
}

std::vector<World::InterfaceRow> World::InterfaceRows() const {
    // The octets `octets` set: "in out inRate outRate atMs" (rates in octets per second).
    uint64_t set[5] = {};
    bool octetsSet = false;
    // All five numbers have to parse. With a shorter or malformed text the rows fall back to the
    // byte counters.
    if (auto text = shared_.Get("iface.octets")) {
        std::istringstream in(*text);
        octetsSet = static_cast<bool>(in >> set[0] >> set[1] >> set[2] >> set[3] >> set[4]);
    }
    std::vector<InterfaceRow> rows;
    for (size_t i = 0; i < AdapterCount(); ++i) {
        InterfaceRow row{kFirstInterfaceIndex + kInterfaceIndexStep * static_cast<uint32_t>(i),
                         Adapter(i).mac, false, 0, 0};
        // Adapters other than the selected, ready one keep zero octets and are not operational.
        if (static_cast<int>(i) == selected_ && Ready()) {
            row.operational = true;
            if (octetsSet) {
                // A start time in the future counts as no time elapsed, which keeps the unsigned
                // subtraction from wrapping. A rate of 2000 adds 3000 octets after 1500 ms.
                const uint64_t elapsedMs = Now() > set[4] ? Now() - set[4] : 0;
                row.inOctets = static_cast<uint32_t>(set[0] + set[2] * elapsedMs / 1000);
                row.outOctets = static_cast<uint32_t>(set[1] + set[3] * elapsedMs / 1000);
            } else {
                const ExtendedStatistics bytes = ByteCounters();
                row.inOctets = bytes.RxBytes;
                row.outOctets = bytes.TxBytes;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// ---- modes ----

void World::SetApMode(bool on) {
    // Setting the same mode again must not cut a running link or access point; a real change ends
    // both.
    if (on == apMode_)
        return;
    Drop();
    apMode_ = on;
    apRunning_ = false;
}

void World::StartAccessPoint(const std::string& ssid) {
    apSsid_ = ssid;
    // The name is kept even when the access point can't run, but it then needs another call to
    // start.
    apRunning_ = Ready() && RadioOn();
}

void World::SetWdsMode(bool on) {
    wds_ = on;
    TrackWdsLink();
}

void World::TrackWdsLink() {
    // The start time is taken only when the link comes up, so repeated calls do not restart it.
    // Update calls this with the radio on or off, so a loss ends the link and a recovery begins a
    // new one.
    const bool up = wds_ && Ready() && RadioOn();
    if (up && !wdsLinked_)
        wdsLinkedAt_ = Now();
    wdsLinked_ = up;
}

bool World::SetMeshMode(int mode) {
    if (mode < 0 || mode > 4)
        return false;
    meshMode_ = mode;
    return true;
}

bool World::SoftApAllowed() const {
    return shared_.GetBool("softap.allowed", false);
}

void World::SetSoftApAllowed(bool allow) {
    shared_.SetInt("softap.allowed", allow ? 1 : 0);
    // Withdrawing permission also stops a running soft access point; granting it again does not
    // restart it.
    if (!allow)
        softApStarted_ = false;
}

bool World::StartSoftAp() {
    if (!scenario_.world.softApSupported || !SoftApAllowed() || !Ready() || !RadioOn())
        return false;
    softApStarted_ = true;
    return true;
}

std::vector<StationListEntry> World::Stations() const {
    std::vector<StationListEntry> out;
    if (!((apMode_ && apRunning_) || softApStarted_))
        return out;
    uint64_t now = Now100ns();
    for (size_t i = 0; i < scenario_.stations.size() && out.size() < kStationListMaxRecords; ++i) {
        const StationSpec& station = scenario_.stations[i];
        // The filter runs before a record is made, so rejected stations don't use up places in the
        // limited list.
        if (!StationAdmitted(settings_.filterType, settings_.filterList, station.mac))
            continue;
        StationListEntry e{};
        e.Valid = station.valid ? 1 : 0;
        std::memcpy(e.Mac, station.mac.data(), 6);
        e.Associated = station.associated ? 1 : 0;
        e.AssociationId = static_cast<uint16_t>(station.aid);
        // A negative seenAgoS asks for a made-up age of three seconds per position, so the third
        // station was last seen 6 seconds ago. One second is 10000000 units of 100 ns.
        const uint64_t seconds = station.seenAgoS >= 0 ? static_cast<uint64_t>(station.seenAgoS) : i * 3;
        uint64_t age = seconds * 10000000ull;
        // An age beyond the start of the clock becomes 0 so that the subtraction can't wrap.
        e.LastSeen = now > age ? now - age : 0;
        out.push_back(e);
    }
    return out;
}

// ---- addresses ----

IpConfig World::Ip() const {
    IpConfig ip;
    if (!Selected() || SelectedGone())
        return ip;
    const std::string base = "ip." + Selected()->guid + ".";
    // DHCP is the default until SetStaticIp stores something else. A static address shows up just
    // while a link or an access point is running.
    if (!shared_.GetBool(base + "dhcp", true)) {
        if (Linked() || apRunning_ || softApStarted_) {
            ip.address = shared_.GetText(base + "address", "0.0.0.0");
            ip.mask = shared_.GetText(base + "mask", "");
            ip.gateway = shared_.GetText(base + "gateway", "");
            ip.dns = shared_.GetText(base + "dns", "");
        } else {
            ip.address = "0.0.0.0";
        }
        return ip;
    }
    std::optional<size_t> network = LinkedNetwork();
    if (network && scenario_.networks[*network].infrastructure) {
        const std::string& subnet = scenario_.networks[*network].subnet;
        // The host part comes from the adapter's index, so adapter 1 gets address 101 in the
        // subnet and two adapters on one network differ.
        ip.address = subnet + "." + std::to_string(100 + selected_);
        ip.mask = "255.255.255.0";
        ip.gateway = subnet + ".1";
        ip.dns = subnet + ".1";
    } else if (Linked()) { // ad hoc cells have no DHCP server: automatic private address
        // The address is built from the last two MAC bytes, so it stays the same between calls.
        // The final bit is forced on to avoid a zero host octet: 16 becomes 17.
        ip.address =
            "169.254." + std::to_string(Selected()->mac[4]) + "." + std::to_string(Selected()->mac[5] | 1);
        ip.mask = "255.255.0.0";
    } else {
        ip.address = "0.0.0.0";
    }
    return ip;
}

IpConfig World::SoftApIp() const {
    IpConfig ip;
    if (softApStarted_) {
        ip.address = "192.168.137.1";
        ip.mask = "255.255.255.0";
    }
    return ip;
}

// Keys use the given GUID, so an adapter can be configured without being selected. Switching to
// DHCP empties the stored static values.
void World::SetStaticIp(const std::string& guid, bool dhcp, const IpConfig& config) {
    const std::string base = "ip." + guid + ".";
    shared_.SetInt(base + "dhcp", dhcp ? 1 : 0);
    shared_.Set(base + "address", dhcp ? "" : config.address);
    shared_.Set(base + "mask", dhcp ? "" : config.mask);
    shared_.Set(base + "gateway", dhcp ? "" : config.gateway);
    shared_.Set(base + "dns", dhcp ? "" : config.dns);
}

void World::RenewIp() {
    // The address is computed in Ip and does not change; the counter is the sole trace of a
    // renewal.
    ++leaseSerial_;
}

// ---- Wi-Fi Protected Setup ----

void World::WpsSelect(const std::string& ssid, const std::optional<MacAddress>& bssid) {
    wpsSsid_ = ssid;
    wpsBssid_ = bssid;
}

std::vector<size_t> World::PushButtonAps() const {
    std::vector<size_t> out;
    for (size_t i : Visible())
        if (NetworkWps(i) == WpsMode::PushButton)
            out.push_back(i);
    return out;
}

// Returns the first visible network that fits the selection and the method. Push button needs an
// access point in push-button mode. A PIN method with nothing selected needs one in PIN mode,
// whereas a selected access point may be in another WPS mode, though not None.
std::optional<size_t> World::WpsTarget() const {
    for (size_t i : Visible()) {
        const NetworkSpec& n = scenario_.networks[i];
        if (NetworkWps(i) == WpsMode::None)
            continue;
        if (wpsBssid_ && *wpsBssid_ != MacAddress{} && n.bssid != *wpsBssid_)
            continue;
        if (!wpsSsid_.empty() && n.ssid != wpsSsid_)
            continue;
        if (wpsMethod_ == kWpsMethodPushButton && NetworkWps(i) != WpsMode::PushButton)
            continue;
        if (wpsMethod_ != kWpsMethodPushButton && wpsSsid_.empty() && !wpsBssid_ &&
            NetworkWps(i) != WpsMode::Pin)
            continue;
        return i;
    }
    return std::nullopt;
}

// A refused start returns before anything is changed, so an earlier session goes on as it was.
bool World::WpsStart(const std::string& pin) {
    if (!Ready() || !RadioOn())
        return false;
    if (!pin.empty() && !WpsPinValid(pin))
        return false;
    wpsActive_ = true;
    wpsPolls_ = 0;
    // The PIN is copied when the session starts, so a later NewDevicePin does not affect it. The
    // method therefore has to be set first.
    wpsPin_ = pin.empty() && wpsMethod_ != kWpsMethodPushButton ? devicePin_ : pin;
    return true;
}

WpsResult World::WpsPoll() {
    WpsResult r;
    if (!wpsActive_)
        return r;
    // The session stays active during the timeout state and continues from the same step once the
    // radio is back.
    if (!Ready() || !RadioOn()) {
        r.state = kWpsStateMessageTimeout;
        return r;
    }
    if (WpsRegistrarMethod())
        return WpsRegistrarPoll();
    std::optional<size_t> target = WpsTarget();
    // Returning before the counter is stepped keeps time spent surveying from counting towards the
    // exchange.
    if (!target || WpsOverlap()) {
        r.state = kWpsStateApSurvey;
        return r;
    }
    const NetworkSpec& n = scenario_.networks[*target];
    r.apName = n.ssid;
    ++wpsPolls_;
    const std::string apPin = NetworkWpsPin(*target);
    // The device's PIN counts only while the access point is waiting for one. The other two PIN
    // methods use the access point's own PIN and need no such mode.
    bool pinAccepted =
        wpsMethod_ == kWpsMethodPushButton || (NetworkWps(*target) == WpsMode::Pin && wpsPin_ == apPin) ||
        ((wpsMethod_ == kWpsMethodPinRegistrar || wpsMethod_ == kWpsMethodPinFromAp) && wpsPin_ == apPin);
    // With wpsPolls at 3, the first poll reports the selected access point, the second
    // kWpsStateExchange + 2, and the third decides.
    if (wpsPolls_ < scenario_.world.wpsPolls) {
        r.state = wpsPolls_ == 1 ? kWpsStateApSelected : kWpsStateExchange + wpsPolls_;
        return r;
    }
    // The PIN is judged after the exchange steps, so a wrong one looks like a good one until then.
    // The session remains active and repeats the error until it is stopped or restarted.
    if (!pinAccepted) {
        r.state = kWpsStateRegistrarError;
        return r;
    }
    r.done = true;
    WpsCredential& c = r.credential;
    CopyText(c.Ssid, sizeof c.Ssid, n.ssid);
    switch (n.security) {
    case NetworkSecurity::WpaPsk:
        c.Authentication = kWpsAuthWpaPsk;
        break;
    case NetworkSecurity::Wpa2Psk:
        c.Authentication = kWpsAuthWpa2Psk;
        break;
    default:
        c.Authentication = kWpsAuthOpen;
        break;
    }
    if (n.security == NetworkSecurity::Wep) {
        c.Encryption = kWpsEncryptWep;
        c.DefaultKeyIndex = static_cast<uint32_t>(n.defaultKey);
        // The length is in hex digits, two per byte: a 5-byte key gives 10.
        c.WepKeyLength = static_cast<uint32_t>(n.wepKeys[n.defaultKey].size() * 2);
        // Zero-filled texts; a 26-digit key fills its field without a terminator.
        for (int k = 0; k < 4; ++k) {
            const std::string hex = BytesToHex(n.wepKeys[k].data(), n.wepKeys[k].size());
            std::memcpy(c.WepKeyText[k], hex.data(), std::min(hex.size(), sizeof c.WepKeyText[k]));
        }
    } else if (n.security == NetworkSecurity::WpaPsk || n.security == NetworkSecurity::Wpa2Psk) {
        c.Encryption = (n.cipher & kNetCipherAes) ? kWpsEncryptAes : kWpsEncryptTkip;
        CopyText(c.Key, sizeof c.Key, n.passphrase);
    } else {
        c.Encryption = kWpsEncryptNone;
    }
    // Success ends the session, so the credential is delivered once and the next poll returns an
    // empty result.
    wpsActive_ = false;
    return r;
}

// ---- The external registrar ----

namespace {

constexpr char kRegistrarErrorKey[] = "wps.registrar_error";
constexpr char kEnrolleePinKey[] = "wps.enrollee_pin";

// A text field of a record: up to its zero byte or the end of the field.
std::string FieldText(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// The security a registrar credential gives an access point; nullopt when it names none the
// access point could run.
std::optional<NetworkSecurity> SecurityOfCredential(const WpsCredential& c) {
    // Encryption decides first, so the authentication value is ignored for open and WEP. TKIP and
    // AES need one of the two PSK kinds.
    if (c.Encryption == kWpsEncryptNone)
        return NetworkSecurity::Open;
    if (c.Encryption == kWpsEncryptWep)
        return NetworkSecurity::Wep;
    if (c.Encryption != kWpsEncryptTkip && c.Encryption != kWpsEncryptAes)
        return std::nullopt;
    if (c.Authentication == kWpsAuthWpaPsk)
        return NetworkSecurity::WpaPsk;
    if (c.Authentication == kWpsAuthWpa2Psk)
        return NetworkSecurity::Wpa2Psk;
    return std::nullopt;
}

} // namespace

void World::WpsSetRegistrarCredential(const WpsCredential& credential) {
    registrarCredential_ = credential;
    // Forces an end on the name and the key. The WEP texts are left alone because a 26-digit key
    // fills its field completely.
    registrarCredential_.Ssid[sizeof registrarCredential_.Ssid - 1] = '\0';
    registrarCredential_.Key[sizeof registrarCredential_.Key - 1] = '\0';
}

bool World::WpsStartRegistrar(const std::string& pin) {
    // WpsStart also accepts four-digit PINs, hence the separate length test. A refused start
    // returns before the chosen error is read and leaves it for the next session.
    if (!WpsRegistrarMethod() || pin.size() != 8 || !WpsStart(pin))
        return false;
    // A control command chose how the next registrar session fails.
    registrarError_ = static_cast<int>(shared_.GetInt(kRegistrarErrorKey, 0));
    // Emptying the key limits the failure to this session, while registrarError_ keeps it for all
    // of the session's polls.
    shared_.Set(kRegistrarErrorKey, "");
    return true;
}

void World::WpsAnnounceEnrollee(const std::string& pin) {
    shared_.Set(kEnrolleePinKey, pin);
}

void World::WpsFailNextRegistrarSession(int state) {
    shared_.Set(kRegistrarErrorKey, state ? std::to_string(state) : "");
}

WpsResult World::WpsRegistrarPoll() {
    WpsResult r;
    if (registrarError_) {
        r.state = registrarError_;
        return r;
    }
    ++wpsPolls_;
    if (wpsMethod_ == kWpsMethodAddDevice) {
        // UPnP set-up, then the wait for the enrollee that a control command announces.
        const int setupSteps = kWpsStateUpnpInitLast - kWpsStateUpnpInitFirst + 1;
        // With four set-up steps, polls 1 to 4 report the first to the last set-up state and poll
        // 5 is the first to look for the enrollee.
        if (wpsPolls_ <= setupSteps) {
            r.state = kWpsStateUpnpInitFirst + wpsPolls_ - 1;
            return r;
        }
        if (shared_.GetText(kEnrolleePinKey, "") != wpsPin_) {
            r.state = kWpsStateWaitEnrollee;
            return r;
        }
        // The announcement is used up, so a later session with the same PIN waits for a new one.
        shared_.Set(kEnrolleePinKey, "");
    } else {
        std::optional<size_t> target = WpsTarget();
        if (!target) {
            r.state = kWpsStateApSurvey;
            return r;
        }
        r.apName = scenario_.networks[*target].ssid;
        if (wpsPolls_ < scenario_.world.wpsPolls) {
            r.state = wpsPolls_ == 1 ? kWpsStateApSelected : kWpsStateExchange + wpsPolls_;
            return r;
        }
        // Checking the credential here is what allows ConfigureNetwork to dereference the security
        // without a test.
        if (wpsPin_ != NetworkWpsPin(*target) || !SecurityOfCredential(registrarCredential_)) {
            r.state = kWpsStateRegistrarError;
            return r;
        }
        ConfigureNetwork(*target, registrarCredential_);
    }
    r.done = true;
    r.credential = registrarCredential_;
    wpsActive_ = false;
    return r;
}

void World::ConfigureNetwork(size_t network, const WpsCredential& c) {
    // The caller must have made sure that the credential names a security the access point can
    // run.
    const NetworkSecurity security = *SecurityOfCredential(c);
    unsigned cipher = kNetCipherWep40;
    std::string key;
    int keyIndex = 0;
    if (security == NetworkSecurity::Open) {
        cipher = 0;
    } else if (security == NetworkSecurity::Wep) {
        // The key is read from the first text whatever the index, and ApplyNetworkOverrides later
        // puts it in the slot that the index names. Ten digits or fewer mean 40-bit WEP, more mean
        // 104-bit, and an index above 3 becomes 0.
        key = FieldText(c.WepKeyText[0], sizeof c.WepKeyText[0]);
        cipher = key.size() > 10 ? kNetCipherWep104 : kNetCipherWep40;
        keyIndex = c.DefaultKeyIndex <= 3 ? static_cast<int>(c.DefaultKeyIndex) : 0;
    } else {
        key = FieldText(c.Key, sizeof c.Key);
        cipher = c.Encryption == kWpsEncryptAes ? kNetCipherAes : kNetCipherTkip;
    }
    shared_.Set(NetworkKey(network, "ssid"), FieldText(c.Ssid, sizeof c.Ssid));
    shared_.SetInt(NetworkKey(network, "security"), static_cast<long>(security));
    shared_.SetInt(NetworkKey(network, "cipher"), static_cast<long>(cipher));
    shared_.SetInt(NetworkKey(network, "key_index"), keyIndex);
    shared_.Set(NetworkKey(network, "key"), key);
    // Applies the stored settings to this World now; others get them at their next Update.
    ApplyNetworkOverrides();
}

// What a registrar configured replaces the scenario's settings of the access point.
void World::ApplyNetworkOverrides() {
    for (size_t i = 0; i < scenario_.networks.size(); ++i) {
        const std::optional<std::string> ssid = shared_.Get(NetworkKey(i, "ssid"));
        // The stored SSID marks a configured access point. Without it the scenario's settings stay
        // untouched.
        if (!ssid)
            continue;
        NetworkSpec& n = scenario_.networks[i];
        const long security = shared_.GetInt(NetworkKey(i, "security"), 0);
        // A number outside this range skips the whole override, so a network is never left half
        // changed.
        if (security < static_cast<long>(NetworkSecurity::Open) ||
            security > static_cast<long>(NetworkSecurity::Wpa2Psk))
            continue;
        n.ssid = *ssid;
        n.security = static_cast<NetworkSecurity>(security);
        n.alsoWpa = false;
        n.cipher = static_cast<unsigned>(shared_.GetInt(NetworkKey(i, "cipher"), 0));
        const std::string key = shared_.GetText(NetworkKey(i, "key"), "");
        // Old keys are cleared first so that none of the earlier security settings remain beside
        // the new ones. This runs on each Update and gives the same result for the same stored
        // values.
        n.passphrase.clear();
        n.wepKeys = {};
        n.defaultKey = 0;
        if (n.security == NetworkSecurity::Wep) {
            n.defaultKey =
                static_cast<int>(std::clamp<long>(shared_.GetInt(NetworkKey(i, "key_index"), 0), 0, 3));
            // Ten digits make 5 bytes and 26 make 13. With any other text the key slot stays
            // empty.
            if (AllHexDigits(key.data(), key.size()) && (key.size() == 10 || key.size() == 26)) {
                std::vector<uint8_t> bytes(key.size() / 2);
                HexTextToBytes(key.data(), static_cast<int>(key.size()), bytes.data(),
                               static_cast<int>(bytes.size()), 0);
                n.wepKeys[static_cast<size_t>(n.defaultKey)] = bytes;
            }
        } else {
            n.passphrase = key;
        }
    }
}

void World::WpsStop() {
    wpsActive_ = false;
    wpsPolls_ = 0;
}

bool World::WpsOverlap() const {
    // Counts all visible push-button access points, even if one of them has been selected by name.
    return wpsActive_ && wpsMethod_ == kWpsMethodPushButton && PushButtonAps().size() > 1;
}

std::string World::NewDevicePin() {
    // The serial makes successive PINs use different seeds, while the same adapter and call count
    // repeat the same PIN. A last MAC byte of 2 gives 200006 + 7919 = 207925 on the first call.
    devicePin_ = WpsPinFromSeed(static_cast<unsigned>(Selected() ? Selected()->mac[5] : 0) * 100003u +
                                ++pinSerial_ * 7919u);
    return devicePin_;
}

// Takes one pending survey per call: with 2 stored, two calls return true and the third returns
// false.
bool World::TakePendingSurvey() {
    const long pending = shared_.GetInt("survey.pending", 0);
    if (pending <= 0)
        return false;
    shared_.SetInt("survey.pending", pending - 1);
    return true;
}

bool World::HardwareButtonPressed() const {
    return shared_.GetBool("wps.hw_button", false);
}

void World::SetHardwareButton(bool pressed) {
    shared_.SetInt("wps.hw_button", pressed ? 1 : 0);
}
