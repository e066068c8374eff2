// The skinned profile list page and profile editor under Wine over the simulated world: the
// first-run placeholder and the network it joins (a site survey during its link still lists the
// networks), Add, Edit and the name checks, a sort before Apply, Delete of the default profile,
// the editor's scan list and Select, and Exit's switch.
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/brennic_page_profile_ctrl_dlg.h"
#include "current/skin/brennic_page_profile_dlg.h"
#include "current/skin/brennic_page_site_survey_dlg.h"
#include "current/skin/placeholder_network_picker.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/skin_picture.h"
#include "current/skin/tests/skin_pages_fixture.h"
#include "platform/win/message_box.h"
#include "sim/svllib/sim_link_state.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace sv::skin_tests;

// The background each cell of a default profile's row has to report. The information-pane test
// also checks that an ordinary row has some other colour.
constexpr COLORREF kDefaultRowBackground = RGB(234, 245, 247);

std::string SimAdapterText() {
    return "T-914v3 Wireless PCI Adapter";
}

// Starts from an all-zero record, so whatever is not set here stays zero, security included.
// "Work" is therefore an open profile even though its network is called Office-TKIP, and the
// information pane is expected to say so.
ProfileRecord OpenProfile(const char* name, const char* ssid, bool isDefault) {
    ProfileRecord record = {};
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    record.Flags.SetInfrastructure(true);
    record.Flags.SetDefault(isDefault);
    return record;
}

