/*
 * Looks up display texts in the INI file named by g_stringIniPath and puts them on a page's
 * controls. Each lookup sets up its own reader, so a changed path counts from the next call.
 */
#include "current/pages/page_ini_text.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"

std::string PageIniText(const char* section, const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(section, key, defaultText);
}

void SetPageIniTexts(HWND page, const PageIniTextEntry* entries, size_t count) {
    for (size_t index = 0; index < count; ++index)
        ::SetDlgItemTextA(
            page, static_cast<int>(entries[index].id),
            PageIniText(entries[index].section, entries[index].key, entries[index].text).c_str());
}
