// The skinned site survey page under Wine over the simulated world: the waiting line, the rows the
// survey worker hands over, the column sorts, the images and details, the tinted joined network,
// and Connect: an open network stored as the one-off profile, linked, and the Link Info tab shown
// (a full table refuses it: nothing linked, the survey stays); a secured one through the security
// type page with this page to come back to.
#include "common/profile_lookup.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/brennic_page_site_survey_dlg.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_picture.h"
#include "current/skin/tests/skin_pages_fixture.h"
#include "platform/win/message_box.h"
#include "sim/svllib/sim_link_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace sv::skin_tests;

// Background the page gives to the cells of the joined network's row; other rows keep
// kListDefaultColor.
constexpr COLORREF kConnectedBackground = RGB(234, 245, 247);

// Holds the survey page with the two pages Connect can lead to. Clicks and cell queries go in as
// window messages, so the page's message routing is tested along with its handlers, while Connect
// is called directly.
class SiteSurveyPageTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        m_linkInfo = AddPage<CBrennicPageLinkInfoDlg>(IDD_SKIN_LINKINFO);
        m_page = AddPage<CBrennicPageSiteSurveyDlg>(IDD_SKIN_SITE_SURVEY);
        m_securityType = AddPage<CBrennicPageSecurityTypeDlg>(IDD_SKIN_SECURITY_TYPE);
        ASSERT_NE(nullptr, m_page);
        ASSERT_TRUE(m_page->IsWindow());
        // Connect finds its target pages through the main dialog, so they are entered there as
        // well as added to the host.
        m_main->m_pLinkInfoPage = m_linkInfo;
        m_main->m_pSiteSurveyPage = m_page;
        m_main->m_pSecurityTypePage = m_securityType;
        m_wizardPicture = LoadSkinPicture(SkinLibrary(), IDB_SKIN_BACK_NO_TAB);
        m_main->m_hbmWizard = m_wizardPicture.Get();
    }

    // Shows the page (which asks for a survey) and waits for the rows.
    void ShowAndSurvey() {
        m_host.ShowPage(m_page);
        WaitForSurvey();
        // m_resultValid turns to 1 when the rows are in. If it stays 0, m_rows still holds the
        // waiting line and the tests' row searches would mean nothing.
        ASSERT_EQ(1, m_page->m_resultValid);
    }

    // Asks for a cell the way the list control does while painting: the list's handle in WPARAM,
    // the structure in LPARAM. SendMessage returns after the page has handled it, so a local
    // structure can be filled and returned.
    QuickListCellInfo Cell(int row, int column) {
        QuickListCellInfo info;
        info.row = row;
        info.column = column;
        m_page->SendMessage(WM_QUICKLIST_GETCELLINFO, reinterpret_cast<WPARAM>(m_page->m_lcNetworks.m_hWnd),
                            reinterpret_cast<LPARAM>(&info));
        return info;
    }

    // Returns the first matching row, or -1, which callers have to rule out before using it as an
    // index. Look it up again after a sort, as the rows move.
    int RowOf(const char* ssid) {
        for (size_t i = 0; i < m_page->m_rows.size(); ++i)
            if (m_page->m_rows[i].ssid == ssid)
                return static_cast<int>(i);
        return -1;
    }

    void Select(int row) {
        // Item -1 would address every row of the list, so a failed search stops here.
        ASSERT_GE(row, 0);
        m_page->m_lcNetworks.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    // Sends the notification the list sends for a click on a heading: no item, hence -1, and the
    // column in iSubItem.
    void ClickColumn(int column) {
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = m_page->m_lcNetworks.m_hWnd;
        click.hdr.idFrom = IDC_SURVEY_LIST;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        m_page->SendMessage(WM_NOTIFY, IDC_SURVEY_LIST, reinterpret_cast<LPARAM>(&click));
    }

    // Carries no chosen row; the page takes the row from the list's selection, so call Select
    // first.
    void ClickList() {
        NMITEMACTIVATE click = {};
        click.hdr.hwndFrom = m_page->m_lcNetworks.m_hWnd;
        click.hdr.idFrom = IDC_SURVEY_LIST;
        click.hdr.code = NM_CLICK;
        m_page->SendMessage(WM_NOTIFY, IDC_SURVEY_LIST, reinterpret_cast<LPARAM>(&click));
    }

    // Converted to numbers, because as texts "11" would sort before "6".
    std::vector<int> Channels() {
        std::vector<int> channels;
        for (const SiteSurveyRow& row : m_page->m_rows)
            channels.push_back(std::atoi(row.channel.GetString()));
        return channels;
    }

    CBrennicPageLinkInfoDlg* m_linkInfo = nullptr;
    CBrennicPageSiteSurveyDlg* m_page = nullptr;
    CBrennicPageSecurityTypeDlg* m_securityType = nullptr;
    sv::win::BitmapHandle m_wizardPicture;
};

