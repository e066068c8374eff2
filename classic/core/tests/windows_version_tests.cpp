// The classic client's version table: the current client's rows up to Vista, nothing later.
#include "classic/core/windows_version.h"

#include <gtest/gtest.h>

namespace {

// Maps platform, version numbers, build and the wide flag to a code, a name and a service pack
// text. The cases sit on both sides of the build limits, where a wrong comparison would pick the
// neighbouring row. The same service pack text is passed in for each case, so the last column
// shows which systems keep it: the mapped ones from 5.1 on do, the others return it empty.
TEST(ClassicWindowsVersionTest, TableOfVersions) {
    struct Case {
        OsPlatform platform;
        unsigned major, minor;
        // Builds separate releases that share a version number: 950 is Windows 95 and 951 to 1080
        // its SP1, while for 4.10 the steps come after 1998 and 2182. Unless the high half is
        // masked off, 0x040003B6 would be far above 950 and miss the first row.
        uint32_t build;
        // Tells 105 from 106 and 107 from 108, but 5.1 stays 104 either way.
        bool wide;
        // 0 means unknown. Versions 6.1 and 10.0 get it too, as a newer system is not mapped to
        // the nearest known row.
        int code;
        const char* name;
        const char* servicePack;
    } cases[] = {
        {OsPlatform::Windows9x, 4, 0, 950, false, 1, "Windows 95", ""},
        {OsPlatform::Windows9x, 4, 0, 0x040003B6, false, 1, "Windows 95", ""}, // low 16 bits: 950
        {OsPlatform::Windows9x, 4, 0, 951, false, 2, "Windows 95 SP1", ""},
        {OsPlatform::Windows9x, 4, 0, 1080, false, 2, "Windows 95 SP1", ""},
        {OsPlatform::Windows9x, 4, 3, 1081, false, 3, "Windows 95 OSR2", ""},
        {OsPlatform::Windows9x, 4, 10, 1998, false, 4, "Windows 98", ""},
        {OsPlatform::Windows9x, 4, 10, 1999, false, 5, "Windows 98 SP1", ""},
        {OsPlatform::Windows9x, 4, 10, 2182, false, 5, "Windows 98 SP1", ""},
        {OsPlatform::Windows9x, 4, 10, 2183, false, 6, "Windows 98 SE", ""},
        {OsPlatform::Windows9x, 4, 90, 3000, false, 7, "Windows ME", ""},
        {OsPlatform::WindowsNt, 3, 51, 1057, false, 101, "Windows NT 3.51", ""},
        {OsPlatform::WindowsNt, 4, 0, 1381, false, 102, "Windows NT 4", ""},
        {OsPlatform::WindowsNt, 5, 0, 2195, false, 103, "Windows 2000", ""},
        {OsPlatform::WindowsNt, 5, 1, 2600, false, 104, "Windows XP", "Service Pack 3"},
        {OsPlatform::WindowsNt, 5, 2, 3790, false, 105, "Windows 2003", "Service Pack 3"},
        {OsPlatform::WindowsNt, 5, 2, 3790, true, 106, "Windows X64", "Service Pack 3"},
        {OsPlatform::WindowsNt, 5, 1, 2600, true, 104, "Windows XP", "Service Pack 3"},
        {OsPlatform::WindowsNt, 6, 0, 6002, false, 107, "Windows VistaX86", "Service Pack 3"},
        {OsPlatform::WindowsNt, 6, 0, 6002, true, 108, "Windows VistaX64", "Service Pack 3"},
        {OsPlatform::WindowsNt, 6, 1, 7601, false, 0, "unknown Windows version", ""},
        {OsPlatform::WindowsNt, 10, 0, 19041, true, 0, "unknown Windows version", ""},
        {OsPlatform::WindowsCe, 4, 2, 0, false, 201, "Windows CE", ""},
        {OsPlatform::Win32s, 3, 10, 0, false, 0, "unknown Windows version", ""},
    };
    for (const Case& c : cases) {
        ClassicWindowsVersion version =
            MapClassicWindowsVersion({c.platform, c.major, c.minor, c.build, c.wide}, "Service Pack 3");
        EXPECT_EQ(version.code, c.code) << c.name;
        EXPECT_EQ(version.name, c.name) << c.code;
        EXPECT_EQ(version.servicePack, c.servicePack) << c.name;
    }
}

TEST(ClassicWindowsVersionTest, Windows2000IsFoundByName) {
    // The test is on the text, so it relies on the exact name that the version table returns for
    // 5.0; a new spelling there has to be made here as well.
    EXPECT_TRUE(IsWindows2000Name("Windows 2000"));
    EXPECT_FALSE(IsWindows2000Name("Windows XP"));
    EXPECT_FALSE(IsWindows2000Name("unknown Windows version"));
}

} // namespace
