// The control channel: commands that tests (and people trying the clients) use to change
// the world while it runs. Changes that other processes must see go to the shared state.
#include <sstream>
#include <vector>

#include "sim/world/ics.h"
#include "sim/world/world.h"
#include "sim/world/wps_pin.h"

namespace {

// Splits on runs of whitespace, so no argument can contain a blank, and a blank command gives an
// empty list.
std::vector<std::string> Words(const std::string& command) {
    std::vector<std::string> words;
    std::istringstream in(command);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Base 0 lets the prefix choose the radix: "0x10" is 16 and "010" is 8. Comparing used with the
// length rejects trailing text such as "5s", and the catch turns non-numbers and overflow into
// false. out may be overwritten even when the range test fails.
bool Number(const std::string& text, long low, long high, long& out) {
    try {
        size_t used = 0;
        out = std::stol(text, &used, 0);
        return used == text.size() && out >= low && out <= high;
    } catch (...) {
        return false;
    }
}

} // namespace

// Returns an empty string on success and a message otherwise. Ranges tested with Number are part
// of the branch conditions, so a signal of 101 matches no branch and is reported as an unknown
// command, whereas an unknown network gets its own message. Every error return leaves before
// Update.
std::string World::Control(const std::string& command) {
    std::vector<std::string> w = Words(command);
    if (w.empty())
        return "empty command";
    const std::string& verb = w[0];
    long number = 0;
    if (verb == "unplug" && w.size() == 1) {
        SetUnplugged(true);
    } else if (verb == "replug" && w.size() == 1) {
        SetUnplugged(false);
    } else if (verb == "lose-adapter" && w.size() == 1) {
        LoseOpenAdapter();
    } else if ((verb == "enable" || verb == "disable") && w.size() == 2) {
        if (!SetAdapterEnabled(w[1], verb == "enable"))
            return "no adapter " + w[1];
    } else if (verb == "hw-radio" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        // The stored flag is the reverse of the argument: "on" writes 0 and "off" writes 1.
        shared_.SetInt("radio.hardware_off", w[1] == "off" ? 1 : 0);
    } else if (verb == "survey-pending" && w.size() == 2 && Number(w[1], 0, 1000, number)) {
        shared_.SetInt("survey.pending", number);
    } else if (verb == "ics-check-fails" && w.size() == 2 && Number(w[1], 0, 100000, number)) {
        shared_.SetInt(kIcsCheckFailsKey, number);
    } else if (verb == "wps-button" && w.size() == 1) {
        SetHardwareButton(true);
    } else if (verb == "range" && w.size() == 3 && (w[2] == "in" || w[2] == "out")) {
        auto network = FindNetwork(w[1]);
        if (!network)
            return "no network " + w[1];
        shared_.SetInt(NetworkKey(*network, "in_range"), w[2] == "in" ? 1 : 0);
    } else if (verb == "signal" && w.size() == 3 && Number(w[2], 0, 100, number)) {
        auto network = FindNetwork(w[1]);
        if (!network)
            return "no network " + w[1];
        shared_.SetInt(NetworkKey(*network, "signal"), number);
    } else if (verb == "wps" && w.size() == 3) {
        auto network = FindNetwork(w[1]);
        if (!network)
            return "no network " + w[1];
        // The position in this array is the number stored, so "pbc" writes 2. Reordering the names
        // would change the meaning of the shared value.
        static const char* const kModes[] = {"none", "idle", "pbc", "pin"};
        long mode = -1;
        for (long i = 0; i < 4; ++i)
            if (w[2] == kModes[i])
                mode = i;
        if (mode < 0)
            return "unknown WPS mode " + w[2];
        shared_.SetInt(NetworkKey(*network, "wps"), mode);
    } else if (verb == "wps-pin" && w.size() == 3) {
        // The user typed this PIN (normally the device's) into the access point's registrar.
        auto network = FindNetwork(w[1]);
        if (!network)
            return "no network " + w[1];
        if (w[2].size() != 8 || !WpsPinValid(w[2]))
            return "not an 8-digit WPS PIN: " + w[2];
        shared_.Set(NetworkKey(*network, "wps_pin"), w[2]);
    } else if (verb == "wps-enrollee" && w.size() == 2) {
        // A new device with this PIN asks the registrar to let it join.
        if (w[1].size() != 8 || !WpsPinValid(w[1]))
            return "not an 8-digit WPS PIN: " + w[1];
        WpsAnnounceEnrollee(w[1]);
    } else if (verb == "wps-registrar-error" && w.size() == 2 &&
               (w[1] == "0" || Number(w[1], kWpsStateRegistrarError, 499, number))) {
        WpsFailNextRegistrarSession(static_cast<int>(w[1] == "0" ? 0 : number));
    } else if (verb == "advance" && w.size() == 2 && Number(w[1], 0, 86400000, number)) {
        // Advances add up, each by at most 86400000 ms, which is one day. The sum lives in this
        // World object, whereas signal and range are written to shared_.
        advancedMs_ += static_cast<uint64_t>(number);
    } else if (verb == "octets" && (w.size() == 3 || w.size() == 5)) {
        // The selected adapter's interface octets (in, out) now, and how many more each second.
        long long values[4] = {};
        // Argument i fills slot i - 1. When only two values are given, the growth rates in the
        // last two slots remain 0.
        for (size_t i = 1; i < w.size(); ++i) {
            long long value = -1;
            try {
                size_t used = 0;
                value = std::stoll(w[i], &used, 0);
                if (used != w[i].size())
                    value = -1;
            } catch (...) {
            }
            // -1 marks text that was not fully numeric or made stoll throw, so one test covers
            // those cases, negative input and the 32-bit limit.
            if (value < 0 || value > 0xFFFFFFFFLL)
                return "not an octet count: " + w[i];
            values[i - 1] = value;
        }
        // One string holds all five fields, so they are replaced together. The last is the time
        // the counts were taken: "octets 500 700 10 20" at time 3000 stores "500 700 10 20 3000".
        shared_.Set("iface.octets", std::to_string(values[0]) + " " + std::to_string(values[1]) + " " +
                                        std::to_string(values[2]) + " " + std::to_string(values[3]) + " " +
                                        std::to_string(Now()));
    } else if (verb == "link-delay" && w.size() == 2 && Number(w[1], 0, 600000, number)) {
        shared_.SetInt("world.link_up_delay_ms", number);
    } else {
        return "unknown command: " + command;
    }
    Update();
    return {};
}
