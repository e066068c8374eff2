// The Adapter page's rules: which wireless-mode items an adapter offers and the driver value
// each stands for, and the preamble and power-save values behind the boxes' items.
#pragma once

#include <string>
#include <vector>

// The driver's wireless modes.
constexpr int kWirelessModeAuto = 0;
constexpr int kWirelessModeB = 1;
constexpr int kWirelessModeBG = 2;
constexpr int kWirelessModeAGB = 3;

// One item of the wireless-mode box. Its caption is a hidden label's (translated) or, where
// there is no label, a fixed text.
struct WirelessModeItem {
    int mode;
    const char* captionLabel; // nullptr: fixedText
    const char* fixedText;
};

// The items an adapter's supported-mode bits (bit 0 b only, bit 1 b/g, bit 2 a/g/b) offer, in
// the box's order; "Auto" only beside a/g/b and one of the others.
std::vector<WirelessModeItem> WirelessModeItems(int supportedBits);
// The position of the item of a driver mode, -1 when the box has none.
int WirelessModeItemIndex(const std::vector<WirelessModeItem>& items, int driverMode);

// The bands switched on before an item's mode is set.
struct BandFlags {
    int a, b, g;
};
BandFlags WirelessModeBands(int mode);

// Preamble: driver 0 long, 2 short, 1 automatic; box 0 Long, 1 Short, 2 Auto.
int PreambleItemOfDriver(int driverValue);
// The driver value of a box item; -1 for no selection.
int PreambleDriverOfItem(int item);

// Power save: driver and box both 0 none, 1 maximum, 2 minimum.
constexpr int kPowerSaveModes = 3;
// The driver value of the box's text ("None", "Max", "Min"); -1 for any other text.
int PowerSaveDriverOfText(const std::string& text);

// The thresholds' track bars and what Set Default writes into them.
constexpr int kFragmentTickFrequency = 217;
constexpr int kRtsTickFrequency = 243;
constexpr int kDefaultThreshold = 2432;
