/*
 * Maps a platform and version to a name and code through a chain of tests in which the first match
 * returns. The 9x line is told apart by minor version and build, the NT line by version pair and,
 * from 5.2 on, by word size. Whatever no test accepts ends as kUnknown.
 */
#include "current/engine/core/os_version_code.h"

#include <cstring>

namespace {

// Its code 0 lies below every threshold in the header, so an unknown system counts as older than
// Windows 2000.
constexpr OsVersionCode kUnknown = {"unknown Windows version", kOsCodeUnknown, false};

OsVersionCode Map9x(unsigned minor, uint32_t fullBuild) {
    // Windows 9x keeps version numbers in the high half of the build. With minor 10, 0x040A08AE
    // becomes 0x08AE, which is 2222, and gives Windows 98 SE.
    uint32_t build = fullBuild & 0xFFFF;
    if (minor < 10) {
        // The ranges join without a gap: 950, then 951 to 1080, then 1081 and up. Only builds
        // below 950 reach kUnknown.
        if (build == 950)
            return {"Windows 95", kOsCodeWindows95, false};
        if (build >= 951 && build <= 1080)
            return {"Windows 95 SP1", kOsCodeWindows95Sp1, false};
        if (build >= 1081)
            return {"Windows 95 OSR2", kOsCodeWindows95Osr2, false};
        return kUnknown;
    }
    if (minor == 10) {
        // The same scheme with 1998, 1999 to 2182, and 2183 and up.
        if (build == 1998)
            return {"Windows 98", kOsCodeWindows98, false};
        if (build >= 1999 && build <= 2182)
            return {"Windows 98 SP1", kOsCodeWindows98Sp1, false};
        if (build >= 2183)
            return {"Windows 98 SE", kOsCodeWindows98Se, false};
        return kUnknown;
    }
    if (minor == 90)
        return {"Windows ME", kOsCodeWindowsMe, false};
    return kUnknown;
}

OsVersionCode MapNt(unsigned major, unsigned minor, bool sixtyFourBit) {
    if (major == 3 && minor == 51)
        return {"Windows NT 3.51", kOsCodeWindowsNt351, false};
    if (major == 4 && minor == 0)
        return {"Windows NT 4", kOsCodeWindowsNt4, false};
    if (major == 5 && minor == 0)
        return {"Windows 2000", kOsCodeWindows2000, false};
    if (major == 5 && minor == 1)
        return {"Windows XP", kOsCodeWindowsXp, true};
    if (major == 5 && minor == 2)
        return sixtyFourBit ? OsVersionCode{"Windows X64", kOsCodeWindowsX64, true}
                            : OsVersionCode{"Windows 2003", kOsCodeWindows2003, true};
    if (major == 6 && minor == 0)
        return sixtyFourBit ? OsVersionCode{"Windows VistaX64", kOsCodeWindowsVistaX64, true}
                            : OsVersionCode{"Windows VistaX86", kOsCodeWindowsVistaX86, true};
    // Windows 7 and everything later that the rule reaches.
    if ((major == 6 && minor >= 1) || (major > 6 && minor != 0))
        return sixtyFourBit ? OsVersionCode{"Windows Vev7X64", kOsCodeWindows7X64, true}
                            : OsVersionCode{"Windows Vev7X86", kOsCodeWindows7X86, true};
    return kUnknown;
}

} // namespace

OsVersionCode MapOsVersion(const OsVersionFacts& facts) {
    switch (facts.platform) {
    case OsPlatform::Windows9x:
        // Map9x looks only at the minor version, so the major has to be checked here.
        return facts.major == 4 ? Map9x(facts.minor, facts.build) : kUnknown;
    case OsPlatform::WindowsNt:
        return MapNt(facts.major, facts.minor, facts.sixtyFourBit);
    case OsPlatform::WindowsCe:
        return {"Windows CE", kOsCodeWindowsCe, false};
    default:
        return kUnknown;
    }
}

bool IsSixtyFourBitArchitecture(const char* processorArchitecture) {
    // The null test must come first because strcmp needs a real string. The comparison respects
    // case: "X86" counts as 64-bit.
    return !processorArchitecture || std::strcmp(processorArchitecture, "x86") != 0;
}
