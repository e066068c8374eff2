// SkinLanguageTable: the skinned interface's table of 128 texts, read once from the section
// of "language\Lang.ini" that the language rule picks. Readers index the slots by number.
#pragma once

#include <string>

// Reads one value of an INI file; empty when the file, section or key is missing.
class LanguageIniReader {
public:
    virtual ~LanguageIniReader() = default;
    virtual std::string ReadText(const std::string& section, const std::string& key,
                                 const std::string& path) const = 0;
};

class SkinLanguageTable {
public:
    static constexpr int kSlots = 128;
    static constexpr int kLanguageFilePath = 0;
    static constexpr int kRussianMarker = 1;
    static constexpr int kPlaceholderProfileName = 2;
    static constexpr int kPlaceholderSsid = 3;
    static constexpr int kTitle = 48;
    static constexpr int kFirstKeySlot = 4;
    static constexpr int kKeyCount = kSlots - kFirstKeySlot;
    // The system reads through a 512-byte buffer.
    static constexpr size_t kMaxTextLength = 511;
    static const char* const kKeys[kKeyCount];

    // All slots empty.
    SkinLanguageTable() = default;
    // Loads from the language file beside the program at programPath.
    SkinLanguageTable(const std::string& programPath, const LanguageIniReader& reader);

    const std::string& Text(int slot) const;
    // The text of a key of kKeys (the pages' rules name their texts by key); empty for another.
    const std::string& TextOfKey(const char* key) const;

private:
    void Load(const std::string& programPath, const LanguageIniReader& reader);
    std::string ReadText(const std::string& section, const std::string& key) const;
    bool SelectLanguage(const std::string& programPath, std::string* section);

    const LanguageIniReader* m_reader = nullptr;
    std::string m_texts[kSlots];
};

extern SkinLanguageTable g_SkinLanguageTable;
