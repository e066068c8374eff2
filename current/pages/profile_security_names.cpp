/*
 * Turns authentication and cipher enumerators into the display texts of a SecurityNames table. The
 * enumerators are those SecurityNamesOfFlags picks from a record's flags, so the two steps
 * together give a profile's texts.
 */
#include "current/pages/profile_security_text.h"

#include "current/skin/security_names.h"

const SecurityNames& ProgramSecurityNames() {
    // g_pSecurityNames must point to a table before the first call, as it is dereferenced at once.
    return *g_pSecurityNames;
}

const std::string& AuthenticationText(const SecurityNames& names, ProfileAuthName name) {
    switch (name) {
    case ProfileAuthName::Shared:
        return names[kAuthShared];
    case ProfileAuthName::Wpa:
        return names[kAuthWpa];
    case ProfileAuthName::WpaPsk:
        return names[kAuthWpaPsk];
    case ProfileAuthName::Wpa2:
        return names[kAuthWpa2];
    case ProfileAuthName::Wpa2Psk:
        return names[kAuthWpa2Psk];
    case ProfileAuthName::Dot1x:
        return names[kAuth8021x];
    // Open shares the last return with any value outside the enumeration. Having no default label
    // lets the compiler warn when a new enumerator is not handled.
    case ProfileAuthName::Open:
        break;
    }
    return names[kAuthOpen];
}

const std::string& CipherText(const SecurityNames& names, ProfileCipherName name) {
    switch (name) {
    case ProfileCipherName::Wep:
        return names[kCipherWep];
    case ProfileCipherName::Tkip:
        return names[kCipherTkip];
    case ProfileCipherName::Aes:
        return names[kCipherAes];
    case ProfileCipherName::None:
        break;
    }
    return names[kCipherNone];
}
