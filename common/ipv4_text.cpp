/*
 * Reads the text once from left to right, shifting each part into the address, and stores the
 * result only after the whole text has passed.
 */
#include "common/ipv4_text.h"

bool ParseDottedIpv4(const std::string& text, uint32_t* address) {
    constexpr int kParts = 4;
    constexpr int kMaxDigits = 3;
    uint32_t value = 0;
    size_t at = 0;
    for (int part = 0; part < kParts; ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != '.')
                return false;
            ++at;
        }
        int digits = 0;
        unsigned number = 0;
        // Takes up to four digits so that a fourth can be seen and refused below; the cap also
        // keeps `number` at 9999 or less, far from overflow.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits <= kMaxDigits) {
            number = number * 10 + unsigned(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || digits > kMaxDigits || number > 255)
            return false;
        value = (value << 8) | number;
    }
    if (at != text.size())
        return false;
    if (address)
        *address = value;
    return true;
}
