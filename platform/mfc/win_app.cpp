#include "platform/mfc/win_app.h"

#include "platform/mfc/wnd.h"
#include "platform/win/message_box.h"
#include "platform/win/window_class.h"

#include <commctrl.h>

#include <atomic>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

CWinApp* g_moduleApp = nullptr;
HINSTANCE g_resourceHandle = nullptr;

} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName) {
    g_moduleApp = this;
    m_bAutoDelete = FALSE;
    m_nThreadID = GetCurrentThreadId();
    m_hInstance = sv::win::CurrentModule();
    AfxSetThread(this);
}

CWinApp::~CWinApp() {
    if (g_moduleApp == this)
        g_moduleApp = nullptr;
}

int CWinApp::ExitInstance() {
    return static_cast<int>(AfxGetCurrentMessage()->wParam);
}

int CWinApp::Run() {
    for (;;) {
        MSG next;
        for (LONG idle = 0; !::PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idle); ++idle) {
        }
        if (!AfxPumpMessage())
            return ExitInstance();
    }
}

BOOL CWinApp::OnIdle(LONG lCount) {
    CWnd::DeleteTempMap();
    return FALSE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

void AfxInitCommonControls() {
    static std::atomic<bool> done{false};
    if (done.exchange(true))
        return;
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&init);
}

CWinApp* AfxGetApp() {
    return g_moduleApp;
}

CWnd* AfxGetMainWnd() {
    if (CWinThread* thread = AfxGetThread())
        return thread->GetMainWnd();
    return g_moduleApp ? g_moduleApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return g_moduleApp && g_moduleApp->m_hInstance ? g_moduleApp->m_hInstance : sv::win::CurrentModule();
}

HINSTANCE AfxGetResourceHandle() {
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
    if (!app)
        return -1;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    app->m_nThreadID = GetCurrentThreadId();
    AfxSetThread(app);
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
