// The character set of the fonts that lists and combo boxes of the skinned pages take: Cyrillic
// while the skinned interface runs in Russian, else the one their template gave them.
#pragma once

#include <string>

constexpr int kRussianCharset = 204; // RUSSIAN_CHARSET

// Whether the language table's Russian marker (its slot 1) says Russian, in any letter case.
bool SkinRunsInRussian(const std::string& russianMarker);

// The character set of a list's or combo box's font.
int SkinFontCharset(bool russian, int templateCharset);
