/*
 * Runs the skinned main window from creation to destruction. Initialisation sets the captions,
 * loads the skin library with its pictures, then builds the page host and publishes three page
 * windows for the survey. A tab click goes through SelectTab, which recolours the captions,
 * refreshes a classic page if one is given and swaps page and picture together. The global page
 * host pointer is set once the pages are built and cleared on destruction, and SelectTab does
 * nothing without it. A modal dialog's handler can still be on the stack when the window goes, so
 * the page objects may then live on until the destructor.
 */
#include "current/skin/brennic_page_main_ui_dlg.h"

#include "brennicimg/brennic_ids.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_datarate_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "current/skin/placeholder_network_picker.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/survey_page_windows.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

#include <shellapi.h>

#include <cstring>
#include <memory>

CBrennicPageMainUIDlg* g_pMainUIDlg = nullptr;
CTabSerialDialog* g_pTabSerialDialog = nullptr;
HMODULE g_hSkinLibrary = nullptr;
std::atomic<int> g_placeholderNetworkPicked{0};

namespace {

constexpr COLORREF kSelectedTabColour = RGB(255, 255, 255);
constexpr COLORREF kTabColour = RGB(80, 100, 121);
constexpr COLORREF kBottomTextColour = RGB(79, 79, 79);
constexpr double kVerticalPlacement = 0.2;
// Same order as the tabs array in InitControls, which pairs the two by index: slot 71 captions
// Link Info, slot 74 the Adapter tab.
constexpr int kTabCaptionSlots[] = {71, 72, 73, 74};
constexpr char kHelpWindowTitle[] = "T-914v3_WH_V1_EN";
constexpr char kHelpFileName[] = "T-914v3_WH_V1_EN.chm";
constexpr char kSkinLoadFailed[] = "Load BrennicIMG.dll fail";

// A positive height asks GDI for the cell height, a negative one for the character height, so 13
// and 15 here are cell heights. Zeroed fields leave the remaining choices to the font mapper.
LOGFONTA ArialFont(LONG height, LONG weight) {
    LOGFONTA font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

// Zero width and height keep the picture at its own size. The result is null if the resource is
// not found, and OnPaint then draws nothing. The caller holds the handle.
HBITMAP LoadSkinPicture(UINT id) {
    return static_cast<HBITMAP>(
        ::LoadImageA(g_hSkinLibrary, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// The skin library is the resource module while its templates are read; the previous one
// comes back however the scope ends.
class SkinResourceScope {
public:
    SkinResourceScope() : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(g_hSkinLibrary); }
    ~SkinResourceScope() { AfxSetResourceHandle(m_previous); }
    // A copy would put the previous module back twice, the second time perhaps over a newer
    // setting.
    SkinResourceScope(const SkinResourceScope&) = delete;
    SkinResourceScope& operator=(const SkinResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};

} // namespace

// Static controls send STN_CLICKED only with the SS_NOTIFY style, so the tab captions and the two
// icons need it in the template.
BEGIN_MESSAGE_MAP(CBrennicPageMainUIDlg, CDialog)
ON_STN_CLICKED(IDC_MAIN_UI_TAB_LINKINFO, OnTabLinkInfo)
ON_STN_CLICKED(IDC_MAIN_UI_TAB_SITESURVEY, OnTabSiteSurvey)
ON_STN_CLICKED(IDC_MAIN_UI_TAB_PROFILE, OnTabProfile)
ON_STN_CLICKED(IDC_MAIN_UI_TAB_ADAPTER, OnTabAdapter)
ON_STN_CLICKED(IDC_MAIN_UI_HELP, OnHelp)
ON_STN_CLICKED(IDC_MAIN_UI_ABOUT, OnAbout)
ON_BN_CLICKED(IDC_MAIN_UI_AP_MODE, EmptyHandler)
ON_BN_CLICKED(IDC_MAIN_UI_STATION_MODE, EmptyHandler)
ON_BN_CLICKED(IDC_MAIN_UI_MORE, OnMore)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CBrennicPageMainUIDlg::CBrennicPageMainUIDlg(CWnd* pParent) : CDialog(IDD_MAIN_UI, pParent) {
    LoadSkinSecurityNames();
}

// The host is still set here only if OnDestroy left early because of a modal dialog, or if the
// window was never destroyed through it; otherwise the delete acts on null. The bitmap is detached
// because the CBitmap destructor would delete a picture that it does not own.
CBrennicPageMainUIDlg::~CBrennicPageMainUIDlg() {
    delete m_pTabSerialDialog;
    m_bmBackground.Detach();
    if (g_pMainUIDlg == this)
        g_pMainUIDlg = nullptr;
}

// The base OnInitDialog triggers this exchange, which attaches the members to their controls.
// Nothing may use m_stFrame, the tabs or the buttons as windows before that.
void CBrennicPageMainUIDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAIN_UI_FRAME, m_stFrame);
    DDX_Control(pDX, IDC_MAIN_UI_BOTTOM_TEXT, m_stBottomText);
    DDX_Control(pDX, IDC_MAIN_UI_TAB_LINKINFO, m_stTabLinkInfo);
    DDX_Control(pDX, IDC_MAIN_UI_TAB_SITESURVEY, m_stTabSiteSurvey);
    DDX_Control(pDX, IDC_MAIN_UI_TAB_PROFILE, m_stTabProfile);
    DDX_Control(pDX, IDC_MAIN_UI_TAB_ADAPTER, m_stTabAdapter);
    DDX_Control(pDX, IDC_MAIN_UI_HELP, m_stHelp);
    DDX_Control(pDX, IDC_MAIN_UI_ABOUT, m_stAbout);
    DDX_Control(pDX, IDC_MAIN_UI_AP_MODE, m_rbApMode);
    DDX_Control(pDX, IDC_MAIN_UI_STATION_MODE, m_rbStationMode);
    DDX_Control(pDX, IDC_MAIN_UI_MORE, m_btnMore);
}

// Enter does nothing; Esc and the close box end the dialog, which hides it.
LRESULT CBrennicPageMainUIDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning before the base class sees the command keeps CDialog::OnOK from ending the dialog.
    // Only the low word is compared, so the notification code does not matter.
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        return 1;
    return CDialog::WindowProc(message, wParam, lParam);
}

HMODULE CBrennicPageMainUIDlg::OpenSkinLibrary() {
    return ::LoadLibraryA(BRENNICIMG_FILE_NAME);
}

BOOL CBrennicPageMainUIDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The names are loaded once for the process (the constructor asked already).
    LoadSkinSecurityNames();
    if (CWnd* mainWnd = AfxGetMainWnd())
        SendMessage(WM_SETICON, ICON_BIG, mainWnd->SendMessage(WM_GETICON, ICON_BIG, 0));
    // Needs the controls that the base OnInitDialog has just attached, but no skin library, so the
    // captions are set even when LoadSkin fails.
    InitControls();
    // Set before the pages are built, so that code running while they are created can already
    // reach this window.
    g_pMainUIDlg = this;
    if (!LoadSkin()) {
        // The close is posted, not sent, so the main window handles it after this initialisation
        // has returned. No pages exist on this path and the global host is not set, so a tab click
        // until then has no effect.
        if (CWnd* mainWnd = AfxGetMainWnd())
            mainWnd->PostMessage(WM_CLOSE);
        return FALSE;
    }
    m_rbApMode.HideButton(FALSE);
    m_rbStationMode.HideButton(FALSE);
    BuildStationPages();
    InstallPlaceholderNetworkPicker();
    // Tab clicks work from here on: SelectTab refuses while this pointer is null.
    g_pTabSerialDialog = m_pTabSerialDialog;
    CenterWindowWithFactor(m_hWnd, ::GetDesktopWindow(), kVerticalPlacement);
    // Hidden at every start. The profile editor's OnExit shows it again after its debug switch is
    // confirmed.
    m_btnMore.ShowWindow(SW_HIDE);
    return TRUE;
}

