// The skinned About box and Adapter page under Wine over the simulated world: the box's texts,
// Enter and Esc doing nothing, dragging by any point and only the close button ending it; the
// Adapter page's two-entry mode list mirrored from the classic Advanced tab on every showing, and
// "save" selecting there and applying.
#include "current/skin/brennic_page_about_dlg.h"
#include "current/skin/brennic_page_adapter_dlg.h"
#include "current/skin/tests/skin_pages_fixture.h"

namespace {

using namespace sv::skin_tests;

// What LookAtAboutAndClose reads while the box is open. The test checks it after DoModal has
// returned, when the controls are gone.
struct AboutSeen {
    bool open = false;
    std::string product, line1, line2, driverLabel, utilityLabel, driverVersion, utilityVersion;
    bool openAfterEnterAndEsc = false;
    LRESULT hitInside = 0;
};
AboutSeen s_about;
// The callback takes no arguments, so it finds the box here; the pointer is set just before the
// box runs and cleared after it.
CBrennicPageAboutDlg* s_aboutDlg = nullptr;

// Runs inside the box's modal loop. The click at the end is what lets DoModal return, since the
// two commands before it are expected to do nothing.
void LookAtAboutAndClose() {
    CBrennicPageAboutDlg* about = s_aboutDlg;
    s_about.open = about->IsWindow() && ::IsWindowVisible(about->m_hWnd);
    s_about.product = ControlText(about, IDC_ABOUT_PRODUCT);
    s_about.line1 = ControlText(about, IDC_ABOUT_LINE1);
    s_about.line2 = ControlText(about, IDC_ABOUT_LINE2);
    s_about.driverLabel = ControlText(about, IDC_ABOUT_LABEL_DRIVER);
    s_about.utilityLabel = ControlText(about, IDC_ABOUT_LABEL_UTILITY);
    s_about.driverVersion = ControlText(about, IDC_ABOUT_DRIVER_VERSION);
    s_about.utilityVersion = ControlText(about, IDC_ABOUT_UTILITY_VERSION);
    // A dialog gets Enter and Esc as the commands IDOK and IDCANCEL, so sending these stands for
    // the two keys.
    about->SendMessage(WM_COMMAND, IDOK);
    about->SendMessage(WM_COMMAND, IDCANCEL);
    s_about.openAfterEnterAndEsc = about->IsWindow() && ::IsWindowVisible(about->m_hWnd);
    RECT client = {};
    ::GetClientRect(about->m_hWnd, &client);
    // WM_NCHITTEST carries screen coordinates, so the middle of the client area is converted
    // before it is packed. An answer of HTCAPTION there makes Windows drag the box as if by its
    // title bar.
    POINT middle = {client.right / 2, client.bottom / 2};
    ::ClientToScreen(about->m_hWnd, &middle);
    s_about.hitInside = about->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y));
    about->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ABOUT_CLOSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(about->m_hWnd, IDC_ABOUT_CLOSE)));
}

class AboutBoxTest : public SkinPagesTest {};

TEST_F(AboutBoxTest, ShowsItsTextsIgnoresEnterAndEscAndEndsOnlyByItsCloseButton) {
    s_about = {};
    HINSTANCE previous = AfxGetResourceHandle();
    // Dialog templates are looked up through the resource handle, so it names the skin library
    // while the box is made and run, and is put back afterwards.
    AfxSetResourceHandle(SkinLibrary());
    CBrennicPageAboutDlg about(&m_window);
    s_aboutDlg = &about;
    // Registered before DoModal, which blocks this thread until the box has ended.
    RunInsideNextModalLoop(LookAtAboutAndClose);
    const INT_PTR result = about.DoModal();
    AfxSetResourceHandle(previous);
    s_aboutDlg = nullptr;

    // The close button ends the box with the same result Esc would normally give, so this value
    // cannot tell them apart; openAfterEnterAndEsc does.
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_TRUE(s_about.open);
    EXPECT_TRUE(s_about.openAfterEnterAndEsc) << "Enter and Esc do nothing";
    EXPECT_EQ(HTCAPTION, s_about.hitInside);
    char driverInfo[kSvDriverInfoTextSize] = {};
    int upTime = 0;
    SV_GetStatusDriverInfo(driverInfo, &upTime);
    const struct {
        const std::string& shown;
        std::string expected;
    } kTexts[] = {
        {s_about.product, Slot(127)},        {s_about.line1, Slot(125)},
        {s_about.line2, Slot(126)},          {s_about.driverLabel, Slot(123)},
        {s_about.utilityLabel, Slot(124)},   {s_about.driverVersion, driverInfo},
        {s_about.utilityVersion, "7.0.0.c"},
    };
    for (const auto& text : kTexts)
        EXPECT_EQ(text.expected, text.shown);
    // Two empty texts would have compared equal above, so the version must also hold something.
    EXPECT_FALSE(s_about.driverVersion.empty());
    EXPECT_TRUE(::IsWindowEnabled(m_window.m_hWnd)) << "the owner is enabled again";
}

class AdapterPageTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        m_page = AddPage<CBrennicPageAdapterDlg>(IDD_SKIN_ADAPTER);
        ASSERT_NE(nullptr, m_page);
        ASSERT_TRUE(m_page->IsWindow());
    }
    CComboBox& Classic() { return m_view->m_advancedPage.m_wirelessMode; }
    // Hides every page first, because no hosted page matches null. The page thus goes from hidden
    // to shown even when it was visible already, and mirrors the classic list again.
    void Show() {
        m_host.ShowPage(nullptr);
        m_host.ShowPage(m_page);
    }
    CBrennicPageAdapterDlg* m_page = nullptr;
};

