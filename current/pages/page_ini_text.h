// The tabs' texts from the language file (String.ini): one key of one section, or its default,
// and a table of control texts set in one go.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

std::string PageIniText(const char* section, const char* key, const char* defaultText);

// One control's text: the key of a section, with its default.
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
