/*
 * Serialises integer records through a SettingsStorage by pairing a table of names and defaults
 * with an array of pointers to the record's members. Load and Save bracket the virtual Serialize
 * with the storage's begin and end calls and the record's hooks. CAppSettings holds both page
 * records and hands each to the storage as a named section. The constructors use the same
 * Serialize, without a storage, to set the defaults.
 */
#include "current/pages/page_settings.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The order must match the pointer array in the record's Serialize. The compiler checks only that
// the lengths agree, so two swapped entries would store a value under another field's name.
const SettingsField kStationFields[] = {
    {"nPowerSaveMode", 0}, {"nTurboMode", 2}, {"nWirelessMode", 1}, {"nPreambleMode", 2}, {"nChannelPlan", 0},
    {"nDataRate", 0},      {"nFragTH", 2432}, {"nRtsTH", 2432},     {"nCountry", 4},
};
const SettingsField kApFields[] = {
    {"nDTIMCount", 3}, {"nBeaconInterval", 100}, {"nAuthType", 2}, {"nPreambleMode", 2}, {"nDataRate", 0},
};

// The value records' one rule: fields in table order; a failed item ends at once unless errors
// are passed over, where a failed load gives the field its default and a failed save fails the
// whole.
template <size_t N>
bool SerializeFields(const SettingsField (&fields)[N], int32_t* const (&values)[N], bool continueOnError,
                     SettingsStorage* storage, bool save, bool setDefaults) {
    if (setDefaults) {
        for (size_t i = 0; i < N; ++i)
            *values[i] = fields[i].defaultValue;
        return true;
    }
    if (storage == nullptr)
        return false;
    bool result = true;
    for (size_t i = 0; i < N; ++i) {
        if (storage->SerializeInt(fields[i].name, values[i], save))
            continue;
        // Fields before the failing one keep what was already loaded, so false can leave a record
        // partly updated.
        if (!continueOnError)
            return false;
        if (save)
            result = false;
        else
            *values[i] = fields[i].defaultValue;
    }
    return result;
}

} // namespace

bool CSettings::Load(SettingsStorage& storage) {
    const bool begun = storage.BeginLoad();
    OnBeforeLoad(begun);
    // When the begin call fails, Serialize is skipped and the record keeps its values, but EndLoad
    // and both hooks still run.
    bool result = begun && Serialize(storage.ContinueOnError(), &storage, false, false);
    // EndLoad stands left of && so that it is called even when result is already false; EndSave
    // does the same in Save.
    result = storage.EndLoad() && result;
    OnAfterLoad(result);
    return result;
}

bool CSettings::Save(SettingsStorage& storage) {
    const bool begun = storage.BeginSave();
    OnBeforeSave(begun);
    bool result = begun && Serialize(storage.ContinueOnError(), &storage, true, false);
    result = storage.EndSave() && result;
    OnAfterSave(result);
    return result;
}

CWLanAdvancedPageSettings::CWLanAdvancedPageSettings() {
    // The members have no initialisers, so this call gives them their first values. Inside a
    // constructor it reaches this class's own Serialize.
    Serialize(true, nullptr, false, true);
}

bool CWLanAdvancedPageSettings::Serialize(bool continueOnError, SettingsStorage* storage, bool save,
                                          bool setDefaults) {
    int32_t* const values[] = {&nPowerSaveMode, &nTurboMode, &nWirelessMode, &nPreambleMode, &nChannelPlan,
                               &nDataRate,      &nFragTH,    &nRtsTH,        &nCountry};
    return SerializeFields(kStationFields, values, continueOnError, storage, save, setDefaults);
}

CWLanAPAdvancedPageSettings::CWLanAPAdvancedPageSettings() {
    Serialize(true, nullptr, false, true);
}

bool CWLanAPAdvancedPageSettings::Serialize(bool continueOnError, SettingsStorage* storage, bool save,
                                            bool setDefaults) {
    int32_t* const values[] = {&nDTIMCount, &nBeaconInterval, &nAuthType, &nPreambleMode, &nDataRate};
    return SerializeFields(kApFields, values, continueOnError, storage, save, setDefaults);
}

CAppSettings::CAppSettings() {
    Serialize(true, nullptr, false, true);
}

bool CAppSettings::Serialize(bool continueOnError, SettingsStorage* storage, bool save, bool setDefaults) {
    if (setDefaults) {
        station.Serialize(continueOnError, nullptr, false, true);
        accessPoint.Serialize(continueOnError, nullptr, false, true);
        return true;
    }
    if (storage == nullptr)
        return false;
    const bool first = storage->SerializeSection(kStationSettingsSection, station, save);
    // With continueOnError the access point section is still tried after a failed station section,
    // but the whole result stays false, on a load too.
    if (!first && !continueOnError)
        return false;
    const bool second = storage->SerializeSection(kApSettingsSection, accessPoint, save);
    return first && second;
}

int32_t StoredNumber(const char* text) {
    if (text == nullptr)
        return 0;
    // Reading stops at the first character that is not part of the number, so "12ab" gives 12. The
    // wider type lets "3000000000" be seen as too large and clamped to 2147483647 instead of
    // wrapping.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    return value < INT32_MIN ? INT32_MIN : int32_t(value);
}