// Covers the time before and after the rows arrive; the page must not be pumped between ShowPage
// and the first checks, or the survey could end too early.
TEST_F(SiteSurveyPageTest, TheListShowsTheWaitingLineUntilTheSurveysRowsArrive) {
    m_host.ShowPage(m_page);
    ASSERT_EQ(0, m_page->m_resultValid);
    ASSERT_EQ(1u, m_page->m_rows.size());
    EXPECT_EQ(1, m_page->m_lcNetworks.GetItemCount());
    // The waiting line is an ordinary row with its text in column 1, marked as not selectable so
    // that it can't be taken for a network.
    const QuickListCellInfo waiting = Cell(0, 1);
    EXPECT_EQ(Slot(94), waiting.text.GetString());
    EXPECT_EQ(1, waiting.noSelection);
    EXPECT_STREQ("", Cell(0, 0).text.GetString());
    ClickColumn(2); // nothing while a survey runs
    EXPECT_EQ(0, m_page->m_sortDirection);

    WaitForSurvey();
    ASSERT_EQ(1, m_page->m_resultValid);
    // The classic page's rows serve as the reference: the skinned list must hold the same networks
    // in the same order before any sort.
    const std::vector<SiteSurveyRow>& classic = m_view->m_availableNetworkPage.m_rows;
    ASSERT_EQ(7u, classic.size());
    ASSERT_EQ(classic.size(), m_page->m_rows.size());
    EXPECT_EQ(7, m_page->m_lcNetworks.GetItemCount());
    for (size_t i = 0; i < classic.size(); ++i)
        EXPECT_EQ(classic[i].ssid, m_page->m_rows[i].ssid) << i;
    const int cafe = RowOf("CafeFree");
    EXPECT_STREQ("CafeFree", Cell(cafe, 1).text.GetString());
    EXPECT_STREQ("CafeFree", Cell(cafe, 1).tooltip.GetString());
    EXPECT_STREQ("1", Cell(cafe, 2).text.GetString());
    EXPECT_EQ(PercentText(m_page->m_rows[cafe].signal), Cell(cafe, 3).text.GetString());
}

TEST_F(SiteSurveyPageTest, ChannelSortsDescendingThenAscendingAndColumnZeroDoesNothing) {
    // The first click sorts downwards and leaves m_sortDirection at 1, the second sorts upwards
    // and returns it to 0. The field thus tells what the next click will do, not what the last one
    // did.
    ShowAndSurvey();
    const std::vector<int> before = Channels();
    ClickColumn(0);
    EXPECT_EQ(before, Channels());
    EXPECT_EQ(0, m_page->m_sortDirection);

    ClickColumn(2);
    std::vector<int> descending = Channels();
    // Read from the back, a descending list is an ascending one, which is what is_sorted checks.
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    EXPECT_EQ(1, m_page->m_sortDirection);
    ClickColumn(2);
    std::vector<int> ascending = Channels();
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    EXPECT_EQ(0, m_page->m_sortDirection);
    const auto six = std::find(ascending.begin(), ascending.end(), 6);
    const auto eleven = std::find(ascending.begin(), ascending.end(), 11);
    ASSERT_NE(ascending.end(), eleven);
    EXPECT_LT(six - ascending.begin(), eleven - ascending.begin()) << "numbers, not texts";
}

TEST_F(SiteSurveyPageTest, RowsShowTheirImageAndTheClickedRowsDetails) {
    ShowAndSurvey();
    // A nullptr for the address or the channel leaves that detail unchecked for the row.
    const struct {
        const char* ssid;
        int image;
        int securityName;
        int typeSlot;
        const char* mac;
        const char* channel;
    } kCases[] = {
        {"OldHome", 1, SecurityName::kTypeWep, 98, "02:5A:B0:10:00:02", "6"},
        {"CafeFree", 0, SecurityName::kTypeDisabled, 98, "02:5A:B0:10:00:01", "1"},
        {"LanParty", 2, SecurityName::kTypeDisabled, 99, nullptr, nullptr},
    };
    for (const auto& c : kCases) {
        const int row = RowOf(c.ssid);
        ASSERT_GE(row, 0) << c.ssid;
        const QuickListCellInfo image = Cell(row, 0);
        EXPECT_EQ(c.image, image.imageIndex) << c.ssid;
        EXPECT_EQ(&m_page->m_imageList, image.imageList) << c.ssid;
        // The details follow the selection at the time of the click, so it is set before
        // ClickList.
        Select(row);
        ClickList();
        EXPECT_EQ((*g_pSecurityNames)[c.securityName], ControlText(m_page, IDC_SURVEY_VALUE_SECURITY))
            << c.ssid;
        EXPECT_EQ(Slot(c.typeSlot), ControlText(m_page, IDC_SURVEY_VALUE_NETTYPE)) << c.ssid;
        if (c.mac)
            EXPECT_EQ(c.mac, ControlText(m_page, IDC_SURVEY_VALUE_MAC)) << c.ssid;
        if (c.channel)
            EXPECT_EQ(c.channel, ControlText(m_page, IDC_SURVEY_VALUE_CHANNEL)) << c.ssid;
        EXPECT_FALSE(ControlText(m_page, IDC_SURVEY_VALUE_TIME).empty());
    }
    // Item -1 applies the change to every row, which clears the selection wherever it is.
    m_page->m_lcNetworks.SetItemState(-1, 0, LVIS_SELECTED);
    ClickList();
    EXPECT_EQ("", ControlText(m_page, IDC_SURVEY_VALUE_SECURITY)) << "no selection empties the details";
}

