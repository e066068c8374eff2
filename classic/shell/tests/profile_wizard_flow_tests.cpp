// The profile wizard from end to end, as a user walks it: the Profile page's Add through the
// network, security, key and confirmation pages to Activate Now, and the Site Survey page's
// Connect, which joins an open network at once and opens the key page for a secured one. The
// simulated adapter's networks answer the links; boxes are recorded, pauses only counted.
#include "classic/core/page_table.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/driver_link_info.h"
#include "classic/shell/site_survey.h"
#include "classic/shell/tests/classic_shell_fixture.h"
#include "common/sha1.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>
#include <vector>

using namespace sv::vcl;

namespace {

// This is the longest wait for a survey, in milliseconds. The waits are asserted, so running out
// of time fails the test instead of leaving it with a half-filled list.
constexpr DWORD kSurveyWaitMs = 10000;

// The first three networks differ in what joining them takes: one key type, no key, or a choice of
// two key types and two ciphers. The fourth is ad hoc with WPA, the pair the wizard refuses. The
// pass phrases here must stay equal to those the tests type, "password" and "mixed-passphrase", or
// the links at the end of the flows fail.
const char kNetworks[] = R"([network.home]
ssid = HomeNet
bssid = 02:5A:B0:30:00:01
channel = 6
mode = b,g
signal = 80
security = wpa-psk
cipher = tkip
passphrase = password

[network.cafe]
ssid = CafeOpen
bssid = 02:5A:B0:30:00:02
channel = 1
mode = b,g
signal = 70
security = open
cipher = none

[network.mixed]
ssid = Mixed
bssid = 02:5A:B0:30:00:03
channel = 11
mode = b,g
signal = 60
security = wpa-psk+wpa2-psk
cipher = tkip+aes
passphrase = mixed-passphrase

[network.peer]
ssid = PeerWpa
bssid = 02:5A:B0:30:00:04
channel = 3
mode = b
signal = 50
type = adhoc
security = wpa
cipher = tkip
)";

class ProfileWizardFlowTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        // The networks are set before Start creates the forms, so the first survey already finds
        // them.
        UseNetworks(kNetworks);
    }

    void Start() {
        CreateForms();
        Activate();
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    }

    // The Site Survey page after a finished survey, with the row of `ssid` selected.
    void ChooseSurveyRow(const char* ssid) {
        Main_Form->Image4Click(Main_Form->Image4);
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
        TListView& list = *Main_Form->Scanlist;
        for (int i = 0; i < list.ItemCount(); ++i)
            if (list.Item(i).SubItems.at(0) == ssid) {
                // The click handler is called by hand after the selection, because the Connect
                // step works from the values it takes from the row, such as g_selSecurity.
                list.Select(i);
                Main_Form->ScanlistClick(&list);
                return;
            }
        // Reached when no row matches, since a match returns from inside the loop. FAIL leaves
        // this helper alone; the calling test continues and fails at its next check.
        FAIL() << "no survey row " << ssid;
    }

    static void Choose(TComboBox* list, const char* item, void (TMain_Form::*handler)(TObject*)) {
        list->ItemIndex = list->Items.IndexOf(item);
        // A missing item gives index -1. The assertion stops there, so the handler never runs
        // without a selection.
        ASSERT_GE(list->ItemIndex.Get(), 0) << item;
        (Main_Form->*handler)(list);
    }

    // The SSID comes from the driver's link information, not from the wizard's variables, so it
    // shows the network really joined.
    static std::string LinkedSsid() { return ReadDriverLinkInfo().ssid; }

    // The wizard from the Profile page's Add to its key page for an infrastructure WPA-PSK
    // network.
    void AddUpToKeyPage(const char* name, const char* ssid) {
        // The steps go through the buttons' own handlers, and the page is asserted after each
        // Next. A refused step therefore shows up here and not as a puzzling failure later in the
        // test.
        Main_Form->Image7Click(Main_Form->Image7);
        Main_Form->L03_Add_BTNClick(Main_Form->L03_Add_BTN);
        ASSERT_EQ(ShownPage(), kPageWizardAdd);
        Main_Form->Profile_name->Text = name;
        Main_Form->net_ssid->Text = ssid;
        Main_Form->Infra_check->Checked = true;
        Main_Form->L5_Next_BTNClick(Main_Form->L5_Next_BTN);
        ASSERT_EQ(ShownPage(), kPageWizardSecurity);
        Choose(Main_Form->Authentication, "WPA-PSK", &TMain_Form::AuthenticationSelect);
        Choose(Main_Form->Encryption, "TKIP", &TMain_Form::EncryptionSelect);
        Main_Form->L6_Next_BtnClick(Main_Form->L6_Next_Btn);
        ASSERT_EQ(ShownPage(), kPageWizardKeys);
    }
};

