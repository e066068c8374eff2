/*
 * Maps the Adapter page's box items to driver numbers and back with functions that share no state.
 * WirelessModeItemIndex searches the list WirelessModeItems built, so a position fits that list
 * alone.
 */
#include "classic/core/adapter_settings.h"

namespace {

constexpr int kBitB = 1;
constexpr int kBitBG = 2;
constexpr int kBitAGB = 4;

} // namespace

std::vector<WirelessModeItem> WirelessModeItems(int supportedBits) {
    std::vector<WirelessModeItem> items;
    if (supportedBits & kBitB)
        items.push_back({kWirelessModeB, "Label113", nullptr});
    if (supportedBits & kBitBG)
        items.push_back({kWirelessModeBG, "Label114", nullptr});
    // Bits 5 (b and a/g/b) give b, a/g/b and Auto in that order; 4 alone gives a/g/b without Auto.
    if (supportedBits & kBitAGB) {
        items.push_back({kWirelessModeAGB, nullptr, "802.11a/g/b"});
        if (supportedBits & (kBitB | kBitBG))
            items.push_back({kWirelessModeAuto, "Label112", nullptr});
    }
    return items;
}

int WirelessModeItemIndex(const std::vector<WirelessModeItem>& items, int driverMode) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].mode == driverMode)
            return static_cast<int>(i);
    return -1;
}

BandFlags WirelessModeBands(int mode) {
    // b and g for the modes of those bands; a joins for a/g/b and for the automatic mode.
    if (mode == kWirelessModeB || mode == kWirelessModeBG)
        return {0, 1, 1};
    return {1, 1, 1};
}

int PreambleItemOfDriver(int driverValue) {
    switch (driverValue) {
    case 0:
        return 0;
    case 2:
        return 1;
    // Any value but 0 and 2 lands here: a 7 shows as item 2, which PreambleDriverOfItem turns into
    // 1, not back into 7.
    default:
        return 2;
    }
}

int PreambleDriverOfItem(int item) {
    static const int kDriverValues[] = {0, 2, 1};
    return item >= 0 && item < 3 ? kDriverValues[item] : -1;
}

int PowerSaveDriverOfText(const std::string& text) {
    // A text's position is its driver value, so the order must stay.
    static const char* const kTexts[kPowerSaveModes] = {"None", "Max", "Min"};
    for (int i = 0; i < kPowerSaveModes; ++i)
        if (text == kTexts[i])
            return i;
    return -1;
}
