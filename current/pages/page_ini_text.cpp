#include "current/pages/page_ini_text.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"

std::string PageIniText(const char* section, const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(section, key, defaultText);
}
