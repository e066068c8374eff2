/*
 * Builds the texts of the Status tab from the driver's answers and the flags in StatusContext. The
 * mask text is parsed into bits, and the bits give each visible row its place in the list.
 * UpdateStatusValues then fills the values by fixed row number, whether or not a row is visible.
 * Its connection flag is carried through the whole refresh: it picks the security texts, takes
 * part in the status text, and decides at the end whether the SSID and network type stay.
 */
#include "current/pages/status_rows.h"

#include "current/engine/core/channel_frequency.h"
#include "common/mac_text.h"
#include "current/engine/profiles/profile_table.h"
#include "current/pages/channel_plans.h"
#include "current/pages/link_speed_text.h"
#include "current/skin/quick_list_text.h"
#include "svllib/svllib.h"

#include <cstdio>

// The position is the row number: it is the mask bit and also the index UpdateStatusValues writes
// to, so a moved entry needs both changed.
const StatusRowSpec kStatusRows[kStatusRowCount] = {
    {"Manufacturer", "Manufacturer"},
    {"NDISDriverVersion", "NDIS Driver Version"},
    {"ShortRadioHeader", "Short Radio Header"},
    {"Encryption", "Encryption"},
    {"Authenticate", "Authenticate"},
    {"ChannelSet", "Channel Set"},
    {"MACAddress", "MAC Address"},
    {"DataRate", "Data Rate (AUTO)"},
    {"Channel", "Channel (Frequency)"},
    {nullptr, ""},
    {"Status", "Status"},
    {"SSID", "SSID"},
    {"NetworkType", "Network Type"},
    {"PowerSaveMode", "Power Save Mode"},
    {"AssociatedAPMAC", "Associated AP MAC"},
    {"UpTime", "Up Time (hh:mm:ss)"},
};

// Must stay in the order of enum StatusText, which indexes the texts; the compiler checks only
// that there are not too many.
const StatusTextSpec kStatusTextSpecs[kStatusTextCount] = {
    {"Yes", "Yes"},
    {"No", "No"},
    {"WEP", "WEP"},
    {"TKIP", "TKIP"},
    {"AES", "AES"},
    {"Disabled", "Disabled"},
    {"Open", "Open"},
    {"Shared", "Shared"},
    {"AutoSwitch", "Auto Switch"},
    {"RadioSwitchingisOff", "Radio Switching is Off"},
    {"RadioisOff", "Radio is Off"},
    {"WEPKeyMisMatched", "WEP Key MisMatched"},
    {"CheckingStatus", "Checking Status"},
    {"Associated", "Associated"},
    {"AdHocMode", "Ad Hoc Mode"},
    {"AdHocNoLink", "Ad Hoc(No Link)"},
    {"NotAssociated", "Not Associated"},
    {"IBSS", "IBSS"},
    {"Infrastructure", "Infrastructure"},
    {"None", "None"},
    {"Max", "Max"},
    {"Min", "Min"},
};

StatusTexts DefaultStatusTexts() {
    StatusTexts texts;
    for (int i = 0; i < kStatusTextCount; ++i)
        texts[i] = kStatusTextSpecs[i].defaultText;
    return texts;
}

uint32_t ParseStatusRowMask(const char* text) {
    unsigned mask = 0;
    // At most eight hex digits are read, so the value fits 32 bits. "1F" shows rows 0 to 4.
    if (text == nullptr || std::sscanf(text, "%8X", &mask) != 1)
        return 0;
    return mask;
}

std::array<int, kStatusRowCount> StatusRowIndexes(uint32_t mask) {
    std::array<int, kStatusRowCount> indexes{};
    int next = 0;
    // Hidden rows take no list place: mask 5 gives row 0 index 0, row 1 hidden and row 2 index 1.
    for (int i = 0; i < kStatusRowCount; ++i)
        indexes[i] = (mask >> i) & 1u ? next++ : kStatusRowHidden;
    return indexes;
}

const char* StatusEqualsText(const std::string& name) {
    return name.empty() ? "" : "=";
}

std::string FormatUpTime(unsigned tenths) {
    char text[48];
    // An hour is 36000 tenths and a minute 600. 37230 gives "1: 2: 3", which the loop below turns
    // into "1:02:03". Hours are not wrapped at 24.
    std::snprintf(text, sizeof text, "%d:%2d:%2d", int(tenths / 36000), int(tenths / 600 % 60),
                  int(tenths / 10 % 60));
    for (char* c = text; *c != '\0'; ++c) {
        if (*c == ' ')
            *c = '0';
    }
    return text;
}

