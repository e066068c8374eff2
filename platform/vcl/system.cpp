/*
 * Compares two names character by character after lowering A to Z; bytes outside that range,
 * accented letters included, must match exactly.
 */
#include "platform/vcl/system.h"

namespace sv::vcl {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace sv::vcl
