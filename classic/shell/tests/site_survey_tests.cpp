// The Site Survey page against the simulated adapter with a scenario of its own: three
// networks in range and one that hides its name. Surveys run on their worker; the tests pump
// until it has ended, bounded.
#include "classic/shell/site_survey.h"
#include "classic/shell/ssid_box.h"
#include "classic/shell/tests/classic_shell_fixture.h"
#include "platform/win/message_loop.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

using namespace sv::vcl;

namespace {

constexpr DWORD kSurveyWaitMs = 10000;

const char kNetworks[] = R"([network.beta]
ssid = Beta
bssid = 02:5A:B0:20:00:02
channel = 6
mode = b
signal = 40
security = open
cipher = none

[network.alpha]
ssid = Alpha
bssid = 02:5A:B0:20:00:01
channel = 6
mode = b,g
signal = 80
security = wpa-psk+wpa2-psk
cipher = tkip+aes
passphrase = alpha-passphrase

[network.gamma]
ssid = Gamma
bssid = 02:5A:B0:20:00:03
channel = 1
mode = b,g
signal = 60
security = wep
wep_key1 = 0102030405
default_key = 1

[network.hidden]
ssid = Delta
bssid = 02:5A:B0:20:00:04
channel = 11
mode = b,g
signal = 20
security = open
cipher = none
hidden = 1
)";

class SiteSurveyTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        UseNetworks(kNetworks);
    }

    // Starts the program, joins Beta and runs one survey from the Scan button to its end.
    void StartAndSurvey() {
        CreateForms();
        Activate();
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
        ASSERT_EQ(SV_SetSSID("Beta"), 1);
        Main_Form->Image4Click(Main_Form->Image4);
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
        ASSERT_FALSE(g_surveyBusy);
    }

    static std::vector<std::string> Ssids(const TListView& list) {
        std::vector<std::string> ssids;
        for (int i = 0; i < list.ItemCount(); ++i)
            ssids.push_back(list.Item(i).SubItems.at(0));
        return ssids;
    }

    static COLORREF Background(int row) { return Main_Form->Scanlist->ItemBackground(row); }
};

constexpr COLORREF kLinked = RGB(230, 242, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(SiteSurveyTest, RowsAreStrongestFirstWithTheirTextsAndTheJoinedRowStaysHighlighted) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"Alpha", "Gamma", "Beta", ""}));
    const std::vector<std::string> alpha = {"Alpha",
                                            "6",
                                            "80%",
                                            "TKIP/AES",
                                            "WPA-PSK/WPA2-PSK",
                                            "Infrastructure ",
                                            "02:5A:B0:20:00:01",
                                            "1M,2M,5.5M,11M(Basic); 6M,9M,12M,18M,24M,36M,48M,54M",
                                            "G"};
    EXPECT_EQ(list.Item(0).SubItems, alpha);
    EXPECT_EQ(list.Item(0).ImageIndex, 1);
    EXPECT_EQ(list.Item(1).SubItems.at(3), "WEP");
    EXPECT_EQ(list.Item(1).SubItems.at(4), "Unknown");
    EXPECT_EQ(list.Item(2).SubItems.at(3), "DISABLE");
    EXPECT_EQ(list.Item(2).ImageIndex, 0);

    // The first row is selected and shown; Alpha's mixed kinds become one for the wizard.
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_EQ(g_selSsid, "Alpha");
    EXPECT_EQ(g_selSecurity, "WPA-PSK");
    EXPECT_EQ(g_selCipher, "TKIP");
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "WPA-PSK");
    EXPECT_EQ(Main_Form->Scan_List_Mode->Caption.Get(), "802.11g");
    EXPECT_EQ(Main_Form->Scan_List_MAC->Caption.Get(), "02:5A:B0:20:00:01");
    EXPECT_EQ(Main_Form->Scan_List_Time->Caption.Get(), g_selSurveyTime);
    EXPECT_EQ(g_selSurveyTime.size(), 8u) << g_selSurveyTime;

    // Beta is joined: its row is drawn light blue, the others white, also after re-sorts.
    EXPECT_EQ(g_linkedSurveyRow, 2);
    EXPECT_EQ(Background(2), kLinked);
    EXPECT_EQ(Background(0), kWhite);
    Main_Form->ScanlistColumnClick(Main_Form->Scanlist, 1);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(g_linkedSurveyRow, 2);
    EXPECT_EQ(Background(2), kLinked);
    EXPECT_EQ(Background(3), kWhite);
    Main_Form->ScanlistColumnClick(Main_Form->Scanlist, 1);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"Gamma", "Beta", "Alpha", ""}));
    EXPECT_EQ(g_linkedSurveyRow, 1);
    EXPECT_EQ(Background(1), kLinked);
}

TEST_F(SiteSurveyTest, SignalColumnSortsWeakestFirstThenStrongestAndTheDetailsFollowTheRow) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    Main_Form->ScanlistColumnClick(&list, 3);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"", "Beta", "Gamma", "Alpha"}));
    Main_Form->ScanlistColumnClick(&list, 3);
    EXPECT_EQ(Ssids(list), (std::vector<std::string>{"Alpha", "Gamma", "Beta", ""}));
    // A compare outside a column click leaves the rows as they are.
    int compare = 7;
    Main_Form->ScanlistCompare(&list, list.Item(0), list.Item(1), 3, compare);
    EXPECT_EQ(compare, 0);

    list.Select(1);
    WORD key = VK_DOWN;
    Main_Form->ScanlistKeyUp(&list, key, 0);
    EXPECT_EQ(g_selectedIndex, 1);
    EXPECT_EQ(g_selSsid, "Gamma");
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "WEP");
    EXPECT_EQ(Main_Form->Scan_List_Channel->Caption.Get(), "1");
    list.Select(2);
    Main_Form->ScanlistClick(&list);
    EXPECT_EQ(Main_Form->Scan_List_EAP->Caption.Get(), "DISABLE");
    EXPECT_EQ(Main_Form->Scan_List_Mode->Caption.Get(), "802.11b");
}