TEST_F(ProfileWizardFlowTest, AddedWpaPskProfileIsStoredAsTheDefaultAndLinked) {
    Start();
    AddUpToKeyPage("Home", "HomeNet");

    // A seven-character key stops on the key page.
    Main_Form->Passphrase->Text = "passwor";
    // Only the pass phrase edit was set, yet the first key edit must hold the same text: the two
    // mirror each other.
    EXPECT_EQ(Main_Form->Net_Key_1->Text.Get(), "passwor");
    Main_Form->L07_Next_BtnClick(Main_Form->L07_Next_Btn);
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, Main_Form->MessageText(20));
    EXPECT_EQ(m_boxes->Boxes()[0].caption, "Wireless configuration");
    EXPECT_EQ(ShownPage(), kPageWizardKeys);

    Main_Form->Passphrase->Text = "password";
    Main_Form->L07_Next_BtnClick(Main_Form->L07_Next_Btn);
    ASSERT_EQ(ShownPage(), kPageWizardConfirm);
    // The captions are compared with their blanks, one before the security name and one after
    // "Infrastructure". Trimming either text in the form would break these checks.
    EXPECT_EQ(Main_Form->L9_Security_Show->Caption.Get(), " WPA-PSK");
    EXPECT_EQ(Main_Form->L9_Nt_Show->Caption.Get(), "Infrastructure ");
    EXPECT_EQ(Main_Form->L9_CH_Show->Caption.Get(), "Auto");
    EXPECT_EQ(Main_Form->L9_SSID_Show->Caption.Get(), "HomeNet");

    Main_Form->L9_Save_BtnClick(Main_Form->L9_Save_Btn);
    ASSERT_EQ(ShownPage(), kPageWizardDone);
    // A new record goes to the end of the table, so looking at the last one is enough. The table
    // need not be empty, because a first start stores a profile of its own.
    EXPECT_TRUE(StoredProfiles().empty() || std::strcmp(StoredProfiles().back().ProfileName, "Home") != 0)
        << "Save on the confirmation page only checks the record";

    ClearJournal();
    Main_Form->L10_actnow_BtnClick(Main_Form->L10_actnow_Btn);
    EXPECT_EQ(ShownPage(), kPageLinkInfo);
    const std::vector<ProfileRecord> table = StoredProfiles();
    int homes = 0;
    // Other records may exist, but none of them may still be the default. The counter then proves
    // that "Home" was stored exactly once, which the checks inside the loop could not show if the
    // record were missing.
    for (const ProfileRecord& record : table) {
        if (std::strcmp(record.ProfileName, "Home") != 0) {
            EXPECT_FALSE(record.Flags.IsDefault()) << record.ProfileName;
            continue;
        }
        ++homes;
        // The default bit is masked out so that the remaining flags can be compared as one value;
        // the next line checks the default by itself.
        EXPECT_EQ(record.Flags.Bits & ~ProfileFlags::kDefaultMask, 0x80Du);
        EXPECT_TRUE(record.Flags.IsDefault());
        EXPECT_STREQ(record.Ssid, "HomeNet");
        EXPECT_EQ(record.WpaDataFlag, 2);
        EXPECT_EQ(record.CipherCode[0], 4);
        EXPECT_EQ(record.CipherCode[1], 4);
        EXPECT_EQ(record.KeyMgmtCode, 4);
        EXPECT_EQ(record.PassphraseLength, 8);
        uint8_t pmk[32] = {};
        // The expected key is derived afresh from the 8 characters of the pass phrase and the 7
        // bytes of the SSID. The SSID is part of the derivation, so a record made with the wrong
        // SSID would differ in all likelihood even with the right pass phrase.
        DerivePskFromPassphrase("password", 8, reinterpret_cast<const uint8_t*>("HomeNet"), 7, pmk);
        EXPECT_EQ(std::memcmp(record.Pmk, pmk, sizeof pmk), 0);
    }
    EXPECT_EQ(homes, 1);
    EXPECT_GE(sv::sim::CountOf(Journal(), "SV_SetSSID(\"HomeNet\")"), 1) << Journal();
    Pump();
    EXPECT_EQ(LinkedSsid(), "HomeNet");
}

