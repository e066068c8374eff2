/*
 * Fills the Status and Statistics labels from the driver. RefreshStatusLabels first takes a
 * complete StatusReading and only then formats it into captions, finding the labels by name. The
 * statistics work on two shared counter sets: RefreshStatistics reloads the current one and counts
 * it against the baseline, while ResetStatistics replaces the baseline.
 */
#include "classic/shell/status_refresh.h"

#include "classic/core/status_texts.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/driver_link_info.h"
#include "classic/shell/main_form.h"
#include "common/mac_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>
#include <string>

using namespace sv::vcl;

namespace {

// The label of each driver counter, in SV_GetStatistics's order.
constexpr const char* kCounterLabels[kStatisticsCounters] = {
    "Info_tx_1", "Info_tx_2", "Info_tx_3", "Info_tx_4", "Info_tx_5", "Info_rx_1",
    "Info_rx_2", "Info_rx_3", "Info_rx_4", "Info_rx_5", "Info_rx_6", "Info_rx_7",
};

// What one refresh reads from the driver, in the order it asks.
struct StatusReading {
    int uptimeTenths = 0;
    int shortRadioHeader = 0;
    // The -1 here and in the fields below stays in place if the driver call writes nothing.
    int encryption = -1;
    int authentication = -1;
    int plan = -1;
    int channel = 0;
    std::string macText;
    int state = kSvLinkChecking;
    int type = -1;
    bool adHocMedia = false;
    int rate = 0;
    DriverLinkInfo link{};
    bool apKnown = false;
    unsigned char apAddress[4] = {};
    int powerMode = 0;
};

StatusReading ReadStatus() {
    StatusReading r;
    char driverText[kSvDriverInfoTextSize] = {};
    SV_GetStatusDriverInfo(driverText, &r.uptimeTenths);
    char performanceText[kSvPerformanceTextSize] = {};
    SV_GetStatusPerformanceInfo(&r.shortRadioHeader, performanceText);
    SV_GetStatusSecurityInfo(&r.encryption, &r.authentication);
    SV_GetStatusChannelInfo(&r.plan, &r.channel);
    char mac[kSvMacTextSize] = {};
    SV_GetMacAddressString(mac);
    // At most the buffer's size less one is taken, so the text stays bounded even without a
    // terminating zero.
    r.macText.assign(mac, strnlen(mac, sizeof mac - 1));
    // State and type come from this first reading; the SSID and BSSID shown come from the second
    // one, taken after the rate.
    DriverLinkInfo first = ReadDriverLinkInfo();
    r.state = first.state;
    r.type = first.type;
    // The media status is asked only in the ad hoc state; in the others adHocMedia stays false.
    if (r.state == kSvLinkAdHoc)
        r.adHocMedia = SV_GetStatusMediaStatus() != 0;
    r.rate = SV_GetStatusDynamicRate();
    r.link = ReadDriverLinkInfo();
    // Only the low byte of the result decides: 0x0100 counts as unknown, 0x0101 as known.
    r.apKnown = (SV_GetStatusAPIP(r.apAddress) & 0xFF) != 0;
    r.powerMode = SV_GetStatusPowerMode();
    return r;
}

// A name with no matching label is passed over silently, so a mistyped one shows only as a caption
// that never changes.
void SetCaption(TMain_Form& form, const char* name, const std::string& text) {
    if (auto* label = form.FindComponentAs<TLabel>(name))
        label->Caption = text;
}

} // namespace

void RefreshStatusLabels(TMain_Form& form) {
    const StatusReading r = ReadStatus();
    SetCaption(form, "Info_status_1", ShortRadioHeaderText(r.shortRadioHeader));
    SetCaption(form, "Info_status_2", EncryptionStatusText(r.encryption));
    SetCaption(form, "Info_status_3", AuthenticationStatusText(r.authentication));
    SetCaption(form, "Info_status_4", ChannelPlanName(r.plan));
    SetCaption(form, "Info_status_7", std::to_string(r.channel));
    SetCaption(form, "Info_status_5", r.macText);
    const char* stateText = LinkStateText(r.state, r.adHocMedia);
    SetCaption(form, "Info_status_8", stateText);
    SetCaption(form, "Info_status_6", RateText(r.rate, form.Text("Label106")));
    SetCaption(form, "Info_status_10",
               NetworkTypeText(r.state, r.type, form.Text("Label104"), form.Text("Label105")));
    SetCaption(form, "Info_status_9", r.link.ssid);
    char bssid[kMacTextSize];
    MacToText(r.link.bssid, bssid);
    SetCaption(form, "Info_status_12", bssid);
    SetCaption(form, "Info_status_13", AccessPointAddressText(r.apKnown, r.apAddress));
    SetCaption(form, "Info_status_11", PowerModeText(r.powerMode));
    // The uptime branch hangs on the state's text, not its number, so a change to the wording in
    // LinkStateText has to keep IsLinkedStateText in step.
    if (IsLinkedStateText(stateText)) {
        SetCaption(form, "Info_Status_Totaluptime", FormatTenths(static_cast<uint32_t>(r.uptimeTenths)));
        // The next value is worked out from the previous one and the IP caption, so the global
        // carries the count from one refresh to the next. The other branch blanks the labels but
        // leaves the count as it is.
        g_linkUptimeTenths = NextLinkUptime(g_linkUptimeTenths, form.Text("Information_IP"));
        SetCaption(form, "Info_Status_uptime", FormatTenths(g_linkUptimeTenths));
    } else {
        SetCaption(form, "Info_Status_Totaluptime", "");
        SetCaption(form, "Info_Status_uptime", "");
    }
}

void RefreshStatistics(TMain_Form& form) {
    SV_GetStatistics(g_statsCurrent.data());
    const StatisticsTexts texts = CountStatistics(g_statsBaseline, g_statsCurrent);
    // The label table and the counters share one index, so a label moved in the table would show
    // another counter.
    for (int i = 0; i < kStatisticsCounters; ++i)
        SetCaption(form, kCounterLabels[i], texts.counters[i]);
}

// Only the baseline changes here; the labels keep their old numbers until the next
// RefreshStatistics.
void ResetStatistics() {
    SV_GetStatistics(g_statsBaseline.data());
}