TEST_F(SiteSurveyTest, TwoQuickScansStartOneSurvey) {
    StartAndSurvey();
    ClearJournal();
    Main_Form->L02_Scan_BtnClick(nullptr);
    Main_Form->L02_Scan_BtnClick(nullptr);
    ASSERT_EQ(Main_Form->Scanlist->ItemCount(), 1);
    EXPECT_EQ(Main_Form->Scanlist->Item(0).SubItems.at(0), "Searching....");
    EXPECT_EQ(Main_Form->Scan_List_MAC->Caption.Get(), "");
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SiteSurveyEx"), 1) << Journal();
    EXPECT_EQ(Main_Form->Scanlist->ItemCount(), 4);
}

TEST_F(SiteSurveyTest, ConnectWithoutARowShowsTheNoSelectionBox) {
    StartAndSurvey();
    Main_Form->Scanlist->Select(-1);
    g_fromSurveyConnect = 0;
    Main_Form->L02_Conn_BtnClick(nullptr);
    ASSERT_EQ(m_boxes->Count(), 1u);
    sv::win::MessageBoxRequest box = m_boxes->Boxes()[0];
    EXPECT_EQ(box.text, "No Item be selected!!");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(g_fromSurveyConnect, 0);
}

TEST_F(SiteSurveyTest, ConnectTakesTheRowsSsidIntoTheWorkProfile) {
    StartAndSurvey();
    Main_Form->Scanlist->Select(1);
    g_wizardEditing = false;
    Main_Form->L02_Conn_BtnClick(nullptr);
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_EQ(g_fromSurveyConnect, 1);
    EXPECT_EQ(g_linkedFromSurvey, 1);
    EXPECT_EQ(g_selectedIndex, 1);
    EXPECT_EQ(g_selSsid, "Gamma");
    EXPECT_STREQ(reinterpret_cast<ProfileRecord*>(g_workProfile)->Ssid, "Gamma");
    EXPECT_EQ(g_selKeyIndex, 1);
}

TEST_F(SiteSurveyTest, HiddenNetworkAsksItsSsidAndRefusesAnEmptyAnswer) {
    StartAndSurvey();
    TListView& list = *Main_Form->Scanlist;
    ASSERT_EQ(list.Item(3).SubItems.at(0), "");
    list.Select(3);
    struct Case {
        const char* answer;
        TModalResult result;
        size_t boxes;
        const char* ssid;
    } cases[] = {
        {"", mrOk, 1, ""},
        {"Typed", mrCancel, 0, ""},
        {"Delta", mrOk, 0, "Delta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        size_t boxesBefore = m_boxes->Count();
        std::memset(g_workProfile, 0x5A, kClassicProfileRecordSize);
        g_selSsid = "before";
        bool boxWasEmptied = false;
        TTimer answer(nullptr);
        answer.Interval = 10;
        answer.OnTimer = [&](TObject*) {
            answer.Enabled = false;
            boxWasEmptied = SSID_BOX->Edit_SSID->Text.Get().empty();
            SSID_BOX->Edit_SSID->Text = c.answer;
            (c.result == mrOk ? SSID_BOX->OK : SSID_BOX->Cancel)->Click();
        };
        Main_Form->L02_Conn_BtnClick(nullptr);
        EXPECT_TRUE(boxWasEmptied);
        EXPECT_FALSE(SSID_BOX->Visible);
        ASSERT_EQ(m_boxes->Count() - boxesBefore, c.boxes);
        if (c.boxes) {
            EXPECT_EQ(m_boxes->Boxes().back().text, "SSID can't be empty!!!");
            EXPECT_EQ(m_boxes->Boxes().back().caption, "Error");
        }
        // Nothing starts unless an SSID came back: the work profile and the flags stay untouched.
        const auto* record = reinterpret_cast<ProfileRecord*>(g_workProfile);
        if (*c.ssid) {
            EXPECT_STREQ(record->Ssid, c.ssid);
        } else {
            EXPECT_EQ(static_cast<unsigned char>(record->Ssid[0]), 0x5Au);
            EXPECT_EQ(g_selSsid, "before");
            EXPECT_EQ(g_fromSurveyConnect, 0);
            EXPECT_EQ(g_linkedFromSurvey, 0);
        }
    }
}

TEST_F(SiteSurveyTest, WizardListGetsTheRowsAndItsColumnClickSortsItself) {
    StartAndSurvey();
    g_surveyTarget = true;
    ASSERT_TRUE(StartSiteSurvey(*Main_Form));
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    TListView& wizard = *Main_Form->Scanlist_02;
    // The channel-then-SSID order, without the signal sort.
    EXPECT_EQ(Ssids(wizard), (std::vector<std::string>{"Gamma", "Alpha", "Beta", ""}));
    ASSERT_NE(SurveyEntryOfRow(wizard, 1), nullptr);
    EXPECT_EQ(SurveyEntryOfRow(wizard, 1)->Signal, 80);
    std::vector<std::string> before = Ssids(*Main_Form->Scanlist);
    g_surveySortToggle = 0;
    Main_Form->ScanlistColumnClick(&wizard, 1);
    EXPECT_EQ(Ssids(wizard), (std::vector<std::string>{"", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Ssids(*Main_Form->Scanlist), before);
    EXPECT_EQ(SurveyEntryOfRow(wizard, 1)->Signal, 80) << "the entries move with their rows";
}

} // namespace