// SetUp builds the pages around the list but not the list itself. A test can first store profiles,
// change the simulated networks or swap the picker, and then call StartListPage, which starts the
// first-run check and the placeholder's link.
class ProfilePagesTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        // This flag belongs to the process, and the first page build leaves it at 0. Without the
        // reset, only the first test in the run would see the first-run check.
        g_profilePageFirstInit = 1;
        g_placeholderNetworkPicked = 0;
        SetAdapterTextReader(SimAdapterText);
        // Tests that need to count or hold the network choice replace this picker through
        // SetDefaultProfilePicker. They must do it before StartListPage, because the link worker
        // may ask for a network as soon as the page is built.
        InstallPlaceholderNetworkPicker();
        // The classic profile page writes the rows into the main window's page only while the
        // main window has its window; the test's host window stands in.
        ASSERT_TRUE(m_main->Attach(m_window.m_hWnd));
        // Created without WS_VISIBLE, since the switch tests read that style bit to learn whether
        // Exit turned the button on.
        m_more = ::CreateWindowA("BUTTON", "More", WS_CHILD, 0, 0, 60, 20, m_window.m_hWnd, nullptr, nullptr,
                                 nullptr);
        ASSERT_TRUE(m_main->m_btnMore.Attach(m_more));
        // The page's tick timer is killed just after it is built, so that a tick cannot change its
        // texts between a test's steps. The placeholder link test calls OnTimer itself.
        m_linkInfo = AddPage<CBrennicPageLinkInfoDlg>(IDD_SKIN_LINKINFO);
        m_main->m_pLinkInfoPage = m_linkInfo;
        ::KillTimer(m_linkInfo->m_hWnd, CBrennicPageLinkInfoDlg::kTickTimerId);
        m_securityType = AddPage<CBrennicPageSecurityTypeDlg>(IDD_SKIN_SECURITY_TYPE);
        m_main->m_pSecurityTypePage = m_securityType;
        m_wirelessSetting = AddPage<CBrennicPageWirelessSettingDlg>(IDD_SKIN_WIRELESS_SETTING);
        m_main->m_pWirelessSettingPage = m_wirelessSetting;
        m_editor = AddPage<CBrennicPageProfileCtrlDlg>(IDD_SKIN_PROFILE_EDIT);
        m_main->m_pProfileCtrlPage = m_editor;
        m_wizardPicture = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_NO_TAB);
        m_profilePicture = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_PROFILE);
        // The main window gets the bare handles while the fixture's two BitmapHandle members hold
        // the pictures. Tests tell the wizard look from the profile look by comparing Background()
        // with these handles.
        m_main->m_hbmWizard = m_wizardPicture.Get();
        m_main->m_hbmProfile = m_profilePicture.Get();
    }

    // The worker and the survey have to end first. The link worker calls the installed picker, so
    // the picker, the adapter text and the windows may only go once nothing is running that could
    // still use them.
    void TearDown() override {
        StopLinkProfileThread();
        WaitForSurvey();
        // Both wrappers only borrowed their windows. Detaching lets go of the handles without
        // destroying them, so the button is destroyed once below and the host window stays with
        // its owner.
        m_main->m_btnMore.Detach();
        m_main->Detach();
        if (m_more)
            ::DestroyWindow(m_more);
        SetDefaultProfilePicker(nullptr);
        PublishPickerAdapterDescription(L"");
        SetAdapterTextReader(nullptr);
        SkinPagesTest::TearDown();
    }

    // The page as the main window builds it: its first initialisation runs the first-run check.
    void StartListPage() {
        // Cleared so that the last assertion proves the new build filled the pointer. A test may
        // call this function several times, and an old pointer would otherwise hide a page that
        // failed to register.
        m_main->m_pProfilePage = nullptr;
        m_list = AddPage<CBrennicPageProfileDlg>(IDD_SKIN_PROFILE_LIST);
        ASSERT_NE(nullptr, m_list);
        ASSERT_TRUE(m_list->IsWindow());
        ASSERT_EQ(m_list, m_main->m_pProfilePage);
        // As the Profile tab does: the classic page refreshes its list, then the page shows.
        WaitForWriter();
        Classic().OnSetActive();
        m_host.ShowPage(m_list);
    }

    CWLanProfilePage& Classic() { return m_view->m_profilePage; }

    // Pumps messages while the writer is busy, up to kTestWaitMs, then handles what is still
    // queued. Tests call it before reading the stored table. A failed ASSERT returns from this
    // helper only, so the calling test goes on.
    static void WaitForWriter() {
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }

    // Writes the stored table without telling either page. Call StartListPage afterwards to get
    // the records into the list.
    void Store(const std::vector<ProfileRecord>& records) {
        WriteProfileTable(records.data(), static_cast<int>(records.size()));
    }

    // Searches the classic page's records in memory, not the table on disk; LoadProfileTable
    // serves for that. The result is an index into Records() and need not equal the row in the
    // skinned list.
    int StoredIndex(const char* name) {
        for (int i = 0; i < Classic().Count(); ++i)
            if (std::strcmp(Classic().Records()[i].ProfileName, name) == 0)
                return i;
        return -1;
    }

    // Gives the row in display order, which a sort changes, so a row number kept from before a
    // sort may point at another profile. Returns -1 when no row has the name.
    int RowOf(const char* name) {
        for (size_t i = 0; i < m_list->m_profileRows.size(); ++i)
            if (m_list->m_profileRows[i].name == name)
                return static_cast<int>(i);
        return -1;
    }

    // The assertion stops the -1 that RowOf returns for a missing name. A list view takes item -1
    // to mean all items, so a mistyped name would select the whole list instead of failing.
    void SelectRow(int row) {
        ASSERT_GE(row, 0);
        m_list->m_lcProfiles.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    // Asks the page the way the list control does, by a message carrying a pointer to the cell
    // record. SendMessage returns only after the page has handled it, so a local record is enough.
    QuickListCellInfo Cell(CWnd* page, HWND list, int row, int column) {
        QuickListCellInfo info;
        info.row = row;
        info.column = column;
        page->SendMessage(WM_QUICKLIST_GETCELLINFO, reinterpret_cast<WPARAM>(list),
                          reinterpret_cast<LPARAM>(&info));
        return info;
    }
    QuickListCellInfo ListCell(int row, int column) {
        return Cell(m_list, m_list->m_lcProfiles.m_hWnd, row, column);
    }

    // Builds the notification that a list view sends to its parent for a header click: no item
    // (-1) and the column in iSubItem. The control id and the code are filled in because message
    // maps route WM_NOTIFY by them.
    void ClickColumn(CWnd* page, HWND list, int listId, int column) {
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = list;
        click.hdr.idFrom = static_cast<UINT_PTR>(listId);
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        page->SendMessage(WM_NOTIFY, static_cast<WPARAM>(listId), reinterpret_cast<LPARAM>(&click));
    }

    void SetEditorFields(const char* name, const char* ssid) {
        m_editor->SetDlgItemText(IDC_PROFEDIT_NAME, name);
        m_editor->SetDlgItemText(IDC_PROFEDIT_SSID, ssid);
    }

    // IsWindowVisible also needs every parent to be visible, so this tells whether the page is
    // really on show and not just whether its own style bit is set.
    bool Visible(CWnd* page) { return ::IsWindowVisible(page->m_hWnd) != FALSE; }

    // The placeholder's choice, counting the times the link worker asked for it.
    static inline std::atomic<int> s_picks{0};
    // The count goes up after the choice has returned. A test that waits for s_picks above 0 can
    // therefore read g_placeholderNetworkPicked and see the outcome of a finished choice.
    static void InstallCountingPicker() {
        s_picks = 0;
        SetDefaultProfilePicker([](ProfileRecord& record) {
            const bool picked = PickNetworkForDefaultProfile(&record) != 0;
            ++s_picks;
            return picked;
        });
    }

    // The placeholder's choice, held on the link worker until Release (or the end of the
    // scope): the test acts while the placeholder's link runs.
    static inline std::atomic<bool> s_picking{false};
    // Static like s_picking, because the picker lambda captures nothing. s_picking is atomic since
    // the link worker sets it while the test thread polls it.
    static inline HANDLE s_releasePick = nullptr;
    // The event is manual-reset: after one Release every later choice passes straight through, and
    // the second Release in the destructor does no harm. The worker's wait is limited to
    // kTestWaitMs, so a test that forgets to release does not hang for good.
    struct HeldPicker {
        HeldPicker() {
            s_picking = false;
            s_releasePick = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
            SetDefaultProfilePicker([](ProfileRecord& record) {
                s_picking = true;
                ::WaitForSingleObject(s_releasePick, kTestWaitMs);
                return PickNetworkForDefaultProfile(&record) != 0;
            });
        }
        // The order matters. The worker must be let go before it can be stopped, and the event may
        // only be closed when no thread can be waiting on it. The picker itself stays installed
        // until TearDown.
        ~HeldPicker() {
            Release();
            StopLinkProfileThread();
            ::CloseHandle(s_releasePick);
            s_releasePick = nullptr;
        }
        void Release() { ::SetEvent(s_releasePick); }
    };

    CBrennicPageLinkInfoDlg* m_linkInfo = nullptr;
    CBrennicPageSecurityTypeDlg* m_securityType = nullptr;
    CBrennicPageWirelessSettingDlg* m_wirelessSetting = nullptr;
    CBrennicPageProfileCtrlDlg* m_editor = nullptr;
    CBrennicPageProfileDlg* m_list = nullptr;
    HWND m_more = nullptr;
    sv::win::BitmapHandle m_wizardPicture;
    sv::win::BitmapHandle m_profilePicture;
};

