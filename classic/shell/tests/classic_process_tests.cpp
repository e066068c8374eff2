// SvWlan.exe as a real process: the start into the tray, one instance, "/Q", the close button
// and message 2023.
#include "classic/shell/tests/network_class_device.h"
#include "common/profile_value.h"
#include "platform/win/registry_key.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kTitle = "Brennic T-914 v3 Utility";
// These are upper limits and not sleeps: every wait below returns as soon as its condition holds
// or the process ends.
constexpr DWORD kStartMs = 30000;
constexpr DWORD kEndMs = 20000;
// The timeouts count rounds and not clock time: 30000 allows 6000 rounds, each waiting up to 5 ms.
constexpr DWORD kPollMs = 5;
constexpr UINT kUtilityClose = 2023;

std::string ProgramPath() {
    // Wine maps drive Z: to the root of the host's file system, so a build path like
    // /out/SvWlan.exe becomes Z:\out\SvWlan.exe. ProgramCopy cuts the folder off at the last
    // backslash and so needs the slashes converted.
    std::string path = "Z:" + std::string(SVWLAN_EXE);
    for (char& ch : path)
        if (ch == '/')
            ch = '\\';
    return path;
}

// Dispatches this thread's messages, so the notification area below answers while a test
// waits; then waits on the process for a poll period.
bool PumpAndWait(HANDLE process, DWORD ms) {
    MSG msg;
    // The queue is emptied before the wait because MsgWaitForMultipleObjects wakes only for input
    // that is new since the last look. WM_COPYDATA is a sent message, so it reaches the window
    // procedure inside PeekMessageA and never appears in msg.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // True means that the process has ended; a timeout and an arriving message both give false.
    // Callers that only want to pump for a while pass GetCurrentProcess(), which is never
    // signalled while the test runs.
    return MsgWaitForMultipleObjects(1, &process, FALSE, ms, QS_ALLINPUT) == WAIT_OBJECT_0;
}

