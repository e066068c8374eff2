// The advanced pages' settings records: named integers with fixed defaults that serialise
// themselves, value by value, through a SettingsStorage. The program keeps these values in
// registry texts of its own (kAdvancedRegistryValues) and never loads or saves the records; the
// records hold the pages' values and their defaults.
#pragma once

#include <cstdint>

class CSettings;

// Where records are serialised to. The program has no storage of this kind; tests fake one.
class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    virtual bool ContinueOnError() = 0;
    virtual bool BeginSave() = 0;
    virtual bool EndSave() = 0;
    virtual bool BeginLoad() = 0;
    virtual bool EndLoad() = 0;
    virtual bool SerializeSection(const char* name, CSettings& record, bool save) = 0;
    virtual bool SerializeInt(const char* name, int32_t* value, bool save) = 0;
};

class CSettings {
public:
    virtual ~CSettings() = default;
    virtual void OnBeforeSave(bool) {}
    virtual void OnAfterSave(bool) {}
    virtual void OnBeforeLoad(bool) {}
    virtual void OnAfterLoad(bool) {}
    // With setDefaults every field takes its default and the storage is not touched.
    virtual bool Serialize(bool continueOnError, SettingsStorage* storage, bool save, bool setDefaults) = 0;
    bool Load(SettingsStorage& storage);
    bool Save(SettingsStorage& storage);
};

// One field of a value record: its name in the storage and its default.
struct SettingsField {
    const char* name;
    int32_t defaultValue;
};

class CWLanAdvancedPageSettings : public CSettings {
public:
    CWLanAdvancedPageSettings();
    bool Serialize(bool continueOnError, SettingsStorage* storage, bool save, bool setDefaults) override;

    int32_t nPowerSaveMode;
    int32_t nTurboMode;
    int32_t nWirelessMode;
    int32_t nPreambleMode;
    int32_t nChannelPlan;
    int32_t nDataRate;
    int32_t nFragTH;
    int32_t nRtsTH;
    int32_t nCountry;
};

class CWLanAPAdvancedPageSettings : public CSettings {
public:
    CWLanAPAdvancedPageSettings();
    bool Serialize(bool continueOnError, SettingsStorage* storage, bool save, bool setDefaults) override;

    int32_t nDTIMCount;
    int32_t nBeaconInterval;
    int32_t nAuthType;
    int32_t nPreambleMode;
    int32_t nDataRate;
};

class CAppSettings : public CSettings {
public:
    CAppSettings();
    bool Serialize(bool continueOnError, SettingsStorage* storage, bool save, bool setDefaults) override;

    CWLanAdvancedPageSettings station;
    CWLanAPAdvancedPageSettings accessPoint;
};

constexpr char kStationSettingsSection[] = "CWLanAdvancedPageS";
constexpr char kApSettingsSection[] = "CWLanAPAdvancedPageS";

// The registry texts (under the utility key) of the advanced pages.
namespace advanced_reg {
constexpr char kPowerSaveMode[] = "PowerSaveMode";
constexpr char kTurboMode[] = "TurboMode";
constexpr char kWirelessMode[] = "WirelessMode";
constexpr char kDefWirelessMode[] = "Def_WirelessMode";
constexpr char kPreambleMode[] = "PreambleMode";
constexpr char kSetChannelPlan[] = "set_ChannelPlan";
constexpr char kDefChannelPlan[] = "Def_ChannelPlan";
constexpr char kSetCountry[] = "set_nCountry";
constexpr char kCountry[] = "nCountry";
constexpr char kSetCountryName[] = "set_Country";
constexpr char kDataRate[] = "DataRate";
constexpr char kFragTH[] = "nFragTH";
constexpr char kRtsTH[] = "nRtsTH";
constexpr char kBeaconInterval[] = "BeaconInterval";
constexpr char kDtimCount[] = "DTIMCount";
constexpr char kAuthType[] = "AuthType";
} // namespace advanced_reg
constexpr int kAdvancedRegValueSize = 100;

// A stored text as the pages read it: plain decimal conversion, text that is not a number is 0.
int32_t StoredNumber(const char* text);
