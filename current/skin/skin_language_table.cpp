/*
 * Picks one language section of an INI file and copies its texts into 128 numbered slots. Load
 * depends on its order: SelectLanguage first stores the file's path in slot 0, which ReadText uses
 * for every read, and then probes the sections; after that the loop fills slots 4 to 127 from
 * kKeys. Slots 1 to 3 hold the Russian marker and two placeholder texts set in the code. Once
 * loaded, the table just answers lookups by slot or by key.
 */
#include "current/skin/skin_language_table.h"

#include <cstring>

namespace {

// The order is the priority: when both German and French have the probe text, German is chosen.
const char* const kSectionOrder[] = {"English", "German",  "TChinese", "French",
                                     "Italian", "Spanish", "Russian"};
const char kEnglish[] = "English";
const char kRussian[] = "Russian";
const char kLanguageFileName[] = "language\\Lang.ini";
// A section counts as present when this key has a non-empty text.
const char kProbeKey[] = "IDS_LAB_PROFILE_NAME";

} // namespace

// A key's position fixes its slot, kFirstKeySlot + index: "IDS_VAL_OPEN" at index 99 fills slot
// 103, which kSlotOpen names. Inserting or moving a key shifts the slots that other code reads by
// number.
const char* const SkinLanguageTable::kKeys[kKeyCount] = {
    "IDS_LAB_PROFILE_NAME",
    "IDS_LAB_NETWORK_NAME",
    "IDS_LAB_APMAC",
    "IDS_LAB_NETWORK_TYPE",
    "IDS_LAB_TRANS_SPEED",
    "IDS_LAB_CHANNEL",
    "IDS_LAB_TRANS_RATE",
    "IDS_LAB_RECV_RATE",
    "IDS_LAB_AUTHENTICATION",
    "IDS_LAB_NETMODE",
    "IDS_LAB_TOTAL_TRANS",
    "IDS_LAB_TOTAL_RECV",
    "IDS_LAB_LINK_QUALITY",
    "IDS_LAB_SECURITY",
    "IDS_LAB_MACADDR",
    "IDS_LAB_SURVEYTIME",
    "IDS_LAB_SSID",
    "IDS_AP_WIRELESS_MODE",
    "IDS_LAB_Channel_Plan",
    "IDS_LAB_ADAPTER_PREAMBLETYPE",
    "IDS_LAB_ADAPTER_PSM",
    "IDS_LAB_Fragment_Threshold",
    "IDS_LAB_RTS_Threshold",
    "IDS_LAB_INFRA",
    "IDS_LAB_ADHOC",
    "IDS_LAB_AdHoc_Channel",
    "IDS_LAB_ENC_TYPE",
    "IDS_LAB_LOGINNAME",
    "IDS_LAB_PASSWORD",
    "IDS_LAB_CERTIFICATE",
    "IDS_LAB_PEAP_INEAP",
    "IDS_LAB_VALIDATE_SRVCA",
    "IDS_LAB_WEP",
    "IDS_LAB_PASSPHRASE",
    "IDS_LAB_TRANS_KEY",
    "IDS_LAB_KEY1",
    "IDS_LAB_KEY2",
    "IDS_LAB_KEY3",
    "IDS_LAB_KEY4",
    "IDS_MSG_NO_SELECTEDITEM",
    "IDS_MSG_ERROR",
    "IDS_MSG_NO_ADAPTER",
    "IDS_MSG_WIRELESS_CONFIG",
    "IDS_MSG_NAME_EXISTS",
    "IDS_MSG_T914V3_Utility",
    "IDS_MSG_LOGIN_NAME_EMPTY",
    "IDS_MSG_CERTIFICATION_EMPTY",
    "IDS_MSG_PASSWORD_EMPTY",
    "IDS_MSG_UTILITY_MANAGE_USE",
    "IDS_MSG_PROFILE_FULL",
    "IDS_MSG_PREKEY_EMPTY",
    "IDS_MSG_WEPKEY_EMPTY",
    "IDS_MSG_WEPKEY_ERROR1",
    "IDS_MSG_WEPKEY_ERROR2",
    "IDS_MSG_WEPKEY_ERROR3",
    "IDS_MSG_WEPKEY_ERROR4",
    "IDS_MSG_WEPKEY_ERROR5",
    "IDS_MSG_WEPKEY_ERROR6",
    "IDS_MSG_WEPKEY_ERROR7",
    "IDS_MSG_WEPKEY_ERROR8",
    "IDS_MSG_PROFILE_EMPTY",
    "IDS_MSG_SSID_EMPTY",
    "IDS_MSG_SAME_LENGTH",
    "IDS_MSG_LEAST_8",
    "IDS_MSG_NO_THEN_61",
    "IDS_MSG_NO_THEN_63",
    "IDS_MSG_NO_ADAPTER_SELECTED",
    "IDS_LAB_LINKINFO_BTN",
    "IDS_LAB_SITESURVEY_BTN",
    "IDS_LAB_PROFILE_BTN",
    "IDS_LAB_ADAPTER_BTN",
    "IDS_LAB_SIGNALSTREN_BAR",
    "IDS_LAB_LINK_QUALITY_BAR",
    "IDS_LAB_NETSTATS_PAGE",
    "IDS_LAB_STATISTICS_PAGE",
    "IDS_LAB_NETLIST_PAGE",
    "IDS_LAB_SITEINFO_PAGE",
    "IDS_LAB_PROLIST_PAGE",
    "IDS_LAB_PROINFO_PAGE",
    "IDS_LAB_ADAPTER_ADAPTERSETTING",
    "IDS_LAB_ADDPROFILE_PAGE",
    "IDS_LAB_SCANINFO_PAGE",
    "IDS_LAB_SECSET_PAGE",
    "IDS_LAB_SECURITY_WIRELESS_SETTING",
    "IDS_LAB_INFRA_TEXT",
    "IDS_LAB_IADHOC_TEXT",
    "IDS_LAB_CONFIG_OK",
    "IDS_VAL_SIGNAL",
    "IDS_LAB_AUTHEN_TYPE",
    "IDS_LAB_PRE_KEY",
    "IDS_VAL_SEARCHING",
    "IDS_TRAY_SWITCH_ZEROCONFIG",
    "IDS_TRAY_EXIT",
    "IDS_LAB_CONFIRM_SAVE",
    "IDS_VAL_INFRA",
    "IDS_VAL_ADHOC",
    "IDS_VAL_MBPS",
    "IDS_VAL_DISABLE",
    "IDS_VAL_KBPS",
    "IDS_VAL_OPEN",
    "IDS_VAL_SHARE",
    "IDS_VAL_ANY",
    "IDS_VAL_AUTO",
    "IDS_VAL_80211B_ONLY",
    "IDS_VAL_80211BG_MIXED",
    "IDS_VAL_LONG",
    "IDS_VAL_SHORT",
    "IDS_VAL_64_BITS",
    "IDS_VAL_128_BITS",
    "IDS_LAB_UPTIME",
    "IDS_LAB_TOTAL_UPTIME",
    "IDS_VAL_TTLS_INNER_AUTH",
    "IDS_VAL_PEAP_INNER_EAP",
    "IDS_VAL_NO",
    "IDS_ADDITION_DATA_RATE",
    "IDS_ADDITION_TRANSMIT",
    "IDS_ADDITION_RECEIVE",
    "IDS_ADDITION_KBPS",
    "IDS_ADDITION_MBPS",
    "IDS_ADDITION_DRIVER_VESION",
    "IDS_ADDITION_UI_VESION",
    "IDS_ADDITION_COPYRIGHT_I",
    "IDS_ADDITION_COPYRIGHT_II",
    "IDS_ADDITION_UI_NAME",
};

