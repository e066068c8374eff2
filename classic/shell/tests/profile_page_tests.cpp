// The Profile page over the stored table and the simulated adapter: the list and its default
// row, the information panel, the profile timer, Connect and Delete, and the entry for a network
// chosen on the Site Survey page. The profile timer is stopped and driven by direct ticks.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/profiles/classic_profiles.h"
#include "classic/profiles/tests/classic_test_profiles.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/site_survey.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_test_adapter.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>
#include <vector>

using namespace sv::vcl;

namespace {

// ItemBackground must answer with exactly one of these two colours for a row; HighlightedRow
// reports any other value as a failure, so a changed shade has to be changed here too.
constexpr COLORREF kDefaultRow = RGB(230, 242, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The upper limit in milliseconds for one wait on a survey. A test that needs the results asserts
// that the wait succeeded, while TearDown only gives the survey time to end.
constexpr DWORD kSurveyWaitMs = 10000;

using Names = std::vector<std::string>;

// Each test calls Start first, since the helpers below read Main_Form and it is CreateForms that
// sets the program up. After that a test changes the stored table or the globals, calls a handler
// directly and compares the list, the panel and the store. List and store are read apart on
// purpose: they differ between a change of the table and the next rebuild.
class ProfilePageTest : public ClassicShellTest {
protected:
    // These are globals, so a value left by one test would reach the next one in the same process.
    // The dirty flag starts at 1 so that the first tick builds the list, and the empty last SSID
    // makes any joined network count as new.
    void SetUp() override {
        ClassicShellTest::SetUp();
        g_profileListDirty = 1;
        g_connectBusy = false;
        g_lastLinkedSsid.clear();
        g_fromSurveyConnect = 0;
        g_wizardAdding = false;
        g_wizardEditing = false;
        g_surveyTarget = false;
        g_editProfileName.clear();
    }
    // The survey gets its time to end before the base class takes the fixture down, so the order
    // of the two calls matters. The result is not checked: a wait that runs out does not fail the
    // test here.
    void TearDown() override {
        WaitForSiteSurvey(kSurveyWaitMs);
        ClassicShellTest::TearDown();
    }

    // Starts the program over `records` (none: the start-up stores "ANY"), the profile timer
    // stopped, then stores `records` again so the start-up's link leaves them as given.
    void Start(const std::vector<ProfileRecord>& records) {
        // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. The
        // adapter is opened before the forms exist because the start-up already uses it to link.
        ASSERT_TRUE(sv::sim::OpenFirstAdapter());
        // This first write comes before CreateForms so that the start-up finds the table it is to
        // link from. An empty vector gives a count of 0, and the pointer then has nothing to point
        // at.
        WriteProfileTable(records.data(), int(records.size()));
        CreateForms();
        Activate();
        // From here on the list changes on a timer tick only when a test calls Tick, so the state
        // between two ticks can be checked without a race.
        Main_Form->ProfileTimer->Enabled = false;
        WriteProfileTable(records.data(), int(records.size()));
        // Writing the table does not touch the rows on the page. The flag asks for the rebuild and
        // the tick carries it out, so the list matches `records` when Start returns.
        g_profileListDirty = 1;
        Tick();
    }
    // Runs the handler in the caller's thread with the timer itself as sender, so its effects can
    // be checked as soon as the call returns, even though the timer is disabled.
    static void Tick() { Main_Form->ProfileTimerTimer(Main_Form->ProfileTimer); }

    // Sub-item 0 holds the profile name and sub-item 1 the SSID; the row's own caption stays
    // empty. A row without the asked sub-item makes at() throw and so fails the test.
    static Names ListColumn(size_t subItem) {
        Names texts;
        for (int i = 0; i < Main_Form->Profilelist->ItemCount(); ++i)
            texts.push_back(Main_Form->Profilelist->Item(i).SubItems.at(subItem));
        return texts;
    }
    // Builds a new StoredProfileTable on each call, so the answer is the store's present state and
    // not what the list shows.
    static Names StoredNames() {
        const StoredProfileTable table;
        Names names;
        for (const ProfileRecord& record : table.records)
            names.emplace_back(record.ProfileName);
        return names;
    }
    // Joins the names of all default records instead of stopping at the first. No default gives
    // "", and defaults A and C give "AC", so a match with "B" also proves that B is the only one.
    static std::string StoredDefault() {
        const StoredProfileTable table;
        std::string name;
        for (const ProfileRecord& record : table.records)
            if (record.Flags.IsDefault())
                name += record.ProfileName;
        return name;
    }
    // The order is that of the expected lists in the tests: network type, SSID, channel, security,
    // and last the text that reads "Auto" in every filled panel here.
    static Names Panel() {
        return {Main_Form->profile_ntshow->Caption, Main_Form->profile_ssidshow->Caption,
                Main_Form->profile_chshow->Caption, Main_Form->profile_aushow->Caption,
                Main_Form->profile_tfshow->Caption};
    }
    // The click handler is what fills the panel from the row, so it is called by hand after the
    // selection is set, as a user's click would do.
    static void SelectRow(int row) {
        Main_Form->Profilelist->Select(row);
        Main_Form->ProfilelistClick(Main_Form->Profilelist);
    }
    // Asks for the colour of each row, as painting does, and returns the highlighted row or -1 for
    // none. The checks are not fatal: with two highlighted rows the failure is recorded and the
    // later row is returned.
    static int HighlightedRow() {
        int highlighted = -1;
        for (int i = 0; i < Main_Form->Profilelist->ItemCount(); ++i) {
            const COLORREF background = Main_Form->Profilelist->ItemBackground(i);
            EXPECT_TRUE(background == kDefaultRow || background == kWhite) << i << " " << background;
            if (background == kDefaultRow) {
                EXPECT_EQ(highlighted, -1) << "two rows highlighted";
                highlighted = i;
            }
        }
        return highlighted;
    }
    // The record is taken by value, so the caller's own copy keeps its flags and can be used again
    // without the default mark.
    static ProfileRecord Default(ProfileRecord record) {
        record.Flags.SetDefault(true);
        return record;
    }
    // The false passed to ClassicRecord makes the record ad hoc. The channel is set afterwards
    // because the panel shows it for ad hoc profiles, while infrastructure rows read "Auto".
    static ProfileRecord AdHoc(const char* name, const char* ssid, uint16_t channel) {
        ProfileRecord record = ClassicRecord(name, ssid, false);
        record.Channel = channel;
        return record;
    }
};

TEST_F(ProfilePageTest, EmptyStoreGivesAnEmptyListAndThePanelKeepsItsTexts) {
    Start({});
    // The start-up's "ANY" fall-back named the wizard's fields after itself.
    EXPECT_EQ(Main_Form->Profile_name->Text.Get(), "ANY");
    EXPECT_EQ(Main_Form->net_ssid->Text.Get(), "ANY");
    // A text that no profile here would produce. If it is still there after the rebuild, the empty
    // list did not write to the panel.
    Main_Form->profile_ssidshow->Caption = "kept";
    g_profileListDirty = 1;
    Tick();
    EXPECT_EQ(Main_Form->Profilelist->ItemCount(), 0);
    EXPECT_EQ(Main_Form->Profilelist->Selected(), -1);
    EXPECT_EQ(Main_Form->profile_ssidshow->Caption.Get(), "kept");
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(ProfilePageTest, RowsFollowTheStoredOrderWithTheirPicturesAndTheFirstIsShown) {
    // The names run backwards through the alphabet, so a list that sorted its rows would fail. The
    // kinds differ as well: the open infrastructure row takes picture 0, the WEP one 1 and the
    // open ad hoc one 2.
    Start({ClassicRecord("Zulu", "Zulu-Net"), WepRecord("Yankee", 10, 1), AdHoc("Xray", "Xray-Cell", 3),
           WepRecord("Whiskey", 26, 2, false, false)});
    EXPECT_EQ(ListColumn(0), (Names{"Zulu", "Yankee", "Xray", "Whiskey"}));
    EXPECT_EQ(ListColumn(1), (Names{"Zulu-Net", "Yankee", "Xray-Cell", "Whiskey"}));
    const int pictures[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Main_Form->Profilelist->Item(i).ImageIndex, pictures[i]) << i;
        EXPECT_EQ(Main_Form->Profilelist->Item(i).Caption, "") << i;
    }
    EXPECT_EQ(Main_Form->Profilelist->Selected(), 0);
    // The blank after "Infrastructure" belongs to the caption, and the comparison is exact. No row
    // has been clicked yet: the rebuild itself selected row 0 and filled the panel.
    EXPECT_EQ(Panel(), (Names{"Infrastructure ", "Zulu-Net", "Auto", "DISABLE", "Auto"}));
}

TEST_F(ProfilePageTest, PanelShowsTheSelectedRowsRecord) {
    ProfileRecord wpa2 = PskRecord("Psk2", kAuthWpa2Psk, kCipherAes, "password");
    ProfileRecord cut = ClassicRecord("Long", "abcdefghijklmnopqrstuvwx"); // 24 characters
    ProfileRecord crlf = AdHoc("Two\r\nLines", "Two\r\nLines", 11);
    // The first two rows sit on either side of the length limit: 23 characters are shown whole,
    // while 24 are cut to the first 21 and three dots. "AnyCell" has channel 9 but the SSID "ANY",
    // for which the panel shows "Auto" even in ad hoc mode.
    Start({ClassicRecord("Whole", "abcdefghijklmnopqrstuvw"), cut, AdHoc("Cell", "Cell", 3),
           AdHoc("AnyCell", "ANY", 9), wpa2, PskRecord("Psk", kAuthWpaPsk, kCipherTkip, "password"),
           Dot1xRecord("Peap", kDot1xWpa, kEapPeap), WepRecord("Wep", 10, 1), crlf});
    struct Case {
        int row;
        Names panel;
    } cases[] = {
        {0, {"Infrastructure ", "abcdefghijklmnopqrstuvw", "Auto", "DISABLE", "Auto"}},
        {1, {"Infrastructure ", "abcdefghijklmnopqrstu...", "Auto", "DISABLE", "Auto"}},
        {2, {"Ad-hoc", "Cell", "3", "DISABLE", "Auto"}},
        {3, {"Ad-hoc", "ANY", "Auto", "DISABLE", "Auto"}},
        {4, {"Infrastructure ", "Psk2", "Auto", "WPA2-PSK", "Auto"}},
        {5, {"Infrastructure ", "Psk", "Auto", "WPA-PSK", "Auto"}},
        {6, {"Infrastructure ", "Peap", "Auto", "WPA", "Auto"}},
        {7, {"Infrastructure ", "Wep", "Auto", "WEP", "Auto"}},
        // The name is the row's whole first sub-item, line break and all.
        {8, {"Ad-hoc", "Two\r\nLines", "11", "DISABLE", "Auto"}},
    };
    for (const Case& c : cases) {
        SelectRow(c.row);
        EXPECT_EQ(Panel(), c.panel) << c.row;
    }
    // A row left from before a change of the store leaves the panel as it is.
    WriteProfileTable(&wpa2, 1);
    // Row 2 still reads "Cell", but the store now holds only "Psk2", so no record matches. The
    // panel was last filled by the loop's final row, which is why case 8 is expected.
    SelectRow(2);
    EXPECT_EQ(Panel(), cases[8].panel);
}

TEST_F(ProfilePageTest, TheLastDefaultRowIsHighlightedUnlessSystemOwnedOrLinkedFromTheSurvey) {
    struct Case {
        const char* what;
        std::vector<ProfileRecord> records;
        int linkedFromSurvey;
        int highlighted;
    } cases[] = {
        {"the default",
         {ClassicRecord("A", "A"), Default(ClassicRecord("B", "B")), ClassicRecord("C", "C")},
         0,
         1},
        {"two defaults: the later",
         {Default(ClassicRecord("A", "A")), ClassicRecord("B", "B"), Default(ClassicRecord("C", "C"))},
         0,
         2},
        {"no default", {ClassicRecord("A", "A"), ClassicRecord("B", "B")}, 0, -1},
        {"the system's own",
         {ClassicRecord("A", "A"), Default(ClassicRecord("Sys_Connect_Default", "S"))},
         0,
         -1},
        {"linked from the survey", {Default(ClassicRecord("A", "A")), ClassicRecord("B", "B")}, 1, -1},
    };
    Start({});
    for (const Case& c : cases) {
        WriteProfileTable(c.records.data(), int(c.records.size()));
        g_profileListDirty = 1;
        Tick();
        // Set after the tick, so the rows are already built and only the colouring can react to
        // it. It goes back to 0 before the next case, which would otherwise show no highlight
        // either.
        g_linkedFromSurvey = c.linkedFromSurvey;
        EXPECT_EQ(HighlightedRow(), c.highlighted) << c.what;
        g_linkedFromSurvey = 0;
    }
    // The table is read for each paint: a new default moves the highlight before any rebuild.
    const std::vector<ProfileRecord> moved = {Default(ClassicRecord("A", "A")), ClassicRecord("B", "B")};
    WriteProfileTable(moved.data(), 2);
    EXPECT_EQ(HighlightedRow(), 0);
}

TEST_F(ProfilePageTest, TimerRebuildsWhenDirtyAndMarksANewlyJoinedNetwork) {
    Start({ClassicRecord("A", "A")});
    ASSERT_TRUE(sv::sim::JoinHomeNetAes()) << Journal();
    // Both values are put back after the join, so the flag can only rise because the timer sees
    // "HomeNet-AES" as a new SSID.
    g_profileListDirty = 0;
    g_lastLinkedSsid.clear();
    // The timer takes the link state from this label's caption. Writing the caption by hand lets
    // the test say "linked" or "not linked" while the simulated adapter stays joined throughout.
    auto* status = Main_Form->FindComponentAs<TLabel>("Info_status_8");
    ASSERT_NE(status, nullptr);

    // Not linked by the status, or the adapter gone: the new SSID is not taken.
    status->Caption = "Not Associated";
    Tick();
    EXPECT_EQ(g_profileListDirty, 0);
    EXPECT_EQ(g_lastLinkedSsid, "");
    status->Caption = "Associated";
    g_adapterPresent = false;
    Tick();
    EXPECT_EQ(g_profileListDirty, 0);
    g_adapterPresent = true;

    // Linked: the SSID is taken and the next tick rebuilds from the store.
    Tick();
    EXPECT_EQ(g_lastLinkedSsid, "HomeNet-AES");
    EXPECT_EQ(g_profileListDirty, 1);
    const std::vector<ProfileRecord> records = {ClassicRecord("A", "A"), ClassicRecord("B", "B")};
    WriteProfileTable(records.data(), 2);
    Main_Form->Profilelist->Select(1);
    Tick();
    EXPECT_EQ(ListColumn(0), (Names{"A", "B"}));
    EXPECT_EQ(Main_Form->Profilelist->Selected(), 0);
    EXPECT_EQ(g_profileListDirty, 0);
    // The same SSID again changes nothing.
    Tick();
    EXPECT_EQ(g_profileListDirty, 0);
    // "Ad Hoc Mode" counts as linked just as "Associated" does. "Other" differs from the joined
    // SSID, so the tick sees a change again and raises the flag.
    status->Caption = "Ad Hoc Mode";
    g_lastLinkedSsid = "Other";
    Tick();
    EXPECT_EQ(g_lastLinkedSsid, "HomeNet-AES");
    EXPECT_EQ(g_profileListDirty, 1);
}

TEST_F(ProfilePageTest, ConnectAndDoubleClickLinkTheSelectedProfileAndDropItsRow) {
    struct Case {
        const char* what;
        void (TMain_Form::*handler)(TObject*);
    } cases[] = {{"Connect", &TMain_Form::L03_Connect_BTNClick},
                 {"double click", &TMain_Form::ProfilelistDblClick}};
    const std::vector<ProfileRecord> records = {Default(ClassicRecord("A", "A")), ClassicRecord("B", "B"),
                                                ClassicRecord("C", "C")};
    Start(records);
    for (const Case& c : cases) {
        // The handler of the case before has made C the default and dropped its row, so the table
        // and the list are restored before the next one runs.
        WriteProfileTable(records.data(), int(records.size()));
        g_profileListDirty = 1;
        Tick();
        Main_Form->ShowPage(Main_Form->Panel3);
        SelectRow(2);
        // Starts at 1 so that the reset to 0 by the handler can be seen. The journal is cleared
        // last, after the selection, so that its first entry is the handler's own first call.
        g_linkedFromSurvey = 1;
        ClearJournal();
        (Main_Form->*c.handler)(Main_Form->L03_Connect_BTN);
        const std::string journal = Journal();
        // The page disassociates first; the link then goes its own way.
        EXPECT_EQ(journal.rfind("SV_Disassociate()", 0), 0u) << c.what << journal;
        EXPECT_EQ(sv::sim::CountOf(journal, "SV_SetSSID(\"C\")"), 1) << c.what << journal;
        EXPECT_EQ(StoredDefault(), "C") << c.what;
        // C is gone from the rows but not from the store, where it is now the default. The raised
        // dirty flag brings the row back at the next rebuild.
        EXPECT_EQ(ListColumn(0), (Names{"A", "B"})) << c.what;
        EXPECT_EQ(ShownPage(), kPageLinkInfo) << c.what;
        EXPECT_EQ(g_profileListDirty, 1) << c.what;
        EXPECT_EQ(g_linkedFromSurvey, 0) << c.what;
        EXPECT_FALSE(g_connectBusy) << c.what;
        EXPECT_STREQ(reinterpret_cast<const char*>(g_workProfile), "C") << c.what;
        EXPECT_EQ(m_boxes->Count(), 0u) << c.what;
    }
}

TEST_F(ProfilePageTest, ConnectWithoutSelectionOrWhileBusyDoesNothing) {
    Start({Default(ClassicRecord("A", "A")), ClassicRecord("B", "B")});
    Main_Form->ShowPage(Main_Form->Panel3);
    Main_Form->Profilelist->Select(-1);
    // Cleared so that a refused click which still asked for a rebuild would show up in the check
    // at the end.
    g_profileListDirty = 0;
    ClearJournal();
    Main_Form->L03_Connect_BTNClick(Main_Form->L03_Connect_BTN);
    Main_Form->ProfilelistDblClick(Main_Form->Profilelist);
    SelectRow(1);
    // Now a row is selected, so only the busy flag can stop the handler. The flag must still be
    // set afterwards: a refused click may not clear the mark of a connect that is under way.
    g_connectBusy = true;
    Main_Form->L03_Connect_BTNClick(Main_Form->L03_Connect_BTN);
    EXPECT_TRUE(g_connectBusy);
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_Disassociate()"), 0) << Journal();
    EXPECT_EQ(ListColumn(0), (Names{"A", "B"}));
    EXPECT_EQ(StoredDefault(), "A");
    EXPECT_EQ(ShownPage(), kPageProfile);
    EXPECT_EQ(g_profileListDirty, 0);
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(ProfilePageTest, DeleteTheDefaultFirstOfThreeMakesTheSecondDefault) {
    Start({Default(ClassicRecord("A", "A")), ClassicRecord("B", "B"), ClassicRecord("C", "C")});
    SelectRow(0);
    // The default profile may be the joined one: its in-use question is answered Yes.
    m_boxes->QueueAnswer(IDYES);
    ClearJournal();
    g_profileListDirty = 0;
    Main_Form->L03_Delete_BTNClick(Main_Form->L03_Delete_BTN);
    EXPECT_EQ(StoredNames(), (Names{"B", "C"}));
    EXPECT_EQ(StoredDefault(), "B");
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_ACM_Delete_Profile(\"A\")"), 1) << Journal();
    // The loop also passes when no box was shown, so the question is allowed but not required;
    // what is checked is that no other text appears.
    for (const sv::win::MessageBoxRequest& box : m_boxes->Boxes())
        EXPECT_EQ(box.text, "The profile to delete is \ncurrently in use.");
    EXPECT_EQ(g_profileListDirty, 1);
    // The rows come back in their new state at the next tick.
    Tick();
    EXPECT_EQ(ListColumn(0), (Names{"B", "C"}));
    EXPECT_EQ(HighlightedRow(), 0);
}

TEST_F(ProfilePageTest, DeletingTheOnlyProfileEmptiesThePanel) {
    Start({ClassicRecord("A", "A")});
    ASSERT_EQ(Panel(), (Names{"Infrastructure ", "A", "Auto", "DISABLE", "Auto"}));
    m_boxes->QueueAnswer(IDYES);
    Main_Form->L03_Delete_BTNClick(Main_Form->L03_Delete_BTN);
    EXPECT_EQ(StoredNames(), Names{});
    // The list and the panel are emptied by the handler itself, with no tick in between. This
    // differs from a rebuild over an empty store, which leaves the old panel texts standing.
    EXPECT_EQ(Main_Form->Profilelist->ItemCount(), 0);
    EXPECT_EQ(Panel(), (Names{"", "", "", "", ""}));
}

TEST_F(ProfilePageTest, DeleteWithoutSelectionReportsItAndKeepsTheStore) {
    Start({Default(ClassicRecord("A", "A")), ClassicRecord("B", "B")});
    Main_Form->Profilelist->Select(-1);
    ClearJournal();
    Main_Form->L03_Delete_BTNClick(Main_Form->L03_Delete_BTN);
    ASSERT_EQ(m_boxes->Count(), 1u);
    // The expected texts come from the form's own table, so the test holds whatever wording that
    // table has.
    EXPECT_EQ(m_boxes->Boxes()[0].text, Main_Form->MessageText(1));
    EXPECT_EQ(m_boxes->Boxes()[0].caption, Main_Form->MessageText(2));
    EXPECT_EQ(StoredNames(), (Names{"A", "B"}));
    EXPECT_EQ(ListColumn(0), (Names{"A", "B"}));
    // The name is given without its bracket and argument, so a delete call for any profile at all
    // would be counted.
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_ACM_Delete_Profile"), 0) << Journal();
}

TEST_F(ProfilePageTest, DeleteGoesByTheRowsNameNotItsPlace) {
    Start({ClassicRecord("A", "A"), ClassicRecord("B", "B"), ClassicRecord("C", "C")});
    // The store changed since the list was built: row 1 still says "B".
    const std::vector<ProfileRecord> now = {ClassicRecord("B", "B"), ClassicRecord("C", "C")};
    WriteProfileTable(now.data(), 2);
    // Row 1 reads "B", while place 1 of the store is now "C". Deleting by place would leave "B"
    // behind; deleting by name leaves "C".
    SelectRow(1);
    Main_Form->Remove_Profile_btnClick(Main_Form->Remove_Profile_btn);
    EXPECT_EQ(StoredNames(), (Names{"C"}));
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(ProfilePageTest, AdHocSurveyNetworksRefuseWpaKindsAndStayOnTheSurveyPage) {
    struct Case {
        const char* cipher;
        const char* security;
        const char* text;
    } cases[] = {
        {"TKIP", "WPA-PSK", "Sorry, Not support WPA-PSK for Ad-Hoc mode!"},
        {"AES", "WPA2-PSK", "Sorry, Not support WPA2-PSK for Ad-Hoc mode!"},
        {"TKIP", "WPA", "Sorry, Not support WPA for Ad-Hoc mode!"},
        {"AES", "WPA2", "Sorry, Not support WPA2 for Ad-Hoc mode!"},
    };
    Start({ClassicRecord("A", "A")});
    for (const Case& c : cases) {
        Main_Form->ShowPage(Main_Form->Panel2);
        // The radio starts on the wrong side so that the switch to ad hoc is visible in each case.
        // The refusal comes after the wizard's fields are filled: the SSID is already "Cell" when
        // the box has been shown.
        Main_Form->Infra_check->Checked = true;
        // The boxes add up over the cases, so each case compares with the count taken just before
        // its own call.
        const size_t boxes = m_boxes->Count();
        g_fromSurveyConnect = 1;
        g_selSsid = "Cell";
        g_selNetType = Main_Form->Text("Label105");
        g_selChannel = "6";
        g_selCipher = c.cipher;
        g_selSecurity = c.security;
        // A leftover key from an earlier network; it must be gone afterwards, or it could be taken
        // over into the next profile.
        g_selKeys[0] = "stale";
        Main_Form->ConfigureSelectedNetwork();
        ASSERT_EQ(m_boxes->Count(), boxes + 1) << c.security;
        const sv::win::MessageBoxRequest box = m_boxes->Boxes().back();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Information");
        // The mask leaves only the icon bits, so the box's buttons and other flags do not affect
        // the comparison.
        EXPECT_EQ(box.flags & MB_ICONMASK, UINT(MB_ICONINFORMATION));
        EXPECT_EQ(ShownPage(), kPageSiteSurvey) << c.security;
        EXPECT_FALSE(g_quickConnectRunning) << c.security;
        EXPECT_TRUE(Main_Form->Adhoc_check->Checked) << c.security;
        // The ad hoc radio's click empties the name: an ad hoc profile is named after its SSID.
        EXPECT_EQ(Main_Form->Profile_name->Text.Get(), "");
        EXPECT_EQ(Main_Form->net_ssid->Text.Get(), "Cell");
        EXPECT_EQ(g_selKeys[0], "");
    }
}

TEST_F(ProfilePageTest, SecuredSurveyNetworksOpenTheKeyOr8021xPage) {
    struct Case {
        const char* netTypeLabel;
        const char* cipher;
        const char* security;
        const char* securityAfter;
        int page;
    } cases[] = {
        {"Label104", "WEP", "Unknown", "WEP", kPageWizardKeys},
        {"Label105", "WEP", "Unknown", "WEP", kPageWizardKeys},
        {"Label104", "TKIP", "WPA-PSK", "WPA-PSK", kPageWizardKeys},
        {"Label104", "AES", "WPA2", "WPA2", kPageWizard8021x},
    };
    Start({ClassicRecord("A", "A")});
    for (const Case& c : cases) {
        Main_Form->ShowPage(Main_Form->Panel2);
        g_fromSurveyConnect = 1;
        g_selSsid = "Secured";
        g_selNetType = Main_Form->Text(c.netTypeLabel);
        g_selChannel = "6";
        g_selCipher = c.cipher;
        g_selSecurity = c.security;
        Main_Form->ConfigureSelectedNetwork();
        EXPECT_EQ(ShownPage(), c.page) << c.cipher << " " << c.security;
        EXPECT_EQ(g_selSecurity, c.securityAfter);
        EXPECT_FALSE(g_quickConnectRunning);
        // The wizard goes on from the Site Survey page: its save links at once.
        EXPECT_EQ(g_fromSurveyConnect, 1);
    }
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(ProfilePageTest, HiddenConfigureOpensTheNetworkPageOverAFreshSurvey) {
    Start({ClassicRecord("A", "A")});
    // The start-up's survey ends first: a running one is not restarted.
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    // Cleared only after the start-up's survey has ended, so that the single SV_SiteSurveyEx
    // counted below is the one this click starts.
    ClearJournal();
    g_selSsid = "Chosen";
    g_selNetType = Main_Form->Text("Label104");
    Main_Form->Pro_Config_btnClick(Main_Form->Pro_Config_btn);
    EXPECT_TRUE(g_wizardAdding);
    EXPECT_TRUE(g_surveyTarget);
    EXPECT_EQ(ShownPage(), kPageWizardAdd);
    EXPECT_EQ(Main_Form->Profile_name->Text.Get(), "Chosen");
    EXPECT_EQ(Main_Form->net_ssid->Text.Get(), "Chosen");
    EXPECT_TRUE(Main_Form->Infra_check->Checked);
    // Until the survey ends the list holds one placeholder row, "Searching....". More than one row
    // after the wait therefore means that networks have been listed in its place.
    ASSERT_EQ(Main_Form->Scanlist_02->ItemCount(), 1);
    EXPECT_EQ(Main_Form->Scanlist_02->Item(0).SubItems.at(0), "Searching....");
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SiteSurveyEx"), 1) << Journal();
    EXPECT_GT(Main_Form->Scanlist_02->ItemCount(), 1);

    // Editing: the name is the edited profile's.
    g_wizardEditing = true;
    g_editProfileName = "Stored name";
    Main_Form->Pro_Config_btnClick(Main_Form->Pro_Config_btn);
    EXPECT_EQ(Main_Form->Profile_name->Text.Get(), "Stored name");
    // Only the profile name follows the edited profile; the SSID still comes from the network
    // chosen in the survey.
    EXPECT_EQ(Main_Form->net_ssid->Text.Get(), "Chosen");
}

TEST_F(ProfilePageTest, HiddenAddResetsTheWizardStateForAnOpenProfile) {
    Start({ClassicRecord("A", "A")});
    // Every field first gets a value other than its reset value, for example key index 3 against 1
    // and channel "11" against "1", so a field the handler forgot would fail its check.
    g_selSsid = "Old";
    g_selChannel = "11";
    g_selKeyIndex = 3;
    g_selSecurity = "WPA-PSK";
    g_selCipher = "TKIP";
    for (std::string& key : g_selKeys)
        key = "secret";
    // Disabled beforehand so that the last check proves the handler enables the SSID field for a
    // new profile.
    Main_Form->net_ssid->Enabled = false;
    Main_Form->Add_Profile_btnClick(Main_Form->Add_Profile_btn);
    EXPECT_EQ(g_selSsid, "");
    EXPECT_EQ(g_selChannel, "1");
    EXPECT_EQ(g_selKeyIndex, 1);
    EXPECT_EQ(g_selSecurity, "DISABLE");
    EXPECT_EQ(g_selCipher, "Open");
    for (const std::string& key : g_selKeys)
        EXPECT_EQ(key, "");
    EXPECT_TRUE(g_wizardAdding);
    EXPECT_TRUE(Main_Form->net_ssid->Enabled);
}

} // namespace
