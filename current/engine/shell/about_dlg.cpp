/*
 * Runs the About box and fills it. The title comes from the string file, the notice from the
 * settings file and the version from the resource of the running executable. The same title text
 * serves to find a box that is already open, so both uses go through AboutTitle.
 */
#include "current/engine/shell/about_dlg.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_icon.h"
#include "current/engine/shell/res/shell_resource.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/message_box.h"

#include <cstdio>
#include <string>
#include <vector>

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr size_t kOneLineLimit = 46;

std::string AboutTitle() {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString("PopupMEMU", "About", "About");
}

} // namespace

std::string AboutVersionLine(const char* title, unsigned a, unsigned b, unsigned c, unsigned d) {
    char line[512];
    std::snprintf(line, sizeof line, "%s Version %u.%u.%u.%u\n", title, a, b, c, d);
    if (std::string(line).size() > kOneLineLimit)
        std::snprintf(line, sizeof line, "%s\nVersion %u.%u.%u.%u\n", title, a, b, c, d);
    return line;
}

void RunAboutBox(CWnd* parent) {
    // This comes before the new box exists, or the search by title would find that one as well.
    sv::win::CloseWindowsTitled(AboutTitle().c_str());
    CAboutDlg about;
    (void)parent;
    about.DoModal();
}

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_ABOUT_VERSION, m_versionText);
    DDX_Control(pDX, IDC_ABOUT_NOTICE, m_noticeText);
}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    IniFileReader settings;
    settings.SetFileName(g_settingsIniPath.c_str());
    std::string notice = settings.ReadString("WLan Utility", "NO_Adapter_TEXT3", "");
    // An empty setting keeps the text of the dialog template.
    if (!notice.empty())
        SetDlgItemText(IDC_ABOUT_NOTICE, notice.c_str());
    SetWindowText(AboutTitle().c_str());

    char path[512] = {};
    // One byte is held back from the zeroed array, so a path that is cut still ends with a
    // terminator.
    GetModuleFileNameA(nullptr, path, sizeof path - 1);
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    // An executable without version data gives 0, and the template's version text stays.
    if (size) {
        std::vector<char> data(size);
        VS_FIXEDFILEINFO* info = nullptr;
        UINT length = 0;
        if (GetFileVersionInfoA(path, 0, size, data.data()) &&
            VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length) && info) {
            // info points into data, so it may be used only while the vector lives. Each half
            // holds two numbers: 0x00010002 gives 1 and 2.
            std::string line =
                AboutVersionLine(g_windowTitle, HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                                 HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
            SetDlgItemText(IDC_ABOUT_VERSION, line.c_str());
        }
    }
    return TRUE;
}

void CAboutDlg::OnPaint() {
    CPaintDC dc(this);
    HICON icon = LoadProgramIcon();
    if (!icon)
        return;
    // Width and height 0 without DI_DEFAULTSIZE draw the icon in its own size.
    DrawIconEx(dc.m_hDC, 15, 20, icon, 0, 0, 0, nullptr, DI_NORMAL);
    // The icon is loaded anew for each paint, so keeping it would use up one handle per paint.
    DestroyIcon(icon);
}