SkinLanguageTable::SkinLanguageTable(const std::string& programPath, const LanguageIniReader& reader) {
    Load(programPath, reader);
}

const std::string& SkinLanguageTable::Text(int slot) const {
    static const std::string empty;
    // The static empty string lets an out-of-range slot return a reference that stays valid.
    return slot >= 0 && slot < kSlots ? m_texts[slot] : empty;
}

const std::string& SkinLanguageTable::TextOfKey(const char* key) const {
    static const std::string empty;
    if (!key)
        return empty;
    // A linear, case-sensitive search; the keys mix upper and lower case, so the spelling must
    // match exactly.
    for (int i = 0; i < kKeyCount; ++i)
        if (std::strcmp(kKeys[i], key) == 0)
            return m_texts[kFirstKeySlot + i];
    return empty;
}

// Works only during Load, while m_reader is set and slot 0 already holds the file's path.
std::string SkinLanguageTable::ReadText(const std::string& section, const std::string& key) const {
    std::string text = m_reader->ReadText(section, key, m_texts[kLanguageFilePath]);
    if (text.size() > kMaxTextLength) {
        text.resize(kMaxTextLength);
    }
    return text;
}

// English is the fallback, never the choice: the first other section with the probe key wins.
bool SkinLanguageTable::SelectLanguage(const std::string& programPath, std::string* section) {
    m_texts[kLanguageFilePath] = programPath.substr(0, programPath.rfind('\\') + 1) + kLanguageFileName;
    *section = kEnglish;
    for (const char* name : kSectionOrder) {
        if (name != std::string(kEnglish) && !ReadText(name, kProbeKey).empty()) {
            *section = name;
            return true;
        }
    }
    // English stays selected here without being probed, so its own texts may turn out empty.
    return false;
}

// A key missing from the chosen section stays empty: there is no English fallback.
void SkinLanguageTable::Load(const std::string& programPath, const LanguageIniReader& reader) {
    // The reader is borrowed for the length of the load; clearing the pointer at the end leaves
    // nothing that could outlive the caller's object.
    m_reader = &reader;
    m_texts[kPlaceholderProfileName] = "Default";
    m_texts[kPlaceholderSsid] = "Any";
    std::string section;
    SelectLanguage(programPath, &section);
    // For other languages slot 1 stays empty, which SkinRunsInRussian takes as not Russian.
    if (section == kRussian) {
        m_texts[kRussianMarker] = kRussian;
    }
    for (int i = 0; i < kKeyCount; ++i) {
        m_texts[kFirstKeySlot + i] = ReadText(section, kKeys[i]);
    }
    m_reader = nullptr;
}
