/*
 * Turns INI text into a ScenarioResult that carries either a complete Scenario or the first error
 * met. LoadScenarioFile reads a file within a size limit and passes its text to ParseScenario,
 * which runs a fresh Parser over it. The parser works line by line: a section header picks the
 * target of the keys below it, and a key line is converted by the small Parse helpers and stored
 * in that target. Rules that span several keys wait until the last line has been read. Helpers and
 * section handlers report failure by a bool, which the parser turns into a message with file name
 * and line number.
 */
#include "sim/world/scenario.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/hex_text.h"

namespace {

// Enforced by LoadScenarioFile; text given straight to ParseScenario is not measured against it.
constexpr size_t kMaxScenarioBytes = 1 << 20;
constexpr size_t kMaxSections = 200;
// A scripted debug reply: more than the debug page ever reads of one reply.
constexpr size_t kMaxDebugReplyBytes = 16 * 1024;

// Narrows the half-open range [begin, end) from both sides. Text of blanks alone ends with begin
// == end and gives an empty string. The casts matter because isspace is undefined for negative
// char values, which bytes above 0x7F can be.
std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Base 0 lets the prefix choose: "16" and "0x10" are both 16, and "010" is 8. Trailing characters
// fail the *end test. An overflowing number comes back from strtol as the largest or smallest
// long, so the range test refuses it as long as the bounds lie inside those extremes. On failure
// out keeps its value.
bool ParseInt(const std::string& text, long low, long high, int& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 0);
    if (*end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseBool(const std::string& text, bool& out) {
    std::string v = Lower(text);
    if (v == "1" || v == "yes" || v == "true")
        out = true;
    else if (v == "0" || v == "no" || v == "false")
        out = false;
    else
        return false;
    return true;
}

// Takes at most 32 digits, that is 16 bytes. Empty text succeeds with no bytes, so callers that
// need a certain length check the size themselves. On failure out may hold the bytes read so far.
bool ParseHex(const std::string& text, std::vector<uint8_t>& out) {
    if (text.size() % 2 != 0 || text.size() > 32)
        return false;
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        // Both characters must be tested first: stoi would throw on a pair without a digit and
        // would stop quietly after the first digit of a pair like "1g".
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return false;
        out.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return true;
}

// Collects the list into a bit mask: "b, G" gives kModeB | kModeG, 0x03. An empty item between
// commas is an error, and so is an empty list, since a mask of 0 is refused at the end. out is
// overwritten even on failure.
bool ParseModes(const std::string& text, unsigned& out) {
    out = 0;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        item = Lower(Trim(item));
        if (item == "b")
            out |= kModeB;
        else if (item == "g")
            out |= kModeG;
        else if (item == "a")
            out |= kModeA;
        else if (item == "n24")
            out |= kModeN24;
        else if (item == "n5")
            out |= kModeN5;
        else
            return false;
    }
    return out != 0;
}

// Rate bytes in hexadecimal, separated by blanks or commas ("82 84 0B 16"); at most 100.
bool ParseRates(const std::string& text, std::vector<uint8_t>& out) {
    constexpr size_t kMaxRates = 100;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream words(spaced);
    std::string word;
    out.clear();
    while (words >> word) {
        std::vector<uint8_t> one;
        // ParseHex alone would take "0B16" as two bytes, so the word length is checked first to
        // keep one rate per word. The count is tested before the append: the hundredth rate is
        // stored, the next one fails. An empty value leaves an empty list and succeeds.
        if (word.size() != 2 || !ParseHex(word, one) || one.size() != 1 || out.size() == kMaxRates)
            return false;
        out.push_back(one[0]);
    }
    return true;
}

// Knows the single kinds only; NetworkKey translates the mixed names before it calls here. out
// changes only on a match.
bool ParseSecurity(const std::string& text, NetworkSecurity& out) {
    static const struct {
        const char* name;
        NetworkSecurity value;
    } kNames[] = {
        {"open", NetworkSecurity::Open},
        {"wep", NetworkSecurity::Wep},
        {"wpa-psk", NetworkSecurity::WpaPsk},
        {"wpa2-psk", NetworkSecurity::Wpa2Psk},
        {"wpa", NetworkSecurity::Wpa},
        {"wpa2", NetworkSecurity::Wpa2},
        {"wep-8021x", NetworkSecurity::WepDot1x},
    };
    for (const auto& n : kNames)
        if (Lower(text) == n.name) {
            out = n.value;
            return true;
        }
    return false;
}

// "wep" sets both WEP bits, 0x22, because the word does not tell the key length. The bits matter
// later for the pre-shared key kinds, where CheckSecurity wants one in common with the station.
bool ParseCipher(const std::string& text, unsigned& out) {
    std::string v = Lower(text);
    if (v == "none")
        out = 0;
    else if (v == "wep")
        out = kNetCipherWep40 | kNetCipherWep104;
    else if (v == "tkip")
        out = kNetCipherTkip;
    else if (v == "aes")
        out = kNetCipherAes;
    else if (v == "tkip+aes")
        out = kNetCipherTkip | kNetCipherAes;
    else
        return false;
    return true;
}

bool ParseWps(const std::string& text, WpsMode& out) {
    std::string v = Lower(text);
    if (v == "none")
        out = WpsMode::None;
    else if (v == "idle")
        out = WpsMode::Idle;
    else if (v == "pbc")
        out = WpsMode::PushButton;
    else if (v == "pin")
        out = WpsMode::Pin;
    else
        return false;
    return true;
}

// Text fields are bounded by the records they end up in.
bool TextFits(const std::string& value, size_t limit) {
    return value.size() <= limit;
}

// A whole unsigned number, base from its prefix (0x hexadecimal).
bool ParseUnsigned(const std::string& value, uint32_t& out) {
    if (value.empty() || value[0] == '-')
        return false;
    char* end = nullptr;
    // strtoul sets errno only on overflow and never clears it. The ERANGE test is needed where
    // unsigned long has 32 bits: an overflowing number then returns 0xFFFFFFFF, which the
    // comparison below would let through.
    errno = 0;
    const unsigned long number = std::strtoul(value.c_str(), &end, 0);
    if (*end != '\0' || errno == ERANGE || number > 0xFFFFFFFFul)
        return false;
    out = static_cast<uint32_t>(number);
    return true;
}

// Text with the escapes \n, \r and \\; any other backslash is an error.
bool ParseEscapedText(const std::string& value, std::string& out) {
    // Built in a local string so that out stays unchanged when a bad escape turns up halfway.
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        // Steps from the backslash to the character it escapes. A backslash at the very end has
        // none and is an error.
        if (++i == value.size())
            return false;
        if (value[i] == 'n')
            text += '\n';
        else if (value[i] == 'r')
            text += '\r';
        else if (value[i] == '\\')
            text += '\\';
        else
            return false;
    }
    out = text;
    return true;
}

