/*
 * Binds the shell's driver seam to the SvlLib C functions. Most overrides pass straight through
 * and turn the library's integer answers into bool by comparing with zero; StartFirstAdapter is
 * the one with a sequence of its own.
 */
#include "current/engine/shell_driver.h"

#include "svllib/svllib.h"

#include <memory>

namespace {

class SvlLibShellDriver : public ShellDriver {
public:
    int MediaStatus() override { return SV_GetStatusMediaStatus(); }
    void SignalInfo(int* signal, int* quality) override { SV_GetStatusSignalInfo(signal, quality); }
    void LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) override {
        SV_GetStatusLinkInfo(state, type, ssid, bssid);
    }
    bool StartFirstAdapter() override {
        auto list = std::make_unique<AdapterList>();
        // A successful call that lists no adapters counts as failure too, so index 0 is selected
        // only when an entry exists.
        if (!SV_GetAdapterList(list.get(), 0) || list->AdapterNumber == 0)
            return false;
        // The default index is set before the adapter with that index is opened.
        SV_SetDefaultAdapterIndex(0);
        return SV_Initialize(0) != 0;
    }
    void Stop() override { SV_Stop(); }
    bool ApIsSupported() override { return SV_AP_IsSupported() != 0; }
    bool ApGetIsApMode() override { return SV_AP_GetIsAPMode() != 0; }
    bool HardwareRadioOff() override { return SV_GetStatusHardwareRadioOff() != 0; }
    bool IsRadioOff() override { return SV_GetIsRadioOff() != 0; }
    bool ZeroConfigService() override { return SV_ZeroConfigService() != 0; }
    bool IsXpConfig() override { return SV_IsXPConfig() != 0; }
    bool SoftApIsEnable() override { return SV_ACM_SoftAP_IsEnable() != 0; }
    int SoftApGetStatus() override { return SV_ACM_SoftAP_GetStatus(); }
};

} // namespace

ShellDriver& ProgramShellDriver() {
    // Built on the first call and shared by all callers for the rest of the program.
    static SvlLibShellDriver driver;
    return driver;
}
