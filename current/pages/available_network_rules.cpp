/*
 * Holds the tab's decisions as plain functions of their arguments, with no shared state. One
 * builds the mode list from the adapter's capability bits and picks the selected entry, one maps a
 * mode code to the bands it enables, and one turns a survey entry into a new profile. The first
 * two share the same mode codes, so a change to a code must be made in both.
 */
#include "current/pages/available_network_rules.h"

#include <cstring>

namespace {

constexpr int kModeAuto = 0;
constexpr int kModeB = 1;
constexpr int kModeA = 3;
constexpr int kModeN24 = 4;
constexpr int kModeN24Wide = 5;
constexpr int kModeN5 = 6;

// Cuts the text to fit and always terminates it: size 4 and "abcdef" give "abc". The size must be
// at least 1, or size - 1 wraps around.
void CopyText(char* out, size_t size, const char* text, size_t length) {
    const size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

} // namespace

WirelessModeList BuildWirelessModeList(unsigned supported, int currentMode) {
    WirelessModeList list{{}, -1};
    const bool bg = (supported & (kSupportsB | kSupportsG)) != 0;
    if (bg && (supported & kSupportsA))
        list.choices.push_back({"Auto", kModeAuto});
    else if (bg)
        list.choices.push_back({"802.11b/g", kModeAuto});
    if (supported & kSupportsB)
        list.choices.push_back({"802.11b", kModeB});
    if (supported & kSupportsA)
        list.choices.push_back({"802.11a", kModeA});
    if (supported & kSupportsN24) {
        list.choices.push_back({"802.11n/g (20 Mhz)", kModeN24});
        list.choices.push_back({"802.11n/g (20/40 Mhz)", kModeN24Wide});
    }
    if (supported & kSupportsN5)
        list.choices.push_back({"802.11n/a", kModeN5});
    if (list.choices.empty())
        return list;
    list.selection = 0;
    // With b or g present, only mode B is looked up and other modes show the first entry. For B
    // and G, mode 1 selects index 1 and mode 4 index 0; for G alone, mode 1 has no entry and gives
    // -1.
    if (currentMode == kModeB || !bg) {
        // Codes above the table's last read as the first entry; a code without an entry selects
        // nothing.
        const int code = currentMode >= kWirelessModeSlots ? list.choices[0].code : currentMode;
        list.selection = -1;
        for (size_t i = 0; i < list.choices.size(); ++i)
            if (list.choices[i].code == code) {
                list.selection = static_cast<int>(i);
                break;
            }
    }
    return list;
}

EnabledBands BandsOfWirelessMode(int code) {
    static const EnabledBands kBands[kWirelessModeSlots] = {
        {1, 1, 1, 1, 1}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {1, 0, 0, 0, 0},
        {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {1, 0, 0, 0, 1},
    };
    // Codes outside 0 to 6 get the first row, which enables all bands.
    return code >= 0 && code < kWirelessModeSlots ? kBands[code] : kBands[0];
}

ProfileRecord ProfileRecordOfSurveyEntry(const SiteSurveyEntry& e) {
    ProfileRecord r;
    std::memset(&r, 0, sizeof r);
    // Bounded by the field, as an SSID may fill it without a terminator.
    const size_t ssidLength = strnlen(e.Ssid, sizeof e.Ssid);
    CopyText(r.ProfileName, sizeof r.ProfileName, e.Ssid, ssidLength);
    CopyText(r.Ssid, sizeof r.Ssid, e.Ssid, ssidLength);
    std::memcpy(r.Bssid, e.Bssid, sizeof r.Bssid);
    r.Channel = e.Channel;
    if (e.NetworkType & 1)
        r.Flags.Bits |= ProfileFlags::kInfrastructureMask;
    if (e.Privacy & 1)
        r.Flags.Bits |= ProfileFlags::kPrivacyMask;
    r.WpaDataFlag = static_cast<int32_t>(e.SecurityInfo);
    r.CipherCode[0] = static_cast<int32_t>(e.SecondCipher);
    r.CipherCode[1] = static_cast<int32_t>(e.CipherBits);
    r.KeyMgmtCode = static_cast<int32_t>(e.KeyMgmtBits);
    r.DefaultKeyIndex = kProfileKeyIndexFromSurvey;
    // Bit 0 clear means ad hoc here. The cipher then replaces the surveyed key management, with
    // TKIP winning if both ciphers are set; with neither, the surveyed bits stay and decide the
    // authentication.
    if (!(e.NetworkType & 1)) {
        if (e.CipherBits & kSvCipherTkip)
            r.KeyMgmtCode = kKeyMgmtWpaPsk;
        else if (e.CipherBits & kSvCipherAes)
            r.KeyMgmtCode = kCipherCodeAes; // the cipher's own code, which no PSK test matches
        if (r.KeyMgmtCode & kKeyMgmtWpaPsk)
            r.Flags.SetField(ProfileFlags::kAuthenticationMask, kAuthWpaPsk);
        else if (r.KeyMgmtCode & kKeyMgmtWpa2Psk)
            r.Flags.SetField(ProfileFlags::kAuthenticationMask, kAuthWpa2Psk);
    }
    return r;
}