// The placeholder has two faces: the table keeps its fixed name and SSID, while the list shows
// Slot(2) and Slot(3) in their place. The test checks both sides, so neither text may leak into
// the other.
TEST_F(ProfilePagesTest, FirstRunStoresOnePlaceholderRowAndASecondStartAddsNone) {
    StartListPage();
    ASSERT_EQ(1u, m_list->m_profileRows.size());
    EXPECT_EQ(Slot(2), m_list->m_profileRows[0].name.GetString());
    EXPECT_EQ(Slot(3), m_list->m_profileRows[0].ssid.GetString());
    EXPECT_EQ(1, m_list->m_lcProfiles.GetItemCount());
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(kDefaultRowBackground, ListCell(0, column).colors.background) << column;
    EXPECT_EQ(Slot(2), ListCell(0, 1).text.GetString());
    EXPECT_EQ(Slot(3), ListCell(0, 2).text.GetString());
    EXPECT_EQ(0, ListCell(0, 0).imageIndex) << "open infrastructure";
    EXPECT_EQ(0, g_profilePageFirstInit);

    WaitForWriter();
    ProfileRecord stored[kMaxProfiles];
    ASSERT_EQ(1, LoadProfileTable(stored));
    EXPECT_STREQ("DefaultProfileName_2010024", stored[0].ProfileName);
    EXPECT_STREQ("DefaultProfileSsid_2010024", stored[0].Ssid);
    // Compares the whole flag word, so an extra bit set by the first run fails the test as surely
    // as a missing one.
    EXPECT_EQ(0x208u, stored[0].Flags.Bits);

    // The check runs once per process: a later page build adds nothing, and neither does the
    // next start with the placeholder stored.
    for (int firstInit : {0, 1}) {
        g_profilePageFirstInit = firstInit;
        StartListPage();
        WaitForWriter();
        EXPECT_EQ(1u, m_list->m_profileRows.size()) << firstInit;
        EXPECT_EQ(1, LoadProfileTable(stored)) << firstInit;
    }
}

TEST_F(ProfilePagesTest, ThePlaceholderJoinsTheOpenInfrastructureNetworkAndShowsAsDefault) {
    StartListPage();
    // The link is made on a worker thread, so the test polls while still pumping messages instead
    // of checking at once.
    ASSERT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();
    EXPECT_EQ(1, g_placeholderNetworkPicked.load());
    // What the tray update keeps of the link, then the Link Info page's tick.
    g_linked = 1;
    std::strcpy(g_linkSsidText, "CafeFree");
    m_linkInfo->OnTimer(CBrennicPageLinkInfoDlg::kTickTimerId);
    EXPECT_EQ(Slot(2), ControlText(m_linkInfo, IDC_LINKINFO_VALUE_PROFILE));
}

