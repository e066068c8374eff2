// The character set of the fonts of skinned lists and combo boxes: Cyrillic while the skinned
// interface runs in Russian, otherwise the one the dialog template gave.
#pragma once

#include "current/skin/skin_language_table.h"

constexpr int kRussianCharset = 204;

// Slot 1 of the table reads "Russian" (any letter case).
bool SkinRunsInRussian(const SkinLanguageTable& table);

int SkinFontCharset(const SkinLanguageTable& table, int templateCharset);
