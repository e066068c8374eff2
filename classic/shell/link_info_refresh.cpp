/*
 * Fills the Link Info page from the driver at each call and, while linked, supplies g_txKbps and
 * g_rxKbps to the data-rate window. RefreshLinkInfo does nothing until the driver is started; then
 * it takes a statistics baseline if one is due, reads the link state and either shows the figures
 * or empties them. g_wasLinked carries the media status over to the next call, and the two
 * statistics globals carry the counters that throughput is worked out from. Controls are looked up
 * by name.
 */
#include "classic/shell/link_info_refresh.h"

#include "classic/core/link_info_texts.h"
#include "classic/core/status_texts.h"
#include "classic/profiles/classic_profile_table.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/classic_globals.h"
#include "classic/shell/driver_link_info.h"
#include "classic/shell/main_form.h"
#include "common/secure_wipe.h"

#define SVLLIB_CLASSIC
#include "svllib/netaddrlib.h"
#include "svllib/svllib.h"

#include <cstdio>
#include <cstring>
#include <vector>

using namespace sv::vcl;

namespace {

constexpr size_t kMacBufferSize = 32; // SV_GetMacAddress fills the first 6 bytes

// Emptied while there is no link (the channel, AP address and totals were written by the
// status refresh of the same tick).
constexpr const char* kLinkTexts[] = {
    "General_Auth",   "General_encryption", "General_Profile_Show",
    "General_ssid",   "General_speed",      "General_type",
    "Info_Link_Qual", "Info_nt_mode",       "Info_status_12",
    "Info_rx_r",      "Info_tx_r",          "Info_status_7",
    "Info_rx_1",      "Info_tx_1",
};

// A name without a matching label is skipped, so a missing control loses only its own text.
void SetCaption(TMain_Form& form, const char* name, const std::string& text) {
    if (auto* label = form.FindComponentAs<TLabel>(name))
        label->Caption = text;
}

// One row of ten bars, the first `lit` lit.
void ShowBars(TMain_Form& form, const char* prefix, int lit) {
    for (int i = 1; i <= kLinkBars; ++i) {
        char name[32];
        // Two digits counted from 01, so the third signal bar is L1_Sig_PIC_03.
        std::snprintf(name, sizeof name, "%s%02d", prefix, i);
        auto* bar = form.FindComponentAs<TImage>(name);
        const int bitmap = i <= lit ? kBarLitBitmap : kBarUnlitBitmap;
        // A bar is loaded again only when its picture changes, which spares needless redrawing at
        // each refresh.
        if (bar && bar->PictureId() != bitmap)
            form.LoadSkin(bar, bitmap);
    }
}

// The name of the default profile stored for the SSID; empty when there is none.
std::string DefaultProfileNameFor(const std::string& ssid) {
    std::vector<ProfileRecord> table(kMaxProfiles);
    const int count = LoadProfileTable(table.data(), kMaxProfiles);
    const int found = FindDefaultProfileBySsid(table.data(), count, ssid.c_str());
    std::string name;
    if (found >= 0) {
        const char* text = table[size_t(found)].ProfileName;
        // Bounded by the field's size, so a name that fills the field with no terminator is not
        // read past its end.
        name.assign(text, strnlen(text, sizeof table[0].ProfileName));
    }
    // The whole table is treated as secret and wiped before the vector frees it; the name has to
    // be copied out first.
    WipeSecretBytes(table.data(), table.size() * sizeof(ProfileRecord));
    return name;
}

void ShowLinkFigures(TMain_Form& form) {
    int encryption = -1, authMode = -1;
    SV_GetStatusSecurityInfo(&encryption, &authMode);
    const LinkSecurityTexts security =
        LinkSecurityTextsOf(encryption, authMode, g_linked8021x != 0, g_linkAuthText,
                            {form.Text("Label121"), form.Text("Label109"), form.Text("Label110")});
    SetCaption(form, "General_encryption", security.security);
    SetCaption(form, "General_Auth", security.authentication);

    // One reading serves both the speed and the mode, so the two captions agree.
    const int rate = SV_GetStatusDynamicRate();
    SetCaption(form, "General_speed", RateText(rate, form.Text("Label106")));
    SetCaption(form, "Info_nt_mode", NetworkModeOfRate(rate));

    int signal = 0, quality = 0;
    SV_GetStatusSignalInfo(&signal, &quality);
    ShowBars(form, "L1_Sig_PIC_", LitBarCount(signal));
    ShowBars(form, "L1_LinkQ_PIC_", LitBarCount(quality));
    SetCaption(form, "Info_Link_Qual", std::to_string(quality) + "%");

    SV_GetExtendedStatistics(g_extStatsCurrent);
    // Throughput is the change between two counter readings, so g_extStatsPrevious must already
    // hold an earlier one: from RefreshLinkInfo's baseline, or from EmptyLinkFigures while there
    // was no link.
    const Throughput throughput = TakeThroughput(g_extStatsPrevious, g_extStatsCurrent);
    g_txKbps = throughput.txKbps;
    g_rxKbps = throughput.rxKbps;
    const std::string kbps = form.Text("Label108");
    SetCaption(form, "Info_tx_r", KbpsText(g_txKbps, kbps));
    SetCaption(form, "Info_rx_r", KbpsText(g_rxKbps, kbps));
}

void EmptyLinkFigures(TMain_Form& form) {
    for (const char* name : kLinkTexts)
        SetCaption(form, name, "");
    ShowBars(form, "L1_Sig_PIC_", 0);
    ShowBars(form, "L1_LinkQ_PIC_", 0);
    // Keeps the baseline fresh while unlinked, so the first figures of a new link don't take in
    // older traffic.
    SV_GetExtendedStatistics(g_extStatsPrevious);
}

std::string AdapterIpText() {
    unsigned char mac[kMacBufferSize] = {};
    SV_GetMacAddress(mac);
    IpInfoRecord info;
    std::memset(&info, 0, sizeof info);
    // Only the low byte of the result counts: 0x100 is taken as failure and 0x101 as success.
    if ((GetIpInformation(mac, &info) & 0xFF) == 0)
        return {};
    const char* ip = info.Entry[0].IpAddressText;
    return std::string(ip, strnlen(ip, sizeof info.Entry[0].IpAddressText));
}

} // namespace

