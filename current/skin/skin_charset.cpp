/*
 * Recognises the Russian marker and picks the font character set from it.
 */
#include "current/skin/skin_charset.h"

#include <cctype>

bool SkinRunsInRussian(const std::string& russianMarker) {
    static const char kRussian[] = "Russian";
    if (russianMarker.size() != sizeof kRussian - 1)
        return false;
    for (size_t i = 0; i < russianMarker.size(); ++i) {
        // The casts matter for bytes above 127: as negative char values they would be outside
        // tolower's range.
        if (std::tolower(static_cast<unsigned char>(russianMarker[i])) !=
            std::tolower(static_cast<unsigned char>(kRussian[i])))
            return false;
    }
    return true;
}

int SkinFontCharset(bool russian, int templateCharset) {
    return russian ? kRussianCharset : templateCharset;
}
