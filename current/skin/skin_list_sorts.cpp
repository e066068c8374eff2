/*
 * Maps a clicked column to a sort key through one small table per list, and reads channel texts as
 * numbers so that they can be ordered by value. Each table is indexed by the column number.
 */
#include "current/skin/skin_list_sorts.h"

#include <cctype>
#include <climits>

namespace {
// A negative column or one past the table's end gives None, so a table needs entries only up to
// its last sortable column.
template <size_t N> SortKey KeyAt(const SortKey (&keys)[N], int column) {
    return column >= 0 && size_t(column) < N ? keys[column] : SortKey::None;
}
} // namespace

SortKey SurveySortKey(int column) {
    static const SortKey kKeys[] = {SortKey::None, SortKey::Ssid, SortKey::Channel, SortKey::Signal};
    return KeyAt(kKeys, column);
}

SortKey ProfileListSortKey(int column) {
    static const SortKey kKeys[] = {SortKey::None, SortKey::Name, SortKey::Ssid};
    return KeyAt(kKeys, column);
}

SortKey ScanListSortKey(int column) {
    static const SortKey kKeys[] = {SortKey::None, SortKey::Ssid};
    return KeyAt(kKeys, column);
}

int ChannelTextNumber(const std::string& text) {
    size_t at = 0;
    // The cast matters: isspace is undefined for the negative values a plain char can have.
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Tested after each digit, so value stays far below the range of long long however long
        // the text is; "-99999999999" gives INT_MIN.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}