void CBrennicPageMainUIDlg::InitControls() {
    LOGFONTA bottomFont = ArialFont(13, FW_LIGHT);
    m_stBottomText.SetTextColorAndFont(kBottomTextColour, &bottomFont);
    m_stBottomText.ShowWindow(SW_HIDE);

    // Tab 0 gets the selected colour because BuildStationPages shows the Link Info page first;
    // change both together.
    CFingerStatic* tabs[] = {&m_stTabLinkInfo, &m_stTabSiteSurvey, &m_stTabProfile, &m_stTabAdapter};
    for (int i = 0; i < 4; ++i) {
        LOGFONTA captionFont = ArialFont(15, FW_BOLD);
        tabs[i]->SetCaptionFont(&captionFont, FALSE);
        tabs[i]->SetCaptionColor(i == 0 ? kSelectedTabColour : kTabColour, 0);
        tabs[i]->SetCaption(g_SkinLanguageTable.Text(kTabCaptionSlots[i]).c_str());
    }
    SetWindowText(g_SkinLanguageTable.Text(SkinLanguageTable::kTitle).c_str());
}

// The result goes to a global, so a failed load also leaves null there, which BuildStationPages
// checks. The message box is modal, so the user dismisses it before OnInitDialog posts the close.
BOOL CBrennicPageMainUIDlg::LoadSkin() {
    g_hSkinLibrary = OpenSkinLibrary();
    if (!g_hSkinLibrary) {
        AfxMessageBox(kSkinLoadFailed, MB_OK);
        return FALSE;
    }
    m_hbmLinkInfo = LoadSkinPicture(IDB_SKIN_BACK_LINKINFO);
    m_hbmSiteSurvey = LoadSkinPicture(IDB_SKIN_BACK_SITESURVEY);
    m_hbmProfile = LoadSkinPicture(IDB_SKIN_BACK_PROFILE);
    m_hbmAdapter = LoadSkinPicture(IDB_SKIN_BACK_ADAPTER);
    m_hbmWizard = LoadSkinPicture(IDB_SKIN_BACK_NO_TAB);
    SetBackground(m_hbmLinkInfo);
    m_stAbout.SetBitmaps(IDB_SKIN_ABOUT_ICON_HOVER, IDB_SKIN_ABOUT_ICON, g_hSkinLibrary);
    m_stHelp.SetBitmaps(IDB_SKIN_HELP_ICON_HOVER, IDB_SKIN_HELP_ICON, g_hSkinLibrary);
    return TRUE;
}