TEST_F(ProfilePagesTest, WithoutTheOpenInfrastructureNetworkTheAdHocOneIsNotTaken) {
    // Must come before StartListPage, which starts the link. With CafeFree gone, LanParty is left
    // as an open network, but it is ad hoc.
    ASSERT_EQ(1, SvSim_Control("range CafeFree out"));
    InstallCountingPicker();
    StartListPage();
    // Waits until the choice has been made at least once. An empty LinkedSsid would prove nothing
    // if the worker had not yet looked for a network.
    ASSERT_TRUE(sv::win::PumpUntil([] { return s_picks.load() > 0; }, kTestWaitMs));
    EXPECT_EQ(0, g_placeholderNetworkPicked.load());
    EXPECT_EQ("", sv::sim::LinkedSsid()) << "LanParty is open but ad hoc";
}

// The site survey page shown while the placeholder's link runs, its network choice holding the
// survey turn: the page's survey waits the link out and lists the networks.
TEST_F(ProfilePagesTest, ASurveyRightAfterThePlaceholdersLinkListsTheNetworks) {
    CBrennicPageSiteSurveyDlg* survey = AddPage<CBrennicPageSiteSurveyDlg>(IDD_SKIN_SITE_SURVEY);
    ASSERT_NE(nullptr, survey);
    m_main->m_pSiteSurveyPage = survey;
    // Made before StartListPage so that the very first choice is held. As a local of the test it
    // is destroyed before TearDown runs, which leaves the worker stopped by then.
    HeldPicker held;
    StartListPage();
    ASSERT_TRUE(sv::win::PumpUntil([] { return s_picking.load(); }, kTestWaitMs));
    EXPECT_NE(0, g_linkInProgress);
    EXPECT_NE(0, g_surveyRunning) << "the choice holds the survey turn";

    // The page is shown while the worker still holds the survey turn, and only then is the choice
    // released. The other way round, the turn might be free already and the waiting would go
    // untested.
    m_host.ShowPage(survey);
    held.Release();
    WaitForSurvey();
    ASSERT_EQ(1, survey->m_resultValid);
    // Each name is followed by a comma, and the search below includes it, so "CafeFree," does not
    // match a longer name that merely begins with CafeFree. The same string lists the rows when a
    // check fails.
    std::string seen;
    for (const SiteSurveyRow& row : survey->m_rows)
        seen += std::string(row.ssid.GetString()) + ",";
    EXPECT_EQ(7u, survey->m_rows.size()) << seen;
    for (const char* ssid : {"CafeFree", "HomeNet-AES"})
        EXPECT_NE(std::string::npos, seen.find(std::string(ssid) + ",")) << ssid << " rows: " << seen;
    EXPECT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();
}

// Two profiles are stored before the page is built, so the first-run check finds the table filled.
// The count of two rows also proves that no placeholder was added. "Home" is the default profile
// and "Work" is not.
class ProfileListWithProfilesTest : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        Store({OpenProfile("Home", "CafeFree", true), OpenProfile("Work", "Office-TKIP", false)});
        StartListPage();
        ASSERT_EQ(2u, m_list->m_profileRows.size());
    }
};

TEST_F(ProfileListWithProfilesTest, AddingAnExistingNameWarnsAndStays) {
    sv::win::MessageBoxInterceptor boxes;
    m_list->OnAdd();
    EXPECT_EQ(CBrennicPageProfileDlg::kEditorAdd, m_list->m_editorMode);
    ASSERT_TRUE(Visible(m_editor));
    EXPECT_EQ("", ControlText(m_editor, IDC_PROFEDIT_NAME));
    // The SSID differs from the one stored under "Home", so only the name can bring up the
    // warning.
    SetEditorFields("Home", "Elsewhere");
    m_editor->OnNext();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(g_SkinLanguageTable.TextOfKey("IDS_MSG_NAME_EXISTS"), boxes.Boxes()[0].text);
    EXPECT_TRUE(Visible(m_editor));
    EXPECT_FALSE(Visible(m_securityType));
}

