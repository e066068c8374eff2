// Settings, registry values, the debug log, start-up reading, 96 DPI and the About text.
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/force_dpi.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/os_code.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/startup_settings.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/about_dlg.h"
#include "current/engine/shell/no_adapter_view.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/skin/skin_language_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// GetTempPathA returns the folder with its closing backslash, so the name is appended without a
// separator. The process id keeps two test runs from sharing a file: "reader.ini" in process 120
// becomes "shell-120-reader.ini".
std::string TempPath(const char* name) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + "shell-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

// Text mode: the log's lines end in CR LF on disk.
std::string ReadFile(const std::string& path) {
    // The stream turns CR LF into a bare "\n", which is what the expected strings in the log tests
    // contain. A file that can't be opened gives an empty string, so a missing log shows up as a
    // failed search and not as an error here.
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Points g_installFolder at a subkey named after this process, so that the registry functions
// under test work below kUtilityRegKey without touching an installed program's values. The subkey
// must exist before a test writes, because writes don't create keys. Values put into the shared
// key itself need baseValue as their name, since TearDown removes just that one there.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFolder = g_installFolder;
        g_installFolder = "ShellTest-" + std::to_string(GetCurrentProcessId());
        subKey = std::string(kUtilityRegKey) + "\\" + g_installFolder;
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        baseValue = "ShellTestValue-" + std::to_string(GetCurrentProcessId());
    }
    void TearDown() override {
        // Takes the subkey's values with it, so tests needn't delete what they wrote there.
        // RegDeleteKeyA refuses a key that has subkeys, so a test that adds a nested key must
        // remove it itself.
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, subKey.c_str());
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUtilityRegKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
            RegDeleteValueA(key, baseValue.c_str());
            RegCloseKey(key);
        }
        g_installFolder = savedFolder;
    }
    // Stores exactly the bytes, type and size given and adds no terminator, which lets a test
    // plant values that the program's own writer would not produce. The key at path must already
    // exist. A failed ASSERT leaves this helper but not the calling test.
    void SetRaw(const std::string& path, const char* name, DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
        RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }
    std::string Read(const char* path, const char* name, DWORD capacity = 100, DWORD* read = nullptr) {
        // The filler is not zero, so a terminator found in the buffer below must have been put
        // there by ReadUtilityRegValue.
        std::vector<char> buffer(capacity, '\x55');
        // Goes in as the buffer's capacity and comes back as the number of bytes read, which the
        // caller can get through the last parameter.
        DWORD size = capacity;
        ReadUtilityRegValue(path, name, buffer.data(), &size);
        if (read)
            *read = size;
        EXPECT_NE(std::find(buffer.begin(), buffer.end(), '\0'), buffer.end()) << name;
        return buffer.data();
    }
    std::string savedFolder, subKey, baseValue;
};

TEST_F(RegistryTest, SubkeyWinsAndTheKeyItselfIsTheFallback) {
    WriteUtilityRegValue(kUtilityRegKey, "Both", "from subkey");
    EXPECT_EQ(Read(kUtilityRegKey, "Both"), "from subkey");
    // Five bytes are the four letters and the terminator. The value goes into the key itself while
    // the subkey has none of that name, so the next read has to fall back.
    SetRaw(kUtilityRegKey, baseValue.c_str(), REG_SZ, "base", 5);
    EXPECT_EQ(Read(kUtilityRegKey, baseValue.c_str()), "base");
    // Another letter case reads only the key as given.
    WriteUtilityRegValue(kUtilityRegKey, baseValue.c_str(), "sub");
    EXPECT_EQ(Read(kUtilityRegKey, baseValue.c_str()), "sub");
    // Registry paths ignore case, so this is the same key, yet the result is "base" although the
    // subkey now holds "sub". The reader therefore looks into the subkey just for the exact
    // spelling of kUtilityRegKey.
    EXPECT_EQ(Read("software\\SvWLan", baseValue.c_str()), "base");
    EXPECT_EQ(Read(kUtilityRegKey, "Missing-Value"), "");
}

