/*
 * Forwards each profile driver call straight to its SvlLib function, adding no checks or state.
 */
#include "current/engine/profiles/svllib_profile_driver.h"

#include "svllib/svllib.h"

namespace {

class SvlLibDriver : public ProfileDriver {
public:
    void DeleteWindowsProfile(const char* name) override { SV_ACM_Delete_Profile(name); }
    int GetHostedNetworkProfile(char* document, int sizeArgument) override {
        return SV_ACM_SoftAP_GetProfile(document, sizeArgument);
    }
    void ProfileFromDocument(const char* document, ProfileRecord* record) override {
        SV_ACM_XMLtoProfile(document, record);
    }
    void GetMacAddressText(char* text) override { SV_GetMacAddressString(text); }
};

} // namespace

// The static object lives until the program ends, so the pointer given to SetProfileDriver stays
// valid across later store calls.
ProfileDriver& SvlLibProfileDriver() {
    static SvlLibDriver driver;
    return driver;
}