int ReadLinkState(const TMain_Form& form, LinkStateReading& reading) {
    const int media = SV_GetStatusMediaStatus();
    const DriverLinkInfo info = ReadDriverLinkInfo();
    // For an ad hoc link the media status is read again after the link info, and both readings
    // must be non-zero. In other states the second read is skipped. The caller gets the first
    // reading either way.
    const bool adHocMedia = info.state == kSvLinkAdHoc && media != 0 && SV_GetStatusMediaStatus() != 0;
    reading.stateText = LinkStateTextWithMedia(info.state, media != 0, adHocMedia);
    reading.typeText = NetworkTypeText(info.state, info.type, form.Text("Label104"), form.Text("Label105"));
    reading.ssid = info.ssid;
    std::memcpy(reading.bssid, info.bssid, sizeof reading.bssid);
    return media;
}

void RefreshLinkInfo(TMain_Form& form) {
    if (!g_driverStarted)
        return;
    if (g_statisticsBaselineDue) {
        SV_GetExtendedStatistics(g_extStatsPrevious);
        g_statisticsBaselineDue = false;
    }
    LinkStateReading reading;
    const bool linked = ReadLinkState(form, reading) != 0;
    // Saved before g_wasLinked is overwritten; the address renewal below needs the old value to
    // tell a new link from a standing one.
    const bool wasLinked = g_wasLinked;
    g_wasLinked = linked;

    SetCaption(form, "General_ssid", ShortSsidText(reading.ssid));
    SetCaption(form, "General_type", reading.typeText);
    // The profile table is loaded and searched only when neither flag accounts for the link, which
    // avoids that work in the other cases.
    const bool lookUp = !g_linkedFromSurvey && !g_linkedAny;
    SetCaption(form, "General_Profile_Show",
               LinkProfileName(g_linkedFromSurvey != 0, g_linkedAny != 0,
                               lookUp ? DefaultProfileNameFor(reading.ssid) : std::string()));
    if (linked) {
        // The link has just come up: ask for an address.
        if (!wasLinked)
            SV_ReNewIPAddress();
        ShowLinkFigures(form);
    } else {
        EmptyLinkFigures(form);
    }
    SetCaption(form, "Information_IP", AdapterIpText());
}