void CBrennicPageMainUIDlg::SetBackground(HBITMAP picture) {
    // Choosing the current picture again costs no repaint, for instance when the wizard moves
    // between pages that share m_hbmWizard.
    if (m_bmBackground.GetSafeHandle() == picture)
        return;
    m_bmBackground.Detach(); // the handle members keep the pictures
    m_bmBackground.Attach(picture);
    // During initialisation the window is not yet visible; its first showing paints the picture
    // anyway.
    if (IsWindowVisible())
        Invalidate(TRUE);
}

void CBrennicPageMainUIDlg::OnPaint() {
    // Constructed before the null test on purpose: CPaintDC validates the update region, and
    // without that Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    HBITMAP picture = static_cast<HBITMAP>(m_bmBackground.GetSafeHandle());
    if (!picture)
        return;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    HDC memory = ::CreateCompatibleDC(dc.m_hDC);
    // The old bitmap is selected back before the memory DC is deleted, so the picture is free to
    // be selected again at the next paint. The copy is not scaled: the picture's top left corner
    // lands on that of the client area.
    HGDIOBJ previous = ::SelectObject(memory, picture);
    ::BitBlt(dc.m_hDC, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, previous);
    ::DeleteDC(memory);
}

// Reports the background as erased, so no fill flashes up before OnPaint copies the picture over
// the client area.
BOOL CBrennicPageMainUIDlg::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CBrennicPageMainUIDlg::BuildStationPages() {
    if (!g_hSkinLibrary)
        return;
    // GetWindowRect gives screen coordinates. Mapping both corners at once turns them into this
    // dialog's client coordinates, which the host gets as the page area.
    RECT frame = {};
    ::GetWindowRect(m_stFrame.m_hWnd, &frame);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&frame), 2);

    // A repeated build replaces the former host. On the first build the pointer is null and the
    // delete does nothing.
    delete m_pTabSerialDialog;
    m_pTabSerialDialog = new CTabSerialDialog;
    m_pTabSerialDialog->SetOwner(this);
    m_pTabSerialDialog->SetFrameRect(frame.left, frame.top, frame.right, frame.bottom);
    {
        // Covers only the creation of the pages, whose templates lie in the skin library. The
        // former resource module is back before the first page is shown.
        SkinResourceScope skin;
        AddStationPages();
    }
    PublishSurveyPages();
    m_pTabSerialDialog->ShowPage(m_pLinkInfoPage);
}

