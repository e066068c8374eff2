// The station Advanced tab's tables and encodings: wireless modes and the flags that enable
// them, the preamble and data-rate codes, the threshold limits and the MAC byte edits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The driver's wireless-mode codes and the bands SV_EnableWirelessMode turns on for each.
constexpr int kWirelessModeCodeCount = 7;
constexpr int kNoWirelessMode = -1;
constexpr int kWirelessModeB = 1;
struct WirelessModeBands {
    int a, b, g, n24, n5;
};
extern const WirelessModeBands WirelessModeCode[kWirelessModeCodeCount];

struct WirelessModeEntry {
    std::string text;
    int code;
};
// The list for the adapter's supported-mode bits (b, g, a, n 2.4 GHz, n 5 GHz).
std::vector<WirelessModeEntry> BuildWirelessModeList(int supported);
// The entry shown for the driver's current code: that code's entry when it is 802.11b or the
// adapter has neither b nor g, else the first entry; -1 for an empty list.
int SelectWirelessModeEntry(const std::vector<WirelessModeEntry>& entries, int supported, int currentCode);

// Preamble list 0 Long, 1 Short, 2 Auto; the driver has 0 Long, 2 Short, 1 Auto.
constexpr int kPreambleEntries = 3;
constexpr int kPreambleAutoIndex = 2;
int PreambleCodeOfIndex(int index);
int PreambleIndexOfCode(int code);

// Data-rate list 0 automatic, 1..4 the fixed rates 1, 2, 5.5 and 11 Mbps.
constexpr int kDataRateEntries = 5;
struct RateArguments {
    int autoRate;
    int rates[4]; // 1, 2, 5.5, 11 Mbps; 2 marks the fixed rate
};
RateArguments RateArgumentsOfIndex(int index);
// Automatic gives 0, else the highest rate marked 2; `previous` when none is.
int RateIndexOfArguments(const RateArguments& arguments, int previous);

// Thresholds as the edits keep them.
constexpr int kFragmentationMin = 256;
constexpr int kThresholdMax = 2432;
constexpr int kRtsMin = 0;
constexpr int kFragmentationTicks = 218;
constexpr int kRtsTicks = 243;
int ClampFragmentation(int value); // 256..2432, an odd value raised to even
int ClampRts(int value);           // 0..2432

// MAC byte edits: the text with every character that is not a hex digit removed, upper case.
std::string HexDigitsOnly(const std::string& text);
// The byte of the edit's first two characters (upper-cased hex digits; anything else is left
// out): one digit is read as "0" + digit, none as 0.
uint8_t HexPairToByte(const std::string& text);
