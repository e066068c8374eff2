/*
 * Cuts a text into pieces in one pass, with start marking where the current piece begins.
 */
#include "current/skin/split_string.h"

int SplitString(const std::string& text, char separator, std::vector<std::string>& pieces) {
    pieces.clear();
    const char* start = text.c_str();
    for (const char* p = start;; ++p) {
        // The end closes a piece too, so "" gives one empty piece and "a+" split at '+' gives "a"
        // and "".
        if (*p == '\0') {
            pieces.emplace_back(start, p);
            break;
        }
        if (*p == separator) {
            pieces.emplace_back(start, p);
            start = p + 1;
        }
    }
    return static_cast<int>(pieces.size());
}
