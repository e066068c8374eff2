// The texts and figures of the classic client's Link Info page: the shortened SSID, the profile
// name of the link, the security and authentication texts, the lit bars and the throughput.
#pragma once

#include <cstdint>
#include <string>

// SSIDs of 24 characters or more show as their first 21 and "...".
std::string ShortSsidText(const std::string& ssid);

// Where the link came from decides the profile name shown: none for a Site Survey link, "ANY"
// for the fall-back, else the default profile found for the SSID (empty when none).
std::string LinkProfileName(bool linkedFromSurvey, bool linkedAny, const std::string& foundName);

// The captions of the hidden labels the texts are taken from.
struct LinkSecurityCaptions {
    std::string disable; // Label121 "DISABLE"
    std::string open;    // Label109 "Open"
    std::string shared;  // Label110 "Shared"
};
struct LinkSecurityTexts {
    std::string security;
    std::string authentication;
};
// The driver's encryption and authentication of the link; an 802.1X link made through the WLAN
// service library shows its own authentication text.
LinkSecurityTexts LinkSecurityTextsOf(int encryption, int authMode, bool linked8021x,
                                      const std::string& linkAuthText, const LinkSecurityCaptions& captions);

// Bars of a row of ten lit for a percent: one per full ten, none below 10, all from 100.
constexpr int kLinkBars = 10;
int LitBarCount(int percent);

// "%u" of the throughput and the unit caption: "12 kbps".
std::string KbpsText(uint32_t kbps, const std::string& kbpsUnit);

// The extended byte counters (SV_GetExtendedStatistics: word 0 sent, word 2 received) and the
// throughput since the previous sample in kbit/s. A counter that went back (the driver's counters
// restarted) makes the new values the baseline and the second shows 0, not the unsigned wrap.
constexpr int kExtendedCounters = 4;
constexpr int kExtendedTxBytes = 0;
constexpr int kExtendedRxBytes = 2;
struct Throughput {
    uint32_t txKbps;
    uint32_t rxKbps;
};
// Computes from previous to current and makes current the next previous.
Throughput TakeThroughput(uint32_t previous[kExtendedCounters], const uint32_t current[kExtendedCounters]);
