// The nine arguments both clients hand to the WLAN service library's 802.1X link, mapped from a
// profile record.
#pragma once

#include "common/profile_record.h"

constexpr int kDot1xTextSize = 128; // identity and password handed to the 802.1X link

struct Dot1xLinkArguments {
    int cipher;
    int eapMethod;
    int peapInner;
    int authentication;
    char identity[kDot1xTextSize];
    char password[kDot1xTextSize];
    int certificateIndex;
    const char* profileName;
    const char* ssid;
};

// The 802.1X arguments; false (and `args` untouched) for the EAP types the link cannot carry
// (MD5, GTC, LEAP, TTLS): the service knows only TLS and PEAP, and takes any other method
// for EAP-TLS. The password stays empty where a certificate is the only credential.
bool MapDot1xArguments(const ProfileRecord& record, Dot1xLinkArguments& args);

// The WLAN service library's 802.1X link export, as GetProcAddress finds it.
using OrvLink802_1xProfileFn = int (*)(int cipher, int eapOuter, int eapInner, int auth, const char* identity,
                                       const char* password, int certIndex, const char* profileName,
                                       const char* ssid);

// Hands the arguments to the export; false, and nothing called, when there is none.
bool CallOrvLink802_1xProfile(OrvLink802_1xProfileFn entry, const Dot1xLinkArguments& args);