// The name check has to leave out the profile being edited. "Home" saved as "Home" passes without
// a box, while "Work" renamed to "Home" is refused and must leave no trace in the
// network-properties page or the table.
TEST_F(ProfileListWithProfilesTest, EditKeepingItsNamePassesAndRenamingOntoAnotherIsRefused) {
    sv::win::MessageBoxInterceptor boxes;
    SelectRow(RowOf("Home"));
    m_list->OnEdit();
    EXPECT_EQ(CBrennicPageProfileDlg::kEditorEdit, m_list->m_editorMode);
    ASSERT_TRUE(Visible(m_editor));
    EXPECT_EQ("Home", ControlText(m_editor, IDC_PROFEDIT_NAME));
    EXPECT_EQ("CafeFree", ControlText(m_editor, IDC_PROFEDIT_SSID));
    m_editor->OnNext();
    EXPECT_EQ(0u, boxes.Count());
    EXPECT_TRUE(Visible(m_securityType)) << "an infrastructure profile goes on to its security";
    EXPECT_EQ(m_main->m_hbmWizard, m_main->Background());
    // PopPage gives back the pages left behind, newest first: the editor that led to the security
    // page, then the list that led to the editor. This also empties the history before the second
    // half.
    EXPECT_EQ(m_editor, m_host.PopPage());
    EXPECT_EQ(m_list, m_host.PopPage());

    m_host.ShowPage(m_list);
    SelectRow(RowOf("Work"));
    m_list->OnEdit();
    ASSERT_EQ("Work", ControlText(m_editor, IDC_PROFEDIT_NAME));
    m_editor->SetDlgItemText(IDC_PROFEDIT_NAME, "Home");
    m_editor->OnNext();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(g_SkinLanguageTable.TextOfKey("IDS_MSG_NAME_EXISTS"), boxes.Boxes()[0].text);
    EXPECT_TRUE(Visible(m_editor));
    CString stored;
    m_view->m_networkProperty.GetDlgItemText(IDC_NP_PROFILE_NAME, stored);
    EXPECT_STREQ("Work", stored.GetString()) << "nothing written into the network-properties page";
    WaitForWriter();
    ProfileRecord table[kMaxProfiles];
    ASSERT_EQ(2, LoadProfileTable(table));
    EXPECT_STREQ("Home", table[0].ProfileName);
    EXPECT_STREQ("Work", table[1].ProfileName);
}

// IsPlaceholderSelected is checked first, so that an Edit that does nothing is down to the
// placeholder and not to a missing selection.
TEST_F(ProfileListWithProfilesTest, EditOnThePlaceholderDoesNothing) {
    Store({OpenProfile(kPlaceholderProfileName, kPlaceholderProfileSsid, true)});
    StartListPage();
    ASSERT_EQ(1u, m_list->m_profileRows.size());
    SelectRow(0);
    EXPECT_TRUE(m_list->IsPlaceholderSelected());
    m_list->OnEdit();
    EXPECT_TRUE(Visible(m_list));
    EXPECT_FALSE(Visible(m_editor));
}

// Guards against mixing up row numbers and stored positions. "Home" was stored first but is row 1
// after the descending sort. Taking 1 as a position in the stored order would pick "Work", and the
// link would go to Office-TKIP instead of CafeFree.
TEST_F(ProfileListWithProfilesTest, ApplyAfterASortLinksTheChosenProfile) {
    WaitForWriter();
    ClickColumn(m_list, m_list->m_lcProfiles.m_hWnd, IDC_PROFLIST_LIST, 1);
    ASSERT_STREQ("Work", m_list->m_profileRows[0].name.GetString()) << "descending first";
    ASSERT_STREQ("Home", m_list->m_profileRows[1].name.GetString());
    EXPECT_EQ(1, m_list->m_sortDirection);
    ClickColumn(m_list, m_list->m_lcProfiles.m_hWnd, IDC_PROFLIST_LIST, 0);
    EXPECT_STREQ("Work", m_list->m_profileRows[0].name.GetString()) << "column 0 sorts nothing";
    EXPECT_EQ(1, m_list->m_sortDirection);

    SelectRow(1);
    m_list->OnApply();
    ASSERT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();
    const int home = StoredIndex("Home");
    const int work = StoredIndex("Work");
    // Both indexes are checked before use, since -1 would read in front of the records.
    ASSERT_GE(home, 0);
    ASSERT_GE(work, 0);
    EXPECT_TRUE(Classic().Records()[home].Flags.IsDefault());
    EXPECT_FALSE(Classic().Records()[work].Flags.IsDefault());
    EXPECT_TRUE(Visible(m_linkInfo));
}

// The number of boxes adds up over the whole test: one after the cancelled delete, two after the
// confirmed one, and still two after deleting "Work", which is not the default and so goes without
// a question.
TEST_F(ProfileListWithProfilesTest, DeletingTheDefaultProfileAsksAndCancelKeepsIt) {
    WaitForWriter();
    sv::win::MessageBoxInterceptor boxes;
    boxes.QueueAnswer(IDCANCEL);
    SelectRow(RowOf("Home"));
    m_list->OnDelete();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("The profile to delete is currently in use.", boxes.Boxes()[0].text);
    EXPECT_EQ(2, Classic().Count());
    EXPECT_EQ(2u, m_list->m_profileRows.size());

    boxes.QueueAnswer(IDOK);
    SelectRow(RowOf("Home"));
    m_list->OnDelete();
    EXPECT_EQ(2u, boxes.Count());
    EXPECT_EQ(-1, StoredIndex("Home"));
    EXPECT_EQ(-1, RowOf("Home"));
    // The removal is saved after its delay; the timer's ticks are driven here.
    for (int tick = 0; tick < 100 && g_profileSaveCountdown <= kSaveCountdownIdleAbove; ++tick)
        Classic().OnTimer(kProfileSaveTimerId);
    // The ticks above stop once the countdown rises over kSaveCountdownIdleAbove, or after 100 of
    // them. The wait follows so that the table is read after the write they set off.
    WaitForWriter();
    ProfileRecord table[kMaxProfiles];
    ASSERT_EQ(1, LoadProfileTable(table));
    EXPECT_STREQ("Work", table[0].ProfileName);

    // Another profile goes without a question.
    SelectRow(RowOf("Work"));
    m_list->OnDelete();
    EXPECT_EQ(2u, boxes.Count());
    EXPECT_EQ(0, Classic().Count());
}

