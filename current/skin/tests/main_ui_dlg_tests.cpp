// The skinned main window on the program's template with the skin library: its size and page
// frame, the eighteen pages, the tabs and their pictures, Enter and Esc, help, About, the
// missing library, and what its destruction leaves behind.
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/survey_page_windows.h"
#include "platform/win/message_box.h"
#include "platform/win/thread_timer.h"

#include "brennicimg/brennic_ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kHelpTitle[] = "T-914v3_WH_V1_EN";

// Handles the messages already waiting and returns without blocking when the queue is empty.
void Pump() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

std::string WindowText(HWND window) {
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof(text));
    return text;
}

// MapWindowPoints with a null source converts from screen coordinates. It treats the rectangle as
// two points, its top left and bottom right corners.
RECT RectInClient(HWND window, HWND parent) {
    RECT rc = {};
    ::GetWindowRect(window, &rc);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The direct child windows that are dialogs (the hosted pages), in Z order.
std::vector<HWND> PageWindows(HWND parent) {
    std::vector<HWND> pages;
    // Goes through direct children alone, so a dialog nested inside a page is not counted.
    // "#32770" is the class name that Windows gives to dialogs.
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[16] = {};
        ::GetClassNameA(child, className, sizeof(className));
        if (std::string(className) == "#32770")
            pages.push_back(child);
    }
    return pages;
}

// Creates the real main window for each test and shows it. Tests reach the pages and pictures
// through its public members.
class MainUIDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<CBrennicPageMainUIDlg>(nullptr);
        ASSERT_TRUE(window->Create(IDD_MAIN_UI));
        window->ShowWindow(SW_SHOW);
        Pump();
    }
    void TearDown() override {
        // A test may have destroyed the window itself, so the handle is checked first. The object
        // is released after its window, and its destructor clears g_pMainUIDlg.
        if (window && window->IsWindow())
            window->DestroyWindow();
        window.reset();
    }
    // Sends the notification of a clicked static control. SendMessage returns after the handler
    // has run, so the result can be checked on the next line. For a command that opens a modal
    // dialog, that means after the dialog has closed.
    void Click(int id) {
        window->SendMessage(WM_COMMAND, MAKEWPARAM(id, STN_CLICKED),
                            reinterpret_cast<LPARAM>(::GetDlgItem(window->m_hWnd, id)));
    }
    // The one visible page, or null when none or several are visible.
    CWnd* VisiblePage() const {
        CWnd* shown = nullptr;
        for (HWND page : PageWindows(window->m_hWnd)) {
            if (!::IsWindowVisible(page))
                continue;
            if (shown)
                return nullptr;
            // Callers compare this pointer with the page members, which works because FromHandle
            // gives back the object already attached to the handle and not a temporary wrapper.
            shown = CWnd::FromHandle(page);
        }
        return shown;
    }
    HBITMAP Background() const { return window->Background(); }

    std::unique_ptr<CBrennicPageMainUIDlg> window;
};

TEST_F(MainUIDlgTest, TheBackgroundsSizeWithThePageFrameOfTheSkin) {
    RECT client = {};
    ::GetClientRect(window->m_hWnd, &client);
    EXPECT_EQ(client.right, 750);
    EXPECT_EQ(client.bottom, 460);
    const RECT frame = RectInClient(window->m_stFrame.m_hWnd, window->m_hWnd);
    EXPECT_EQ(frame.left, 158);
    EXPECT_EQ(frame.top, 116);
    // The frame reaches one pixel past the client width of 750. It is a hidden control that marks
    // where the pages go.
    EXPECT_EQ(frame.right, 751);
    EXPECT_EQ(frame.bottom, 434);
    EXPECT_FALSE(window->m_stFrame.IsWindowVisible());
    // WS_EX_APPWINDOW gives the window a taskbar button.
    EXPECT_NE(window->GetExStyle() & WS_EX_APPWINDOW, 0u);
    EXPECT_EQ(WindowText(window->m_hWnd), g_SkinLanguageTable.Text(SkinLanguageTable::kTitle));
    for (int hidden :
         {IDC_MAIN_UI_BOTTOM_TEXT, IDC_MAIN_UI_AP_MODE, IDC_MAIN_UI_STATION_MODE, IDC_MAIN_UI_MORE})
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window->m_hWnd, hidden))) << hidden;

    // The window publishes itself and its page host through globals, and both must name the same
    // objects as the members.
    EXPECT_EQ(g_pMainUIDlg, window.get());
    EXPECT_NE(g_hSkinLibrary, nullptr);
    ASSERT_NE(window->m_pTabSerialDialog, nullptr);
    EXPECT_EQ(g_pTabSerialDialog, window->m_pTabSerialDialog);
    EXPECT_NE(window->m_hbmWizard, nullptr);
    // The Link Info picture is in place from the start, matching the page shown first.
    EXPECT_EQ(Background(), window->m_hbmLinkInfo);
}

