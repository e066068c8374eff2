// The version panel of the hidden About sheet, filled at every adapter start.
#include "classic/shell/main_form.h"
#include "classic/shell/system_checks.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

namespace {

constexpr const char* kPanelUtilityVersion = "v1.3.1.070607.beta";
constexpr const char* kPanelEepromVersion = "v2.0.0b2";
constexpr size_t kDriverTextSize = 100;

} // namespace

void TMain_Form::ShowVersionPanel() {
    std::string name;
    std::string servicePack;
    int code = 0;
    GetWindowsVersion(name, code, servicePack);
    OS_ver->Caption = name + " " + servicePack;
    char driverText[kDriverTextSize] = {};
    int upTime = 0;
    SV_GetStatusDriverInfo(driverText, &upTime);
    driverText[kDriverTextSize - 1] = '\0';
    Driver_ver->Caption = driverText;
    UI_ver->Caption = kPanelUtilityVersion;
    EEPROM_ver->Caption = kPanelEepromVersion;
}
