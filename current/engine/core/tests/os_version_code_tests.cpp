// The Windows version codes, from the version numbers and the processor.
#include "current/engine/core/os_version_code.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Checks how version numbers become one numeric code with a name, and how other code then asks
// questions of that code. MapOsVersion is run over a table in which platform, version, build and
// the wide flag decide the result. The range questions are tested on codes at either side of their
// limits. The last test covers the processor string that tells 32-bit from 64-bit systems.
TEST(OsVersionCodeTest, TableOfVersions) {
    struct Case {
        OsPlatform platform;
        unsigned major, minor;
        // Decides within Windows 95: 949 is unknown, 950 is the first release, 951 to 1080 are
        // SP1. Windows 9x repeats the version in the high word, so 0x04000000 | 951 must count as
        // 951 and not as a huge build.
        uint32_t build;
        // Separates the pairs 105/106, 107/108 and 109/110. Windows 2000 has a single code, so its
        // row gives 103 even with the flag set.
        bool wide;
        // Versions 6.2 and 6.3 share the codes of 6.1: 109, or 110 when wide. Zero stands for an
        // unknown version.
        int code;
        // Compared letter for letter, so the unusual spellings are part of the expected result.
        const char* name;
    } cases[] = {
        {OsPlatform::Windows9x, 4, 0, 950, false, 1, "Windows 95"},
        {OsPlatform::Windows9x, 4, 0, 0x04000000u | 951, false, 2, "Windows 95 SP1"},
        {OsPlatform::Windows9x, 4, 0, 1080, false, 2, "Windows 95 SP1"},
        {OsPlatform::Windows9x, 4, 3, 1081, false, 3, "Windows 95 OSR2"},
        {OsPlatform::Windows9x, 4, 0, 949, false, 0, "unknown Windows version"},
        {OsPlatform::Windows9x, 4, 10, 1998, false, 4, "Windows 98"},
        {OsPlatform::Windows9x, 4, 10, 2182, false, 5, "Windows 98 SP1"},
        {OsPlatform::Windows9x, 4, 10, 2222, false, 6, "Windows 98 SE"},
        {OsPlatform::Windows9x, 4, 90, 3000, false, 7, "Windows ME"},
        {OsPlatform::WindowsNt, 3, 51, 1057, false, 101, "Windows NT 3.51"},
        {OsPlatform::WindowsNt, 4, 0, 1381, false, 102, "Windows NT 4"},
        {OsPlatform::WindowsNt, 5, 0, 2195, true, 103, "Windows 2000"},
        {OsPlatform::WindowsNt, 5, 1, 2600, false, 104, "Windows XP"},
        {OsPlatform::WindowsNt, 5, 2, 3790, false, 105, "Windows 2003"},
        {OsPlatform::WindowsNt, 5, 2, 3790, true, 106, "Windows X64"},
        {OsPlatform::WindowsNt, 6, 0, 6000, false, 107, "Windows VistaX86"},
        {OsPlatform::WindowsNt, 6, 0, 6000, true, 108, "Windows VistaX64"},
        {OsPlatform::WindowsNt, 6, 1, 7601, false, 109, "Windows Vev7X86"},
        {OsPlatform::WindowsNt, 6, 1, 7601, true, 110, "Windows Vev7X64"},
        {OsPlatform::WindowsNt, 6, 2, 9200, false, 109, "Windows Vev7X86"},
        {OsPlatform::WindowsNt, 6, 3, 9600, true, 110, "Windows Vev7X64"},
        {OsPlatform::WindowsNt, 10, 1, 19041, true, 110, "Windows Vev7X64"},
        {OsPlatform::WindowsNt, 10, 0, 19041, true, 0, "unknown Windows version"},
        {OsPlatform::WindowsNt, 3, 10, 528, false, 0, "unknown Windows version"},
        {OsPlatform::WindowsCe, 5, 0, 1, false, 201, "Windows CE"},
        {OsPlatform::Win32s, 3, 10, 1, false, 0, "unknown Windows version"},
    };
    for (const Case& c : cases) {
        // The braces fill the argument by position: platform, major, minor, build, wide.
        OsVersionCode result = MapOsVersion({c.platform, c.major, c.minor, c.build, c.wide});
        EXPECT_EQ(result.code, c.code) << c.major << "." << c.minor << " build " << c.build;
        EXPECT_STREQ(result.name, c.name) << c.major << "." << c.minor;
        // Holds for every row: true from Windows XP to Windows 7 X64, false for older systems, for
        // 0 and for Windows CE.
        EXPECT_EQ(result.keepsServicePack, c.code >= kOsCodeWindowsXp && c.code <= kOsCodeWindows7X64)
            << c.code;
    }
}

// Three boundaries are pinned by their neighbours: NT 4 and 2000, X64 and Vista X86, Vista X64 and
// 7 X86. Both Vista codes fall between the groups and answer false to all four questions. Windows
// CE has a higher code than the NT systems and so answers as Windows 7 or later.
TEST(OsVersionCodeTest, ThresholdsFallBetweenTheirNeighbours) {
    struct Case {
        int code;
        bool before2000, xpOrEarlier, windows7OrLater, windows2000ToXp;
    } cases[] = {
        {kOsCodeWindowsMe, true, true, false, false},
        {kOsCodeWindowsNt4, true, true, false, false},
        {kOsCodeWindows2000, false, true, false, true},
        {kOsCodeWindowsX64, false, true, false, true},
        {kOsCodeWindowsVistaX86, false, false, false, false},
        {kOsCodeWindowsVistaX64, false, false, false, false},
        {kOsCodeWindows7X86, false, false, true, false},
        {kOsCodeWindowsCe, false, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBeforeWindows2000(c.code), c.before2000) << c.code;
        EXPECT_EQ(IsXpOrEarlier(c.code), c.xpOrEarlier) << c.code;
        EXPECT_EQ(IsWindows7OrLater(c.code), c.windows7OrLater) << c.code;
        EXPECT_EQ(IsWindows2000ToXp(c.code), c.windows2000ToXp) << c.code;
    }
}

// The comparison is case-sensitive, so "X86" already counts as 64-bit, and so do an empty and a
// null string.
TEST(OsVersionCodeTest, OnlyExactlyX86IsThirtyTwoBit) {
    EXPECT_FALSE(IsSixtyFourBitArchitecture("x86"));
    EXPECT_TRUE(IsSixtyFourBitArchitecture("AMD64"));
    EXPECT_TRUE(IsSixtyFourBitArchitecture("X86"));
    EXPECT_TRUE(IsSixtyFourBitArchitecture(""));
    EXPECT_TRUE(IsSixtyFourBitArchitecture(nullptr));
}

} // namespace
