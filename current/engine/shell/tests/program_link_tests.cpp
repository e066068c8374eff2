// The program as a process over the simulated adapter: it finds and opens the adapter, links the
// default profile stored in the registry, serves a quit request left in the registry, and follows
// the adapter being pulled out and plugged in again. The simulation writes its call journal to a
// file this test reads.
#include "common/profile_record.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_messages.h"
#include "program_under_test.h"
#include "sim/svllib/sim_exports.h"
#include "svllib/svllib.h"
#include "platform/win/registry_key.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr char kTitle[] = "SvwLan6405T914V3HideWindow";
constexpr DWORD kProgramStepMs = 60000;

std::string TempPath(const std::string& name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + name + "-" + std::to_string(GetCurrentProcessId());
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

constexpr DWORD kPollMs = 100;

// Waits for the other process, dispatching this thread's messages between looks.
bool WaitFor(const std::function<bool()>& done, DWORD maxMs) {
    for (DWORD waited = 0; waited < maxMs; waited += kPollMs) {
        if (done())
            return true;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return done();
}

// The top-level windows of the process, for failure messages: class, title, shown or hidden.
std::string WindowsOf(DWORD process) {
    struct Search {
        DWORD process;
        std::string text;
    } search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->process)
                return TRUE;
            char cls[64] = {}, title[128] = {};
            GetClassNameA(window, cls, sizeof cls);
            GetWindowTextA(window, title, sizeof title);
            s->text += std::string(cls) + " \"" + title + "\" " +
                       (IsWindowVisible(window) ? "shown" : "hidden") + "; ";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.text.empty() ? "(none)" : search.text;
}

// The skinned main window of the process: its visible top-level dialog shown on the task bar.
HWND SkinnedWindowOf(DWORD process) {
    struct Search {
        DWORD process;
        HWND found;
    } search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            char cls[16] = {};
            GetClassNameA(window, cls, sizeof cls);
            if (owner == s->process && std::strcmp(cls, "#32770") == 0 && IsWindowVisible(window) &&
                (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_APPWINDOW)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void WriteProgramValue(const char* name, const char* text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ProgramKey().c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text) + 1));
    RegCloseKey(key);
}

class ProgramLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowA(nullptr, kTitle), nullptr) << "an instance is already running";
        m_stateFolder = TempPath("program-link-state");
        m_journalPath = TempPath("program-link-journal") + ".log";
        CreateDirectoryA(m_stateFolder.c_str(), nullptr);
        DeleteFileA((m_stateFolder + "\\state.log").c_str());
        DeleteFileA(m_journalPath.c_str());
        // The program and this test share the simulated machine through the state folder.
        SetEnvironmentVariableA("SV_SIM_STATE", m_stateFolder.c_str());
        SetEnvironmentVariableA("SV_SIM_LINK_DELAY_MS", "0");
        SetEnvironmentVariableA("SV_SIM_CLIENT", "current");
        SvSim_Reset();
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ProgramKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        // The stored table of the simulated adapter, as the program will look for it.
        auto list = std::make_unique<AdapterList>();
        ASSERT_EQ(1, SV_GetAdapterList(list.get(), 0));
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        char driverPath[kDriverPathSize] = {};
        ASSERT_EQ(1, SV_GetDriverPath(driverPath));
        g_driverPath.Set(driverPath);
        SV_Stop();
        g_installFolder = ProgramFolderName();
    }
    void TearDown() override {
        if (m_program) {
            if (WaitForSingleObject(m_program, 0) == WAIT_TIMEOUT) {
                if (HWND frame = FindWindowA(nullptr, kTitle))
                    PostMessageA(frame, WM_UTILITY_CLOSE, 0, 0);
                if (WaitForSingleObject(m_program, 10000) == WAIT_TIMEOUT)
                    TerminateProcess(m_program, 1); // the test failed and left its child running
            }
            CloseHandle(m_program);
        }
        sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, ProgramKey());
        if (!m_settingsPath.empty())
            DeleteFileA(m_settingsPath.c_str());
        DeleteFileA((m_stateFolder + "\\state.log").c_str());
        RemoveDirectoryA(m_stateFolder.c_str());
        DeleteFileA(m_journalPath.c_str());
    }
    void Start() {
        std::string line = "\"" + ProgramPath() + "\"";
        STARTUPINFOA startup{sizeof startup};
        PROCESS_INFORMATION process{};
        // Only the program journals to the file: this process's simulation was made without it.
        SetEnvironmentVariableA("SV_SIM_JOURNAL", m_journalPath.c_str());
        BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                      &startup, &process);
        SetEnvironmentVariableA("SV_SIM_JOURNAL", nullptr);
        ASSERT_TRUE(started);
        CloseHandle(process.hThread);
        m_program = process.hProcess;
    }
    // The settings file the program reads at start, beside it; removed again after the test.
    void WriteProgramSettings(const std::string& text) {
        std::string path = ProgramFolderPath() + "6405.ini";
        ASSERT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path << " is not the test's";
        m_settingsPath = path;
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Journal() const { return ReadFile(m_journalPath); }
    bool JournalHas(const std::string& what, size_t from = 0) const {
        return Journal().find(what, from) != std::string::npos;
    }

    std::string m_stateFolder, m_journalPath, m_settingsPath;
    HANDLE m_program = nullptr;
};

