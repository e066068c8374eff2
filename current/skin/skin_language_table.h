// SkinLanguageTable: the skinned interface's table of 128 texts. Its own loading of
// "language\Lang.ini" is not built yet; it holds the fixed texts the shell and the profile
// store read.
#pragma once

#include <string>

class SkinLanguageTable {
public:
    static constexpr int kSlots = 128;
    static constexpr int kPlaceholderProfileName = 2;
    static constexpr int kPlaceholderSsid = 3;
    static constexpr int kTitle = 48;

    SkinLanguageTable();
    const std::string& Text(int slot) const;

private:
    std::string m_texts[kSlots];
};

extern SkinLanguageTable g_SkinLanguageTable;