namespace {

// Returns a reference into texts, so it is valid only as long as the caller's array.
const std::string& CipherText(int cipher, const StatusTexts& texts) {
    switch (cipher) {
    case kSvEncryptWep:
        return texts[kStatusWep];
    case kSvEncryptTkip:
    case kSvEncryptTkipGroup:
        return texts[kStatusTkip];
    case kSvEncryptAes:
    case kSvEncryptAesGroup:
        return texts[kStatusAes];
    default:
        return texts[kStatusDisabled];
    }
}

// The default profile decides whether a WPA link is shown as 802.1X: only records within the
// table's count are looked at, never stale slots past it.
bool DefaultProfileIsDot1x(const StatusContext& context) {
    if (context.profiles == nullptr || context.profileCount <= 0)
        return false;
    const int index = FindDefaultProfile(context.profiles, context.profileCount);
    return index >= 0 && context.profiles[index].Flags.Dot1x();
}

std::string AuthenticationText(int authentication, const StatusContext& context, const StatusTexts& texts) {
    // Changes only the four PSK codes; the plain WPA code reads "WPA" either way.
    const bool dot1x = DefaultProfileIsDot1x(context);
    switch (authentication) {
    case kSvAuthOpen:
        return texts[kStatusOpen];
    case kSvAuthShared:
        return texts[kStatusShared];
    case kSvAuthWpaPskTkip:
    case kSvAuthWpaPsk:
        return dot1x ? "WPA-802.1x" : "WPA-PSK";
    case kSvAuthWpa2PskTkip:
    case kSvAuthWpa2Psk:
        return dot1x ? "WPA2-802.1x" : "WPA2-PSK";
    case kSvAuthWpa:
        return "WPA";
    default:
        return texts[kStatusAutoSwitch];
    }
}

} // namespace

void UpdateStatusValues(StatusDriver& driver, const StatusContext& context, const StatusTexts& texts,
                        std::array<std::string, kStatusRowCount>& values) {
    // While the link state is busy the driver is not asked and the link counts as down, so the
    // security rows show Disabled and Open.
    bool connected = context.linkStateBusy ? false : driver.MediaConnected();

    std::string driverText;
    int upTime = 0;
    driver.DriverInfo(driverText, upTime);
    values[1] = driverText;
    values[2] = texts[driver.ShortRadioHeader() != 0 ? kStatusYes : kStatusNo];

    if (connected) {
        int cipher = 0;
        int authentication = 0;
        driver.SecurityInfo(cipher, authentication);
        values[3] = CipherText(cipher, texts);
        values[4] = AuthenticationText(authentication, context, texts);
    } else {
        values[3] = texts[kStatusDisabled];
        values[4] = texts[kStatusOpen];
    }

    int plan = 0;
    int channel = 0;
    driver.ChannelInfo(plan, channel);
    values[5] = ChannelPlanText(plan);
    values[6] = driver.MacAddressText();
    // A busy link state leaves the previous rate text in place.
    if (!context.linkStateBusy) {
        const bool txRx = ChipReportsRxRate(context.chipCode);
        values[7] = LinkSpeedText(driver.DynamicRate(), txRx ? driver.RxRate() : 0, txRx);
    }
    values[8] = std::to_string(channel) + " (" + std::to_string(ChannelToFrequency(channel)) + " MHz)";

    int state = 0;
    // -1 is neither network type, so row 12 stays empty unless the driver sets one.
    int type = -1;
    std::string ssid;
    uint8_t bssid[6] = {};
    driver.LinkInfo(state, type, ssid, bssid);
    // The order is the priority: hardware switch, software switch, key mismatch, and only then the
    // link state.
    if (context.hwRadioOff) {
        values[10] = texts[kStatusRadioSwitchingOff];
    } else if (context.swRadioOff) {
        values[10] = texts[kStatusRadioOff];
    } else if (context.wepKeyMismatch && connected) {
        values[10] = texts[kStatusWepKeyMismatched];
    } else if (state == kSvLinkChecking) {
        values[10] = texts[kStatusCheckingStatus];
        // Blanks the network type, and also keeps the SSID from being cleared below, which happens
        // for type 1 only.
        type = -1;
    } else if (state == kSvLinkAssociated) {
        values[10] = texts[connected ? kStatusAssociated : kStatusNotAssociated];
    } else if (state == kSvLinkAdHoc && connected) {
        // Asked again, because the link may have dropped since the first answer; the new answer
        // also counts in the test below.
        connected = driver.MediaConnected();
        values[10] = texts[connected ? kStatusAdHocMode : kStatusAdHocNoLink];
    } else {
        values[10] = texts[kStatusNotAssociated];
    }

    values[11] = DoubleAmpersands(ssid);
    values[12] = type == 0 ? texts[kStatusIbss] : type == 1 ? texts[kStatusInfrastructure] : "";
    // An infrastructure network without a connection shows neither name nor type, while an ad hoc
    // one keeps both.
    if (type == 1 && !connected) {
        values[11].clear();
        values[12].clear();
    }
    const int powerMode = driver.PowerMode();
    // 0 is None and 1 is Max; every other value shows as Min.
    values[13] = texts[powerMode == 0 ? kStatusNone : powerMode == 1 ? kStatusMax : kStatusMin];
    char mac[kMacTextSize];
    MacToText(bssid, mac);
    values[14] = mac;
    values[15] = FormatUpTime(unsigned(upTime));
}
