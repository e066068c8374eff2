/*
 * Turns a pressed key into a search text, finds the row that matches it, and prepares texts for
 * display. The row searches fetch each text through a callback when they need it, so they keep no
 * list data of their own. Letter case is folded byte by byte.
 */
#include "current/skin/quick_list_text.h"

#include <cctype>
#include <iterator>

namespace {

constexpr unsigned kFirstTypedKey = 32;
constexpr unsigned kLastTypedKey = 126;

struct KeyText {
    unsigned key;
    const char* shifted;
    const char* unshifted; // nullptr: only a shifted entry
};

// The codes from 186 up are punctuation keys with their US-layout characters. The digits 48 to 57
// need no unshifted entry because their code already is the character.
const KeyText kKeyTexts[] = {
    {192, "~", "`"},    {189, "_", "-"},    {187, "+", "="},    {219, "{", "["},    {221, "}", "]"},
    {220, "|", "\\"},   {186, ":", ";"},    {222, "\"", "'"},   {188, "<", ","},    {190, ">", "."},
    {191, "?", "/"},    {48, ")", nullptr}, {49, "!", nullptr}, {50, "@", nullptr}, {51, "#", nullptr},
    {52, "$", nullptr}, {53, "%", nullptr}, {54, "^", nullptr}, {55, "&", nullptr}, {56, "*", nullptr},
    {57, "(", nullptr},
};

const KeyText* FindKey(unsigned virtualKey) {
    for (const KeyText& entry : kKeyTexts) {
        if (entry.key == virtualKey)
            return &entry;
    }
    return nullptr;
}

int Fold(char c) {
    // The cast is needed because toupper is undefined for negative values, which a plain char
    // above 127 can have.
    return std::toupper(static_cast<unsigned char>(c));
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (Fold(text[i]) != Fold(prefix[i]))
            return false;
    }
    return true;
}

} // namespace

const char* ShiftedKeyText(unsigned virtualKey) {
    const KeyText* entry = FindKey(virtualKey);
    return entry ? entry->shifted : nullptr;
}

const char* UnshiftedKeyText(unsigned virtualKey) {
    const KeyText* entry = FindKey(virtualKey);
    return entry ? entry->unshifted : nullptr;
}

bool TypeAheadText(unsigned virtualKey, bool shift, std::string* text) {
    const char* shifted = ShiftedKeyText(virtualKey);
    // Punctuation codes such as 192 lie outside this range and search only because the table lists
    // them.
    const bool typed = virtualKey >= kFirstTypedKey && virtualKey <= kLastTypedKey;
    if (!typed && !shifted)
        return false;
    text->clear();
    if (shift) {
        if (shifted)
            *text = shifted;
        return true;
    }
    const char* unshifted = UnshiftedKeyText(virtualKey);
    // Key 53 has a shifted entry but no unshifted one, so its own code is used and gives "5".
    if (shifted && unshifted)
        *text = unshifted;
    else
        *text = std::string(1, static_cast<char>(virtualKey));
    return true;
}

int TypeAheadMatch(int rowCount, int firstSelected, const std::string& search, const RowText& textOf) {
    const char wanted = search.empty() ? '\0' : search[0];
    auto matches = [&](int row) {
        const std::string text = textOf(row);
        const char first = text.empty() ? '\0' : text[0];
        return Fold(first) == Fold(wanted);
    };
    // Starting past the selected row lets a repeated search step on to the next match.
    for (int row = firstSelected + 1; row < rowCount; ++row) {
        if (row >= 0 && matches(row))
            return row;
    }
    // This pass includes the selected row again, so a lone match there is still found.
    for (int row = 0; row < rowCount; ++row) {
        if (matches(row))
            return row;
    }
    return -1;
}

int FindRowWithWrap(int rowCount, int start, const std::string& search, const RowText& textOf) {
    // Without this check an empty list would be asked for row 0 and the modulo below would divide
    // by zero.
    if (rowCount <= 0)
        return -1;
    if (start < 0 || start >= rowCount)
        start = 0;
    int row = start;
    // The test comes last because row equals start at the outset. Five rows searched from 3 are
    // visited as 3, 4, 0, 1, 2.
    do {
        if (StartsWithIgnoringCase(textOf(row), search))
            return row;
        row = (row + 1) % rowCount;
    } while (row != start);
    return -1;
}

std::string TooltipBufferText(const std::string& text) {
    return text.substr(0, kTooltipTextMax);
}

std::string DoubleAmpersands(const std::string& text) {
    std::string doubled;
    doubled.reserve(text.size());
    for (char c : text) {
        doubled += c;
        if (c == '&')
            doubled += '&';
    }
    return doubled;
}
