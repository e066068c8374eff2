#include "current/skin/skin_language_table.h"

#include "current/engine/runtime/globals.h"

// The last of the program's global objects to be constructed, the first destroyed.
SV_CONSTRUCT_LAST SkinLanguageTable g_SkinLanguageTable;

SkinLanguageTable::SkinLanguageTable() {
    m_texts[kPlaceholderProfileName] = "Default";
    m_texts[kPlaceholderSsid] = "Any";
    m_texts[kTitle] = "T914-V3-VEV7 Wireless LAN Utility";
}

const std::string& SkinLanguageTable::Text(int slot) const {
    static const std::string empty;
    return slot >= 0 && slot < kSlots ? m_texts[slot] : empty;
}