TEST_F(MainUIDlgTest, EighteenPagesOnTheFrameOnlyLinkInfoShown) {
    const std::vector<HWND> pages = PageWindows(window->m_hWnd);
    EXPECT_EQ(pages.size(), 18u);
    const RECT frame = RectInClient(window->m_stFrame.m_hWnd, window->m_hWnd);
    for (HWND page : pages) {
        EXPECT_NE(::GetWindowLongA(page, GWL_STYLE) & WS_CHILD, 0) << page;
        const RECT at = RectInClient(page, window->m_hWnd);
        // The top left corners alone have to agree; a page's size is not tied to the frame.
        EXPECT_EQ(at.left, frame.left);
        EXPECT_EQ(at.top, frame.top);
    }
    // The same eighteen pages by member. A new page needs an entry here and a higher count above.
    CWnd* members[] = {
        window->m_pLinkInfoPage,      window->m_pWpsAuthenPage,       window->m_pAdapterPage,
        window->m_pWpsListViewPage,   window->m_pWpsLinkStatusPage,   window->m_pWirelessSettingPage,
        window->m_pSiteSurveyPage,    window->m_pSecurityWepPage,     window->m_pSecurityTypePage,
        window->m_pSecurityTtlsPage,  window->m_pSecurityTlsPage,     window->m_pSecuritySetOKPage,
        window->m_pSecuritySercaPage, window->m_pSecurityPskPage,     window->m_pSecurityPeapPage,
        window->m_pProfilePage,       window->m_pSecurityConfirmPage, window->m_pProfileCtrlPage};
    for (CWnd* page : members) {
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsWindow());
    }
    // Each page on its own skin template: the Link Info page has its trend chart button.
    EXPECT_NE(::GetDlgItem(window->m_pLinkInfoPage->m_hWnd, IDC_LINKINFO_TREND_CHART), nullptr);
    EXPECT_NE(::GetDlgItem(window->m_pSiteSurveyPage->m_hWnd, IDC_SURVEY_CONNECT), nullptr);
    // The Link Info page's seven bullets show the skin's 10 x 9 bullet picture.
    for (int id = IDC_LINKINFO_BULLET_FIRST; id < IDC_LINKINFO_BULLET_FIRST + 7; ++id) {
        const HWND bullet = ::GetDlgItem(window->m_pLinkInfoPage->m_hWnd, id);
        // STM_GETIMAGE returns the bitmap that the control currently displays. GetObjectA returns
        // 0 when there is none, which ends the test before an empty size is compared.
        const HBITMAP picture =
            reinterpret_cast<HBITMAP>(::SendMessageA(bullet, STM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP size = {};
        ASSERT_NE(::GetObjectA(picture, sizeof size, &size), 0) << "bullet " << id;
        EXPECT_EQ(size.bmWidth, 10) << "bullet " << id;
        EXPECT_EQ(size.bmHeight, 9) << "bullet " << id;
    }
    EXPECT_EQ(VisiblePage(), window->m_pLinkInfoPage);
    EXPECT_EQ(VisibleSurveyPageWindow(), nullptr) << "no survey page is visible yet";
}

TEST_F(MainUIDlgTest, EachTabShowsItsPageOnItsPictureAndEmptiesTheBackStack) {
    // One tab with the page and the picture it must bring up. The pointers are read from the
    // window after its creation, so they belong to this test's window.
    struct Case {
        int tab;
        CWnd* page;
        HBITMAP picture;
    };
    // The last row clicks a tab that is already selected: the click must still leave the wizard
    // page and restore the tab's own picture.
    const Case cases[] = {
        {IDC_MAIN_UI_TAB_SITESURVEY, window->m_pSiteSurveyPage, window->m_hbmSiteSurvey},
        {IDC_MAIN_UI_TAB_PROFILE, window->m_pProfilePage, window->m_hbmProfile},
        {IDC_MAIN_UI_TAB_ADAPTER, window->m_pAdapterPage, window->m_hbmAdapter},
        {IDC_MAIN_UI_TAB_LINKINFO, window->m_pLinkInfoPage, window->m_hbmLinkInfo},
        {IDC_MAIN_UI_TAB_LINKINFO, window->m_pLinkInfoPage, window->m_hbmLinkInfo}, // the selected tab again
    };
    for (const Case& c : cases) {
        // A wizard in progress: a page outside the tabs on the wizard picture.
        g_pTabSerialDialog->PushPage(window->m_pSecurityTypePage);
        g_pTabSerialDialog->ShowPage(window->m_pSecurityTypePage);
        window->SetBackground(window->m_hbmWizard);
        ASSERT_EQ(Background(), window->m_hbmWizard);

        Click(c.tab);
        EXPECT_EQ(VisiblePage(), c.page) << "tab " << c.tab;
        EXPECT_EQ(Background(), c.picture) << "tab " << c.tab;
        // If the click had left the pushed page on the stack, PopPage would return it here.
        EXPECT_EQ(g_pTabSerialDialog->PopPage(), nullptr) << "tab " << c.tab << " emptied the back-stack";
    }
    Click(IDC_MAIN_UI_TAB_SITESURVEY);
    EXPECT_EQ(VisibleSurveyPageWindow(), window->m_pSiteSurveyPage->m_hWnd);
}

TEST_F(MainUIDlgTest, EnterDoesNothingEscHidesAndTheSamePageComesBack) {
    Click(IDC_MAIN_UI_TAB_ADAPTER);
    window->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(window->IsWindowVisible());
    // Esc hides the window but keeps it and its pages, so showing it again needs no new setup and
    // returns to the Adapter page.
    window->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_TRUE(window->IsWindow()) << "hidden, not destroyed";
    window->ShowWindow(SW_SHOW);
    EXPECT_EQ(VisiblePage(), window->m_pAdapterPage);
    EXPECT_EQ(Background(), window->m_hbmAdapter);
}

TEST_F(MainUIDlgTest, TheModeButtonsDoNothing) {
    CWnd* page = VisiblePage();
    // Both buttons are hidden on the skin, so their commands are sent directly.
    for (int id : {IDC_MAIN_UI_AP_MODE, IDC_MAIN_UI_STATION_MODE}) {
        window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                            reinterpret_cast<LPARAM>(::GetDlgItem(window->m_hWnd, id)));
        EXPECT_EQ(VisiblePage(), page);
        EXPECT_TRUE(window->IsWindowVisible());
    }
}

