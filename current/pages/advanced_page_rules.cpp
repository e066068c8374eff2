/*
 * Translates between what the tab shows and what the driver takes, and normalises typed thresholds
 * and MAC digits. Mode entries carry their own driver code because their positions shift with the
 * adapter's bands, while preamble and rate positions are fixed and converted by rule. The
 * functions share no changing state, so they can be called in any order.
 */
#include "current/pages/advanced_page_rules.h"

#include "common/hex_text.h"
#include "svllib/svllib.h"

#include <algorithm>
#include <cctype>

// Indexed by driver code, with columns a, b, g, n24, n5. Code 4 turns on g and n24.
const WirelessModeBands WirelessModeCode[kWirelessModeCodeCount] = {
    {1, 1, 1, 1, 1}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {1, 0, 0, 0, 0},
    {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {1, 0, 0, 0, 1},
};

std::vector<WirelessModeEntry> BuildWirelessModeList(int supported) {
    std::vector<WirelessModeEntry> entries;
    const bool bg = (supported & (kSvModeB | kSvModeG)) != 0;
    const bool a = (supported & kSvModeA) != 0;
    // Code 0 comes first when b or g is supported, and its label depends on band a. Support for b,
    // g and a gives codes 0, 1, 3 at positions 0, 1, 2.
    if (bg)
        entries.push_back({a ? "Auto" : "802.11b/g", 0});
    if (supported & kSvModeB)
        entries.push_back({"802.11b", 1});
    if (a)
        entries.push_back({"802.11a", 3});
    if (supported & kSvModeN24) {
        entries.push_back({"802.11n/g (20 Mhz)", 4});
        entries.push_back({"802.11n/g (20/40 Mhz)", 5});
    }
    if (supported & kSvModeN5)
        entries.push_back({"802.11n/a", 6});
    return entries;
}

int SelectWirelessModeEntry(const std::vector<WirelessModeEntry>& entries, int supported, int currentCode) {
    if (entries.empty())
        return -1;
    const bool bg = (supported & (kSvModeB | kSvModeG)) != 0;
    if (currentCode == kWirelessModeB || !bg) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].code == currentCode)
                return int(i);
        }
    }
    return 0;
}

int PreambleCodeOfIndex(int index) {
    return index == 1 ? 2 : index == 2 ? 1 : index;
}

int PreambleIndexOfCode(int code) {
    // Swapping 1 and 2 is its own inverse, so one mapping serves both directions.
    return PreambleCodeOfIndex(code);
}

RateArguments RateArgumentsOfIndex(int index) {
    RateArguments arguments{1, {0, 0, 0, 0}};
    // Index 3 clears autoRate and marks rates[2]. An index outside 1..4 leaves the automatic
    // setting.
    if (index >= 1 && index < kDataRateEntries) {
        arguments.autoRate = 0;
        arguments.rates[index - 1] = 2;
    }
    return arguments;
}

int RateIndexOfArguments(const RateArguments& arguments, int previous) {
    if (arguments.autoRate != 0)
        return 0;
    // Searching from the top makes the highest mark win: {2, 0, 2, 0} gives 3.
    for (int i = 3; i >= 0; --i) {
        if (arguments.rates[i] == 2)
            return i + 1;
    }
    return previous;
}

int ClampFragmentation(int value) {
    value = std::clamp(value, kFragmentationMin, kThresholdMax);
    // Rounding up after the clamp cannot pass the limit, because 2432 is even: 2431 becomes 2432.
    return value % 2 != 0 ? value + 1 : value;
}

int ClampRts(int value) {
    return std::clamp(value, kRtsMin, kThresholdMax);
}

std::string HexDigitsOnly(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // The cast matters because a negative char would be outside the range isxdigit accepts.
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return digits;
}

uint8_t HexPairToByte(const std::string& text) {
    // Only the first two characters count; a single digit is the low half ("5" is 0x05).
    const std::string pair = HexDigitsOnly(text.substr(0, 2));
    uint8_t value = 0;
    HexTextToBytes(pair.c_str(), int(pair.size()), &value, 1, 0);
    return value;
}