// Which handler receives the key lines; None holds until the first header, and keys met before
// then are an error.
enum class SectionKind { None, World, Adapter, Network, Station, Ics, Debug };

// Serves a single Run: the line and section counters are not reset, and the finished scenario is
// moved out. Section and the key handlers share kind_ and the last element of the matching vector
// as the current target.
class Parser {
public:
    explicit Parser(const std::string& fileName) : fileName_(fileName) {}

    // Stops at the first problem. A failed result keeps its default scenario, so half-read values
    // stay inside the parser.
    ScenarioResult Run(const std::string& text) {
        ScenarioResult result;
        std::stringstream lines(text);
        std::string raw;
        while (std::getline(lines, raw)) {
            ++line_;
            // Files are opened in binary mode, so a line ending in CR LF still has its CR here;
            // trimming removes it.
            std::string entry = Trim(raw);
            // Comments are recognised only at the start of a line. A ';' or '#' further on belongs
            // to the value, as in a passphrase.
            if (entry.empty() || entry[0] == ';' || entry[0] == '#')
                continue;
            // Section and Key return an empty string for success and the message otherwise.
            std::string problem = entry[0] == '[' ? Section(entry) : Key(entry);
            if (!problem.empty()) {
                result.error = fileName_ + ":" + std::to_string(line_) + ": " + problem;
                return result;
            }
        }
        // These problems concern the scenario as a whole, so their message has no line number.
        std::string problem = Finish();
        if (!problem.empty()) {
            result.error = fileName_ + ": " + problem;
            return result;
        }
        result.ok = true;
        result.scenario = std::move(scenario_);
        return result;
    }

private:
    std::string Section(const std::string& entry) {
        // The entry starts with '[', so a lone "[" fails here too. What passes has at least two
        // characters, which keeps size() - 2 below from wrapping around.
        if (entry.back() != ']')
            return "section header without ']'";
        // Counts every header, including repeated [world] ones; the 201st is refused.
        if (++sections_ > kMaxSections)
            return "too many sections";
        std::string name = Lower(Trim(entry.substr(1, entry.size() - 2)));
        // The part before the first dot decides; without a dot find gives npos and the whole name
        // is the kind. "[Network.Home.5G]" has the kind "network" and the label "home.5g", in
        // lower case because the name was lowered first.
        std::string kind = name.substr(0, name.find('.'));
        if (kind == "world") {
            // There is one set of world settings, so a second [world] section goes on changing the
            // same values.
            kind_ = SectionKind::World;
        } else if (kind == "adapter") {
            kind_ = SectionKind::Adapter;
            // Each header appends an entry with default values, even when its name was used
            // before. This keeps file order and guarantees that back() exists when Key uses it.
            scenario_.adapters.emplace_back();
        } else if (kind == "network") {
            kind_ = SectionKind::Network;
            scenario_.networks.emplace_back();
            // Without a dot the start position is the length of the name, which makes substr
            // return an empty label.
            scenario_.networks.back().label =
                name.substr(name.find('.') == std::string::npos ? name.size() : name.find('.') + 1);
        } else if (kind == "station") {
            kind_ = SectionKind::Station;
            scenario_.stations.emplace_back();
        } else if (kind == "ics") {
            kind_ = SectionKind::Ics;
            scenario_.icsConnections.emplace_back();
        } else if (kind == "debug") {
            kind_ = SectionKind::Debug;
            scenario_.debugReplies.emplace_back();
        } else {
            return "unknown section [" + name + "]";
        }
        return {};
    }

