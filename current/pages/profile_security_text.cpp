// Reads the flags; the names' indexes are in profile_security_names.cpp, apart, because the
// record's and the skin's enumerations share some names.
#include "current/pages/profile_security_text.h"

#include "common/profile_record.h"

ProfileSecurityNames SecurityNamesOfFlags(const ProfileFlags& flags) {
    ProfileSecurityNames result;
    // Without privacy the result keeps its default names and the remaining flags are not read.
    if (!flags.Privacy())
        return result;
    if (flags.Dot1x()) {
        switch (flags.Dot1xKind()) {
        case kDot1xWpa2:
            result.authentication = ProfileAuthName::Wpa2;
            break;
        case kDot1xWep:
            result.authentication = ProfileAuthName::Dot1x;
            break;
        // Any kind other than the two above is shown as Wpa.
        default:
            result.authentication = ProfileAuthName::Wpa;
            break;
        }
    } else {
        static const ProfileAuthName kByAuthentication[] = {ProfileAuthName::Open, ProfileAuthName::Shared,
                                                            ProfileAuthName::WpaPsk,
                                                            ProfileAuthName::Wpa2Psk};
        // The table's order must follow the stored authentication values. The mask keeps the index
        // within its four entries: 2 gives WpaPsk, and 5 would become 1, Shared.
        result.authentication = kByAuthentication[flags.Authentication() & 3];
    }
    static const ProfileCipherName kByCipher[] = {ProfileCipherName::None, ProfileCipherName::Wep,
                                                  ProfileCipherName::Tkip, ProfileCipherName::Aes};
    // The cipher is read the same way with or without 802.1X; for example, 3 gives Aes.
    result.cipher = kByCipher[flags.Cipher() & 3];
    return result;
}
