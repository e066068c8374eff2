// The simulated outside world of the adapter: the machine's adapters, the networks in range,
// the association state machine, the radio switches, the operating modes, the adapter
// settings, Wi-Fi Protected Setup sessions and the IP configuration.
//
// One World serves every front that reports on the adapter (the driver access library
// today, a Native Wifi stand-in later), so the association state and the Windows WLAN
// profile store live here and nowhere else. Time comes from a Clock; what must outlive the
// process or be changed by another one lives in a SharedState. Not thread-safe: the fronts
// hold a lock around every call.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/world/clock.h"
#include "sim/world/profile_store.h"
#include "sim/world/scenario.h"
#include "sim/world/security.h"
#include "sim/world/shared_state.h"
#include "svllib/svl_records.h"
#include "svllib/svllib.h"

enum class LinkPhase { Idle, Connecting, Linked, Failed };

struct IpConfig {
    std::string address; // empty: no adapter; "0.0.0.0": no address
    std::string mask;
    std::string gateway;
    std::string dns;
};

struct AdapterSettings {
    int powerSave = 0;
    std::array<int, 5> rates{1, 1, 1, 1, 1}; // auto, 1, 2, 5.5, 11 Mbit/s
    int preamble = 1;
    unsigned enabledModes = kModeB | kModeG | kModeA | kModeN24 | kModeN5;
    int wirelessMode = 0;
    int adhocWirelessMode = 0;
    int turbo = 0;
    int fragmentation = 2346; // the driver takes 256..2432
    int rts = 2347;           // the driver takes 0..2432
    int channelPlan = 0;
    bool xlink = false;
    uint8_t qos = 1;
    uint8_t apsd = 0;
    int txPowerPercent = 100;
    int beaconInterval = 100;
    int dtimPeriod = 1;
    bool autoChannel = false;
    bool hiddenSsid = false;
    int filterType = 0;
    std::vector<MacAddress> filterList;
    std::vector<MacAddress> lockedList;
    std::vector<std::array<uint8_t, 8>> stationRates;
    std::vector<MacAddress> wdsList;
};

// The registers of the driver road (SV_SetNetworkType, SV_SetPrivacy, SV_SetWEPKey, ...),
// turned into a LinkRequest when SV_SetSSID associates.
struct DriverSecurity {
    bool infrastructure = true;
    int channel = 0;
    MacAddress bssid{};
    bool privacy = false;
    int authMode = 0;
    int encryption = 0;
    std::array<std::vector<uint8_t>, 4> wepKeys;
    int defaultKey = 0;
    std::string passphrase;
    std::array<uint8_t, 32> pmk{};
    bool hasPmk = false;
    std::array<uint8_t, 32> cachedPmk{};
    bool hasCachedPmk = false;
};

struct WpsResult {
    bool done = false;
    int state = 0;
    std::string apName;
    WpsCredential credential{};
};

class World {
public:
    World(Scenario scenario, const Clock& clock, SharedState& shared);

    // Reads what other processes changed and lets time act (link completion, link loss).
    void Update();

    // ---- adapters ----
    size_t AdapterCount() const { return scenario_.adapters.size(); }
    const AdapterSpec& Adapter(size_t index) const { return scenario_.adapters[index]; }
    bool AdapterDisabled(size_t index) const;
    bool AdapterUnplugged(size_t index) const;
    void FillAdapterList(AdapterList& list) const;
    bool SelectAdapter(int index);
    int SelectedIndex() const { return selected_; }
    const AdapterSpec* Selected() const;
    bool Initialize();
    void Stop();
    bool Initialized() const { return initialized_; }
    // The selected adapter is opened, present and enabled.
    bool Ready() const;
    bool SelectedGone() const;
    // The driver lost this process's open adapter (a firmware reset, say) while the system
    // keeps listing it: closed, and reported gone by the link state until opened again.
    void LoseOpenAdapter();
    bool OpenAdapterLost() const { return openLost_; }
    bool SetAdapterEnabled(const std::string& guid, bool enable);
    void SetUnplugged(bool unplugged);

    // ---- radio ----
    bool SoftwareRadioOff() const { return softwareRadioOff_; }
    bool HardwareRadioOff() const;
    void SetSoftwareRadioOff(bool off);
    bool RadioOn() const { return !softwareRadioOff_ && !HardwareRadioOff(); }

    // ---- networks ----
    const std::vector<NetworkSpec>& Networks() const { return scenario_.networks; }
    bool InRange(size_t network) const;
    int Signal(size_t network) const;
    WpsMode NetworkWps(size_t network) const;
    // The PIN the access point's registrar holds: the scenario's, or the one `wps-pin` gave.
    std::string NetworkWpsPin(size_t network) const;
    std::optional<size_t> FindNetwork(const std::string& ssidOrBssid) const;
    // The networks a survey sees now, in scenario order.
    std::vector<size_t> Visible() const;
    static void FillSurveyEntry(const NetworkSpec& network, int signal, SiteSurveyEntry& entry);
    // The row a survey shows of a network now: its signal and WPS state as the control channel
    // left them, not the scenario's.
    void SurveyEntry(size_t network, SiteSurveyEntry& entry) const;
    std::vector<uint8_t> ChannelList() const;
    // Plans 0..9 and the driver's default plan 15.
    static bool KnownChannelPlan(int plan);