TEST_F(SiteSurveyPageTest, TheJoinedNetworkIsTinted) {
    // Joined before the survey, so that the link exists when the rows are built and painted.
    ASSERT_TRUE(sv::sim::JoinHomeNetAes());
    ShowAndSurvey();
    const int joined = RowOf("HomeNet-AES");
    ASSERT_GE(joined, 0);
    // The tint has to cover the whole row, so all four columns are asked.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(kConnectedBackground, Cell(joined, column).colors.background) << column;
    EXPECT_EQ(kListDefaultColor, Cell(RowOf("CafeFree"), 1).colors.background);
    // A selected row keeps the system highlight colour when the list loses focus, so the choice
    // stays visible while the user goes to Connect.
    EXPECT_EQ(static_cast<ListColor>(::GetSysColor(COLOR_HIGHLIGHT)),
              Cell(RowOf("CafeFree"), 1).colors.selectedBackgroundNoFocus);
}

TEST_F(SiteSurveyPageTest, ConnectOnAnOpenNetworkStoresTheOneOffProfileLinksItAndShowsLinkInfo) {
    ShowAndSurvey();
    Select(RowOf("CafeFree"));
    m_page->OnConnect();
    const ProfileRecord* records = m_view->m_profilePage.Records();
    // Stays at -1 if the name is absent, which the assertion below catches before the index is
    // used.
    int stored = -1;
    for (int i = 0; i < m_view->m_profilePage.Count(); ++i)
        if (std::strcmp(records[i].ProfileName, "HideProfileName_20100224") == 0)
            stored = i;
    ASSERT_GE(stored, 0);
    EXPECT_STREQ("CafeFree", records[stored].Ssid);
    // OnConnect returns before the link is up; messages are pumped until the simulated world
    // reports it or the time runs out.
    EXPECT_TRUE(sv::win::PumpUntil([] { return sv::sim::LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << sv::sim::LinkedSsid();
    EXPECT_TRUE(::IsWindowVisible(m_linkInfo->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(m_page->m_hWnd));
}

// A full table refuses the one-off profile: nothing is linked, and the survey stays shown.
TEST_F(SiteSurveyPageTest, ConnectOnAnOpenNetworkWithAFullTableLinksNothingAndTheSurveyStays) {
    WriteFullProfileTable("Office-TKIP");
    // Reloads the written table into the profile page, since Connect stores through that page's
    // records.
    m_view->m_profilePage.FillSkinProfileList(TRUE);
    ASSERT_EQ(kMaxProfiles, m_view->m_profilePage.Count());

    ShowAndSurvey();
    Select(RowOf("CafeFree"));
    sv::win::MessageBoxInterceptor boxes;
    m_page->OnConnect();
    EXPECT_EQ(1u, boxes.Count());
    // A negative index means not found: the refused record left nothing behind under the one-off
    // name.
    EXPECT_LT(FindProfileByName(m_view->m_profilePage.Records(), m_view->m_profilePage.Count(),
                                "HideProfileName_20100224"),
              0);
    EXPECT_TRUE(::IsWindowVisible(m_page->m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(m_linkInfo->m_hWnd));
    // Runs whatever is still queued, so that a link started in spite of the refusal would be seen
    // by the last check.
    sv::win::PumpPendingMessages();
    EXPECT_EQ("", sv::sim::LinkedSsid());
}

TEST_F(SiteSurveyPageTest, ConnectOnASecuredNetworkShowsTheSecurityTypePageOverTheWizardPicture) {
    ShowAndSurvey();
    Select(RowOf("Office-TKIP"));
    m_page->OnConnect();
    EXPECT_TRUE(::IsWindowVisible(m_securityType->m_hWnd));
    EXPECT_EQ(m_main->m_hbmWizard, m_main->Background());
    // The survey is the one entry on the stack: the first pop returns it and the second finds
    // nothing.
    EXPECT_EQ(m_page, m_host.PopPage()) << "Back returns to the survey";
    EXPECT_EQ(nullptr, m_host.PopPage());
    EXPECT_EQ("", sv::sim::LinkedSsid());
}

// With nothing selected Connect has to leave the table and the shown page alone, though the survey
// has filled the list.
TEST_F(SiteSurveyPageTest, ConnectWithoutASelectedNetworkDoesNothing) {
    ShowAndSurvey();
    const int before = m_view->m_profilePage.Count();
    m_page->OnConnect();
    EXPECT_EQ(before, m_view->m_profilePage.Count());
    EXPECT_TRUE(::IsWindowVisible(m_page->m_hWnd));
}

} // namespace
