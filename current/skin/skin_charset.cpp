#include "current/skin/skin_charset.h"

#include <cctype>
#include <string>

bool SkinRunsInRussian(const SkinLanguageTable& table) {
    static const std::string kRussian = "russian";
    const std::string& marker = table.Text(SkinLanguageTable::kRussianMarker);
    if (marker.size() != kRussian.size())
        return false;
    for (size_t i = 0; i < marker.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(marker[i])) != kRussian[i])
            return false;
    }
    return true;
}

int SkinFontCharset(const SkinLanguageTable& table, int templateCharset) {
    return SkinRunsInRussian(table) ? kRussianCharset : templateCharset;
}
