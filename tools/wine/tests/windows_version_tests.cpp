// The Wine runner reports Windows 7 by default and the version a test pins with WINVER.
#include <windows.h>

#include <gtest/gtest.h>

#ifndef EXPECTED_MAJOR
#error EXPECTED_MAJOR and EXPECTED_MINOR name the version this executable must see
#endif

TEST(WineRunner, ReportsTheWindowsVersionOfThisExecutable) {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(GetVersionExA(&info)) << GetLastError();
#pragma GCC diagnostic pop
    EXPECT_EQ(DWORD(EXPECTED_MAJOR), info.dwMajorVersion);
    EXPECT_EQ(DWORD(EXPECTED_MINOR), info.dwMinorVersion);
}