TEST_F(RegistryTest, ValuesThatFillTheBufferOrAreNotTextComeBackTerminated) {
    // Eight letters stored without a terminator. With a capacity of 8 the last letter gives way to
    // the terminator, leaving "ABCDEFG", while the reported size stays 8. From a capacity of 9 on,
    // all eight letters fit.
    SetRaw(subKey, "Unterminated", REG_SZ, "ABCDEFGH", 8);
    DWORD read = 0xdeadbeef;
    EXPECT_EQ(Read(kUtilityRegKey, "Unterminated", 8, &read), "ABCDEFG");
    EXPECT_EQ(read, 8u);
    EXPECT_EQ(Read(kUtilityRegKey, "Unterminated", 9, &read), "ABCDEFGH");
    EXPECT_EQ(Read(kUtilityRegKey, "Unterminated", 20, &read), "ABCDEFGH");
    // These bytes are the letters "AAAA", so a reader that ignored the value's type would return
    // text here. The expected result is an empty string and a size of 0.
    DWORD number = 0x41414141;
    SetRaw(subKey, "Number", REG_DWORD, &number, sizeof number);
    EXPECT_EQ(Read(kUtilityRegKey, "Number", 20, &read), "");
    EXPECT_EQ(read, 0u);
    SetRaw(subKey, "Binary", REG_BINARY, "XYZ", 3);
    EXPECT_EQ(Read(kUtilityRegKey, "Binary"), "");
}

TEST_F(RegistryTest, WritesGoToExistingKeysOnly) {
    // No test creates this key, so finding it after the write would mean that the writer had made
    // it.
    std::string missing = "Software\\SvWLanMissing-" + std::to_string(GetCurrentProcessId());
    WriteUtilityRegValue(missing.c_str(), "Value", "x");
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, missing.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    WriteUtilityRegValue(kUtilityRegKey, "Written", "text");
    char data[16] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(key, "Written", nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Four letters and the terminator: the writer has to count the terminator in the stored size.
    EXPECT_EQ(size, 5u); // with its terminator
}

class DebugLogTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The switch is shared by the whole process, so it is turned off again before the file
        // goes; later tests then don't log to it.
        g_logEnabled = 0;
        DeleteFileA(path.c_str());
    }
    std::string path = TempPath("SvWlan.LOG");
};

TEST_F(DebugLogTest, WritesNothingWhileOff) {
    g_logEnabled = 0;
    // The log functions return 1 for a written line and 0 for none, which is how the tests tell
    // the two apart without reading a file.
    EXPECT_EQ(WriteLog("x"), 0);
    EXPECT_EQ(WriteLogNameValue("n", 1), 0);
}

TEST_F(DebugLogTest, RotatesOnlyAboveTheLimit) {
    for (long size : {kLogRotateBytes, kLogRotateBytes + 1}) {
        { std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(size), 'x'); }
        // The stream above is a temporary that closes at the end of its statement, so the file has
        // its full size on disk before it is opened as a log. Each pass also truncates what the
        // previous one left.
        ASSERT_EQ(OpenLogFileAt(path), 1);
        std::string content = ReadFile(path);
        bool kept =
            content.compare(0, static_cast<size_t>(size), std::string(static_cast<size_t>(size), 'x')) == 0;
        // A file of exactly kLogRotateBytes keeps its old text in front of the new lines; one byte
        // more and that text is gone from the start. The heading with the file name is expected
        // either way.
        EXPECT_EQ(kept, size == kLogRotateBytes) << size;
        EXPECT_NE(content.find("Log FileName=" + path + " =============="), std::string::npos);
    }
}

