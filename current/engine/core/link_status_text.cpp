/*
 * Condenses the driver's answers and the shared flags into the texts shown for the link and one
 * connected result. ComposeLinkStatus first asks for media and signal, then for the link details,
 * updates the flags from the link state, and picks the status text by priority. The flags outlive
 * the call, so one call's busy state affects the next. ReadLinkStatusTexts supplies the wording
 * beforehand.
 */
#include "current/engine/core/link_status_text.h"

#include "svllib/svllib.h"

#include <cstdio>
#include <cstring>

namespace {

// What a busy link counts as below; not one of the driver's own link states.
constexpr int kStateAssociatedShown = 3;
constexpr int kTypeIbss = 0;
constexpr int kTypeInfrastructure = 1;

void CopyText(char* out, int size, const std::string& text) {
    // Longer texts, such as translated ones, are cut to the buffer and still terminated.
    std::snprintf(out, static_cast<size_t>(size), "%s", text.c_str());
}

} // namespace

void DoubleAmpersands(const char* ssid, char* out, int size) {
    int used = 0;
    // One byte is kept for the terminator, which is written in every case, so size must be at
    // least 1. For "ab&c", size 5 gives "ab&&" and size 4 gives "ab".
    for (const char* at = ssid; *at && used < size - 1; ++at) {
        if (*at == '&') {
            if (used + 2 > size - 1)
                break; // never half of a doubled '&'
            out[used++] = '&';
        }
        out[used++] = *at;
    }
    out[used] = '\0';
}

bool ComposeLinkStatus(LinkStatusDriver& driver, const LinkStatusTexts& texts, LinkStatusFlags& flags,
                       char* statusText, char* typeText, char* ssidText, unsigned char bssid[6],
                       const std::function<void()>& onAdapterGone) {
    // Leaves statusText and bssid untouched, so the caller must not rely on them after this
    // return.
    if (!flags.adapterReady) {
        ssidText[0] = '\0';
        typeText[0] = '\0';
        return false;
    }
    bool connected = false;
    // The flag comes from an earlier call. After a busy answer the next call skips these queries
    // and reports no connection, even if the link has recovered; its own link answer then clears
    // the flag below.
    if (!flags.linkStateBusy) {
        connected = driver.MediaStatus() != 0;
        if (connected) {
            int signal = -1;
            int quality = -1;
            driver.SignalInfo(&signal, &quality);
            // The value set before the call is still there or was reported: without a quality the
            // link does not count as usable.
            if (quality == -1)
                connected = false;
        }
    }
    // If the driver fills in nothing, the link is shown as being checked, with no type.
    int state = kSvLinkChecking;
    int type = -1;
    char ssid[kLinkSsidReadSize] = {};
    driver.LinkInfo(&state, &type, ssid, bssid);
    ssid[kLinkSsidReadSize - 1] = '\0';
    DoubleAmpersands(ssid, ssidText, kLinkSsidTextSize);

    if (state == kSvLinkAdapterGone) {
        connected = false;
        // A later answer clears linkStateGone, but adapterUnplugged is not reset in this function.
        flags.linkStateGone = true;
        flags.adapterUnplugged = true;
        if (onAdapterGone)
            onAdapterGone();
        flags.deviceCheckCountdown = 60;
    } else if (state == kSvLinkBusy) {
        state = kStateAssociatedShown;
        // Rules out the associated and ad hoc texts below, both of which require a connection.
        connected = false;
        flags.linkStateBusy = true;
    } else {
        flags.linkStateGone = false;
        flags.linkStateBusy = false;
    }

    // The order sets the priority: a radio that is off hides whatever the link reports, and the
    // hardware switch comes before the software one. A key mismatch changes the text but leaves
    // connected true.
    if (flags.hwRadioOff) {
        CopyText(statusText, kLinkStatusTextSize, texts.radioSwitchingOff);
        connected = false;
    } else if (flags.swRadioOff) {
        CopyText(statusText, kLinkStatusTextSize, texts.radioOff);
        connected = false;
    } else if (flags.wepKeyMismatch && connected) {
        CopyText(statusText, kLinkStatusTextSize, texts.wepKeyMismatched);
    } else if (state == kSvLinkChecking) {
        CopyText(statusText, kLinkStatusTextSize, texts.checkingStatus);
        type = -1;
        flags.linkDirty = true;
        connected = false;
    } else if (state == kSvLinkAssociated && connected) {
        CopyText(statusText, kLinkStatusTextSize, texts.associated);
    } else if (state == kSvLinkAdHoc && connected) {
        // Media is asked again, so an ad hoc link that has dropped since the first query is shown
        // as having no link.
        if (driver.MediaStatus() != 0) {
            CopyText(statusText, kLinkStatusTextSize, texts.adHocMode);
        } else {
            CopyText(statusText, kLinkStatusTextSize, texts.adHocNoLink);
            flags.linkDirty = true;
            connected = false;
        }
    } else {
        CopyText(statusText, kLinkStatusTextSize, texts.notAssociated);
        flags.linkDirty = true;
        connected = false;
    }

    if (type == kTypeIbss)
        CopyText(typeText, kLinkTypeTextSize, texts.ibss);
    else if (type == kTypeInfrastructure)
        CopyText(typeText, kLinkTypeTextSize, texts.infrastructure);
    else
        typeText[0] = '\0';
    // An infrastructure name without a connection is blanked, while an ad hoc network keeps its
    // name and type.
    if (type == kTypeInfrastructure && !connected) {
        ssidText[0] = '\0';
        typeText[0] = '\0';
    }
    return connected;
}

LinkStatusTexts ReadLinkStatusTexts(const LinkStatusTextReader& read) {
    LinkStatusTexts t;
    const struct {
        const char* key;
        std::string* text;
    } kKeys[] = {
        {"RadioSwitchingisOff", &t.radioSwitchingOff},
        {"RadioisOff", &t.radioOff},
        {"WEPKeyMisMatched", &t.wepKeyMismatched},
        {"CheckingStatus", &t.checkingStatus},
        {"Associated", &t.associated},
        {"AdHocMode", &t.adHocMode},
        {"AdHocNoLink", &t.adHocNoLink},
        {"NotAssociated", &t.notAssociated},
        {"IBSS", &t.ibss},
        {"Infrastructure", &t.infrastructure},
        {"WEP", &t.wep},
        {"TKIP", &t.tkip},
        {"AES", &t.aes},
        {"None", &t.none},
    };
    // Each member still holds its built-in English text when it is passed as the fallback, so a
    // missing key keeps that text.
    for (const auto& k : kKeys)
        *k.text = read(k.key, *k.text);
    return t;
}
