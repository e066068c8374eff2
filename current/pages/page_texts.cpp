/*
 * Reads texts from INI files and sets page controls from them. Both setters take each text from
 * LanguageText, which calls IniText with the path in g_stringIniPath, so the file is looked up
 * again for every control.
 */
#include "current/pages/page_texts.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"

std::string IniText(const std::string& file, const char* section, const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(file.c_str());
    return reader.ReadString(section, key, defaultText);
}

std::string LanguageText(const char* section, const char* key, const char* defaultText) {
    return IniText(g_stringIniPath, section, key, defaultText);
}

void SetPageTexts(CWnd& page, const char* section, const PageText* texts, size_t count) {
    // The temporary string lives until the end of the whole statement, so its c_str() stays valid
    // during the call.
    for (size_t i = 0; i < count; ++i)
        page.SetDlgItemText(static_cast<int>(texts[i].id),
                            LanguageText(section, texts[i].key, texts[i].text).c_str());
}

void SetPageIniTexts(HWND page, const PageIniTextEntry* entries, size_t count) {
    for (size_t i = 0; i < count; ++i)
        ::SetDlgItemTextA(page, static_cast<int>(entries[i].id),
                          LanguageText(entries[i].section, entries[i].key, entries[i].text).c_str());
}