TEST_F(MainUIDlgTest, HelpBringsAnOpenHelpWindowToTheFront) {
    // A plain window with the help title takes the place of a viewer. It is created without
    // WS_VISIBLE, so its being visible after the click can be put down to the help command.
    HWND viewer = ::CreateWindowExA(0, "STATIC", kHelpTitle, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                    nullptr, nullptr, nullptr);
    ASSERT_NE(viewer, nullptr);
    ASSERT_FALSE(::IsWindowVisible(viewer));
    Click(IDC_MAIN_UI_HELP);
    EXPECT_TRUE(::IsWindowVisible(viewer));
    ::DestroyWindow(viewer);
}

// The About box runs over the skinned window: while it runs the window is disabled and
// m_pAboutDlg names it; Enter and Esc leave it open, its close button ends it.
TEST_F(MainUIDlgTest, AboutRunsModallyOverTheWindowUntilItsCloseButton) {
    // The initial values are the opposite of what the checks expect, so a callback that never
    // reaches the About box makes them fail.
    struct Seen {
        bool ran = false;
        bool mainEnabled = true;
        HWND owner = nullptr;
        bool openAfterKeys = false;
        bool onSkinTemplate = false;
    } seen;
    HWND main = window->m_hWnd;
    sv::win::ThreadTimer timer;
    // Started before the click, because the click does not return while the About box is open. The
    // callback runs from the message loop of that box.
    timer.Start(10, [&] {
        // Stopped first, so the callback does not run a second time while the messages below are
        // handled.
        timer.Stop();
        CDialog* about = g_pMainUIDlg ? g_pMainUIDlg->m_pAboutDlg : nullptr;
        if (!about || !about->IsWindow())
            return;
        seen.ran = true;
        seen.mainEnabled = ::IsWindowEnabled(main) != FALSE;
        seen.owner = ::GetWindow(about->m_hWnd, GW_OWNER);
        seen.onSkinTemplate = ::GetDlgItem(about->m_hWnd, IDC_ABOUT_DRIVER_VERSION) != nullptr;
        about->SendMessage(WM_COMMAND, IDOK);
        about->SendMessage(WM_COMMAND, IDCANCEL);
        // Both conditions are needed: a modal dialog that has been told to end can still have its
        // window for a moment, while ContinueModal already returns false.
        seen.openAfterKeys = about->IsWindow() && about->ContinueModal();
        about->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_CLOSE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(about->m_hWnd, IDC_ABOUT_CLOSE)));
    });
    Click(IDC_MAIN_UI_ABOUT);
    EXPECT_TRUE(seen.ran);
    EXPECT_FALSE(seen.mainEnabled);
    EXPECT_EQ(seen.owner, main);
    EXPECT_TRUE(seen.onSkinTemplate);
    EXPECT_TRUE(seen.openAfterKeys);
    // By now the click has returned, so the modal loop is over: the member must be clear and the
    // main window enabled again.
    EXPECT_EQ(window->m_pAboutDlg, nullptr);
    EXPECT_FALSE(window->HasModalDialogs());
    EXPECT_TRUE(window->IsWindowEnabled());
}

