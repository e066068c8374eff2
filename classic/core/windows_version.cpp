/*
 * Narrows the current client's version mapping to the systems the classic client knows, and adds
 * the service pack where the mapping keeps it.
 */
#include "classic/core/windows_version.h"

ClassicWindowsVersion MapClassicWindowsVersion(const OsVersionFacts& facts, const char* servicePack) {
    OsVersionCode mapped = MapOsVersion(facts);
    // Without the second test, Windows CE would be mapped again as unknown too.
    if (mapped.code > kOsCodeWindowsVistaX64 && mapped.code != kOsCodeWindowsCe)
        mapped = MapOsVersion({OsPlatform::Win32s, 0, 0, 0, false});
    ClassicWindowsVersion version{mapped.name, mapped.code, {}};
    if (mapped.keepsServicePack && servicePack)
        version.servicePack = servicePack;
    return version;
}

bool IsWindows2000Name(const std::string& name) {
    return name.find("Windows 2000") != std::string::npos;
}
