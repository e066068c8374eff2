// cardwait.exe as a real process: no prompt when the device is present, the prompt while it
// is missing, and the prompt closed once a matching device is registered.
#include <windows.h>
#include <setupapi.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Shorter than the 15.5 s that RunWait takes after an early closed prompt and the 30 s without a
// device, so neither path can pass for a prompt end.
constexpr DWORD kStartAtOnceMs = 10000;
constexpr DWORD kPromptAppearsMs = 15000;
// A prompt that comes and goes between two polls stays unseen.
constexpr DWORD kPollMs = 5;
constexpr const char* kPromptTitle = "Install Adapter";
constexpr const char* kPromptText = "Please plug in your Wireless Lan Card now !";

std::string ProgramPath() {
    // CARDWAIT_EXE has to be an absolute path on drive Z:, so /b/cardwait.exe becomes
    // Z:\b\cardwait.exe.
    std::string path = "Z:" + std::string(CARDWAIT_EXE);
    for (char& ch : path)
        if (ch == '/')
            ch = '\\';
    return path;
}

HWND FindPrompt() {
    return FindWindowExA(nullptr, nullptr, nullptr, kPromptTitle);
}

// A root-enumerated device with one hardware id, removed again with the object.
class RegisteredDevice {
public:
    explicit RegisteredDevice(const std::string& hardwareId) {
        m_set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
        m_device.cbSize = sizeof m_device;
        // The class need not be "Net": CountDevices lists the present devices of every class.
        GUID unknownClass = {0x4d36e97e, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
        // The process id keeps the instance names of test programs running at the same time apart.
        std::string instance = "ROOT\\SVCARDWAIT\\" + std::to_string(GetCurrentProcessId());
        // The hardware-id property is a multi-string: the first null ends the id, the second ends
        // the list, and size() counts both.
        std::string ids = hardwareId + '\0' + '\0';
        // The && chain skips the remaining calls after a failure, so the error read below belongs
        // to the step that failed.
        m_ok = m_set != INVALID_HANDLE_VALUE &&
               SetupDiCreateDeviceInfoA(m_set, instance.c_str(), &unknownClass, nullptr, nullptr, 0,
                                        &m_device) &&
               SetupDiSetDeviceRegistryPropertyA(m_set, &m_device, SPDRP_HARDWAREID,
                                                 reinterpret_cast<const BYTE*>(ids.data()),
                                                 static_cast<DWORD>(ids.size())) &&
               SetupDiRegisterDeviceInfo(m_set, &m_device, 0, nullptr, nullptr, nullptr);
        if (!m_ok)
            m_error = GetLastError();
    }
    ~RegisteredDevice() {
        // The device goes first, since m_device is only meaningful together with its set.
        if (m_set != INVALID_HANDLE_VALUE) {
            SetupDiRemoveDevice(m_set, &m_device);
            SetupDiDestroyDeviceInfoList(m_set);
        }
    }
    bool Ok() const { return m_ok; }
    DWORD Error() const { return m_error; }

private:
    HDEVINFO m_set = INVALID_HANDLE_VALUE;
    SP_DEVINFO_DATA m_device{};
    bool m_ok = false;
    DWORD m_error = 0;
};

class CardwaitProcess {
public:
    explicit CardwaitProcess(const std::string& arguments) {
        // The quotes keep a program path with spaces in one piece, as CreateProcess takes the
        // program from the command line here.
        std::string commandLine = "\"" + ProgramPath() + "\"" + (arguments.empty() ? "" : " " + arguments);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        // The parameter is a writable string, hence data() on a local that is not const.
        m_started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &m_process) != FALSE;
        if (!m_started)
            m_error = GetLastError();
    }
    ~CardwaitProcess() {
        if (!m_started)
            return;
        // A process left over by a failed check gets its prompt closed and a bounded wait.
        if (HWND prompt = FindPrompt())
            PostMessageA(prompt, WM_CLOSE, 0, 0);
        // Leaves room for the 15.5 s that RunWait can last once its prompt is closed early. A
        // process that outlasts this keeps running, as only its handles are closed.
        WaitForSingleObject(m_process.hProcess, 20000);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    bool Started() const { return m_started; }
    DWORD Error() const { return m_error; }
    HANDLE Handle() const { return m_process.hProcess; }

    // Waits for the end, noting whether a prompt showed meanwhile; false on timeout.
    bool WaitForExit(DWORD timeoutMs, bool* promptSeen) {
        // Adds up poll steps rather than reading a clock, so the real limit can be longer than
        // timeoutMs.
        for (DWORD waited = 0; waited < timeoutMs; waited += kPollMs) {
            // The flag is only ever set, so the caller has to start it at false.
            if (FindPrompt())
                *promptSeen = true;
            if (WaitForSingleObject(m_process.hProcess, kPollMs) == WAIT_OBJECT_0)
                return true;
        }
        return false;
    }
    // The prompt, once it shows; nullptr when the process ended first or time ran out.
    HWND WaitForPrompt(DWORD timeoutMs) {
        for (DWORD waited = 0; waited < timeoutMs; waited += kPollMs) {
            if (HWND prompt = FindPrompt())
                return prompt;
            // Gives up as soon as the process has ended, since a prompt can no longer come from
            // it.
            if (WaitForSingleObject(m_process.hProcess, kPollMs) == WAIT_OBJECT_0)
                return nullptr;
        }
        return nullptr;
    }
    DWORD ExitCode() const {
        // No test expects this value, so a failed query cannot pass for exit code 0.
        DWORD code = 0xdeadbeef;
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
    DWORD m_error = 0;
};

BOOL CALLBACK CollectTexts(HWND child, LPARAM param) {
    char text[256] = {};
    GetWindowTextA(child, text, sizeof text);
    *reinterpret_cast<std::string*>(param) += std::string(text) + "|";
    // FALSE would stop the enumeration at this child.
    return TRUE;
}

std::string ChildTexts(HWND window) {
    std::string texts;
    // The enumeration is finished when the call returns, so handing it the address of a local is
    // fine.
    EnumChildWindows(window, &CollectTexts, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// The prompt window exists before its message box has filled in its texts: waits, bounded,
// until they show `text`.
bool WaitForChildText(HWND window, const char* text, DWORD timeoutMs) {
    for (DWORD waited = 0; waited < timeoutMs; waited += kPollMs) {
        if (ChildTexts(window).find(text) != std::string::npos)
            return true;
        // Once the window is gone its texts can no longer appear, so the rest of the time is not
        // spent.
        if (!IsWindow(window))
            return false;
        Sleep(kPollMs);
    }
    return false;
}

// A hardware id no other device has, so only the device a test registers matches.
std::string UniqueHardwareId() {
    // Process 1234, for example, gets an id ending in SUBSYS_SV1234. The tests rebuild the same
    // text for their filters, so both must change together.
    return "PCI\\VEN_1F5B&DEV_6405&SUBSYS_SV" + std::to_string(GetCurrentProcessId());
}

} // namespace

// Without arguments the filter is empty and matches any id, so this test needs at least one
// present device that has a hardware id.
TEST(CardwaitProcess, NoArgumentsEndsAtOnceWithoutAPrompt) {
    // The search goes by title alone, so a prompt left by another process would be taken for this
    // one's.
    ASSERT_EQ(FindPrompt(), nullptr) << "another prompt is already showing";
    CardwaitProcess cardwait("");
    ASSERT_TRUE(cardwait.Started()) << cardwait.Error();
    bool promptSeen = false;
    ASSERT_TRUE(cardwait.WaitForExit(kStartAtOnceMs, &promptSeen));
    EXPECT_FALSE(promptSeen);
    EXPECT_EQ(cardwait.ExitCode(), 0u);
}

TEST(CardwaitProcess, QuotedHardwareIdFindsThePresentDevice) {
    // Declared before the process so that the device is there at the first count and is removed
    // only after the process object is gone.
    RegisteredDevice device(UniqueHardwareId());
    ASSERT_TRUE(device.Ok()) << "error " << device.Error();
    // Lower case on purpose: the device is registered in upper case, so this also covers the match
    // ignoring case.
    std::string filter = "\"pci\\ven_1f5b&dev_6405&subsys_sv" + std::to_string(GetCurrentProcessId()) + "\"";
    CardwaitProcess cardwait("/hwid " + filter);
    ASSERT_TRUE(cardwait.Started()) << cardwait.Error();
    bool promptSeen = false;
    ASSERT_TRUE(cardwait.WaitForExit(kStartAtOnceMs, &promptSeen));
    EXPECT_FALSE(promptSeen);
    EXPECT_EQ(cardwait.ExitCode(), 0u);
}

TEST(CardwaitProcess, PromptsUntilTheDeviceShowsUp) {
    std::string filter = "\"PCI\\VEN_1F5B&DEV_6405&SUBSYS_SV" + std::to_string(GetCurrentProcessId()) + "\"";
    CardwaitProcess cardwait("/hwid " + filter);
    ASSERT_TRUE(cardwait.Started()) << cardwait.Error();
    // The device is registered only after this, which proves that the prompt came from the missing
    // device.
    HWND prompt = cardwait.WaitForPrompt(kPromptAppearsMs);
    ASSERT_NE(prompt, nullptr) << "no prompt while the device is missing";
    EXPECT_TRUE(WaitForChildText(prompt, kPromptText, kPromptAppearsMs)) << ChildTexts(prompt);
    // For a top-level popup window GetParent returns the owner, so null shows that there is none.
    EXPECT_EQ(GetParent(prompt), nullptr) << "the prompt has no owner";

    // RunWait counts again every 500 ms, so the new device is due to be noticed well within the
    // limit below.
    RegisteredDevice device(UniqueHardwareId());
    ASSERT_TRUE(device.Ok()) << "error " << device.Error();
    bool promptSeen = false;
    ASSERT_TRUE(cardwait.WaitForExit(kStartAtOnceMs, &promptSeen)) << "the device was not noticed";
    EXPECT_EQ(cardwait.ExitCode(), 0u);
    EXPECT_FALSE(IsWindow(prompt)) << "the prompt is closed";
}
