// The texts of the pages from the language file ("String.ini") and reads of the settings files.
#pragma once

#include "platform/mfc/wnd.h"

#include <windows.h>

#include <cstddef>
#include <string>

// One control's text: its key in the page's section of the language file and the English default.
struct PageText {
    UINT id;
    const char* key;
    const char* text;
};

// A key of the INI file `file`, or the default.
std::string IniText(const std::string& file, const char* section, const char* key, const char* defaultText);
// A key of the language file (g_stringIniPath), or the default.
std::string LanguageText(const char* section, const char* key, const char* defaultText);

// Sets each control of `page` to its text from `section` of the language file.
void SetPageTexts(CWnd& page, const char* section, const PageText* texts, size_t count);
template <size_t N> void SetPageTexts(CWnd& page, const char* section, const PageText (&texts)[N]) {
    SetPageTexts(page, section, texts, N);
}

// One control's text where a page takes its texts from several sections.
struct PageIniTextEntry {
    UINT id;
    const char* section;
    const char* key;
    const char* text;
};

void SetPageIniTexts(HWND page, const PageIniTextEntry* entries, size_t count);
template <size_t N> void SetPageIniTexts(HWND page, const PageIniTextEntry (&entries)[N]) {
    SetPageIniTexts(page, entries, N);
}