    // ---- association ----
    void Link(const LinkRequest& request);
    void Disassociate();
    LinkPhase Phase() const { return phase_; }
    LinkFailure Failure() const { return failure_; }
    bool Linked() const { return phase_ == LinkPhase::Linked; }
    // An association is under way: a link request waits out the link-up delay on an open
    // adapter with its radio on (the driver's busy link state). Zero delay links at once.
    bool Associating() const { return phase_ == LinkPhase::Connecting && Ready() && RadioOn(); }
    bool WepKeyMismatch() const { return failure_ == LinkFailure::WepKeyMismatch; }
    // The linked network, or none (own ad hoc cell, access point, not linked).
    std::optional<size_t> LinkedNetwork() const;
    const LinkRequest& CurrentRequest() const { return request_; }
    MacAddress CurrentBssid() const;
    int CurrentChannel() const;
    int LinkSignal() const;
    int LinkRate() const; // 100 bit/s units
    uint64_t LinkedSinceMs() const { return linkedAt_; }
    int linkUpDelayMs() const;
    DriverSecurity& Driver() { return driver_; }
    LinkSecurity DriverLinkSecurity() const;

    // ---- statistics ----
    StatisticsCounters Statistics() const;
    ExtendedStatistics ByteCounters() const;

    // ---- network interfaces (what the IP Helper table lists) ----
    // One row per adapter of the scenario. Indexes are not 0..n-1, as on a real machine; the
    // selected adapter is operational while it is ready, and only its octets count: the byte
    // counters, or what the control command `octets` set (growing at its rates).
    struct InterfaceRow {
        uint32_t index;
        MacAddress mac;
        bool operational;
        uint32_t inOctets;
        uint32_t outOctets;
    };
    static constexpr uint32_t kFirstInterfaceIndex = 7;
    static constexpr uint32_t kInterfaceIndexStep = 4;
    std::vector<InterfaceRow> InterfaceRows() const;

    // ---- modes ----
    bool ApMode() const { return apMode_; }
    void SetApMode(bool on);
    void StartAccessPoint(const std::string& ssid);
    bool AccessPointRunning() const { return apRunning_; }
    const std::string& AccessPointSsid() const { return apSsid_; }
    bool WdsMode() const { return wds_; }
    void SetWdsMode(bool on);
    int MeshMode() const { return meshMode_; }
    bool SetMeshMode(int mode);
    bool SoftApAllowed() const;
    void SetSoftApAllowed(bool allow);
    bool SoftApStarted() const { return softApStarted_; }
    bool StartSoftAp();
    void StopSoftAp() { softApStarted_ = false; }
    void SetSoftApConnection(const std::string& ssid, const std::string& key) {
        softApSsid_ = ssid;
        softApKey_ = key;
    }
    const std::string& SoftApSsid() const { return softApSsid_; }
    bool SoftApKeyIsSet() const { return !softApKey_.empty(); }
    // Stations associated with the access point or the SoftAP, less those the MAC filter turns
    // away: a station the filter rejects is dropped as soon as the filter changes.
    std::vector<StationListEntry> Stations() const;
    // Whether the filter of this type (0 disabled, 1 accept the listed stations only, 2 reject
    // the listed stations) lets the station in.
    static bool StationAdmitted(int filterType, const std::vector<MacAddress>& list, const MacAddress& mac);
    // A peer access point of the WDS list: linked while WDS is on and the radio runs, with the
    // data frames sent to it and received from it since the link came up.
    struct WdsPeer {
        MacAddress mac;
        bool linked;
        uint64_t txFrames;
        uint64_t rxFrames;
    };
    static constexpr uint64_t kWdsTxFramesPerSecond = 12;
    static constexpr uint64_t kWdsRxFramesPerSecond = 9;
    std::vector<WdsPeer> WdsPeers() const;
    // The mesh points of the scenario, neighbours while a mesh mode is on and the radio runs.
    std::vector<MacAddress> MeshNeighbours() const;
    // Seconds a silent station stays listed (the scenario's world live_time).
    int StationLiveTime() const { return scenario_.world.liveTimeS; }
    uint64_t Now100ns() const { return Now() * 10000; }
    // The clock plus what the control channel advanced it by.
    uint64_t Now() const { return clock_.NowMs() + advancedMs_; }

    // ---- settings ----
    AdapterSettings& Settings() { return settings_; }
    const WorldSettings& WorldConfig() const { return scenario_.world; }
    // The scenario's answer of the debug channel to a command code; null when it has none.
    const DebugReplyScript* DebugReplyFor(uint32_t code) const {
        for (const DebugReplyScript& reply : scenario_.debugReplies)
            if (reply.code == code)
                return &reply;
        return nullptr;
    }

    // ---- addresses ----
    IpConfig Ip() const;
    IpConfig SoftApIp() const;
    void SetStaticIp(const std::string& guid, bool dhcp, const IpConfig& config);
    void RenewIp();