    std::string Key(const std::string& entry) {
        // Splits at the first '=' so that a value may contain more of them. The key is lowered,
        // the value keeps its case because names and passphrases depend on it.
        size_t eq = entry.find('=');
        if (eq == std::string::npos)
            return "expected key = value";
        std::string key = Lower(Trim(entry.substr(0, eq)));
        std::string value = Trim(entry.substr(eq + 1));
        bool ok = false;
        switch (kind_) {
        case SectionKind::None:
            return "key outside a section";
        case SectionKind::World:
            ok = WorldKey(key, value);
            break;
        case SectionKind::Adapter:
            ok = AdapterKey(scenario_.adapters.back(), key, value);
            break;
        case SectionKind::Network:
            ok = NetworkKey(scenario_.networks.back(), key, value);
            break;
        case SectionKind::Station:
            ok = StationKey(scenario_.stations.back(), key, value);
            break;
        case SectionKind::Ics:
            ok = IcsKey(scenario_.icsConnections.back(), key, value);
            break;
        case SectionKind::Debug:
            ok = DebugKey(scenario_.debugReplies.back(), key, value);
            break;
        }
        // Handlers return false for an unknown key as well as for a bad value, so both produce
        // this message.
        return ok ? std::string() : "bad value for '" + key + "': '" + value + "'";
    }

