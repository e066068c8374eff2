// A scenario: the adapters of the simulated machine, the networks around them, the stations
// that join its access point and the network connections Windows could share. Read from an
// INI file:
//
//   [world]            link_up_delay_ms, wps_polls, zero_config_service, xp_config,
//                      wps_device_pin, softap_supported, mesh_points (the MAC addresses of
//                      the mesh points in range, comma-separated)
//   [adapter.NAME]     description, guid, driver_name, driver_path, mac, disabled,
//                      unplugged, modes (b,g,a,n24,n5), chip, driver_version,
//                      softap_guid, softap_mac, ap_supported, mimo_chains (chain mask, 0x3:
//                      chains A and B)
//   [network.NAME]     ssid, bssid, channel, mode (b,g,a,n24,n5), signal, type (infra,
//                      adhoc), security (open, wep, wpa-psk, wpa2-psk, wpa, wpa2,
//                      wep-8021x, and the mixed wpa-psk+wpa2-psk and wpa+wpa2), cipher (none, wep, tkip, aes,
//                      tkip+aes), wep_key1..4 (hex), default_key (1-4), passphrase, eap_identity,
//                      eap_password, hidden, wps (none, idle, pbc, pin), wps_pin, subnet, in_range,
//                      easyconfig... (sim/world/easy_config_ap.h)
//   [station.NAME]     mac, aid
//   [ics.NAME]         name, device, characteristics, status
//   [debug.NAME]       the debug channel's answer to one command code: code, reply (\n, \r
//                      and \\ escapes; sent in parts of 240 bytes), not_ready (readiness
//                      checks answered "not ready" first), refuse (the send fails),
//                      part_length (every part claims this length, as a faulty driver would)
//
// Section order is kept: adapters, networks and stations are numbered as they appear.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/world/easy_config_ap.h"

using MacAddress = std::array<uint8_t, 6>;

enum class NetworkSecurity { Open, Wep, WpaPsk, Wpa2Psk, Wpa, Wpa2, WepDot1x };
enum class WpsMode { None, Idle, PushButton, Pin };

// Wireless modes, the same bits SV_GetSupportedWirelessMode reports.
constexpr unsigned kModeB = 0x01;
constexpr unsigned kModeG = 0x02;
constexpr unsigned kModeA = 0x04;
constexpr unsigned kModeN24 = 0x08;
constexpr unsigned kModeN5 = 0x10;

// The PCI vendor and device of every simulated adapter (the T-914v3's 6405 chip), as device
// instance ids and device-interface names carry them.
constexpr char kSimPciDevice[] = "VEN_1F5B&DEV_6405";

// Cipher bits as a survey entry reports them.
constexpr unsigned kNetCipherWep40 = 0x02;
constexpr unsigned kNetCipherTkip = 0x04;
constexpr unsigned kNetCipherAes = 0x10;
constexpr unsigned kNetCipherWep104 = 0x20;

struct AdapterSpec {
    std::string description = "T-914v3 Wireless PCI Adapter";
    std::string guid;
    std::string driverName = "t914v3";
    std::string driverPath = "C:\\Windows\\System32\\drivers\\t914v3.sys";
    MacAddress mac{};
    bool disabled = false;
    bool unplugged = false;
    unsigned modes = kModeB | kModeG | kModeA | kModeN24 | kModeN5;
    std::string chip = "T-914v3";
    std::string driverVersion = "3.0.0.0";
    std::string softApGuid;
    MacAddress softApMac{};
    bool apSupported = true;
    uint32_t mimoChains = 0x3; // SV_GetStatusSignalInfoMIMO's chain mask
};

struct NetworkSpec {
    std::string label;
    std::string ssid;
    MacAddress bssid{};
    int channel = 1;
    unsigned mode = kModeG;
    int signal = 70;
    bool infrastructure = true;
    NetworkSecurity security = NetworkSecurity::Open;
    // A mixed network ("wpa-psk+wpa2-psk", "wpa+wpa2"): the WPA2 kind that takes the WPA kind
    // of its family too, and announces both.
    bool alsoWpa = false;
    std::vector<uint8_t> rates; // survey rate bytes as announced; empty: the rates of the mode
    unsigned cipher = 0;        // kCipher* bits
    std::array<std::vector<uint8_t>, 4> wepKeys;
    int defaultKey = 0; // 0-3
    std::string passphrase;
    std::string eapIdentity;
    std::string eapPassword;
    bool hidden = false;
    WpsMode wps = WpsMode::None;
    std::string wpsPin;
    std::string subnet = "192.168.1"; // DHCP hands out .100 upwards, the gateway is .1
    bool inRange = true;
    EasyConfigApSettings easyConfig; // auto-configuration mode (keys "easyconfig...")
};

struct StationSpec {
    MacAddress mac{};
    int aid = 1;
    int seenAgoS = -1; // seconds since the station was last seen; -1: three per earlier station
    bool associated = true;
    bool valid = true;
};

struct IcsSpec {
    std::string name;
    std::string device;
    uint32_t characteristics = 0x1;
    uint32_t status = 2;
};

// A scripted answer of the driver's debug channel to one command code; codes without one get
// an empty reply.
struct DebugReplyScript {
    uint32_t code = 0;
    std::string reply;
    int notReady = 0;
    bool refuse = false;
    uint32_t partLength = 0; // non-zero: claimed by every part instead of its own length
};

struct WorldSettings {
    int linkUpDelayMs = 1500;
    int wpsPolls = 4;
    bool zeroConfigService = false;
    bool xpConfig = false;
    bool softApSupported = true;
    int liveTimeS = 300; // what SV_GetLiveTime answers: how long a silent station stays listed
    std::string wpsDevicePin = "12345670";
    std::vector<MacAddress> meshPoints; // neighbours of the adapter in mesh operation
};

struct Scenario {
    WorldSettings world;
    std::vector<AdapterSpec> adapters;
    std::vector<NetworkSpec> networks;
    std::vector<StationSpec> stations;
    std::vector<IcsSpec> icsConnections;
    std::vector<DebugReplyScript> debugReplies;
};

struct ScenarioResult {
    bool ok = false;
    Scenario scenario;
    std::string error; // "file:line: message" when !ok
};

// Parses scenario text. fileName only names the source in the error.
ScenarioResult ParseScenario(const std::string& text, const std::string& fileName);
// Reads and parses a file; a missing file is an error like a malformed one.
ScenarioResult LoadScenarioFile(const std::string& path);

bool ParseMac(const std::string& text, MacAddress& out);
std::string MacText(const MacAddress& mac); // "02:7B:91:00:00:01"