// The pane follows the list's selection, not the item in the notification. click.iItem stays 0 in
// both sends, yet the first shows the selected "Work" and the second, with nothing selected,
// empties the pane.
TEST_F(ProfileListWithProfilesTest, TheInformationPaneShowsTheClickedProfile) {
    SelectRow(RowOf("Work"));
    NMITEMACTIVATE click = {};
    click.hdr.hwndFrom = m_list->m_lcProfiles.m_hWnd;
    click.hdr.idFrom = IDC_PROFLIST_LIST;
    click.hdr.code = NM_CLICK;
    m_list->SendMessage(WM_NOTIFY, IDC_PROFLIST_LIST, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ("Office-TKIP", ControlText(m_list, IDC_PROFLIST_VALUE_SSID));
    EXPECT_EQ(Slot(101), ControlText(m_list, IDC_PROFLIST_VALUE_SECURITY)) << "open: Disable";
    EXPECT_EQ(Slot(27), ControlText(m_list, IDC_PROFLIST_VALUE_NETTYPE));
    EXPECT_EQ(Slot(106), ControlText(m_list, IDC_PROFLIST_VALUE_CHANNEL));
    EXPECT_EQ(Slot(106), ControlText(m_list, IDC_PROFLIST_VALUE_RATE));
    EXPECT_NE(kDefaultRowBackground, ListCell(RowOf("Work"), 1).colors.background);

    // Item -1 addresses all rows, and the mask limits the change to the selected bit, so focus is
    // left as it was.
    m_list->m_lcProfiles.SetItemState(-1, 0, LVIS_SELECTED);
    m_list->SendMessage(WM_NOTIFY, IDC_PROFLIST_LIST, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ("", ControlText(m_list, IDC_PROFLIST_VALUE_SSID));
}

TEST_F(ProfileListWithProfilesTest, TheEditorsScanListSelectTakesAnAdHocNetwork) {
    m_list->OnAdd();
    ASSERT_TRUE(Visible(m_editor));
    // Until the survey has ended there are no valid results, and the list's first row carries the
    // Slot(94) text instead of a network.
    EXPECT_EQ(0, m_editor->m_scanValid);
    EXPECT_EQ(Slot(94), Cell(m_editor, m_editor->m_lcNetworks.m_hWnd, 0, 1).text.GetString());
    WaitForSurvey();
    ASSERT_EQ(1, m_editor->m_scanValid);
    ASSERT_FALSE(m_editor->m_scanRows.empty());
    ClickColumn(m_editor, m_editor->m_lcNetworks.m_hWnd, IDC_PROFEDIT_LIST, 1);
    // One click sorts downwards, as in the profile list. Equal neighbours are allowed, because two
    // networks may share an SSID.
    for (size_t i = 1; i < m_editor->m_scanRows.size(); ++i)
        EXPECT_GE(std::strcmp(m_editor->m_scanRows[i - 1].ssid, m_editor->m_scanRows[i].ssid), 0) << i;
    // Looked up after the sort, because sorting moves the rows.
    int party = -1;
    for (size_t i = 0; i < m_editor->m_scanRows.size(); ++i)
        if (m_editor->m_scanRows[i].ssid == "LanParty")
            party = static_cast<int>(i);
    ASSERT_GE(party, 0);
    // The image index tells the kind of network: 0 is open infrastructure, 1 secured
    // infrastructure and 2 the open ad hoc LanParty.
    EXPECT_EQ(2, Cell(m_editor, m_editor->m_lcNetworks.m_hWnd, party, 0).imageIndex);
    m_editor->m_lcNetworks.SetItemState(party, LVIS_SELECTED, LVIS_SELECTED);
    m_editor->OnSelect();
    EXPECT_EQ("LanParty", ControlText(m_editor, IDC_PROFEDIT_SSID));
    EXPECT_EQ(BST_CHECKED, m_editor->m_rbAdHoc.GetCheck());
    EXPECT_EQ(BST_UNCHECKED, m_editor->m_rbInfrastructure.GetCheck());
    EXPECT_EQ(BST_CHECKED, m_view->m_networkProperty.IsDlgButtonChecked(IDC_NP_AD_HOC));
    SetEditorFields("Party", "LanParty");
    m_editor->OnNext();
    EXPECT_TRUE(Visible(m_wirelessSetting)) << "an ad hoc profile goes on to its channel";
}

// Select has to fill two places: the SSID and network type in the editor, and the SSID,
// authentication and encryption in the classic network-properties page behind it.
TEST_F(ProfileListWithProfilesTest, SelectOnASecuredNetworkSetsItsSecurityInTheNetworkProperties) {
    m_list->OnAdd();
    WaitForSurvey();
    ASSERT_EQ(1, m_editor->m_scanValid);
    int aes = -1;
    for (size_t i = 0; i < m_editor->m_scanRows.size(); ++i)
        if (m_editor->m_scanRows[i].ssid == "HomeNet-AES")
            aes = static_cast<int>(i);
    ASSERT_GE(aes, 0);
    EXPECT_EQ(1, Cell(m_editor, m_editor->m_lcNetworks.m_hWnd, aes, 0).imageIndex)
        << "secured infrastructure";
    m_editor->m_lcNetworks.SetItemState(aes, LVIS_SELECTED, LVIS_SELECTED);
    m_editor->OnSelect();
    EXPECT_EQ("HomeNet-AES", ControlText(m_editor, IDC_PROFEDIT_SSID));
    EXPECT_EQ("", ControlText(m_editor, IDC_PROFEDIT_NAME)) << "the name is the user's";
    EXPECT_EQ(BST_CHECKED, m_editor->m_rbInfrastructure.GetCheck());
    EXPECT_EQ("HomeNet-AES", ControlText(&m_view->m_networkProperty, IDC_NP_SSID));
    EXPECT_EQ("WPA2-PSK", ControlText(&m_view->m_networkProperty, IDC_NP_AUTHENTICATION));
    EXPECT_EQ("AES", ControlText(&m_view->m_networkProperty, IDC_NP_ENCRYPTION));
}

// The row shows Slot(2), while the classic record carries the fixed stored name. Apply must look
// up the stored name, since the shown text matches no record. The first link and its write are
// waited out so that Apply starts from a settled table.
TEST_F(ProfilePagesTest, ApplyOnThePlaceholderRowLinksTheStoredPlaceholder) {
    StartListPage();
    ASSERT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "CafeFree"; }, kTestWaitMs));
    WaitForWriter();
    SelectRow(0);
    m_list->OnApply();
    EXPECT_TRUE(Visible(m_linkInfo)) << "the placeholder's classic entry was found by its stored name";
    ASSERT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "CafeFree"; }, kTestWaitMs));
    EXPECT_TRUE(Classic().Records()[0].Flags.IsDefault());
}