    // As in the other handlers, some fields are assigned before their check. That has no effect
    // outside, because Run drops the scenario when a handler returns false.
    bool WorldKey(const std::string& key, const std::string& value) {
        WorldSettings& w = scenario_.world;
        if (key == "link_up_delay_ms")
            return ParseInt(value, 0, 600000, w.linkUpDelayMs);
        if (key == "wps_polls")
            return ParseInt(value, 1, 1000, w.wpsPolls);
        if (key == "zero_config_service")
            return ParseBool(value, w.zeroConfigService);
        if (key == "xp_config")
            return ParseBool(value, w.xpConfig);
        if (key == "softap_supported")
            return ParseBool(value, w.softApSupported);
        if (key == "live_time")
            return ParseInt(value, 0, 86400 * 365, w.liveTimeS);
        if (key == "mesh_points") {
            // A repeated key replaces the earlier list instead of extending it; an empty value
            // leaves no mesh points and is accepted.
            w.meshPoints.clear();
            std::istringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                item = Trim(item);
                MacAddress mac{};
                if (!ParseMac(item, mac))
                    return false;
                w.meshPoints.push_back(mac);
            }
            return true;
        }
        if (key == "wps_device_pin") {
            w.wpsDevicePin = value;
            return value.size() == 8 || value.size() == 4;
        }
        return false;
    }

    bool AdapterKey(AdapterSpec& a, const std::string& key, const std::string& value) {
        if (key == "description") {
            a.description = value;
            return TextFits(value, 199);
        }
        if (key == "guid") {
            a.guid = value;
            return TextFits(value, 49);
        }
        if (key == "driver_name") {
            a.driverName = value;
            return TextFits(value, 49);
        }
        if (key == "driver_path") {
            a.driverPath = value;
            return TextFits(value, 299);
        }
        if (key == "mac")
            return ParseMac(value, a.mac);
        if (key == "disabled")
            return ParseBool(value, a.disabled);
        if (key == "unplugged")
            return ParseBool(value, a.unplugged);
        if (key == "modes")
            return ParseModes(value, a.modes);
        if (key == "chip") {
            a.chip = value;
            return TextFits(value, 63);
        }
        if (key == "driver_version") {
            a.driverVersion = value;
            return TextFits(value, 63);
        }
        if (key == "softap_guid") {
            a.softApGuid = value;
            return TextFits(value, 49);
        }
        if (key == "softap_mac")
            return ParseMac(value, a.softApMac);
        if (key == "ap_supported")
            return ParseBool(value, a.apSupported);
        // Four bits, one per chain: 0x3 passes, 0x10 does not. The mask is compared only after it
        // has been parsed.
        if (key == "mimo_chains")
            return ParseUnsigned(value, a.mimoChains) && a.mimoChains <= 0xF;
        return false;
    }

    bool NetworkKey(NetworkSpec& n, const std::string& key, const std::string& value) {
        // Keys with this prefix go on whole, and the verdict on them comes from
        // SetEasyConfigApKey. compare copes with keys shorter than ten characters, which simply do
        // not match.
        if (key.compare(0, 10, "easyconfig") == 0)
            return SetEasyConfigApKey(n.easyConfig, key, value);
        if (key == "ssid") {
            n.ssid = value;
            return TextFits(value, 32);
        }
        if (key == "bssid")
            return ParseMac(value, n.bssid);
        if (key == "channel")
            return ParseInt(value, 1, 196, n.channel);
        if (key == "mode")
            return ParseModes(value, n.mode);
        if (key == "signal")
            return ParseInt(value, 0, 100, n.signal);
        if (key == "type") {
            if (Lower(value) == "infra")
                n.infrastructure = true;
            else if (Lower(value) == "adhoc")
                n.infrastructure = false;
            else
                return false;
            return true;
        }
        if (key == "security") {
            // A mixed network is its WPA2 kind that takes the WPA kind too.
            static const struct {
                const char* name;
                const char* wpa2Kind;
            } kMixed[] = {{"wpa-psk+wpa2-psk", "wpa2-psk"}, {"wpa+wpa2", "wpa2"}};
            // Cleared first so that a later "security" line in the same section can undo a mixed
            // one. "wpa-psk+wpa2-psk" ends as Wpa2Psk with alsoWpa set, plain "wpa2-psk" as
            // Wpa2Psk without it.
            n.alsoWpa = false;
            for (const auto& mixed : kMixed)
                if (Lower(value) == mixed.name) {
                    n.alsoWpa = true;
                    return ParseSecurity(mixed.wpa2Kind, n.security);
                }
            return ParseSecurity(value, n.security);
        }
        if (key == "rates")
            return ParseRates(value, n.rates);
        if (key == "cipher")
            return ParseCipher(value, n.cipher);
        // The length test comes first so that key[7] exists. "wep_key1" to "wep_key4" fill slots 0
        // to 3.
        if (key.size() == 8 && key.compare(0, 7, "wep_key") == 0 && key[7] >= '1' && key[7] <= '4') {
            std::vector<uint8_t>& k = n.wepKeys[key[7] - '1'];
            // A key has 5 or 13 bytes, written as 10 or 26 digits. An empty value parses but fails
            // the size test.
            return ParseHex(value, k) && (k.size() == 5 || k.size() == 13);
        }
        // Counted from 1 in the file and from 0 in the field: "default_key = 2" stores 1. Finish
        // indexes wepKeys with this field without checking it, so the range here must stay within
        // the four slots.
        if (key == "default_key") {
            int index = 0;
            if (!ParseInt(value, 1, 4, index))
                return false;
            n.defaultKey = index - 1;
            return true;
        }
        // NetworkPsk goes by the length: 64 characters are read as the key in hexadecimal, 8 to 63
        // as a passphrase to derive it from.
        if (key == "passphrase") {
            n.passphrase = value;
            return value.size() >= 8 && value.size() <= 64;
        }
        if (key == "eap_identity") {
            n.eapIdentity = value;
            return TextFits(value, 49);
        }
        if (key == "eap_password") {
            n.eapPassword = value;
            return TextFits(value, 99);
        }
        if (key == "hidden")
            return ParseBool(value, n.hidden);
        if (key == "wps")
            return ParseWps(value, n.wps);
        if (key == "wps_pin") {
            n.wpsPin = value;
            return value.size() == 8 || value.size() == 4;
        }
        // The first three parts of an address; the longest, "255.255.255", has 11 characters.
        if (key == "subnet") {
            n.subnet = value;
            return TextFits(value, 11);
        }
        if (key == "in_range")
            return ParseBool(value, n.inRange);
        return false;
    }

    bool StationKey(StationSpec& s, const std::string& key, const std::string& value) {
        if (key == "mac")
            return ParseMac(value, s.mac);
        // 1 to 2007 is the range 802.11 gives association IDs.
        if (key == "aid")
            return ParseInt(value, 1, 2007, s.aid);
        // Zero is the lowest value a file can set; the default of -1 remains only when the key is
        // absent.
        if (key == "seen_ago_s")
            return ParseInt(value, 0, 86400 * 365, s.seenAgoS);
        if (key == "associated")
            return ParseBool(value, s.associated);
        if (key == "valid")
            return ParseBool(value, s.valid);
        return false;
    }

    bool IcsKey(IcsSpec& c, const std::string& key, const std::string& value) {
        int number = 0;
        if (key == "name") {
            c.name = value;
            return TextFits(value, 127);
        }
        if (key == "device") {
            c.device = value;
            return TextFits(value, 127);
        }
        if (key == "characteristics") {
            char* end = nullptr;
            unsigned long bits = std::strtoul(value.c_str(), &end, 0);
            c.characteristics = static_cast<uint32_t>(bits);
            return !value.empty() && *end == '\0';
        }
        if (key == "status") {
            bool ok = ParseInt(value, 0, 10, number);
            c.status = static_cast<uint32_t>(number);
            return ok;
        }
        return false;
    }

    bool DebugKey(DebugReplyScript& d, const std::string& key, const std::string& value) {
        if (key == "code")
            return ParseUnsigned(value, d.code);
        // The limit applies to the decoded text, so an escape such as \n counts as one byte.
        if (key == "reply")
            return ParseEscapedText(value, d.reply) && TextFits(d.reply, kMaxDebugReplyBytes);
        if (key == "not_ready")
            return ParseInt(value, 0, 1000, d.notReady);
        if (key == "refuse")
            return ParseBool(value, d.refuse);
        if (key == "part_length")
            return ParseUnsigned(value, d.partLength);
        return false;
    }

    // Checks what a single key line cannot: missing keys, the number of adapters and combinations
    // such as security with its key. Keys may come in any order within a section, so these tests
    // have to wait for the end. A scenario without adapters or networks passes.
    std::string Finish() {
        for (size_t i = 0; i < scenario_.adapters.size(); ++i)
            if (scenario_.adapters[i].guid.empty())
                return "adapter " + std::to_string(i) + " has no guid";
        if (scenario_.adapters.size() > 50)
            return "more than 50 adapters";
        for (const NetworkSpec& n : scenario_.networks) {
            if (n.ssid.empty())
                return "network '" + n.label + "' has no ssid";
            bool psk = n.security == NetworkSecurity::WpaPsk || n.security == NetworkSecurity::Wpa2Psk;
            if (psk && n.passphrase.empty())
                return "network '" + n.label + "' needs a passphrase";
            // An auto-configuration network derives its key per station.
            if (n.security == NetworkSecurity::Wep && n.wepKeys[n.defaultKey].empty() &&
                n.easyConfig.method == 0)
                return "network '" + n.label + "' has no key at its default index";
        }
        return {};
    }

    std::string fileName_;
    // Raised before a line is examined, blank and comment lines included, so messages count from 1
    // as editors do.
    int line_ = 0;
    size_t sections_ = 0;
    SectionKind kind_ = SectionKind::None;
    Scenario scenario_;
};

} // namespace

