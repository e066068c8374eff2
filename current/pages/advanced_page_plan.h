// What the station Advanced tab does with its controls, its stored values and the driver: the
// load and save steps, Set Defaults, Apply and the refresh. The controls are a plain model the
// page copies from and back to its windows; the driver and the stored values are reached through
// AdvancedDriver and AdvancedStore, which the page implements over the driver library and the
// registry and tests record.
#pragma once

#include "current/pages/advanced_page_rules.h"
#include "current/pages/page_settings.h"

#include <string>
#include <vector>

class AdvancedDriver {
public:
    virtual ~AdvancedDriver() = default;
    virtual int GetPowerSaveMode() = 0;
    virtual void SetPowerSaveMode(int mode) = 0;
    virtual int GetTurboMode() = 0;
    virtual void SetTurboMode(int mode) = 0;
    virtual int GetSupportedWirelessMode() = 0;
    virtual int GetWirelessMode() = 0;
    virtual void EnableWirelessMode(const WirelessModeBands& bands) = 0;
    virtual void SetWirelessMode(int code) = 0;
    virtual void SetAdhocDefaultWirelessMode(int code) = 0;
    virtual int GetPreambleMode() = 0;
    virtual void SetPreambleMode(int code) = 0;
    virtual int GetChannelPlan() = 0; // SV_GetStatusChannelInfo's plan
    virtual void SetChannelPlan(int plan) = 0;
    virtual RateArguments GetRates() = 0;
    virtual void SetRates(const RateArguments& arguments) = 0;
    virtual int GetFragmentationThreshold() = 0;
    virtual void SetFragmentationThreshold(int value) = 0;
    virtual int GetRtsThreshold() = 0;
    virtual void SetRtsThreshold(int value) = 0;
    virtual bool GetIsXlink() = 0;
    virtual void SetIsXlink(bool on) = 0;
    // False when the driver does not answer the WMM query.
    virtual bool GetWmm(int& qos, int& apsd) = 0;
    virtual void SetWmm(int qos, int apsd) = 0;
    virtual void Log(const std::string& text) = 0;
    // The page's pause after Apply; it dispatches the window's messages meanwhile.
    virtual void Wait(unsigned ms) = 0;
    virtual void Relink() = 0;
};

// The stored texts under the utility key; an empty text is a missing value.
class AdvancedStore {
public:
    virtual ~AdvancedStore() = default;
    virtual std::string Read(const char* name) = 0;
    virtual void Write(const char* name, const std::string& text) = 0;
};

constexpr int kNoChoice = -1;
// The controls of the page as values: a radio group's value (kNoChoice when none is checked), a
// list's selection (kNoChoice for none), the edits' texts and the boxes.
struct AdvancedControls {
    int powerSave = kNoChoice; // 0 None, 1 Max, 2 Min
    int turbo = kNoChoice;     // 0 OFF, 1 ON, 2 AUTO
    std::vector<WirelessModeEntry> modes;
    int mode = kNoChoice;
    int preamble = kNoChoice;
    int plan = kNoChoice;
    int region = kNoChoice;
    int rate = kNoChoice;
    std::string fragText;
    std::string rtsText;
    bool xlink = false;
    bool wmmShown = true; // the WMM group
    bool qos = false;
    bool apsd = false;
};

// The page's values besides its controls.
struct AdvancedPageState {
    CAppSettings settings;
    bool regionMode = false;
    int regionIndex = 0;
    int lastModeCode = 0;
    int modeIndex = kNoChoice;                // the wireless-mode entry selected by the last refresh
    int driverRate = 0;                       // the data-rate index last read from the driver
    bool wmm = true;                          // the WMM flag (the feature switch)
    const char* const* regionNames = nullptr; // kRegionCount names
};

// Radio off (hardware or by the user), which keeps Apply from relinking.
struct AdvancedRadio {
    bool hwOff = false;
    bool swOff = false;
};

constexpr unsigned kApplySettleMs = 1000;

void LoadAdvancedSettings(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store,
                          AdvancedDriver& driver);
void SaveAdvancedSettings(AdvancedPageState& page, const AdvancedControls& controls, AdvancedStore& store);
void SetAdvancedDefaults(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store);
// The start-up choice of region or plan after the first load.
void ApplyStoredRegionAtStart(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store);
void ApplyAdvancedSettings(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store,
                           AdvancedDriver& driver, const AdvancedRadio& radio);
// The refresh after the page's guards: firstSinceStart loads and applies the stored values.
void RefreshAdvancedPage(AdvancedPageState& page, AdvancedControls& controls, AdvancedStore& store,
                         AdvancedDriver& driver, bool firstSinceStart);
// The region list's new choice: the plan list follows; nothing is applied.
void ChooseRegion(AdvancedPageState& page, AdvancedControls& controls, int region);