TEST_F(AdapterPageTest, TheModeListHasTwoEntriesAndTheOtherControlsStayHidden) {
    ASSERT_EQ(2, m_page->m_cbWirelessMode.GetCount());
    // The slots run against the list: entry 0 shows slot 108 and entry 1 slot 107.
    const int kSlots[] = {108, 107};
    for (int i = 0; i < 2; ++i) {
        CString entry;
        m_page->m_cbWirelessMode.GetLBText(i, entry);
        EXPECT_EQ(Slot(kSlots[i]), entry.GetString()) << i;
    }
    EXPECT_EQ(Slot(83), ControlText(m_page, IDC_ADAPTER_TITLE));
    EXPECT_EQ(Slot(21), ControlText(m_page, IDC_ADAPTER_LABEL_MODE));
    const int kHidden[] = {IDC_ADAPTER_PREAMBLE,
                           IDC_ADAPTER_LABEL_PREAMBLE,
                           IDC_ADAPTER_BULLET_PREAMBLE,
                           IDC_ADAPTER_WMM_QOS,
                           IDC_ADAPTER_WPS,
                           IDC_ADAPTER_WPS_PBC,
                           IDC_ADAPTER_WPS_PIN_DEVICE,
                           IDC_ADAPTER_WPS_PIN_AP,
                           IDC_ADAPTER_WMM_POWER_SAVE,
                           IDC_ADAPTER_AC_BE,
                           IDC_ADAPTER_AC_BK,
                           IDC_ADAPTER_AC_VI,
                           IDC_ADAPTER_AC_VO};
    Show();
    // The style bit is read here because IsWindowVisible is also false when a parent is hidden,
    // which would prove nothing about the control itself.
    for (int id : kHidden)
        EXPECT_FALSE(::GetWindowLongA(::GetDlgItem(m_page->m_hWnd, id), GWL_STYLE) & WS_VISIBLE) << id;
    const int kShown[] = {IDC_ADAPTER_WIRELESS_MODE, IDC_ADAPTER_SAVE, IDC_ADAPTER_LABEL_MODE,
                          IDC_ADAPTER_TITLE, IDC_ADAPTER_BULLET_MODE};
    for (int id : kShown)
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_page->m_hWnd, id))) << id;
    EXPECT_EQ(nullptr, m_page->m_pWpsPbcDlg);
    EXPECT_EQ(nullptr, m_page->m_pWpsPinApDlg);
    EXPECT_EQ(nullptr, m_page->m_pWpsPinDeviceDlg);
}

TEST_F(AdapterPageTest, EveryShowingCopiesTheClassicIndex) {
    ASSERT_GE(Classic().GetCount(), 2);
    const struct {
        int classic;
        // The index changes at each step, so a page that copied it only at its first showing would
        // still hold 1 in the second case, where 0 is expected.
        int skinned;
    } kCases[] = {{1, 1}, {0, 0}, {1, 1}};
    for (const auto& c : kCases) {
        // The classic tab shows what the driver and the registry hold: the choice goes through
        // its Apply.
        Classic().SetCurSel(c.classic);
        m_view->m_advancedPage.OnApplySettings();
        Show();
        // Showing the skinned page must leave the classic choice as it was.
        EXPECT_EQ(c.classic, Classic().GetCurSel());
        EXPECT_EQ(c.skinned, m_page->m_cbWirelessMode.GetCurSel()) << c.classic;
    }
}

TEST_F(AdapterPageTest, SaveSelectsTheIndexInTheClassicListAndApplies) {
    Show();
    m_page->m_cbWirelessMode.SetCurSel(1);
    // Cleared after the showing, so that the driver call found below comes from the save and not
    // from the set-up.
    SvSim_ClearJournal();
    m_page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADAPTER_SAVE, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(m_page->m_hWnd, IDC_ADAPTER_SAVE)));
    EXPECT_EQ(1, Classic().GetCurSel());
    char journal[8192] = {};
    SvSim_Journal(journal, sizeof journal);
    EXPECT_NE(nullptr, std::strstr(journal, "SV_SetWirelessMode(")) << journal;
    // A new showing copies the classic index again, so a 1 after it means that the applied mode
    // held there too.
    m_host.ShowPage(nullptr);
    Show();
    EXPECT_EQ(1, m_page->m_cbWirelessMode.GetCurSel()) << "the applied mode stays";
}

TEST_F(AdapterPageTest, TheWpsCheckBoxEnablesTheThreeRadios) {
    const int kRadios[] = {IDC_ADAPTER_WPS_PBC, IDC_ADAPTER_WPS_PIN_DEVICE, IDC_ADAPTER_WPS_PIN_AP};
    // Checked comes first, so the unchecked pass starts from enabled radios and has something to
    // disable.
    for (UINT check : {BST_CHECKED, BST_UNCHECKED}) {
        m_page->CheckDlgButton(IDC_ADAPTER_WPS, check);
        // CheckDlgButton sets the state without sending a click, so the handler is called by hand.
        m_page->OnWpsCheck();
        for (int id : kRadios)
            EXPECT_EQ(check == BST_CHECKED, ::IsWindowEnabled(::GetDlgItem(m_page->m_hWnd, id)) != FALSE)
                << id;
    }
}

} // namespace