TEST_F(ProfileWizardFlowTest, OpenNetworkChosenOnTheSurveyIsJoinedAndLeavesNoProfile) {
    Start();
    // Counted after Start, because the start-up itself may have stored a profile.
    const size_t storedBefore = StoredProfiles().size();
    ChooseSurveyRow("CafeOpen");
    ClearJournal();
    Main_Form->L02_Conn_BtnClick(Main_Form->L02_Conn_Btn);
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_EQ(ShownPage(), kPageLinkInfo);
    EXPECT_FALSE(g_quickConnectRunning);
    // Both survey flags must be back at rest. If g_fromSurveyConnect stayed set, Save in the next
    // wizard run would link at once instead of leading to the done page.
    EXPECT_EQ(g_fromSurveyConnect, 0);
    EXPECT_GE(sv::sim::CountOf(Journal(), "SV_SetSSID(\"CafeOpen\")"), 1) << Journal();
    EXPECT_EQ(StoredProfiles().size(), storedBefore);
    // An equal count alone would miss a record that was overwritten, so the SSIDs are searched
    // too.
    for (const ProfileRecord& record : StoredProfiles())
        EXPECT_STRNE(record.Ssid, "CafeOpen");
    Pump();
    EXPECT_EQ(LinkedSsid(), "CafeOpen");
}

TEST_F(ProfileWizardFlowTest, MixedNetworkOpensTheKeyPageAndSaveLinksATemporaryProfile) {
    Start();
    const size_t storedBefore = StoredProfiles().size();
    ChooseSurveyRow("Mixed");
    Main_Form->L02_Conn_BtnClick(Main_Form->L02_Conn_Btn);
    EXPECT_EQ(m_boxes->Count(), 0u);
    ASSERT_EQ(ShownPage(), kPageWizardKeys);
    // The network offers WPA-PSK and WPA2-PSK with TKIP and AES. The key page must open with the
    // first of each pair.
    EXPECT_EQ(Main_Form->Authentication->Text.Get(), "WPA-PSK");
    EXPECT_EQ(Main_Form->Encryption->Text.Get(), "TKIP");

    Main_Form->Passphrase->Text = "mixed-passphrase";
    Main_Form->L07_Next_BtnClick(Main_Form->L07_Next_Btn);
    ASSERT_EQ(ShownPage(), kPageWizardConfirm);
    ClearJournal();
    Main_Form->L9_Save_BtnClick(Main_Form->L9_Save_Btn);
    // On this path Save links at once and shows the link page, where the Add path would show the
    // done page and wait for Activate Now.
    EXPECT_EQ(ShownPage(), kPageLinkInfo);
    EXPECT_GE(sv::sim::CountOf(Journal(), "SV_SetSSID(\"Mixed\")"), 1) << Journal();
    EXPECT_EQ(StoredProfiles().size(), storedBefore);
    EXPECT_EQ(g_fromSurveyConnect, 0);
    Pump();
    EXPECT_EQ(LinkedSsid(), "Mixed");
}

TEST_F(ProfileWizardFlowTest, WpaOnAnAdHocRowIsRefusedAndTheSurveyPageStays) {
    Start();
    ChooseSurveyRow("PeerWpa");
    // Makes sure the row was read as WPA, so that the refusal below has the cause this test is
    // about.
    ASSERT_EQ(g_selSecurity, "WPA");
    Main_Form->L02_Conn_BtnClick(Main_Form->L02_Conn_Btn);
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, "Sorry, Not support WPA for Ad-Hoc mode!");
    EXPECT_EQ(m_boxes->Boxes()[0].caption, "Information");
    // Masking with MB_ICONMASK compares the icon alone and leaves the box's buttons and other
    // flags open.
    EXPECT_EQ(m_boxes->Boxes()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(ShownPage(), kPageSiteSurvey);
    EXPECT_FALSE(g_quickConnectRunning);
}

} // namespace