// A page that was not built is published as null, so an earlier window handle does not stay
// behind. Runs after AddStationPages, when the windows exist.
void CBrennicPageMainUIDlg::PublishSurveyPages() {
    PublishSurveyPageWindow(SurveyPage::SiteSurvey,
                            m_pSiteSurveyPage ? m_pSiteSurveyPage->GetSafeHwnd() : nullptr);
    PublishSurveyPageWindow(SurveyPage::ProfileEditor,
                            m_pProfileCtrlPage ? m_pProfileCtrlPage->GetSafeHwnd() : nullptr);
    PublishSurveyPageWindow(SurveyPage::WpsList,
                            m_pWpsListViewPage ? m_pWpsListViewPage->GetSafeHwnd() : nullptr);
}

bool CBrennicPageMainUIDlg::SelectTab(CFingerStatic& tab, CWnd* page, HBITMAP background,
                                      CPropertyPage* classicPage) {
    if (!g_pTabSerialDialog)
        return false;
    // All four captions are recoloured each time, so the previously selected tab need not be
    // remembered.
    for (CFingerStatic* caption : {&m_stTabLinkInfo, &m_stTabSiteSurvey, &m_stTabProfile, &m_stTabAdapter})
        caption->SetCaptionColor(caption == &tab ? kSelectedTabColour : kTabColour, 0);
    g_pTabSerialDialog->PopAllPages();
    // Called directly, not through a property sheet, so the refresh runs whether or not the
    // classic page is the active one there.
    if (classicPage)
        classicPage->OnSetActive();
    g_pTabSerialDialog->ShowPage(page);
    SetBackground(background);
    return true;
}

void CBrennicPageMainUIDlg::OnTabLinkInfo() {
    SelectTab(m_stTabLinkInfo, m_pLinkInfoPage, m_hbmLinkInfo);
}

// The classic pages refresh first: the site survey's starts a survey, the profile page's
// rewrites the skinned profile rows.
void CBrennicPageMainUIDlg::OnTabSiteSurvey() {
    SelectTab(m_stTabSiteSurvey, m_pSiteSurveyPage, m_hbmSiteSurvey,
              g_pStationSetView ? &g_pStationSetView->m_availableNetworkPage : nullptr);
}

void CBrennicPageMainUIDlg::OnTabProfile() {
    SelectTab(m_stTabProfile, m_pProfilePage, m_hbmProfile,
              g_pStationSetView ? &g_pStationSetView->m_profilePage : nullptr);
}

void CBrennicPageMainUIDlg::OnTabAdapter() {
    SelectTab(m_stTabAdapter, m_pAdapterPage, m_hbmAdapter);
}

