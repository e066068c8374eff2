/*
 * Translates driver codes, times, addresses and counters into display text. Most functions are
 * plain lookups with a fallback for unknown codes. The link state is the exception: its text is
 * not only shown but read back by IsLinkedStateText to tell whether there is a link. The uptime
 * and the counter baseline belong to the caller, who passes them in again at each refresh.
 */
#include "classic/core/status_texts.h"

#include "svllib/svllib.h"

#include <cstdio>
#include <cstring>

namespace {

// A name's position is its plan number, so new plans go at the end; the count follows from the
// array.
constexpr const char* kChannelPlanNames[] = {"FCC", "IC",   "ETSI",   "Spain", "France",
                                             "MKK", "MKK1", "Israel", "TELEC"};
constexpr int kChannelPlanCount = static_cast<int>(sizeof kChannelPlanNames / sizeof kChannelPlanNames[0]);

// LinkStateText hands these out and IsLinkedStateText compares against them, so both must keep
// using the same constants.
constexpr const char* kAssociated = "Associated";
constexpr const char* kAdHocMode = "Ad Hoc Mode";
constexpr const char* kNotAssociated = "Not Associated";

constexpr int kHalfMbpsUnitsOf11Mbps = 22;
constexpr uint32_t kTenthsPerRefresh = 10;

} // namespace

std::string FormatTenths(uint32_t tenths) {
    char text[40];
    // The blanks that %2d pads with are turned into zeros below: 36610 gives "1: 1: 1" and then
    // "1:01:01". Hours are not wrapped at a day, and leftover tenths are dropped, so 19 shows as
    // "0:00:01".
    std::snprintf(text, sizeof text, "%d:%2d:%2d", static_cast<int>(tenths / 36000),
                  static_cast<int>((tenths / 600) % 60), static_cast<int>((tenths / 10) % 60));
    for (char* c = text; *c; ++c)
        if (*c == ' ')
            *c = '0';
    return text;
}

const char* ShortRadioHeaderText(int flag) {
    return flag == 1 ? "YES" : "NO";
}

const char* EncryptionStatusText(int encryption) {
    switch (encryption) {
    case kSvEncryptWep:
        return "WEP";
    case kSvEncryptTkip:
        return "TKIP";
    case kSvEncryptAes:
        return "AES";
    default:
        return "DISABLE";
    }
}

const char* AuthenticationStatusText(int authentication) {
    switch (authentication) {
    case kSvAuthOpen:
        return "Open System";
    case kSvAuthShared:
        return "Shared Key";
    case kSvAuthWpaPskTkip:
    case kSvAuthWpaPsk:
        return "WPA-PSK";
    case kSvAuthWpa2PskTkip:
    case kSvAuthWpa2Psk:
        return "WPA2-PSK";
    case kSvAuthWpa:
        return "WPA";
    default:
        return "Auto Switch";
    }
}

// An unknown plan gives an empty string rather than nullptr, so the result can be used as text
// without a check.
const char* ChannelPlanName(int plan) {
    return plan >= 0 && plan < kChannelPlanCount ? kChannelPlanNames[plan] : "";
}

const char* PowerModeText(int mode) {
    switch (mode) {
    case 0:
        return "None";
    case 1:
        return "Max";
    default:
        return "Min";
    }
}

const char* LinkStateText(int state, bool mediaConnected) {
    switch (state) {
    case kSvLinkChecking:
        return "Checking status ...";
    case kSvLinkAssociated:
        return kAssociated;
    case kSvLinkAdHoc:
        return mediaConnected ? kAdHocMode : "Ad Hoc(No Link)";
    default:
        return kNotAssociated;
    }
}

const char* LinkStateTextWithMedia(int state, bool media, bool adHocMedia) {
    // Applies to ad hoc cells too, so "Ad Hoc(No Link)" appears here only when the first media
    // reading is true and the second false.
    if ((state == kSvLinkAssociated || state == kSvLinkAdHoc) && !media)
        return kNotAssociated;
    return LinkStateText(state, adHocMedia);
}

bool IsLinkedStateText(const char* stateText) {
    return std::strcmp(stateText, kAssociated) == 0 || std::strcmp(stateText, kAdHocMode) == 0;
}

std::string NetworkTypeText(int state, int type, const std::string& infrastructure,
                            const std::string& adHoc) {
    // Must come before the type tests, since a type of 0 would otherwise read as ad hoc while the
    // state is still being checked.
    if (state == kSvLinkChecking)
        return {};
    if (type == kNetworkTypeAdHoc)
        return adHoc;
    if (type == kNetworkTypeInfrastructure)
        return infrastructure;
    return {};
}

std::string RateText(int driverRate, const std::string& mbpsUnit) {
    return TransmitSpeedOf(driverRate, mbpsUnit).text;
}

const char* NetworkModeOfRate(int driverRate) {
    // The comparison is strict: 22 units of half a Mbps are exactly 11 Mbps and still count as
    // 802.11b.
    return HalfMbpsUnits(driverRate) > kHalfMbpsUnitsOf11Mbps ? "802.11g" : "802.11b";
}

std::string AccessPointAddressText(bool known, const unsigned char address[4]) {
    constexpr unsigned char kNone = 255;
    if (!known || (address[0] == kNone && address[1] == kNone && address[2] == kNone && address[3] == kNone))
        return {};
    // Fits the longest address, 15 characters, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", address[0], address[1], address[2], address[3]);
    return text;
}

uint32_t NextLinkUptime(uint32_t tenths, const std::string& ipText) {
    std::string trimmed = ipText;
    while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= ' ')
        trimmed.pop_back();
    if (trimmed.empty() || trimmed == "0.0.0.0")
        return 0;
    return tenths + kTenthsPerRefresh;
}

StatisticsTexts CountStatistics(StatisticsCounterArray& baseline, const StatisticsCounterArray& current) {
    // Has to run before the subtraction, which relies on no counter being below its baseline. The
    // baseline is the caller's own array, so a restart also holds for later calls.
    RestartBaselineIfDropped(baseline, current);
    StatisticsTexts texts;
    for (int i = 0; i < kStatisticsCounters; ++i)
        texts.counters[i] = std::to_string(current[i] - baseline[i]);
    return texts;
}
