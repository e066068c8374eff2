// The program as a process: the first start writes its registry values and keeps running;
// a second start finds it by its window title and shows it or, with "/Q", ends it; "/Q"
// with nothing running ends at once.
#include "program_under_test.h"
#include "platform/win/registry_key.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kTitle[] = "SvwLan6405T914V3HideWindow";
constexpr DWORD kStartMs = 30000;

HANDLE Start(const char* arguments) {
    std::string line = "\"" + ProgramPath() + "\"" + (arguments[0] ? std::string(" ") + arguments : "");
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

HWND WaitForWindow(DWORD maxMs) {
    for (DWORD waited = 0; waited < maxMs; waited += 50) {
        if (HWND window = FindWindowA(nullptr, kTitle))
            return window;
        WaitForSingleObject(GetCurrentProcess(), 50); // the other process starts; this thread has no windows
    }
    return nullptr;
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ProgramKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegDeleteValueA(key, "SvWLanTitle");
        RegDeleteValueA(key, "SvlWCfg");
        RegCloseKey(key);
        ASSERT_EQ(FindWindowA(nullptr, kTitle), nullptr) << "an instance is already running";
    }
    void TearDown() override {
        if (first) {
            if (WaitForSingleObject(first, 0) == WAIT_TIMEOUT)
                TerminateProcess(first, 1); // the test failed and left its child running
            CloseHandle(first);
        }
        sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, ProgramKey());
    }
    HANDLE first = nullptr;
};

TEST_F(ProcessTest, QuitWithNothingRunningEndsAtOnce) {
    HANDLE process = Start("/Q");
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitForSingleObject(process, kStartMs), WAIT_OBJECT_0);
    DWORD code = 0xdeadbeef;
    GetExitCodeProcess(process, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(process);
    EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr);
    EXPECT_EQ(ReadProgramValue("SvWLanTitle"), kTitle);
    EXPECT_EQ(ReadProgramValue("SvlWCfg"), ""); // written only on the way to the window
}

TEST_F(ProcessTest, SecondStartShowsTheFirstAndQuitEndsIt) {
    first = Start("");
    ASSERT_NE(first, nullptr);
    HWND frame = WaitForWindow(kStartMs);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ReadProgramValue("SvWLanTitle"), kTitle);
    std::string program = ReadProgramValue("SvlWCfg");
    EXPECT_NE(program.find("T914-V3-VEV7.exe"), std::string::npos) << program;

    HANDLE second = Start("");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(WaitForSingleObject(second, kStartMs), WAIT_OBJECT_0);
    CloseHandle(second);
    EXPECT_EQ(WaitForSingleObject(first, 0), static_cast<DWORD>(WAIT_TIMEOUT)); // WM_UTILITY_SHOW only shows

    HANDLE quit = Start("-Q");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(WaitForSingleObject(quit, kStartMs), WAIT_OBJECT_0);
    CloseHandle(quit);
    EXPECT_EQ(WaitForSingleObject(first, kStartMs), WAIT_OBJECT_0);
    EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr);
}

} // namespace