// An open help viewer comes to the front; otherwise the shell opens the help file beside the
// program.
void CBrennicPageMainUIDlg::OnHelp() {
    // Any top-level window with this title matches, since no class is given; the title must equal
    // the caption that the viewer shows for the help file.
    if (HWND viewer = ::FindWindowA(nullptr, kHelpWindowTitle)) {
        ::ShowWindow(viewer, SW_SHOWNORMAL);
        ::BringWindowToTop(viewer);
        return;
    }
    // The two parts are joined with nothing between them, so the folder text must end in its own
    // separator.
    const std::string path = GetProgramFolder() + kHelpFileName;
    ::ShellExecuteA(m_hWnd, "open", path.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

// The About box runs over this window, which it disables, so no second About can start and
// delete the running one. The window object outlives the run: it is only deleted while no
// modal dialog of it runs.
void CBrennicPageMainUIDlg::OnAbout() {
    std::unique_ptr<CBrennicPageAboutDlg> about;
    {
        SkinResourceScope skin;
        about = std::make_unique<CBrennicPageAboutDlg>(this);
        // Recorded before DoModal starts its loop, because HasModalDialogs and EndModalDialogs can
        // be called from inside that loop and find the box through this member.
        m_pAboutDlg = about.get();
        about->DoModal();
    }
    // Written after the modal loop ends, and so the window object must still exist then. The
    // resource module has already been restored by the inner scope, and the box itself is deleted
    // last.
    m_pAboutDlg = nullptr;
}

void CBrennicPageMainUIDlg::OnMore() {
    if (CWnd* mainWnd = AfxGetMainWnd())
        mainWnd->SendMessage(WM_TOGGLE_CLASSIC_FRAME);
}

// The two mode buttons are routed here, so a click on them changes nothing in this window.
void CBrennicPageMainUIDlg::EmptyHandler() {}

bool CBrennicPageMainUIDlg::HasModalDialogs() const {
    return m_pAboutDlg ||
           (m_pAdapterPage && (m_pAdapterPage->m_pWpsPbcDlg || m_pAdapterPage->m_pWpsPinApDlg ||
                               m_pAdapterPage->m_pWpsPinDeviceDlg)) ||
           (m_pLinkInfoPage && m_pLinkInfoPage->m_pDatarateDlg);
}

void CBrennicPageMainUIDlg::EndModalDialogs() {
    // Pages that are not built contribute null, and the loop skips null entries as well as dialogs
    // whose window does not exist. EndDialog only asks a loop to stop, so HasModalDialogs can
    // still be true on return.
    CDialog* open[] = {m_pAboutDlg, m_pAdapterPage ? m_pAdapterPage->m_pWpsPbcDlg : nullptr,
                       m_pAdapterPage ? m_pAdapterPage->m_pWpsPinApDlg : nullptr,
                       m_pAdapterPage ? m_pAdapterPage->m_pWpsPinDeviceDlg : nullptr,
                       m_pLinkInfoPage ? m_pLinkInfoPage->m_pDatarateDlg : nullptr};
    for (CDialog* dialog : open) {
        if (dialog && dialog->IsWindow())
            dialog->EndDialog(IDCANCEL);
    }
}

// The pages go with the window: no member, global or published handle is left pointing at
// them. Only while a modal dialog of this window or of a page still runs (the program ends or
// the adapter goes from inside its loop) do the page objects stay, windowless, until the
// destructor: the handler running it returns through them.
void CBrennicPageMainUIDlg::OnDestroy() {
    CDialog::OnDestroy();
    ClearSurveyPageWindows();
    // Compared first, so that a host belonging to another main window would stay published.
    if (g_pTabSerialDialog == m_pTabSerialDialog)
        g_pTabSerialDialog = nullptr;
    if (HasModalDialogs())
        return;
    // The page members are cleared along with the host, which keeps HasModalDialogs and
    // EndModalDialogs from following stale pointers.
    delete m_pTabSerialDialog;
    m_pTabSerialDialog = nullptr;
    ClearStationPages();
}
