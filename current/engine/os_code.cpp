/*
 * Asks Windows for its version and turns it into a name, a code and a service-pack text, or into a
 * yes or no for XP and later. GetOsCode adds the processor architecture from the registry and
 * leaves the choice to MapOsVersion.
 */
#include "current/engine/os_code.h"

#include "current/engine/os_version_code.h"
#include "current/engine/utility_registry.h"

#include <windows.h>

int GetOsCode(std::string* name, int* code, std::string* servicePack) {
    *name = "unknown Windows version";
    *code = 0;
    servicePack->clear();
    OSVERSIONINFOA info{};
    // GetVersionExA fails unless the size is set beforehand.
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info))
        return 0;
    // Zero-filled, so it reads as an empty string if no value is written; the result of the read
    // is not checked.
    char architecture[20] = {};
    DWORD size = sizeof architecture;
    ReadUtilityRegValue("SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", "PROCESSOR_ARCHITECTURE",
                        architecture, &size);
    OsVersionFacts facts{static_cast<OsPlatform>(info.dwPlatformId), info.dwMajorVersion, info.dwMinorVersion,
                         info.dwBuildNumber, IsSixtyFourBitArchitecture(architecture)};
    OsVersionCode result = MapOsVersion(facts);
    *name = result.name;
    *code = result.code;
    if (result.keepsServicePack)
        *servicePack = info.szCSDVersion;
    return 1;
}

bool IsXpOrLater() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info))
        return false;
    // Version 5.0 gives false, 5.1 and 5.2 true; from 6 on the minor number no longer matters.
    return (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1) || info.dwMajorVersion >= 6;
}
