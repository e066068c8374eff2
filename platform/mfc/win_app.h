// CWinApp and the process-level helpers: AfxGetApp, AfxGetMainWnd, resource and instance
// handles, AfxMessageBox (through ShowMessageBox) and AfxWinMain.
//
// Each module (EXE or DLL) that links the layer has its own application object and resource
// handle, as a regular MFC DLL has.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/mfc/win_thread.h"

#include <string>
#include <vector>

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;

    BOOL InitInstance() override { return TRUE; }
    // The message loop with idle time: runs until WM_QUIT, then returns ExitInstance().
    int Run() override;
    // Called when the queue is empty; TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);

    HICON LoadIcon(UINT nIDResource) const;

    // Per-user settings. Until SetRegistryKey they live in the INI file named after the
    // application in the Windows folder; afterwards under HKCU "Software\<key>\<app name>",
    // one subkey per section.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    // Reads the recent-file list (section "Recent File List", "File1" ... up to nMaxMRU) into
    // m_recentFiles.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    std::vector<std::string> m_recentFiles;
    UINT m_nMaxMRU = 0;

private:
    std::string m_registryKey;
    std::string m_profileName;
};

CWinApp* AfxGetApp();
// The main window of the calling thread (of the application on its main thread).
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);

// Message boxes with the application's name as caption, owned by the main window.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// Registers the common-controls window classes (list view, progress ...) once.
void AfxInitCommonControls();

// The program's life: fills in the application, runs InitInstance, then Run.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