ScenarioResult ParseScenario(const std::string& text, const std::string& fileName) {
    return Parser(fileName).Run(text);
}

ScenarioResult LoadScenarioFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ScenarioResult result;
        result.error = path + ":0: cannot open the scenario file";
        return result;
    }
    std::string text;
    // One byte beyond the limit is asked for, so an oversized file shows itself without its size
    // being queried: 1048576 bytes pass, 1048577 do not.
    text.resize(kMaxScenarioBytes + 1);
    file.read(&text[0], static_cast<std::streamsize>(text.size()));
    // Reaching the end early puts the stream in a failed state, yet gcount still tells how many
    // bytes arrived. An empty file gives empty text, which parses to a scenario of defaults.
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxScenarioBytes) {
        ScenarioResult result;
        result.error = path + ":0: scenario file larger than 1 MiB";
        return result;
    }
    return ParseScenario(text, path);
}

// Separators are optional and may be mixed: "02:7B:91:00:00:01", "02-7B-91-00-00-01" and
// "027B91000001" give the same address. Each byte needs two digits. out is written only on
// success.
bool ParseMac(const std::string& text, MacAddress& out) {
    MacAddress mac{};
    size_t pos = 0;
    for (int i = 0; i < 6; ++i) {
        if (pos + 2 > text.size() || !std::isxdigit(static_cast<unsigned char>(text[pos])) ||
            !std::isxdigit(static_cast<unsigned char>(text[pos + 1])))
            return false;
        mac[i] = static_cast<uint8_t>(std::stoi(text.substr(pos, 2), nullptr, 16));
        pos += 2;
        // No separator is skipped after the sixth byte, so a trailing ':' is left over and fails
        // the length test below.
        if (i < 5 && pos < text.size() && (text[pos] == ':' || text[pos] == '-'))
            ++pos;
    }
    if (pos != text.size())
        return false;
    out = mac;
    return true;
}

std::string MacText(const MacAddress& mac) {
    std::string out;
    for (int i = 0; i < 6; ++i) {
        // The colon goes before every byte but the first, which leaves none at the end.
        if (i)
            out += ':';
        out += HexDigit(mac[i] >> 4);
        out += HexDigit(mac[i]);
    }
    return out;
}
