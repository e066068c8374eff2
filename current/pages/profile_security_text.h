// The authentication and cipher names shown for a stored profile's flags.
#pragma once

#include <string>

struct ProfileFlags;
class SecurityNames;

// What the flags say, in the terms the names are kept under.
enum class ProfileAuthName { Open, Shared, Wpa, WpaPsk, Wpa2, Wpa2Psk, Dot1x };
enum class ProfileCipherName { None, Wep, Tkip, Aes };

struct ProfileSecurityNames {
    ProfileAuthName authentication = ProfileAuthName::Open;
    ProfileCipherName cipher = ProfileCipherName::None;
};

// Without privacy: open and none, whatever the other bits say.
ProfileSecurityNames SecurityNamesOfFlags(const ProfileFlags& flags);
// The skin's names of the process (g_pSecurityNames).
const SecurityNames& ProgramSecurityNames();
const std::string& AuthenticationText(const SecurityNames& names, ProfileAuthName name);
const std::string& CipherText(const SecurityNames& names, ProfileCipherName name);