    // ---- Wi-Fi Protected Setup ----
    void WpsSelect(const std::string& ssid, const std::optional<MacAddress>& bssid);
    void WpsSetMethod(int method) { wpsMethod_ = method; }
    bool WpsStart(const std::string& pin); // pin empty: push-button or the device's own PIN
    WpsResult WpsPoll();
    void WpsStop();
    bool WpsOverlap() const;
    bool WpsActive() const { return wpsActive_; }
    const std::string& DevicePin() const { return devicePin_; }
    std::string NewDevicePin();
    // Surveys still scanning: while the count is above 0 a survey answers "not done" with no
    // networks and takes one off the count.
    bool TakePendingSurvey();
    bool HardwareButtonPressed() const;
    void SetHardwareButton(bool pressed);

    // ---- the external registrar (methods 4 and 5) ----
    // The network settings the next registrar session hands out; no session starts.
    void WpsSetRegistrarCredential(const WpsCredential& credential);
    // Starts a registrar session for the device whose PIN is given. The method chosen last
    // decides: configure the chosen access point (4) or add a new device to it (5).
    bool WpsStartRegistrar(const std::string& pin);
    // Control: a new device with this PIN asks the running add-device session to join.
    void WpsAnnounceEnrollee(const std::string& pin);
    // Control: the next registrar session reports this error state (400 and above) on every
    // poll; 0 takes the choice back.
    void WpsFailNextRegistrarSession(int state);

    // ---- Windows WLAN profiles ----
    ProfileStore& Profiles() { return profiles_; }

    // ---- what other radios see of the adapter ----
    // The process that opened the adapter shows its operating mode, access point, filter, WDS
    // and mesh state to the other processes (svsimctl) in the shared state; runs after every
    // driver call. A world that has no adapter open shows nothing, and takes back what it showed.
    void PublishRadioState();
    // `svsimctl state`: the adapter's mode, SSID, hidden flag, filter, WDS peers, mesh
    // neighbours and associated stations, as the process that opened the adapter last showed
    // them. One "name: value" line each.
    std::string StateReport();
    // `svsimctl survey`: what a survey of a second station in the street finds: the networks in
    // range, and the adapter's own access point while it runs. A hidden SSID is not sent.
    std::string SurveyReport();

    // ---- control channel ----
    // Applies one command of the control channel ("unplug", "signal CafeFree 30", ...).
    // Returns an empty text, or what was wrong with the command.
    std::string Control(const std::string& command);

    SharedState& Shared() { return shared_; }
    const Clock& Time() const { return clock_; }

private:
    std::string AdapterKey(size_t index, const char* field) const;
    std::string NetworkKey(size_t network, const char* field) const;
    void Drop();
    void ResolveLink();
    std::vector<size_t> PushButtonAps() const;
    std::optional<size_t> WpsTarget() const;
    bool WpsRegistrarMethod() const {
        return wpsMethod_ == kWpsMethodConfigureAp || wpsMethod_ == kWpsMethodAddDevice;
    }
    WpsResult WpsRegistrarPoll();
    // A configured access point keeps its new SSID and security in the shared state.
    void ConfigureNetwork(size_t network, const WpsCredential& credential);
    void ApplyNetworkOverrides();
    // Notes when the WDS links came up (WDS on, adapter open, radio on) or went down.
    void TrackWdsLink();
    // Takes back what PublishRadioState of this world showed, once the adapter is closed.
    void ClearRadioState();

    Scenario scenario_;
    const Clock& clock_;
    SharedState& shared_;
    ProfileStore profiles_;

    int selected_ = -1;
    bool initialized_ = false;
    bool openLost_ = false;
    bool softwareRadioOff_ = false;

    LinkRequest request_;
    LinkPhase phase_ = LinkPhase::Idle;
    LinkFailure failure_ = LinkFailure::None;
    std::optional<size_t> target_;
    uint64_t linkDueAt_ = 0;
    uint64_t linkedAt_ = 0;
    uint64_t frozenMs_ = 0; // linked time of the last link, kept after it dropped
    DriverSecurity driver_;

    bool apMode_ = false;
    bool apRunning_ = false;
    std::string apSsid_;
    bool wds_ = false;
    bool wdsLinked_ = false;
    uint64_t wdsLinkedAt_ = 0;
    bool radioStatePublished_ = false;
    int meshMode_ = 0;
    bool softApStarted_ = false;
    std::string softApSsid_ = "SoftAP";
    std::string softApKey_;

    AdapterSettings settings_;
    unsigned leaseSerial_ = 0;

    int wpsMethod_ = kWpsMethodPushButton;
    bool wpsActive_ = false;
    int wpsPolls_ = 0;
    std::string wpsPin_;
    std::string wpsSsid_;
    std::optional<MacAddress> wpsBssid_;
    WpsCredential registrarCredential_{};
    int registrarError_ = 0; // the error state the running registrar session reports; 0 none
    std::string devicePin_;
    unsigned pinSerial_ = 0;
    uint64_t advancedMs_ = 0;
};
