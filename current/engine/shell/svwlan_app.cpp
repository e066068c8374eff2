/*
 * Brings the program up and takes it down again. InitInstance reads the settings, builds the
 * window title, gives way to an instance that already runs, starts OLE, GDI+ and Winsock, and then
 * opens the frame through the document template. The order matters: the title must be complete
 * before the mutex is named after it, and the command-line switch must be known before it can be
 * passed to a running instance. What is started is recorded in members, from which ExitInstance
 * knows what to end.
 */
#include "current/engine/shell/svwlan_app.h"

#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/force_dpi.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/os_code.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/startup_settings.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/about_dlg.h"
#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/svwlan_doc.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/ics_setup_starter.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "platform/mfc/command_line_info.h"
#include "platform/mfc/ole_message_filter.h"

#include "platform/win/gdiplus_session.h"

#include <winsock2.h>

#include <cstdio>
#include <cstring>
#include <string>

BEGIN_MESSAGE_MAP(CSvWLanApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

namespace {

bool FileExists(const char* path) {
    // A folder of that name counts as existing too. A path whose attributes cannot be read counts
    // as missing.
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

CSvWLanApp::CSvWLanApp() : CWinApp("SvWLAN") {}

CSvWLanApp::~CSvWLanApp() = default;

void CSvWLanApp::RestoreInstallerFile(const char* valueName, const char* fileName) {
    char target[512] = {};
    DWORD size = sizeof target;
    ReadUtilityRegValue(kUtilityRegKey, valueName, target, &size);
    // The last argument of CopyFileA forbids overwriting, so a file that appears after the check
    // is kept. A failed copy is ignored and start-up goes on.
    if (target[0] && !FileExists(target))
        CopyFileA((GetProgramFolder() + fileName).c_str(), target, TRUE);
}

bool CSvWLanApp::IsAnotherInstance() {
    // g_windowTitle must be filled before this call, since it is the mutex name.
    m_instanceMutex = CreateMutexA(nullptr, TRUE, g_windowTitle);
    // GetLastError is read straight after the creation, before another call can change it. For an
    // existing mutex CreateMutexA still returns a handle, so only the error code tells the two
    // cases apart.
    return !m_instanceMutex || GetLastError() == ERROR_ALREADY_EXISTS;
}

BOOL CSvWLanApp::InitInstance() {
    g_startWizard = 0;
    std::string folder = GetProgramFolder();
    g_installFolder = LastFolderName(folder);
    // The profile store reaches the driver library from its first use on.
    SetProfileDriver(&SvlLibProfileDriver());
    // The sharing tab starts the sharing set-up through the shell's worker.
    SetIcsSetupStarter(StartIcsSetup);
    // Here, not in the table's static construction: the store's own globals and the security
    // names are built after it. The profile rows name their security before any skinned window.
    SetPlaceholderProfileDisplayName(g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderProfileName));
    LoadSkinSecurityNames();
    CreateDataFolder();
    RestoreInstallerFile("SETUP", "SETUP.EXE");
    RestoreInstallerFile("ISSetup", "ISSetup.dll");

    // This is the path until an adapter is started; CSvWLanView::DetectChip then replaces it with
    // the settings file of the chip.
    g_settingsIniPath = folder + "6405.ini";
    StartupSettings settings = ReadStartupSettings(g_settingsIniPath);
    if (settings.debugLog)
        OpenLogFile();
    if (!settings.otherUtilityTitle.empty())
        g_otherUtilityTitle = settings.otherUtilityTitle;
    if (settings.hasUiType)
        g_uiType = settings.uiType;

    std::memset(g_windowTitle, 0, sizeof g_windowTitle);
    // A longer title is cut to the buffer. The cut text serves as mutex name, as registry value
    // and in the window search, so the three agree.
    std::snprintf(g_windowTitle, sizeof g_windowTitle, "%s", g_programWindowTitle.c_str());
    WriteUtilityRegValue(kUtilityRegKey, "SvWLanTitle", g_windowTitle);

    char option = CommandLineSwitch(m_lpCmdLine);
    if (IsAnotherInstance()) {
        // A second start passes its wish on and ends: 'Q' closes the first instance, any other
        // switch or none shows it. If no window with the title is found, nothing is posted and
        // this start ends all the same.
        if (HWND first = FindWindowA(nullptr, g_windowTitle))
            PostMessageA(first, option == 'Q' ? WM_UTILITY_CLOSE : WM_UTILITY_SHOW, 0, 0);
        return FALSE;
    }

    // The result is kept because ExitInstance may call AfxOleTerm only after a successful start.
    m_oleStarted = AfxOleInit();
    // No dialog about a busy or silent program in the middle of a call: the call waits.
    AfxOleGetMessageFilter()->EnableBusyDialog(FALSE);
    AfxOleGetMessageFilter()->EnableNotRespondingDialog(FALSE);
    m_gdiplusToken = sv::win::StartGdiplusOnce() ? sv::win::GdiplusSessionToken() : 0;
    WSADATA winsock{};
    if (WSAStartup(MAKEWORD(2, 2), &winsock) != 0) {
        AfxMessageBox("Windows socket initialize failed.\n", MB_OK);
        return FALSE;
    }

    int code = 0;
    GetOsCode(&g_osName, &code, &g_osServicePack);
    // Must be set before the version check below, which reads it.
    g_osCode = code;
    g_isXpOrLater = IsXpOrLater();
    if (IsBeforeWindows2000(g_osCode))
        g_uiConfigSection = "98UI Config";

    // 'S' leaves a link request, 'E' chooses the wizard road at the end of this method, and 'H' is
    // only logged. 'Q' gets here only when no other instance was running.
    switch (option) {
    case 'S':
        WriteLog("SvlWlan /S");
        g_linkOnStartRequest = 1;
        break;
    case 'H':
        WriteLog("SvlWlan /H");
        break;
    case 'E':
        WriteLog("SvlWlan /E");
        g_startWizard = 1;
        break;
    case 'Q':
        WriteLog("SvlWlan /Q");
        return TRUE; // no window: the program ends
    default:
        break;
    }
    g_frameStartsHidden = 1;
    ForceDpi96();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    char program[512] = {};
    // One byte less than the buffer is offered, so even a cut path ends with a zero.
    GetModuleFileNameA(nullptr, program, sizeof program - 1);
    WriteUtilityRegValue(kUtilityRegKey, "SvlWCfg", program);
    g_hideFramePending = 1;
    LoadPageCaptions(folder + "String.ini");
    WriteLog("-----Open SvWLanView------");

    m_docTemplate = std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, RUNTIME_CLASS(CSvWLanDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSvWLanView));
    CCommandLineInfo commandLine;
    AfxParseCommandLine(commandLine, m_lpCmdLine);
    // FALSE creates the frame without showing it; the code below decides what is shown.
    if (!m_docTemplate->OpenDocumentFile(nullptr, FALSE))
        return FALSE;
    CWnd* frame = m_pMainWnd;
    if (!frame)
        return FALSE;
    // The wizard command is posted, not sent, so it runs once the message loop has started and
    // InitInstance has returned.
    if (g_startWizard) {
        WriteLog("SvlWlan /E  Start EzSetup");
        frame->ShowWindow(SW_HIDE);
        frame->PostMessage(WM_COMMAND, ID_SV_SET, 0);
        frame->UpdateWindow();
    } else {
        // The frame is shown and painted once, then hidden again. g_hideFramePending is 0 only
        // around this one SW_HIDE and 1 before and after it.
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        g_hideFramePending = 0;
        frame->ShowWindow(SW_HIDE);
        g_hideFramePending = 1;
    }
    if (g_uiType == 1)
        frame->ShowWindow(SW_HIDE);
    return TRUE;
}

int CSvWLanApp::ExitInstance() {
    // The token is 0 when GDI+ did not start, so only a session that was really started is ended.
    // The OLE mark below works the same way.
    if (m_gdiplusToken)
        sv::win::EndGdiplusSession();
    m_gdiplusToken = 0;
    if (m_oleStarted)
        AfxOleTerm();
    m_oleStarted = false;
    WSACleanup();
    m_docTemplate.reset();
    return CWinApp::ExitInstance();
}

int CSvWLanApp::Run() {
    // The quit message is queued before the loop begins, so the loop ends at once and does not
    // wait for a window that will never come.
    if (!m_pMainWnd)
        PostQuitMessage(0);
    return CWinApp::Run();
}

void CSvWLanApp::OnAppAbout() {
    RunAboutBox(m_pMainWnd);
}