// A headless Wine has no notification area, so the shell refuses every icon. The tests stand
// one in: Wine's Shell_NotifyIcon hands each request to the window of this class as
// WM_COPYDATA, its kind (NIM_ADD, NIM_MODIFY, NIM_DELETE) in dwData.
class NotificationArea {
public:
    NotificationArea() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = &NotificationArea::Proc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "Shell_TrayWnd";
        // The class stays registered after the first object, so later registrations in the same
        // test process fail. That does no harm, because CreateWindowA then uses the existing class
        // with the same procedure.
        RegisterClassA(&windowClass);
        m_window = CreateWindowA("Shell_TrayWnd", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        // The window procedure is static and finds its object through this pointer, so only one
        // NotificationArea may exist at a time.
        s_area = this;
    }
    ~NotificationArea() {
        // Cleared before the window goes, so that no late request is recorded into an object being
        // destroyed.
        s_area = nullptr;
        DestroyWindow(m_window);
    }
    int Count(DWORD kind) const {
        int count = 0;
        for (DWORD request : m_requests)
            count += request == kind;
        return count;
    }
    // An icon is shown while more adds than deletes have come in: one add and no delete gives 1 >
    // 0, and after the delete 1 > 1 is false. Modify requests do not count.
    bool Shown() const { return Count(NIM_ADD) > Count(NIM_DELETE); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA && s_area) {
            // The structure behind lParam is valid only during this call, so the kind is copied
            // out and no pointer is kept.
            s_area->m_requests.push_back(
                static_cast<DWORD>(reinterpret_cast<COPYDATASTRUCT*>(lParam)->dwData));
            // TRUE goes back to the sender as the answer, which tells it that the request was
            // accepted.
            return TRUE;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static inline NotificationArea* s_area = nullptr;
    HWND m_window = nullptr;
    std::vector<DWORD> m_requests;
};

// Joins the texts of all static controls below the window, in enumeration order and without a
// separator. A message box with one line of text therefore gives exactly that line.
std::string StaticTexts(HWND window) {
    std::string texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM param) -> BOOL {
            char cls[32] = {}, text[256] = {};
            GetClassNameA(child, cls, sizeof cls);
            GetWindowTextA(child, text, sizeof text);
            // The class check leaves out button captions, and the text check leaves out statics
            // without text, such as the one holding a box's icon.
            if (std::string(cls) == "Static" && text[0])
                *reinterpret_cast<std::string*>(param) += text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// A folder of its own holding the program and the libraries it loads, without `left out`;
// the program runs with a search path that does not reach the build's libraries.
class ProgramCopy {
public:
    // With a null `leftOut` every library is copied. The object must outlive the Program started
    // from it, so the tests declare it first: the process is then ended before its files are
    // deleted and its environment block is freed.
    explicit ProgramCopy(const char* leftOut) {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps test processes that run side by side out of each other's folder.
        // The closing backslash lets file names be appended directly.
        m_folder = std::string(temp) + "svwlan-copy-" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(m_folder.c_str(), nullptr);
        std::string bin = ProgramPath().substr(0, ProgramPath().rfind('\\') + 1);
        for (const char* file : {"SvWlan.exe", "SvWlanDLL.dll", "SvlLib.dll", "NetAddrLib.dll",
                                 "simworld.dll", "BrennicIMG.dll", "OrvMedia.dll"}) {
            if (leftOut && _stricmp(file, leftOut) == 0)
                continue;
            // FALSE allows overwriting, so files left by an earlier run with the same process id
            // do not matter.
            CopyFileA((bin + file).c_str(), (m_folder + file).c_str(), FALSE);
            m_files.push_back(m_folder + file);
        }
        // The environment of this process with PATH cut to the system folders.
        for (char* entry = GetEnvironmentStringsA(); *entry; entry += std::strlen(entry) + 1)
            if (_strnicmp(entry, "PATH=", 5) != 0)
                m_environment.append(entry).push_back('\0');
        // An environment block is a row of strings, each closed by a NUL, with one more NUL at the
        // end, as in "A=1", NUL, "PATH=...", NUL, NUL. The NULs are pushed by hand because append
        // stops at the terminator without copying it.
        m_environment.append("PATH=C:\\windows\\system32;C:\\windows").push_back('\0');
        m_environment.push_back('\0');
    }
    ~ProgramCopy() {
        for (const std::string& file : m_files)
            DeleteFileA(file.c_str());
        // RemoveDirectoryA takes only an empty folder, so the copied files have to be deleted
        // first.
        RemoveDirectoryA(m_folder.c_str());
    }
    std::string Program() const { return m_folder + "SvWlan.exe"; }
    const char* Environment() const { return m_environment.data(); }

private:
    std::string m_folder;
    std::vector<std::string> m_files;
    std::string m_environment;
};

// Owns one started process and both its handles. Waiting members pump this thread's messages,
// because the program's tray requests are answered by a window of this same thread and would
// otherwise block the program.
class Program {
public:
    explicit Program(const std::string& arguments, const std::string& program = ProgramPath(),
                     const char* environment = nullptr) {
        // The path is quoted so that a folder with spaces stays one argument, for example "Z:\my
        // out\SvWlan.exe" /Q. A null environment lets the process inherit that of the test.
        std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        m_started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                   const_cast<char*>(environment), nullptr, &startup, &m_process) != FALSE;
    }
    ~Program() {
        if (!m_started)
            return;
        // The zero timeout only asks for the state. A process that has already ended needs no
        // message and no wait, just its handles closed.
        if (WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0) {
            // The close message is tried first, so that the program can leave in its own way and
            // take its icon with it. Only if it is still running after kEndMs is it terminated.
            if (HWND main = FindMainWindow())
                PostMessageA(main, kUtilityClose, 0, 0);
            DWORD code = 0;
            // A process left over by a failed check gets a bounded end.
            if (!WaitEnd(kEndMs, &code))
                TerminateProcess(m_process.hProcess, 1);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    bool Started() const { return m_started; }
    DWORD Id() const { return m_process.dwProcessId; }

    // The main window of this process once its activation has put it back at its place.
    HWND FindMainWindow() const {
        // The callback is a plain function pointer and cannot capture, so what to look for and
        // what was found travel together through the LPARAM.
        struct Search {
            DWORD process;
            HWND found;
        } search{m_process.dwProcessId, nullptr};
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto* s = reinterpret_cast<Search*>(param);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                char cls[64] = {};
                GetClassNameA(window, cls, sizeof cls);
                // The class alone is not enough, since some tests run two instances at once.
                if (owner == s->process && std::string(cls) == "TMain_Form") {
                    s->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // Created, parked off screen, then put back at its place and hidden in the tray.
    bool WaitActivated(DWORD timeoutMs) const {
        // Remembers over the rounds that the window was seen off screen. A hidden window at its
        // normal place does not count before that, because it may not have been activated yet.
        bool parked = false;
        for (DWORD waited = 0; waited < timeoutMs; waited += kPollMs) {
            HWND main = FindMainWindow();
            RECT rect{};
            if (main && GetWindowRect(main, &rect)) {
                // Seen at left -1000 in one round and hidden at 212 in a later one, the window
                // counts as activated. The poll has to catch the parked position at least once, so
                // a longer kPollMs could miss it and let the wait run out.
                parked = parked || rect.left == -1000;
                if (parked && rect.left > -1000 && !IsWindowVisible(main))
                    return true;
            }
            // A process that ends during its start gives false at once and does not use up the
            // timeout.
            if (PumpAndWait(m_process.hProcess, kPollMs))
                return false;
        }
        return false;
    }
    // `code` is written only when the process has ended. The tests preset it to 0xdeadbeef, so an
    // exit code that was never fetched cannot pass for 0.
    bool WaitEnd(DWORD timeoutMs, DWORD* code) const {
        bool ended = false;
        for (DWORD waited = 0; waited < timeoutMs && !ended; waited += kPollMs)
            ended = PumpAndWait(m_process.hProcess, kPollMs);
        if (!ended)
            return false;
        GetExitCodeProcess(m_process.hProcess, code);
        return true;
    }
    bool Running() const { return WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }

    // The next message box of this process titled `title`, once it shows with its text.
    HWND WaitBox(const char* title, std::string* text, DWORD timeoutMs) const {
        for (DWORD waited = 0; waited < timeoutMs; waited += kPollMs) {
            HWND box = nullptr;
            // Passing the last match back in continues the search behind it, so a box of the same
            // title from another process is stepped over. "#32770" is the window class of system
            // dialogs, message boxes among them.
            while ((box = FindWindowExA(nullptr, box, "#32770", title)) != nullptr) {
                DWORD owner = 0;
                GetWindowThreadProcessId(box, &owner);
                if (owner != m_process.dwProcessId)
                    continue;
                *text = StaticTexts(box);
                // A box can be found before its controls exist. An empty text therefore means
                // looking again in the next round.
                if (!text->empty())
                    return box;
            }
            if (PumpAndWait(m_process.hProcess, kPollMs))
                return nullptr;
        }
        return nullptr;
    }

private:
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
};

// Provides what the program needs to reach the tray: a network device, without which it ends by
// itself, and a notification area. Both outlive the Program objects in the test bodies, whose
// destructors still pump for the tray.
class ClassicProcessTest : public ::testing::Test {
protected:
    NetworkClassDevice m_device{"PROC"};
    NotificationArea m_tray;
};

TEST_F(ClassicProcessTest, StartsIntoTheTrayAtItsCentredPlace) {
    ASSERT_TRUE(m_device.Ok());
    Program program("");
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitActivated(kStartMs));
    HWND main = program.FindMainWindow();
    RECT rect{};
    GetWindowRect(main, &rect);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // Both halves are cut to whole numbers on their own: a screen of 1024 and a width of 601 give
    // 512 - 300 = 212, where halving the difference would give 211.
    EXPECT_EQ(rect.left, GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2);
    EXPECT_EQ(rect.top, GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2);
    char title[128] = {};
    GetWindowTextA(main, title, sizeof title);
    EXPECT_STREQ(title, kTitle);
    EXPECT_TRUE(m_tray.Shown());

    // The close button only hides; the program runs on.
    DWORD_PTR result = 0;
    // Sent and not posted, so that the program has handled the close before the checks below look
    // at it. A return of 0 would mean that it failed or did not answer in time.
    EXPECT_NE(SendMessageTimeoutA(main, WM_CLOSE, 0, 0, SMTO_NORMAL, kEndMs, &result), 0);
    EXPECT_TRUE(program.Running());
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_TRUE(m_tray.Shown());
    DWORD code = 0xdeadbeef;

    // 2023 ends it with 0.
    PostMessageA(main, kUtilityClose, 0, 0);
    ASSERT_TRUE(program.WaitEnd(kEndMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(m_tray.Shown());
}

TEST_F(ClassicProcessTest, ASecondStartBringsTheFirstBackAndEnds) {
    ASSERT_TRUE(m_device.Ok());
    Program first("");
    // The first instance must be fully in the tray before the second starts; otherwise a visible
    // window would prove nothing.
    ASSERT_TRUE(first.WaitActivated(kStartMs));
    Program second("");
    DWORD code = 0xdeadbeef;
    ASSERT_TRUE(second.WaitEnd(kEndMs, &code));
    EXPECT_EQ(code, 0u);
    HWND main = first.FindMainWindow();
    bool shown = false;
    // The second process may be gone before the first has shown its window, so the visibility is
    // polled.
    for (DWORD waited = 0; waited < kEndMs && !shown; waited += kPollMs) {
        shown = IsWindowVisible(main) != FALSE;
        PumpAndWait(GetCurrentProcess(), kPollMs);
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(first.Running());
}

TEST_F(ClassicProcessTest, QuitSwitchShowsNoWindowAndLeavesTheFirstAlone) {
    ASSERT_TRUE(m_device.Ok());
    Program first("");
    ASSERT_TRUE(first.WaitActivated(kStartMs));
    // The switch counts in either case and also when it stands between other arguments.
    for (const char* arguments : {"/Q", "/q", "/S /q", "x /Q y"}) {
        Program quitting(arguments);
        DWORD code = 0xdeadbeef;
        ASSERT_TRUE(quitting.WaitEnd(kEndMs, &code)) << arguments;
        EXPECT_EQ(code, 0u) << arguments;
        EXPECT_TRUE(first.Running()) << arguments;
        // Unlike a plain second start, one with the switch must not bring the first window back.
        EXPECT_FALSE(IsWindowVisible(first.FindMainWindow())) << arguments;
    }
}

} // namespace

namespace {

// Starts a copy of the program without one library and answers its error box.
void ExpectMissingLibraryBox(const Program& program, const char* text) {
    ASSERT_TRUE(program.Started());
    std::string shown;
    // The title selects the box and the text is compared in full, so the caller has to give the
    // exact spelling.
    HWND box = program.WaitBox("Error", &shown, kStartMs);
    ASSERT_NE(box, nullptr) << text;
    EXPECT_EQ(shown, text);
    // The same command as a press on OK, which closes the box and lets the program go on.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(ClassicProcessTest, MissingSkinLibraryShowsOneBoxAndEnds) {
    ASSERT_TRUE(m_device.Ok());
    ProgramCopy copy("BrennicIMG.dll");
    Program program("", copy.Program(), copy.Environment());
    ExpectMissingLibraryBox(program, "Can not find brennicimg.dll!!");
    // Without this library the program gives up after its box, still with exit code 0 and without
    // an icon in the tray.
    DWORD code = 0xdeadbeef;
    ASSERT_TRUE(program.WaitEnd(kEndMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(m_tray.Shown());
}

TEST_F(ClassicProcessTest, MissingOrvMediaShowsItsBoxAndStartsOn) {
    ASSERT_TRUE(m_device.Ok());
    ProgramCopy copy("OrvMedia.dll");
    Program program("", copy.Program(), copy.Environment());
    ExpectMissingLibraryBox(program, "Can not find OrvMedia.dll");
    // This library is optional: once its box is answered, the start runs through to the tray as
    // usual.
    EXPECT_TRUE(program.WaitActivated(kStartMs));
    EXPECT_TRUE(m_tray.Shown());
}

constexpr const char* kStoreKey = "SOFTWARE\\HMX4100Pro";
constexpr const char* kProfileKey = "SOFTWARE\\HMX4100Pro\\Profile\\.sys";
constexpr const char* kStructKey = "SOFTWARE\\HMX4100Pro\\StructProfileCurrent";

// An empty result tells the waiting loop below that the record has not been written yet.
std::optional<std::vector<uint8_t>> ReadMachineBinary(const char* key, const char* value) {
    return sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_READ).ReadBinary(value);
}

TEST_F(ClassicProcessTest, FirstStartWithAnEmptyStoreStoresAndLinksAny) {
    ASSERT_TRUE(m_device.Ok());
    // The store has to be empty before the start, because records left by another test would hide
    // what a first start writes.
    sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, kStoreKey);
    Program program("");
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitActivated(kStartMs));
    // The link runs after the activation put the window back: the last record it writes.
    std::optional<std::vector<uint8_t>> linked;
    for (DWORD waited = 0; waited < kStartMs && !linked; waited += kPollMs) {
        linked = ReadMachineBinary(kStructKey, "StructProfile");
        if (!linked)
            PumpAndWait(GetCurrentProcess(), kPollMs);
    }
    ASSERT_TRUE(linked.has_value());
    // The comparison reads up to the first NUL, so the linked record begins with its name. In the
    // stored value the same name comes after a ProfileValueHeader.
    EXPECT_STREQ(reinterpret_cast<const char*>(linked->data()), "ANY");
    std::vector<std::string> names =
        sv::win::RegistryKey::Open(HKEY_LOCAL_MACHINE, kProfileKey, KEY_READ).ValueNames();
    EXPECT_EQ(names, std::vector<std::string>{"Profile0"});
    std::optional<std::vector<uint8_t>> stored = ReadMachineBinary(kProfileKey, "Profile0");
    ASSERT_TRUE(stored.has_value());
    // The size covers the whole value, including the header in front of the record.
    EXPECT_EQ(stored->size(), 1054u);
    EXPECT_STREQ(reinterpret_cast<const char*>(stored->data() + sizeof(ProfileValueHeader)), "ANY");
    sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, kStoreKey);
}

} // namespace

// Stands outside the fixture because that one always creates a device. No close message is sent:
// the program has to end by itself, and the start limit applies since the wait covers the whole
// start.
TEST(ClassicProcessWithoutDevice, NoNetworkDeviceEndsTheProgram) {
    NotificationArea tray;
    Program program("");
    ASSERT_TRUE(program.Started());
    DWORD code = 0xdeadbeef;
    ASSERT_TRUE(program.WaitEnd(kStartMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(tray.Shown());
}
