// The version panel of the hidden About sheet, filled at every adapter start.
#include "classic/shell/driver_version.h"
#include "classic/shell/main_form.h"
#include "classic/shell/system_checks.h"

namespace {

constexpr const char* kPanelUtilityVersion = "v1.3.1.070607.beta";
constexpr const char* kPanelEepromVersion = "v2.0.0b2";

} // namespace

void TMain_Form::ShowVersionPanel() {
    std::string name;
    std::string servicePack;
    int code = 0;
    GetWindowsVersion(name, code, servicePack);
    OS_ver->Caption = name + " " + servicePack;
    Driver_ver->Caption = ReadDriverVersion();
    UI_ver->Caption = kPanelUtilityVersion;
    EEPROM_ver->Caption = kPanelEepromVersion;
}