TEST_F(ProfileListWithProfilesTest, TheFieldsTakeAtMost36And32Characters) {
    m_list->OnAdd();
    EXPECT_EQ(36, static_cast<int>(
                      ::SendDlgItemMessageA(m_editor->m_hWnd, IDC_PROFEDIT_NAME, EM_GETLIMITTEXT, 0, 0)));
    EXPECT_EQ(32, static_cast<int>(
                      ::SendDlgItemMessageA(m_editor->m_hWnd, IDC_PROFEDIT_SSID, EM_GETLIMITTEXT, 0, 0)));
}

// Exit's switch: the question for the exact pair, the More button on Yes, and the list again.
class EditorSwitchTest : public ProfileListWithProfilesTest {
protected:
    // Points the settings at a file of this test's own before the editor opens, and keeps the old
    // path and section for TearDown. Each test begins with the editor already open through Add.
    void SetUp() override {
        ProfileListWithProfilesTest::SetUp();
        m_savedSettings = g_settingsIniPath;
        m_savedSection = g_uiConfigSection;
        g_uiConfigSection = "UI Config";
        char folder[MAX_PATH] = {};
        ::GetTempPathA(sizeof folder, folder);
        // The process id keeps test runs side by side from sharing a file. Nothing is written
        // here, so unless a test calls WriteSwitch the keys are missing and the built-in pair
        // applies.
        m_settingsFile =
            std::string(folder) + "profile_pages_" + std::to_string(::GetCurrentProcessId()) + ".ini";
        g_settingsIniPath = m_settingsFile;
        m_list->OnAdd();
    }
    // The file may not exist, in which case the delete simply fails. The globals are put back
    // because they outlive the fixture.
    void TearDown() override {
        ::DeleteFileA(m_settingsFile.c_str());
        g_settingsIniPath = m_savedSettings;
        g_uiConfigSection = m_savedSection;
        ProfileListWithProfilesTest::TearDown();
    }
    // An empty string leaves the key in the file with an empty value, whereas a null pointer would
    // remove it. The tests depend on this: missing keys mean the built-in pair, empty keys turn
    // the switch off.
    void WriteSwitch(const char* word, const char* code) {
        ::WritePrivateProfileStringA("UI Config", CBrennicPageProfileCtrlDlg::kDebugWordKey, word,
                                     m_settingsFile.c_str());
        ::WritePrivateProfileStringA("UI Config", CBrennicPageProfileCtrlDlg::kDebugCodeKey, code,
                                     m_settingsFile.c_str());
    }
    // The null from PopPage shows that Exit went back to the list by using up the history. Had it
    // shown the list as a new page, the editor would still be there to pop.
    void ExpectBackAtTheList() {
        EXPECT_TRUE(Visible(m_list));
        EXPECT_FALSE(Visible(m_editor));
        EXPECT_EQ(m_main->m_hbmProfile, m_main->Background());
        EXPECT_EQ(nullptr, m_host.PopPage());
    }