TEST_F(MainUIDlgTest, DestroyingTheWindowLeavesNoPageBehind) {
    Click(IDC_MAIN_UI_TAB_SITESURVEY);
    // Makes the survey page visible first, so the null result after the destruction shows a real
    // change.
    ASSERT_NE(VisibleSurveyPageWindow(), nullptr);
    window->DestroyWindow();
    EXPECT_EQ(g_pTabSerialDialog, nullptr);
    // The window object outlives its window, so its page pointers can still be read here and must
    // be null.
    EXPECT_EQ(window->m_pTabSerialDialog, nullptr);
    EXPECT_EQ(window->m_pLinkInfoPage, nullptr);
    EXPECT_EQ(window->m_pSiteSurveyPage, nullptr);
    EXPECT_EQ(window->m_pProfileCtrlPage, nullptr);
    EXPECT_EQ(VisibleSurveyPageWindow(), nullptr);
    EXPECT_EQ(g_pMainUIDlg, window.get()) << "cleared by the destructor";
    // Released before the fixture's TearDown, which copes with an empty pointer.
    window.reset();
    EXPECT_EQ(g_pMainUIDlg, nullptr);
}

// A skinned window whose library does not load.
class CWindowWithoutSkin : public CBrennicPageMainUIDlg {
public:
    CWindowWithoutSkin() : CBrennicPageMainUIDlg(nullptr) {}

protected:
    // A null handle is what a failed load returns. The override takes effect only once the object
    // is constructed, since a base constructor would call the base version; the library therefore
    // has to be opened during Create or later.
    HMODULE OpenSkinLibrary() override { return nullptr; }
};

TEST(MainUIDlgWithoutSkinTest, SaysSoAndStaysEmptyWithInertTabs) {
    // Collects message boxes instead of showing them, so the failure message does not wait for a
    // click.
    sv::win::MessageBoxInterceptor boxes;
    // The library handle is shared by the whole process, so its value is kept and put back at the
    // end for other tests.
    HMODULE loaded = g_hSkinLibrary;
    auto window = std::make_unique<CWindowWithoutSkin>();
    ASSERT_TRUE(window->Create(IDD_MAIN_UI));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Load BrennicIMG.dll fail");
    EXPECT_EQ(boxes.Boxes()[0].flags, static_cast<UINT>(MB_OK));
    // The title comes from the language table and does not depend on the skin library.
    EXPECT_EQ(WindowText(window->m_hWnd), g_SkinLanguageTable.Text(SkinLanguageTable::kTitle));
    EXPECT_EQ(window->m_pTabSerialDialog, nullptr);
    EXPECT_EQ(g_pTabSerialDialog, nullptr);
    EXPECT_TRUE(PageWindows(window->m_hWnd).empty());
    EXPECT_EQ(window->m_bmBackground.GetSafeHandle(), nullptr);
    for (int tab : {IDC_MAIN_UI_TAB_LINKINFO, IDC_MAIN_UI_TAB_SITESURVEY, IDC_MAIN_UI_TAB_PROFILE,
                    IDC_MAIN_UI_TAB_ADAPTER}) {
        // Without pages or pictures a tab click must change nothing: the background stays unset
        // and no page is created.
        window->SendMessage(WM_COMMAND, MAKEWPARAM(tab, STN_CLICKED), 0);
        EXPECT_EQ(window->m_bmBackground.GetSafeHandle(), nullptr) << tab;
    }
    EXPECT_EQ(window->m_pLinkInfoPage, nullptr);
    window->DestroyWindow();
    window.reset();
    // Put back after the window is gone, so nothing done during its destruction can overwrite it.
    g_hSkinLibrary = loaded;
}

} // namespace
