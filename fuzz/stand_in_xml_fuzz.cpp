// libFuzzer target: the Native Wifi stand-in's XML reader, and the profile and EAP user
// documents read through it, over any text an application hands the stand-in.
#include "sim/wlanapi/profile_document.h"
#include "sim/wlanapi/xml_reader.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)ParseXml(text);
    const ProfileParseResult profile = ParseWlanProfile(text);
    const UserDataParseResult user = ParseEapUserData(text);
    if (profile.ok && user.ok) {
        (void)SecurityOfProfile(profile.profile, &user.data);
    }
    (void)RedactSecrets(text);
    return 0;
}