    std::string m_settingsFile;
    std::string m_savedSettings;
    std::string m_savedSection;
};

TEST_F(EditorSwitchTest, TheDefaultPairAndYesShowTheMoreButton) {
    sv::win::MessageBoxInterceptor boxes;
    boxes.QueueAnswer(IDYES);
    SetEditorFields("quelmor", "908172");
    m_editor->OnExit();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Open Debug Button?", boxes.Boxes()[0].text);
    // The mask drops the icon and default-button bits, so only the set of buttons is compared.
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.Boxes()[0].flags & MB_TYPEMASK);
    EXPECT_TRUE(::GetWindowLongA(m_more, GWL_STYLE) & WS_VISIBLE);
    ExpectBackAtTheList();
}

TEST_F(EditorSwitchTest, NoOrAnotherPairKeepsItHidden) {
    sv::win::MessageBoxInterceptor boxes;
    boxes.QueueAnswer(IDNO);
    SetEditorFields("quelmor", "908172");
    m_editor->OnExit();
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_FALSE(::GetWindowLongA(m_more, GWL_STYLE) & WS_VISIBLE);
    ExpectBackAtTheList();

    m_list->OnAdd();
    // Differs from the built-in word in the case of one letter only. The count staying at 1 shows
    // that the comparison is case-sensitive.
    SetEditorFields("Quelmor", "908172");
    m_editor->OnExit();
    EXPECT_EQ(1u, boxes.Count()) << "only the exact word";
    ExpectBackAtTheList();
}

// Goes through three states: empty keys silence even the built-in pair, a pair in the file
// replaces the built-in one, and that new pair then opens the question. The editor has been open
// since SetUp when the empty keys are written, so the file must be read after the editor opens,
// not before.
TEST_F(EditorSwitchTest, TheSettingsFileNamesThePairAndEmptyKeysTurnItOff) {
    sv::win::MessageBoxInterceptor boxes;
    WriteSwitch("", "");
    SetEditorFields("quelmor", "908172");
    m_editor->OnExit();
    EXPECT_EQ(0u, boxes.Count());
    ExpectBackAtTheList();

    WriteSwitch("labword", "4711");
    m_list->OnAdd();
    SetEditorFields("quelmor", "908172");
    m_editor->OnExit();
    EXPECT_EQ(0u, boxes.Count()) << "the built-in pair no longer opens it";
    m_list->OnAdd();
    SetEditorFields("labword", "4711");
    boxes.QueueAnswer(IDYES);
    m_editor->OnExit();
    EXPECT_EQ(1u, boxes.Count());
    EXPECT_TRUE(::GetWindowLongA(m_more, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(ProfilePagesTest, TheEditorShowsThePlaceholderAsDefaultAndAny) {
    StartListPage();
    // Despite the name this is the classic network-properties page, the source the skinned
    // m_editor loads from. It holds the fixed stored texts, and the load has to turn them into
    // Slot(2) and Slot(3).
    CNetworkProperty& editor = m_view->m_networkProperty;
    editor.SetDlgItemText(IDC_NP_PROFILE_NAME, kPlaceholderProfileName);
    editor.SetDlgItemText(IDC_NP_SSID, kPlaceholderProfileSsid);
    m_editor->LoadFromNetworkProperty();
    EXPECT_EQ(Slot(2), ControlText(m_editor, IDC_PROFEDIT_NAME));
    EXPECT_EQ(Slot(3), ControlText(m_editor, IDC_PROFEDIT_SSID));
}

} // namespace