TEST_F(DebugLogTest, LineFormats) {
    // Starts from no file, because the size check at the end counts everything in the log.
    DeleteFileA(path.c_str());
    ASSERT_EQ(OpenLogFileAt(path), 1);
    EXPECT_EQ(WriteLog("text"), 1);
    EXPECT_EQ(WriteLogNameText("name", "value"), 1);
    EXPECT_EQ(WriteLogNameValue("number", -5), 1);
    EXPECT_EQ(WriteLogOwnerNameText("owner", "name", "value"), 1);
    EXPECT_EQ(WriteLogOwnerNameValue("owner", "name", 7), 1);
    // Uncut, this line alone would exceed the 1324 bytes allowed below for the whole log, heading
    // and shorter lines included.
    EXPECT_EQ(WriteLog(std::string(3000, 'y').c_str()), 1);
    std::string content = ReadFile(path);
    // What stands between the opening "(" and the ")" is left unchecked. The spacing is part of
    // the format: lines without an owner have " = ", those with an owner have "= " right after the
    // name.
    for (const char* expected : {"==============(", ") <<<*** text ***>>>\n", ") name = value\n",
                                 ") number = -5\n", ") owner -> name= value\n", ") owner -> name= 7\n"})
        EXPECT_NE(content.find(expected), std::string::npos) << expected << "\n" << content.substr(0, 400);
    // A long line is cut to the line buffer.
    EXPECT_LT(content.size(), 300u + 1024u);
}

// A changed process gets the values it started with back, those other than zero included.
TEST(ProcessStateTest, ResetGivesTheStartValuesAgain) {
    // The values set here have to differ from the start values, or a variable that
    // ResetProcessState leaves out would go unnoticed. For example, g_tickCounter becomes 1 and
    // must return to 4. A new global with a start value needs a line here and one after the reset.
    g_installFolder = "changed";
    g_settingsIniPath = "changed.ini";
    g_osCode = kOsCodeWindows7X64;
    g_opMode = kOpModeAccessPoint;
    g_adapterReady = 1;
    g_isXpOrLater = 0;
    g_trayIconWanted = 0;
    g_forceRelink = 0;
    g_tickCounter = 1;
    g_initRetryBudget = 1;
    g_startSessionId = 7;
    g_frameRect = {1, 2, 3, 4};
    g_pageCaption[0] = "General";
    g_openSystemText = "Open System";
    g_sharedKeyText = "Shared Key";
    g_disabledText = "Disabled";
    g_trayMenuText[kTrayMenuQuit] = "Quit";
    g_osName = "Windows 7";
    g_appSettingsIniPath = "C:\\AppSettings.ini";
    g_apIcsActive = 1;
    g_progressTotal = 72;
    ResetProcessState();
    EXPECT_EQ(g_installFolder, "SOLVANE SVL640X Wireless LAN Driver and Utility");
    EXPECT_EQ(g_settingsIniPath, "6405.ini");
    EXPECT_EQ(g_osCode, kOsCodeUnknown);
    EXPECT_EQ(g_opMode.load(), 0);
    EXPECT_EQ(g_adapterReady.load(), 0);
    EXPECT_EQ(g_isXpOrLater.load(), 1);
    EXPECT_EQ(g_trayIconWanted.load(), 1);
    EXPECT_EQ(g_forceRelink.load(), 1);
    EXPECT_EQ(g_tickCounter.load(), 4);
    EXPECT_EQ(g_initRetryBudget.load(), 60);
    EXPECT_EQ(g_startSessionId.load(), -1);
    EXPECT_EQ(g_frameRect.width, 730);
    EXPECT_EQ(g_frameRect.height, 570);
    EXPECT_EQ(g_pageCaption[0], "");
    // The joined text is empty only if all five strings are.
    EXPECT_EQ(g_openSystemText + g_sharedKeyText + g_disabledText + g_trayMenuText[kTrayMenuQuit] + g_osName,
              "");
    EXPECT_EQ(g_appSettingsIniPath, "AppSettings.ini");
    EXPECT_EQ(g_apIcsActive.load(), 0);
    EXPECT_EQ(g_progressTotal.load(), 0);
}

