/*
 * Answers the shell's driver queries with fixed values that mean no adapter, no link and no radio
 * or access point state, through one shared object that ProgramShellDriver hands out.
 */
#include "current/engine/runtime/shell_driver.h"

namespace {

// Used when the driver library is not part of the build: there is never an adapter.
class NoLibraryShellDriver : public ShellDriver {
public:
    int MediaStatus() override { return 0; }
    void SignalInfo(int* signal, int* quality) override { *signal = *quality = -1; }
    void LinkInfo(int* state, int* type, char* ssid, unsigned char bssid[6]) override {
        *state = 0;
        *type = -1;
        // The caller's buffers are filled too, so it reads an empty SSID and a zero BSSID, not
        // leftovers.
        ssid[0] = '\0';
        for (int index = 0; index < 6; ++index)
            bssid[index] = 0;
    }
    void Stop() override {}
    bool ApIsSupported() override { return false; }
    bool ApGetIsApMode() override { return false; }
    bool HardwareRadioOff() override { return false; }
    bool IsRadioOff() override { return false; }
    bool ZeroConfigService() override { return false; }
    bool IsXpConfig() override { return false; }
    bool SoftApIsEnable() override { return false; }
    int SoftApGetStatus() override { return 0; }
};

} // namespace

ShellDriver& ProgramShellDriver() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static NoLibraryShellDriver driver;
    return driver;
}
