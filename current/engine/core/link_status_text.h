// The link state as the user reads it: status text, network type, the network name in its
// display form and the access point's address, from the driver's link answers. Portable; the
// program binds the driver calls and its process-wide flags around it.
#pragma once

#include <functional>
#include <string>

// The network name as the driver gives it (at most 32 bytes and a terminator) and its display
// form, in which every '&' is doubled.
constexpr int kDriverSsidSize = 33;
constexpr int kLinkSsidTextSize = 2 * (kDriverSsidSize - 1) + 1;
// The buffer the name is read into: a byte beyond the driver's 33, so a name that fills all of
// them still ends within it.
constexpr int kLinkSsidReadSize = kDriverSsidSize + 1;
constexpr int kLinkStatusTextSize = 64;
constexpr int kLinkTypeTextSize = 32;

class LinkStatusDriver {
public:
    virtual ~LinkStatusDriver() = default;
    virtual int MediaStatus() = 0;
    virtual void SignalInfo(int* signal, int* quality) = 0;
    // ssid holds kLinkSsidReadSize bytes.
    virtual void LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) = 0;
};

// The fourteen shared texts of the link page ("String.ini" [WLanGeneralPage]).
struct LinkStatusTexts {
    std::string radioSwitchingOff = "Radio Switching is Off";
    std::string radioOff = "Radio is Off";
    std::string wepKeyMismatched = "WEP Key MisMatched";
    std::string checkingStatus = "Checking Status";
    std::string associated = "Associated";
    std::string adHocMode = "Ad Hoc Mode";
    std::string adHocNoLink = "Ad Hoc(No Link)";
    std::string notAssociated = "Not Associated";
    std::string ibss = "IBSS";
    std::string infrastructure = "Infrastructure";
    std::string wep = "WEP";
    std::string tkip = "TKIP";
    std::string aes = "AES";
    std::string none = "None";
};

// The fourteen texts as the language file gives them: read(key, fallback) answers the value of
// a key of the section, or the fallback.
using LinkStatusTextReader = std::function<std::string(const char* key, const std::string& fallback)>;
LinkStatusTexts ReadLinkStatusTexts(const LinkStatusTextReader& read);

// The process-wide flags the routine reads (first four) and writes (the rest).
struct LinkStatusFlags {
    bool adapterReady = false;
    bool hwRadioOff = false;
    bool swRadioOff = false;
    bool wepKeyMismatch = false;
    bool linkStateBusy = false;
    bool linkStateGone = false;
    bool adapterUnplugged = false;
    bool linkDirty = false;
    int deviceCheckCountdown = 0;
};

// Fills statusText (kLinkStatusTextSize), typeText (kLinkTypeTextSize), ssidText
// (kLinkSsidTextSize) and bssid; true when connected with a usable link. onAdapterGone runs
// when the driver reports the adapter gone.
bool ComposeLinkStatus(LinkStatusDriver& driver, const LinkStatusTexts& texts, LinkStatusFlags& flags,
                       char* statusText, char* typeText, char* ssidText, unsigned char bssid[6],
                       const std::function<void()>& onAdapterGone);

// The display form of a network name: every '&' doubled, cut to fit `size` bytes.
void DoubleAmpersands(const char* ssid, char* out, int size);
