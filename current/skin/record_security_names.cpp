/*
 * Translates the security fields of a profile's flags into name codes by table lookup, and those
 * names into a security type. The type is derived from the same names, so the two results cannot
 * disagree.
 */
#include "current/skin/record_security_names.h"

#include <iterator>

#include "current/skin/security_names.h"
#include "current/skin/security_type_text.h"

namespace {
// By ProfileFlags::Authentication(), Dot1xKind() and Cipher().
constexpr int kAuthNames[] = {SecurityName::kAuthOpen, SecurityName::kAuthShared, SecurityName::kAuthWpaPsk,
                              SecurityName::kAuthWpa2Psk};
constexpr int kDot1xNames[] = {SecurityName::kAuthWpa, SecurityName::kAuthWpa2, SecurityName::kAuth8021x};
constexpr int kCipherNames[] = {SecurityName::kCipherNone, SecurityName::kCipherWep,
                                SecurityName::kCipherTkip, SecurityName::kCipherAes};

int NameAt(const int* names, size_t count, uint32_t value) {
    // A value past the table's end, such as 3 for the three Dot1x names, gives -1 instead of an
    // outside read.
    return value < count ? names[value] : -1;
}
} // namespace

RecordSecurity SecurityNamesOfRecord(ProfileFlags flags) {
    // When Dot1x is set, the Authentication field is not consulted at all.
    const int auth = flags.Dot1x() ? NameAt(kDot1xNames, std::size(kDot1xNames), flags.Dot1xKind())
                                   : NameAt(kAuthNames, std::size(kAuthNames), flags.Authentication());
    return {auth, NameAt(kCipherNames, std::size(kCipherNames), flags.Cipher())};
}

int SecurityTypeOfRecord(ProfileFlags flags) {
    const RecordSecurity names = SecurityNamesOfRecord(flags);
    return SecurityTypeIndexOf(names.auth, names.cipher);
}