// What an object of this file, constructed after the program's global objects, finds.
struct SeenBeforeMain {
    // Copies, not references: tests such as the reset test above change the globals long before
    // these are compared.
    std::string appSettings, strings, settings, installFolder, skinTitle;
    bool eventsExistUnsignalled = true;
    // Runs during static initialisation. C++ leaves the order between source files open, so the
    // globals read here need an arrangement of their own that constructs them first; without it
    // this would copy strings that don't exist yet.
    SeenBeforeMain()
        : appSettings(g_appSettingsIniPath), strings(g_stringIniPath), settings(g_settingsIniPath),
          installFolder(g_installFolder), skinTitle(g_SkinLanguageTable.Text(SkinLanguageTable::kTitle)) {
        // A zero timeout only polls. WAIT_TIMEOUT proves that the event exists and is not
        // signalled, and the null check before it skips the wait for a missing handle. The flag is
        // and-ed, so one bad event keeps it false for the rest of the loop.
        for (HANDLE idle : {g_stationSwitchIdle.m_hObject, g_surveyIdle.m_hObject, g_linkThreadIdle.m_hObject,
                            g_adapterStartGate.m_hObject})
            eventsExistUnsignalled =
                eventsExistUnsignalled && idle && WaitForSingleObject(idle, 0) == WAIT_TIMEOUT;
    }
};
const SeenBeforeMain s_seenBeforeMain;

TEST(ProcessStateTest, TheGlobalObjectsExistWithTheirStartValuesBeforeMain) {
    EXPECT_EQ(s_seenBeforeMain.appSettings, "AppSettings.ini");
    EXPECT_EQ(s_seenBeforeMain.strings, "string.ini");
    EXPECT_EQ(s_seenBeforeMain.settings, "6405.ini");
    EXPECT_EQ(s_seenBeforeMain.installFolder, "SOLVANE SVL640X Wireless LAN Driver and Utility");
    EXPECT_EQ(s_seenBeforeMain.skinTitle, "T914-V3-VEV7 Wireless LAN Utility");
    EXPECT_TRUE(s_seenBeforeMain.eventsExistUnsignalled) << "no frame has signalled them yet";
}

TEST(IniReaderTest, ReadsKeysAndRefusesOverlongPaths) {
    std::string path = TempPath("reader.ini");
    { std::ofstream(path) << "[WLan Utility]\nDebug=1\nUIType=2x\nKelvo_Vesk_Title=Other\n"; }
    IniFileReader reader;
    reader.SetFileName(path.c_str());
    EXPECT_STREQ(reader.ReadString("WLan Utility", "Debug", "d"), "1");
    EXPECT_STREQ(reader.ReadString("WLan Utility", "Missing", "d"), "d");
    // At 304 characters the path is longer than MAX_PATH. The reader must then give the default
    // and not "1", which shows that it doesn't go on reading the file set before.
    reader.SetFileName((std::string(300, 'a') + ".ini").c_str());
    EXPECT_STREQ(reader.ReadString("WLan Utility", "Debug", "fallback"), "fallback");

    StartupSettings settings = ReadStartupSettings(path);
    EXPECT_TRUE(settings.debugLog);
    EXPECT_EQ(settings.otherUtilityTitle, "Other");
    EXPECT_TRUE(settings.hasUiType);
    // The number is taken from the leading digits, so "2x" gives 2. The later "letters" has none
    // and gives 0.
    EXPECT_EQ(settings.uiType, 2);
    { std::ofstream(path) << "[WLan Utility]\nUIType=letters\n"; }
    // The file was rewritten without a Debug line, so debugLog must be off when the key is
    // missing.
    settings = ReadStartupSettings(path);
    EXPECT_FALSE(settings.debugLog);
    EXPECT_EQ(settings.uiType, 0);
    DeleteFileA(path.c_str());
}