TEST_F(ProgramLinkTest, DefaultProfileIsLinkedAtStartAndQuitRequestEndsTheProgram) {
    ProfileRecord table[2] = {
        PskProfile("Office", "Office-AES", kAuthWpa2Psk, kCipherAes, "not used here"),
        PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "correct horse battery")};
    table[1].Flags.SetDefault(true);
    WriteProfileTable(table, 2);

    Start();
    ASSERT_TRUE(WaitFor([this] { return JournalHas("SV_ACM_LinkSvlProfileNew("); }, kProgramStepMs))
        << Journal();
    std::string journal = Journal();
    size_t initialize = journal.find("SV_Initialize(");
    ASSERT_NE(initialize, std::string::npos) << journal;
    EXPECT_LT(journal.find("SV_SetDefaultAdapterIndex("), initialize) << journal;
    EXPECT_LT(initialize, journal.find("SV_ACM_LinkSvlProfileNew(")) << journal;
    EXPECT_NE(journal.find("\"Home\", \"HomeNet-AES\""), std::string::npos) << journal;

    WriteProgramValue("ReStart", "4");
    EXPECT_EQ(WaitForSingleObject(m_program, kProgramStepMs), WAIT_OBJECT_0);
    EXPECT_EQ(ReadProgramValue("ReStart"), "0");
    EXPECT_EQ(FindWindowA(nullptr, kTitle), nullptr);
    DWORD code = 0xdeadbeef;
    GetExitCodeProcess(m_program, &code);
    EXPECT_EQ(code, 0u) << "ended in order, not by a fault";
}

TEST_F(ProgramLinkTest, AdapterPulledOutAndPluggedInAgainIsStartedAgainAndLinked) {
    ProfileRecord home = PskProfile("Home", "HomeNet-AES", kAuthWpa2Psk, kCipherAes, "correct horse battery");
    home.Flags.SetDefault(true);
    WriteProfileTable(&home, 1);
    Start();
    ASSERT_TRUE(WaitFor([this] { return JournalHas("SV_Initialize("); }, kProgramStepMs)) << Journal();
    size_t before = Journal().size();
    SvSim_Control("unplug");
    // The program's next driver call finds the adapter gone and its windows get WM_DEVICECHANGE;
    // it must not open the adapter while it is gone, and must open it again once it is back.
    ASSERT_TRUE(WaitFor([&] { return JournalHas("EnumDevicesChange(", before); }, kProgramStepMs))
        << Journal().substr(before);
    EXPECT_FALSE(JournalHas("SV_Initialize(", before)) << Journal().substr(before);
    before = Journal().size();
    SvSim_Control("replug");
    EXPECT_TRUE(WaitFor([&] { return JournalHas("SV_Initialize(", before); }, kProgramStepMs))
        << Journal().substr(before);
    EXPECT_TRUE(WaitFor([&] { return JournalHas("\"Home\", \"HomeNet-AES\"", before); }, kProgramStepMs))
        << "the default profile is linked again: " << Journal().substr(before);
}

// Pulled out, the adapter takes the skinned window with it; plugged in again from outside the
// program (the program itself makes no driver call while the adapter is gone), the device's
// arrival starts the adapter and shows the window again.
TEST_F(ProgramLinkTest, SkinnedWindowGoesWithTheAdapterAndComesBackWithIt) {
    Start();
    const DWORD program = GetProcessId(m_program);
    ASSERT_TRUE(WaitFor([&] { return SkinnedWindowOf(program) != nullptr; }, kProgramStepMs))
        << WindowsOf(program) << "\n"
        << Journal();
    SvSim_Control("unplug");
    ASSERT_TRUE(WaitFor([&] { return SkinnedWindowOf(program) == nullptr; }, kProgramStepMs))
        << WindowsOf(program) << "\n"
        << Journal();
    size_t before = Journal().size();
    SvSim_Control("replug");
    EXPECT_TRUE(WaitFor([&] { return SkinnedWindowOf(program) != nullptr; }, kProgramStepMs))
        << "after the replug: " << WindowsOf(program) << "\n"
        << Journal().substr(before);
    EXPECT_TRUE(JournalHas("EnumDevicesChange(", before)) << Journal().substr(before);
    EXPECT_EQ(WaitForSingleObject(m_program, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the program runs on";
}

// The companion access point of UIType 1 is named after the adapter: the program's profile store
// asks the driver library for the MAC text and the link carries "Tremo_<MAC text>_SP".
TEST_F(ProgramLinkTest, CompanionAccessPointSsidCarriesTheAdaptersMacText) {
    ASSERT_EQ(1, SV_Initialize(0));
    char mac[kSvMacTextSize] = {};
    SV_GetMacAddressString(mac);
    SV_Stop();
    ASSERT_GT(std::strlen(mac), 6u);
    WriteProgramSettings("[WLan Utility]\r\nUIType=1\r\n");

    Start();
    std::string ssid = "\"Tremo_" + std::string(mac) + "_SP\"";
    EXPECT_TRUE(WaitFor([&] { return JournalHas(ssid); }, kProgramStepMs)) << ssid << "\n" << Journal();
    EXPECT_TRUE(JournalHas("SV_GetMacAddressString(")) << Journal();
}

} // namespace
