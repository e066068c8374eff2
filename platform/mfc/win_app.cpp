/*
 * Carries the application from start to exit and keeps its settings. The constructor registers the
 * object for the module and the calling thread, so it must exist before AfxWinMain, which fills it
 * in and calls InitInstance, then Run or ExitInstance. The profile methods pick their store on
 * each call: the INI file while m_pszRegistryKey is null, the registry afterwards. The Afx helpers
 * read the registered application and the thread's current object.
 */
#include "platform/mfc/win_app.h"

#include "platform/mfc/wnd.h"
#include "platform/win/message_box.h"
#include "platform/win/window_class.h"

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

CWinApp* g_moduleApp = nullptr;
HINSTANCE g_resourceHandle = nullptr;

} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName) {
    g_moduleApp = this;
    // Keeps the thread code from deleting the application object, whose lifetime belongs to
    // whoever created it.
    m_bAutoDelete = FALSE;
    m_nThreadID = GetCurrentThreadId();
    m_hInstance = sv::win::CurrentModule();
    AfxSetThread(this);
}

CWinApp::~CWinApp() {
    // Clears the pointer only if it still names this object, so a later application object stays
    // registered.
    if (g_moduleApp == this)
        g_moduleApp = nullptr;
}

int CWinApp::Run() {
    for (;;) {
        MSG next;
        // PM_NOREMOVE leaves a waiting message for AfxPumpMessage. While the queue is empty,
        // OnIdle gets 0, 1, 2 and so on until it answers FALSE; then the pump blocks until a
        // message comes. The count restarts at 0 after each message.
        for (LONG idle = 0; !::PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle); ++idle) {
        }
        if (!AfxPumpMessage())
            return ExitInstance();
    }
}

BOOL CWinApp::OnIdle(LONG lCount) {
    // An override that does not call this version also skips this cleanup.
    CWnd::DeleteTempMap();
    return FALSE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    // The public pointers refer to these member copies, so the caller's text need not stay alive.
    // Both strings are assigned before c_str() is taken, because assignment may move their
    // storage. Even a null key leaves m_pszRegistryKey non-null and so selects the registry.
    m_registryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_profileName = m_pszAppName ? m_pszAppName : "";
    m_pszRegistryKey = m_registryKey.c_str();
    m_pszProfileName = m_profileName.c_str();
}

namespace {

constexpr DWORD kProfileTextMax = 4096;

// The section's key below HKCU "Software\<key>\<app name>", opened or created.
HKEY OpenSectionKey(const CWinApp& app, LPCSTR section, bool create) {
    // Creating also makes missing parent keys and opens an existing key unchanged; plain reading
    // leaves the registry as it is. The caller closes the returned key.
    std::string path =
        std::string("Software\\") + app.m_pszRegistryKey + "\\" + app.m_pszProfileName + "\\" + section;
    HKEY key = nullptr;
    LONG result = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                           KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                         : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return result == ERROR_SUCCESS ? key : nullptr;
}

// The INI file used before SetRegistryKey: "<app name>.ini" in the Windows folder.
std::string ProfileIniName(const CWinApp& app) {
    return std::string(app.m_pszAppName ? app.m_pszAppName : "") + ".ini";
}

} // namespace

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    const char* fallback = lpszDefault ? lpszDefault : "";
    if (!m_pszRegistryKey) {
        std::string text(kProfileTextMax, '\0');
        DWORD length = GetPrivateProfileStringA(lpszSection, lpszEntry, fallback, &text[0], kProfileTextMax,
                                                ProfileIniName(*this).c_str());
        text.resize(length);
        return CString(text.c_str());
    }
    HKEY key = OpenSectionKey(*this, lpszSection, false);
    if (!key)
        return CString(fallback);
    std::string text(kProfileTextMax, '\0');
    DWORD type = 0;
    // Holds back one byte so the zero at the end survives even when the value was stored without a
    // terminator. A value over 4095 bytes makes the query fail, and the default is returned.
    DWORD size = kProfileTextMax - 1;
    LONG result = RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&text[0]), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return CString(fallback);
    return CString(text.c_str());
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (!m_pszRegistryKey)
        return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, ProfileIniName(*this).c_str());
    HKEY key = OpenSectionKey(*this, lpszSection, true);
    if (!key)
        return FALSE;
    // A null value deletes the entry, as the INI function does too. The stored size counts the
    // terminator: "abc" is written as 4 bytes.
    LONG result = lpszValue
                      ? RegSetValueExA(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                       static_cast<DWORD>(strlen(lpszValue) + 1))
                      : RegDeleteValueA(key, lpszEntry);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    if (!m_pszRegistryKey)
        return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, ProfileIniName(*this).c_str());
    HKEY key = OpenSectionKey(*this, lpszSection, false);
    if (!key)
        return nDefault;
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    LONG result = RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // A value of another type is not converted; the default is used. Negative numbers come back as
    // their unsigned pattern, -1 as 0xFFFFFFFF, so callers cast to int.
    return result == ERROR_SUCCESS && type == REG_DWORD ? value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    if (!m_pszRegistryKey) {
        // Room enough for the longest int, "-2147483648", which takes 12 bytes with its
        // terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d", nValue);
        return WriteProfileString(lpszSection, lpszEntry, text);
    }
    HKEY key = OpenSectionKey(*this, lpszSection, true);
    if (!key)
        return FALSE;
    DWORD value = static_cast<DWORD>(nValue);
    LONG result =
        RegSetValueExA(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    m_nMaxMRU = nMaxMRU;
    m_recentFiles.clear();
    // Empty entries are skipped and the gap closes: with only File1 and File3 stored, they land at
    // indexes 0 and 1.
    for (UINT index = 1; index <= nMaxMRU; ++index) {
        char entry[16];
        std::snprintf(entry, sizeof entry, "File%u", index);
        CString file = GetProfileString("Recent File List", entry);
        if (!file.IsEmpty())
            m_recentFiles.push_back(static_cast<LPCSTR>(file));
    }
}

void AfxInitCommonControls() {
    static std::atomic<bool> done{false};
    // The exchange sets the flag and reads its old value in one step, so exactly one caller goes
    // on to the registration.
    if (done.exchange(true))
        return;
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&init);
}

CWinApp* AfxGetApp() {
    return g_moduleApp;
}

CWnd* AfxGetMainWnd() {
    // A thread with its own CWinThread gets that object's window, even if null; the application's
    // window serves threads without one.
    if (CWinThread* thread = AfxGetThread())
        return thread->GetMainWnd();
    return g_moduleApp ? g_moduleApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return g_moduleApp && g_moduleApp->m_hInstance ? g_moduleApp->m_hInstance : sv::win::CurrentModule();
}

HINSTANCE AfxGetResourceHandle() {
    // Passing null to AfxSetResourceHandle therefore returns resource loading to the module's own
    // instance.
    return g_resourceHandle ? g_resourceHandle : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    g_resourceHandle = hInstResource;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
    CWnd* mainWnd = AfxGetMainWnd();
    CWinApp* app = AfxGetApp();
    const char* caption = app && app->m_pszAppName ? app->m_pszAppName : "";
    return sv::win::ShowMessageBox(mainWnd ? mainWnd->m_hWnd : nullptr, lpszText, caption, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    // No application object has been constructed in this module, so there is nothing to run.
    if (!app)
        return -1;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    // The constructor recorded the thread it ran on; this sets the thread that will run the
    // message loop.
    app->m_nThreadID = GetCurrentThreadId();
    AfxSetThread(app);
    // A FALSE answer skips the message loop, but a main window already made is destroyed and
    // ExitInstance still supplies the exit code.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
