// The application's per-user settings (INI file, then the registry key SetRegistryKey names),
// the recent-file list, and the OLE message filter with its dialogs switched on and off.
#include "platform/mfc/ole_message_filter.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "platform/win/registry_key.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks application settings against the real INI file and registry, and an OLE message filter
// against intercepted message boxes. Names carry the process id, so test runs side by side do not
// share settings. Values the application writes are read back both through its own methods and
// directly through the Windows API. SetRegistryKey moves the settings from the INI file to the
// registry, so the order of calls in that test matters; the filter's switches likewise hold from
// one call to the next.
std::string Unique(const char* name) {
    return std::string(name) + " " + std::to_string(GetCurrentProcessId());
}

// Any failure gives "(none)": a missing key or value, one that is not a string, or text that does
// not fit in 256 bytes.
std::string RegistryText(const std::string& key, const char* value) {
    char text[256] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return "(none)";
    return text;
}

} // namespace

TEST(CWinAppSettings, GoToTheIniFileThenBelowTheRegistryKeyAndTheAppName) {
    const std::string appName = Unique("Settings Test");
    CWinApp app(appName.c_str());
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string ini = std::string(windows) + "\\" + appName + ".ini";

    EXPECT_TRUE(app.WriteProfileString("Settings", "Colour", "blue"));
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "Colour")), "blue");
    char fromIni[32] = {};
    GetPrivateProfileStringA("Settings", "Colour", "", fromIni, sizeof fromIni, ini.c_str());
    EXPECT_STREQ(fromIni, "blue");

    const std::string vendor = Unique("Test Vendor");
    app.SetRegistryKey(vendor.c_str());
    const std::string base = "Software\\" + vendor + "\\" + appName;
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "Colour", "none")), "none") << "the INI is left";
    EXPECT_TRUE(app.WriteProfileString("Settings", "Colour", "green"));
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Count", 7));
    EXPECT_EQ(RegistryText(base + "\\Settings", "Colour"), "green");
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "Colour")), "green");
    EXPECT_EQ(app.GetProfileInt("Settings", "Count", 0), 7u);
    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 3), 3u);

    // Four entries at most, in their order; gaps are skipped.
    for (const char* entry : {"File1", "File2", "File4", "File5"})
        app.WriteProfileString("Recent File List", entry, (std::string("C:\\") + entry + ".txt").c_str());
    // Slots 1 to 4 are read: File3 is missing and skipped, and File5 lies beyond the limit and
    // does not make up for the gap, so three entries remain.
    app.LoadStdProfileSettings(4);
    EXPECT_EQ(app.m_recentFiles,
              (std::vector<std::string>{"C:\\File1.txt", "C:\\File2.txt", "C:\\File4.txt"}));

    // Removes the whole vendor key, which the process id keeps apart from others. The checks above
    // are EXPECT ones, which do not end the test, so this cleanup is still reached when one fails.
    sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, "Software\\" + vendor);
    DeleteFileA(ini.c_str());
}

TEST(COleMessageFilter, AsksOnlyWhenItsDialogsAreOnAndTheCallTookLong) {
    const std::string appName = Unique("Filter Test");
    CWinApp app(appName.c_str());
    COleMessageFilter filter;
    sv::win::MessageBoxInterceptor boxes(IDCANCEL);
    // Taken from the filter, so the table needs no fixed delay; the -1 below is COM's reply for
    // giving up the call.
    const DWORD retry = filter.m_nRetryReply;
    const DWORD cancel = static_cast<DWORD>(-1);
    struct Case {
        BOOL busyDialog;
        DWORD tickCount, rejectType;
        int answer;
        DWORD reply;
        size_t boxes;
    } cases[] = {
        {FALSE, 60000, SERVERCALL_RETRYLATER, IDCANCEL, retry, 0}, // switched off: retried silently
        {TRUE, 100, SERVERCALL_RETRYLATER, IDCANCEL, retry, 0},    // not long yet
        {TRUE, 60000, SERVERCALL_RETRYLATER, IDCANCEL, cancel, 1}, // the user cancels
        {TRUE, 60000, SERVERCALL_RETRYLATER, IDRETRY, retry, 1},   // the user retries
        {FALSE, 100, SERVERCALL_REJECTED, IDCANCEL, cancel, 0},    // refused for good
    };
    for (const Case& c : cases) {
        // The interceptor's list keeps growing over the cases, so only the difference is compared.
        size_t before = boxes.Boxes().size();
        // Queued only for a case that shows a box, as an unused answer would be left for a later
        // one.
        if (c.boxes)
            boxes.QueueAnswer(c.answer);
        filter.EnableBusyDialog(c.busyDialog);
        EXPECT_EQ(filter.RetryRejectedCall(nullptr, c.tickCount, c.rejectType), c.reply) << c.tickCount;
        EXPECT_EQ(boxes.Boxes().size() - before, c.boxes) << c.tickCount;
    }

    size_t before = boxes.Boxes().size();
    filter.EnableNotRespondingDialog(FALSE);
    EXPECT_EQ(filter.MessagePending(nullptr, 60000, PENDINGTYPE_TOPLEVEL),
              static_cast<DWORD>(PENDINGMSG_WAITDEFPROCESS));
    EXPECT_EQ(boxes.Boxes().size(), before);
    filter.EnableNotRespondingDialog(TRUE);
    filter.MessagePending(nullptr, 60000, PENDINGTYPE_TOPLEVEL);
    filter.MessagePending(nullptr, 61000, PENDINGTYPE_TOPLEVEL);
    EXPECT_EQ(boxes.Boxes().size(), before + 1) << "once per long call";

    // COM accepts a message filter only on a single-threaded apartment thread, which OleInitialize
    // sets up.
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    EXPECT_TRUE(filter.Register());
    IMessageFilter* current = nullptr;
    CoRegisterMessageFilter(nullptr, &current); // take it out to look at it, then put it back
    EXPECT_EQ(current, static_cast<IMessageFilter*>(&filter));
    CoRegisterMessageFilter(current, nullptr);
    filter.Revoke();
    // Swapping in null again reads the current filter: null now, which shows that Revoke took it
    // out.
    CoRegisterMessageFilter(nullptr, &current);
    EXPECT_EQ(current, nullptr);
    OleUninitialize();
}