TEST(OsDisplayNameTest, NamesTheRunningSystemWithinItsBuffer) {
    // Eight bytes longer than the size the function may use. They are filled with 0x7f, and the
    // loop at the end finds any that were overwritten.
    char text[kOsDisplayNameSize + 8];
    std::memset(text, 0x7f, sizeof text);
    // An unlikely start value, so that a product type which was never filled in can be told from a
    // real one.
    int productType = static_cast<int>(0xdeadbeef);
    ASSERT_EQ(1, GetOsDisplayName(text, &productType));
    const std::string name = text;
    // The test prefix reports a 64-bit Windows of version 6.1 (Wine names it as a server).
    EXPECT_EQ(0u, name.rfind("Microsoft Windows ", 0)) << name;
    EXPECT_NE(std::string::npos, name.find("(Ver 6.1) ")) << name;
    EXPECT_NE(std::string::npos, name.find(" (build ")) << name;
    EXPECT_EQ(", 64-bit", name.substr(name.size() - 8)) << name;
    EXPECT_NE(static_cast<int>(0xdeadbeef), productType);
    for (size_t i = kOsDisplayNameSize; i < sizeof text; ++i)
        ASSERT_EQ(0x7f, text[i]) << "wrote past the buffer at " << i;
}

TEST(StartupTest, OnlyTheSecondCharacterOfTheCommandLineCounts) {
    // The first character may be anything: "xQ" counts like "/Q". Letter case is kept, text after
    // the second character is ignored, and a null, empty or one-character line gives 0.
    struct Case {
        const char* line;
        char option;
    } cases[] = {{"", 0},     {"/Q", 'Q'}, {"-Q", 'Q'},       {"xQ", 'Q'},
                 {"/q", 'q'}, {"Q", 0},    {"/S extra", 'S'}, {nullptr, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineSwitch(c.line), c.option) << (c.line ? c.line : "(null)");
    // The closing backslash must not count as the start of an empty last name.
    EXPECT_EQ(LastFolderName("C:\\Program Files\\SvWLan\\"), "SvWLan");
    EXPECT_EQ(LastFolderName(""), "");
    EXPECT_EQ(GetProgramFolder().back(), '\\');
}

TEST(ForceDpiTest, AnswersNinetySixFromEveryThreadAndPassesOtherIndexes) {
    HDC screen = GetDC(nullptr);
    // Read before this test calls ForceDpi96, as the reference for an index that the replacement
    // has to pass through unchanged.
    int width = GetDeviceCaps(screen, HORZRES);
    EXPECT_GT(ForceDpi96(), 0);
    EXPECT_EQ(GetDeviceCapsAt96(screen, LOGPIXELSX), 96);
    // The threads only count mismatches, and the check follows after the joins. The counter is
    // atomic because four threads may raise it at once, over 200 rounds each.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int index = 0; index < 4; ++index) {
        threads.emplace_back([&] {
            // A device context from GetDC must be released by the thread that got it, so each
            // thread takes its own.
            HDC own = GetDC(nullptr);
            for (int round = 0; round < 200; ++round) {
                // Calls GetDeviceCaps by its normal name, unlike the direct call to
                // GetDeviceCapsAt96 above, so this checks that the redirection itself works.
                if (GetDeviceCaps(own, LOGPIXELSX) != 96 || GetDeviceCaps(own, LOGPIXELSY) != 96 ||
                    GetDeviceCaps(own, HORZRES) != width)
                    ++wrong;
            }
            ReleaseDC(nullptr, own);
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    ReleaseDC(nullptr, screen);
}

TEST(ForceDpiTest, ALibraryLoadedLaterAsksTheReplacementWhicheverWayItIsLoaded) {
    ForceDpi96();
    using Load = HMODULE (*)();
    // One entry for each loader function, in its ANSI and wide forms. A library that arrives
    // through any of them after ForceDpi96 must have its import redirected too.
    const Load loads[] = {
        [] { return LoadLibraryA("dpi_probe.dll"); },
        [] { return LoadLibraryW(L"dpi_probe.dll"); },
        [] { return LoadLibraryExA("dpi_probe.dll", nullptr, 0); },
        [] { return LoadLibraryExW(L"dpi_probe.dll", nullptr, 0); },
    };
    int way = 0;
    for (Load load : loads) {
        // If the library were still loaded, the next call would just raise its reference count and
        // prove nothing about that way of loading. The FreeLibrary at the end of each pass keeps
        // this true.
        ASSERT_EQ(GetModuleHandleA("dpi_probe.dll"), nullptr) << "loaded anew each time";
        HMODULE probe = load();
        ASSERT_NE(probe, nullptr) << way;
        auto import = reinterpret_cast<FARPROC (*)()>(GetProcAddress(probe, "ProbeGetDeviceCapsImport"));
        auto logPixels = reinterpret_cast<int (*)()>(GetProcAddress(probe, "ProbeLogPixelsX"));
        ASSERT_TRUE(import && logPixels);
        // First the address that the probe's import resolves to, then the value the probe gets by
        // calling through it.
        EXPECT_EQ(import(), reinterpret_cast<FARPROC>(&GetDeviceCapsAt96)) << way;
        EXPECT_EQ(logPixels(), 96) << way;
        FreeLibrary(probe);
        ++way;
    }
}

TEST(AboutTextTest, LongVersionLinesBreakBeforeVersion) {
    EXPECT_EQ(AboutVersionLine("Short", 1, 2, 3, 4), "Short Version 1.2.3.4\n");
    EXPECT_EQ(AboutVersionLine("SvwLan6405T914V3HideWindow", 1, 0, 0, 1),
              "SvwLan6405T914V3HideWindow Version 1.0.0.1\n");
    // The name is the same as in the case before, and only the longer numbers force the break:
    // that line has 42 characters without its line end, this one would have 49. The newline takes
    // the place of the space before "Version".
    EXPECT_EQ(AboutVersionLine("SvwLan6405T914V3HideWindow", 10, 20, 300, 4000),
              "SvwLan6405T914V3HideWindow\nVersion 10.20.300.4000\n");
}

TEST(NoAdapterIconTest, SmallIconsAreStretchedLargeOnesKeepTheirSize) {
    SIZE small = NoAdapterIconSize({32, 32});
    EXPECT_EQ(small.cx, 48);
    EXPECT_EQ(small.cy, 48);
    // The height is exactly 48, the size small icons are stretched to, and it stays as it is.
    SIZE large = NoAdapterIconSize({64, 48});
    EXPECT_EQ(large.cx, 64);
    EXPECT_EQ(large.cy, 48);
}

} // namespace

namespace {

TEST(AboutBoxTest, TemplateFontFallsBackToOneThatDraws) {
    // The About text takes its name from this global, so it has to be set before the dialog is
    // created.
    std::strcpy(g_windowTitle, "SvwLan6405T914V3HideWindow");
    CAboutDlg about;
    ASSERT_TRUE(about.Create(IDD_ABOUTBOX, nullptr));
    CString version;
    about.GetDlgItemText(IDC_ABOUT_VERSION, version);
    EXPECT_STREQ(version, "SvwLan6405T914V3HideWindow Version 1.0.0.1\n");
    // Asks for the font the dialog really uses. The handle is only borrowed and must not be
    // deleted here.
    auto font = reinterpret_cast<HFONT>(about.SendMessage(WM_GETFONT));
    ASSERT_NE(font, nullptr);
    HDC dc = GetDC(about.m_hWnd);
    HGDIOBJ old = SelectObject(dc, font);
    // A font that draws nothing would leave the measured text without width or height, so a valid
    // handle alone is not enough.
    SIZE extent{};
    GetTextExtentPoint32A(dc, "About", 5, &extent);
    // The old font goes back before the device context is released, so the dialog's font is no
    // longer selected when the window is destroyed.
    SelectObject(dc, old);
    ReleaseDC(about.m_hWnd, dc);
    EXPECT_GT(extent.cx, 0);
    EXPECT_GT(extent.cy, 0);
    // Create makes a modeless dialog, which doesn't end by itself, so the test has to destroy the
    // window.
    about.DestroyWindow();
}

} // namespace
