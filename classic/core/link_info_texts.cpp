/*
 * Turns the link's SSID, profile source, driver codes, signal percent and byte counters into the
 * strings and figures of a page. The functions do not call one another and the module keeps no
 * state. What carries over between calls is the counter array handed to TakeThroughput, which that
 * function both reads and overwrites.
 */
#include "classic/core/link_info_texts.h"

#include "svllib/svllib.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kShortenFrom = 24;
constexpr size_t kShortenedLength = 21;
constexpr int kPercentPerBar = 10;
constexpr uint32_t kBitsPerByte = 8;
constexpr uint32_t kBitsPerKbit = 1024;

bool IsWpaPsk(int authMode) {
    return authMode == kSvAuthWpaPskTkip || authMode == kSvAuthWpaPsk;
}

bool IsWpa2Psk(int authMode) {
    return authMode == kSvAuthWpa2PskTkip || authMode == kSvAuthWpa2Psk;
}

// The division rounds down: 1600 bytes give 12800 bits and so 12, and fewer than 128 bytes give 0.
// The product fits 32 bits up to 536870911 bytes.
uint32_t KbpsOf(uint32_t bytes) {
    return bytes * kBitsPerByte / kBitsPerKbit;
}

} // namespace

std::string ShortSsidText(const std::string& ssid) {
    if (ssid.size() < kShortenFrom)
        return ssid;
    return ssid.substr(0, kShortenedLength) + "...";
}

std::string LinkProfileName(bool linkedFromSurvey, bool linkedAny, const std::string& foundName) {
    if (linkedFromSurvey)
        return {};
    return linkedAny ? "ANY" : foundName;
}

LinkSecurityTexts LinkSecurityTextsOf(int encryption, int authMode, bool linked8021x,
                                      const std::string& linkAuthText, const LinkSecurityCaptions& captions) {
    LinkSecurityTexts texts;
    // Under 802.1X the first chain fills only the authentication text, so the security text is
    // left to the second chain.
    const bool wep = encryption == kSvEncryptWep && !linked8021x;
    // The cipher first ...
    if (wep)
        texts.security = "WEP";
    else if (encryption == kSvEncryptTkip && !linked8021x)
        texts.security = "TKIP";
    else if (encryption == kSvEncryptAes && !linked8021x)
        texts.security = "AES";
    else if (linked8021x)
        texts.authentication = linkAuthText;
    else
        texts.authentication = "DISABLE";
    // ... then the authentication mode, which may overwrite either text.
    if (authMode == kSvAuthOpen) {
        // Replaces a TKIP or AES set above, so with open authentication WEP is the one cipher name
        // that survives.
        texts.security = wep ? "WEP" : captions.disable;
        texts.authentication = captions.open;
    } else if (authMode == kSvAuthShared) {
        texts.authentication = captions.shared;
    } else if (IsWpaPsk(authMode)) {
        // Without 802.1X the cipher name stays and only the authentication text changes: AES with
        // kSvAuthWpa2Psk gives "AES" and "WPA2-PSK". With 802.1X linkAuthText stays and the
        // security text is filled in.
        if (linked8021x)
            texts.security = "WPA";
        else
            texts.authentication = "WPA-PSK";
    } else if (IsWpa2Psk(authMode)) {
        if (linked8021x)
            texts.security = "WPA2";
        else
            texts.authentication = "WPA2-PSK";
    } else if (authMode == kSvAuthWpa) {
        texts.security = "WPA";
    } else {
        texts.security = "Other";
    }
    return texts;
}

int LitBarCount(int percent) {
    return std::clamp(percent / kPercentPerBar, 0, kLinkBars);
}

std::string KbpsText(uint32_t kbps, const std::string& kbpsUnit) {
    return std::to_string(kbps) + " " + kbpsUnit;
}

Throughput TakeThroughput(uint32_t previous[kExtendedCounters], const uint32_t current[kExtendedCounters]) {
    Throughput throughput{0, 0};
    // Both counters are checked before either is subtracted, so a drop in one shows 0 for both
    // directions.
    const bool wentBack = current[kExtendedTxBytes] < previous[kExtendedTxBytes] ||
                          current[kExtendedRxBytes] < previous[kExtendedRxBytes];
    if (!wentBack)
        throughput = {KbpsOf(current[kExtendedTxBytes] - previous[kExtendedTxBytes]),
                      KbpsOf(current[kExtendedRxBytes] - previous[kExtendedRxBytes])};
    // Runs after the subtraction, which still needs the old values, and also when a counter went
    // back, so that the next call measures from the new ones. No elapsed time enters the figures:
    // they are per second only if the samples are a second apart.
    std::memcpy(previous, current, kExtendedCounters * sizeof current[0]);
    return throughput;
}
