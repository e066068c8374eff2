/*
 * Converts access-point addresses between text and bytes and checks the timing ranges. Bytes are
 * kept in written order, with index 0 leftmost. WDS edits are read leniently, with short or odd
 * text still giving a byte, whereas the MAC filter accepts one exact form. No state is kept
 * between calls.
 */
#include "current/pages/ap_address_rules.h"

#include "current/pages/advanced_page_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kBeaconMin = 20;
constexpr int kBeaconMax = 1000;
constexpr int kDtimMin = 1;
constexpr int kDtimMax = 255;
constexpr size_t kMacTextChars = 17;
constexpr size_t kMacByteEditChars = 3;

int HexValue(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u))
        return c - '0';
    // The caller must have checked for a hex digit: 'b' gives 11, but other characters give
    // meaningless numbers.
    return std::toupper(u) - 'A' + 10;
}

} // namespace

bool WdsPeerFromEdits(const std::string edits[6], uint8_t mac[6]) {
    bool any = false;
    for (int index = 0; index < 6; ++index) {
        std::string text = edits[index].substr(0, kMacByteEditChars);
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        // Padding on the left makes "5" into "05" and an empty edit into "00", so a blank field
        // counts as zero.
        if (text.size() < 2)
            text.insert(0, 2 - text.size(), '0');
        mac[index] = HexPairToByte(text.substr(0, 2));
        // All six bytes are written before the result is known, so mac is filled with zeros when
        // this returns false.
        any = any || mac[index] != 0;
    }
    return any;
}

void IpTextToBytes(uint8_t bytes[4], const std::string& text) {
    if (text.empty())
        return;
    std::string rest = text;
    // Filling from the right means "1.2.3" sets bytes[1] to bytes[3] and leaves bytes[0] alone.
    // With five fields the leftmost is ignored.
    for (int field = 3; field >= 0; --field) {
        const size_t dot = rest.rfind('.');
        const std::string part = dot == std::string::npos ? rest : rest.substr(dot + 1);
        // Text that does not start with a number gives 0, and the cast keeps the low eight bits,
        // so 300 becomes 44.
        bytes[field] = static_cast<uint8_t>(std::strtol(part.c_str(), nullptr, 10));
        if (dot == std::string::npos)
            break;
        rest.erase(dot);
    }
}

std::string DottedText(const uint8_t bytes[4]) {
    // Four three-digit fields and three dots take 15 characters, which leaves one for the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

bool IsZeroAddress(const uint8_t bytes[4]) {
    return bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0;
}

std::string JoinDnsText(bool automatic, const uint8_t primary[4], const uint8_t secondary[4]) {
    if (automatic)
        return {};
    const bool hasPrimary = !IsZeroAddress(primary);
    const bool hasSecondary = !IsZeroAddress(secondary);
    if (hasPrimary && hasSecondary)
        return DottedText(primary) + "," + DottedText(secondary);
    if (hasPrimary)
        return DottedText(primary);
    // A lone secondary is returned without a comma, so SplitDnsText reads it back as the primary.
    return hasSecondary ? DottedText(secondary) : std::string();
}

void SplitDnsText(const std::string& text, std::string& primary, std::string& secondary) {
    // Splitting at the last comma leaves any earlier ones in the primary text.
    const size_t comma = text.rfind(',');
    if (comma == std::string::npos) {
        primary = text;
        secondary = "0.0.0.0";
        return;
    }
    primary = text.substr(0, comma);
    secondary = text.substr(comma + 1);
}

ApTimingCheck CheckApTiming(int beaconInterval, int dtimPeriod) {
    if (beaconInterval < kBeaconMin || beaconInterval > kBeaconMax)
        return ApTimingCheck::kBeaconOutOfRange;
    if (dtimPeriod < kDtimMin || dtimPeriod > kDtimMax)
        return ApTimingCheck::kDtimOutOfRange;
    return ApTimingCheck::kOk;
}

bool MacFilterTextToBytes(const std::string& text, uint8_t mac[6]) {
    // The length is settled first so that the fixed positions read below exist.
    if (text.size() != kMacTextChars)
        return false;
    for (size_t pos = 0; pos < kMacTextChars; ++pos) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        // Positions 2, 5, 8, 11 and 14 must be colons and the rest hex digits.
        if (pos % 3 == 2 ? c != ':' : !std::isxdigit(c))
            return false;
    }
    // Conversion starts after the whole text has passed, so a refused text leaves mac untouched.
    // The pair "1F" gives 1 * 16 + 15 = 31.
    for (int index = 0; index < 6; ++index)
        mac[index] = static_cast<uint8_t>(HexValue(text[index * 3]) * 16 + HexValue(text[index * 3 + 1]));
    return true;
}
