// The texts of the skinned list: the type-ahead character of a key, the row searches, the
// tooltip as the tooltip's buffer takes it and the cell text as DrawText shows it.
#pragma once

#include <functional>
#include <string>

// The character a key types with Shift down and up, by virtual-key code; nullptr: no entry.
const char* ShiftedKeyText(unsigned virtualKey);
const char* UnshiftedKeyText(unsigned virtualKey);

// The type-ahead search text of a key: false when the key does not search (its code is not
// 32 to 126 and it has no shifted entry). With Shift down a key without a shifted entry
// searches for the empty text; without Shift a key in both tables types its unshifted entry,
// any other the character of its code (letters as capitals, Down as "(").
bool TypeAheadText(unsigned virtualKey, bool shift, std::string* text);

// A row's text, asked for by row number.
using RowText = std::function<std::string(int row)>;

// The first row after firstSelected (-1: none), then from row 0 on, whose text starts with
// the search text's first character, any letter case (an empty search text matches an empty
// row text); -1 when none does.
int TypeAheadMatch(int rowCount, int firstSelected, const std::string& search, const RowText& textOf);

// The first row from start on (row 0 when start is past the last), wrapping round once, whose
// text begins with the search text, any letter case; -1 when none does or there are no rows.
int FindRowWithWrap(int rowCount, int start, const std::string& search, const RowText& textOf);

// The tooltip's text buffer holds 80 characters: the text is cut to 79.
constexpr size_t kTooltipTextMax = 79;
std::string TooltipBufferText(const std::string& text);

// Every "&" doubled, so DrawText shows it instead of underlining the next character.
std::string DoubleAmpersands(const std::string& text);
