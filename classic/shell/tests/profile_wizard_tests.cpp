// The profile wizard in-process over the simulated adapter of the default scenario (an a/b/g
// adapter: channels 1-11, then 36-165): Add and Edit, the network step's checks, the security
// step's ways, the confirmation's Back, and saving for now or later. The key and 802.1X pages
// are set up directly where a flow passes them.
#include "classic/core/page_table.h"
#include "classic/profiles/classic_profiles.h"
#include "classic/shell/profile_list.h"
#include "classic/shell/site_survey.h"
#include "classic/shell/ssid_box.h"
#include "classic/shell/tests/classic_shell_fixture.h"
#include "common/sha1.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace sv::vcl;

namespace {

constexpr DWORD kSurveyWaitMs = 10000;
// The default flag's place in the raw flag bits, for tests that compare the whole value: 0x80D
// with this bit set is 0xA0D.
constexpr uint32_t kDefaultBit = 0x200;

ProfileRecord Record(const char* name, const char* ssid, int channel, bool isDefault) {
    // Starting from zero gives the fields not set here, such as keys and lengths, a known value.
    // The result is an infrastructure profile without privacy unless a test adds more.
    ProfileRecord record{};
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    record.Channel = static_cast<uint16_t>(channel);
    record.Flags.SetInfrastructure(true);
    record.Flags.SetDefault(isDefault);
    return record;
}

// The stored records' names, or those of the default ones only.
std::vector<std::string> Names(const std::vector<ProfileRecord>& table, bool defaultsOnly = false) {
    // The length of a name comes from ProfileTextLength, so the copy does not itself search for a
    // terminating null.
    std::vector<std::string> names;
    for (const ProfileRecord& record : table)
        if (!defaultsOnly || record.Flags.IsDefault())
            names.emplace_back(record.ProfileName, ProfileTextLength(record.ProfileName));
    return names;
}

// The stored record of that name (a zeroed one when none).
ProfileRecord StoredNamed(const char* name) {
    // The comparison is limited to the size of the name field, and the first match is returned.
    for (const ProfileRecord& record : ClassicShellTest::StoredProfiles())
        if (std::strncmp(record.ProfileName, name, sizeof record.ProfileName) == 0)
            return record;
    // ADD_FAILURE records the failure and goes on. An ASSERT could not be used here, because it
    // returns without a value and this function has to return a record.
    ADD_FAILURE() << "no stored profile " << name;
    return ProfileRecord{};
}

// Returning the names instead of one record lets a test demand exactly one default: two marked
// records, or none, give a list that does not match.
std::vector<std::string> Defaults(const std::vector<ProfileRecord>& table) {
    return Names(table, true);
}

class ProfileWizardTest : public ClassicShellTest {
protected:
    // Every test begins with the forms shown and the start-up's survey finished, so the survey
    // cannot change the lists halfway through. If the wait fails, m_form stays null, but
    // googletest then skips the test body.
    void SetUp() override {
        ClassicShellTest::SetUp();
        CreateForms();
        Activate();
        ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
        m_form = Main_Form;
    }
    // Add starts another survey, which may still be running when a test ends. It has to finish
    // before the base class takes down what it works on.
    void TearDown() override {
        WaitForSiteSurvey(kSurveyWaitMs);
        ClassicShellTest::TearDown();
    }

    // The given records take the place of the whole table, including what the start-up stored.
    // Tests can therefore compare the complete list of names afterwards.
    void Store(const std::vector<ProfileRecord>& table) {
        WriteProfileTable(table.data(), static_cast<int>(table.size()));
    }

    void SelectProfileRow(const char* name) {
        // Store writes past the form, so the list must be filled again before a row can be found
        // in it. The match is by the beginning of the text, and the loop runs to the end, so names
        // stored in one test should not begin with one another.
        RefreshProfileList(*m_form);
        for (int i = 0; i < m_form->Profilelist->ItemCount(); ++i)
            if (m_form->Profilelist->Item(i).SubItems.at(0).rfind(name, 0) == 0)
                m_form->Profilelist->Select(i);
    }

    void ChooseSecurity(const char* choice) {
        TComboBox* list = m_form->Authentication;
        list->ItemIndex = list->Items.IndexOf(choice);
        // An unknown choice has no text to select, so this stops the test before the handler runs
        // with nothing chosen.
        ASSERT_EQ(list->Text.Get(), choice);
        m_form->AuthenticationSelect(list);
    }

    // Add, name and SSID, Next: the security step of an infrastructure network.
    void AddUpToSecurity(const char* name, const char* ssid) {
        m_form->L03_Add_BTNClick(m_form->L03_Add_BTN);
        m_form->Profile_name->Text = name;
        m_form->net_ssid->Text = ssid;
        // The network type is not set here; the step relies on Add having checked Infrastructure.
        // That is also why Next leads straight to the security choice, with no channel step before
        // it.
        m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
        ASSERT_EQ(ShownPage(), kPageWizardSecurity);
    }

    // From the security step without security to the done page.
    void OpenNetworkToDonePage() {
        // Without security there are no keys or certificates to enter, so Next goes directly to
        // the confirmation. Save there checks the record but stores nothing; that is left to the
        // two buttons of the done page.
        ChooseSecurity("DISABLE");
        m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
        ASSERT_EQ(ShownPage(), kPageWizardConfirm);
        m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
        ASSERT_EQ(ShownPage(), kPageWizardDone);
    }

    size_t Boxes() const { return m_boxes->Count(); }
    // There must be a recorded box. In ASSERT_EQ(Boxes(), 0u) << LastBox().text the message is
    // built only after the assertion has failed, and then a box exists.
    sv::win::MessageBoxRequest LastBox() const { return m_boxes->Boxes().back(); }

    TMain_Form* m_form = nullptr;
};

TEST_F(ProfileWizardTest, AddStartsAFreshProfileOnTheNetworkStep) {
    // Values left from an earlier profile are planted in the variables and in the name edit, so
    // the checks below prove that Add clears them and does not just find them empty.
    g_selName = "Earlier";
    g_selCipher = "AES";
    g_selKeys[2] = "old key";
    g_editProfileName = "Earlier";
    m_form->Profile_name->Text = "typed before";
    m_form->L03_Add_BTNClick(m_form->L03_Add_BTN);

    EXPECT_EQ(ShownPage(), kPageWizardAdd);
    EXPECT_TRUE(g_wizardAdding);
    EXPECT_TRUE(g_surveyTarget);
    ASSERT_GE(m_form->Scanlist_02->ItemCount(), 1);
    // Read before the new survey's results have been waited for, so the list still holds its
    // placeholder row.
    EXPECT_EQ(m_form->Scanlist_02->Item(0).SubItems.at(0), "Searching....");
    EXPECT_EQ(g_selName, "");
    EXPECT_EQ(g_selKeys[2], "");
    EXPECT_EQ(g_editProfileName, "") << "a new profile must not replace the one edited before";
    EXPECT_EQ(g_selChannel, "1");
    EXPECT_EQ(g_selKeyIndex, 1);
    EXPECT_EQ(g_selSecurity, "DISABLE");
    EXPECT_EQ(g_selCipher, "Open");
    EXPECT_EQ(m_form->Profile_name->Text.Get(), "");
    EXPECT_TRUE(m_form->Infra_check->Checked);
    EXPECT_EQ(g_selNetType, "Infrastructure ");
    EXPECT_TRUE(m_form->Profile_name->Enabled);
    EXPECT_FALSE(m_form->adhoc_channel->Enabled);
    // The list counts from 0 and g_selKeyIndex from 1, so row 0 and index 1 mean the same key.
    EXPECT_EQ(m_form->Key_Index->ItemIndex, 0);
    EXPECT_TRUE(m_form->Net_Key_1->Visible);
    EXPECT_FALSE(m_form->Net_Key_2->Visible);

    // Ad hoc takes the name edit away; Infrastructure gives it back.
    m_form->Profile_name->Text = "Home";
    // Setting Checked from code is enough to run the change of type. The name is emptied because
    // an ad hoc profile takes its name from the SSID.
    m_form->Adhoc_check->Checked = true;
    EXPECT_EQ(g_selNetType, "Ad-hoc");
    EXPECT_EQ(m_form->Profile_name->Text.Get(), "");
    EXPECT_FALSE(m_form->Profile_name->Enabled);
    EXPECT_TRUE(m_form->adhoc_channel->Enabled);
    m_form->Infra_check->Checked = true;
    EXPECT_TRUE(m_form->Profile_name->Enabled);
    EXPECT_EQ(g_selNetType, "Infrastructure ");
}

TEST_F(ProfileWizardTest, NetworkStepRefusesMissingEntriesAndANameInUse) {
    Store({Record("Home", "HomeNet", 1, true)});
    struct Case {
        const char *name, *ssid, *text, *title;
    } cases[] = {
        {"", "HomeNet", "Profile name can not be empty !", "Wireless configuration"},
        {"Work", "", "SSID can not be empty !", "Wireless configuration"},
        {"Home", "Other", " 'Home' already exists. Please enter another name.", "Brennic T-914 v3 Utility"},
    };
    // Add empties the edits, so each round enters both values again. Boxes pile up over the
    // rounds, which is why the count is compared with the one taken just before Next. In the third
    // case the SSID differs from the stored one, so the name alone causes the refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_form->L03_Add_BTNClick(m_form->L03_Add_BTN);
        m_form->Profile_name->Text = c.name;
        m_form->net_ssid->Text = c.ssid;
        const size_t before = Boxes();
        m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
        ASSERT_EQ(Boxes(), before + 1);
        EXPECT_EQ(LastBox().text, c.text);
        EXPECT_EQ(LastBox().caption, c.title);
        EXPECT_EQ(LastBox().flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(ShownPage(), kPageWizardAdd);
    }
}

TEST_F(ProfileWizardTest, AdHocTakesItsSsidAsNameAndStepsThroughChannelAndSecurity) {
    Store({Record("Peer", "Other", 1, true)}); // only the name made from the SSID counts
    m_form->L03_Add_BTNClick(m_form->L03_Add_BTN);
    m_form->Adhoc_check->Checked = true;
    m_form->net_ssid->Text = "PeerNet";
    m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(m_form->Profile_name->Text.Get(), "PeerNet");
    EXPECT_EQ(g_selNetType, "Ad-hoc");
    ASSERT_EQ(ShownPage(), kPageWizardSecurity);
    // The channel step first, with the adapter's channels and the wizard's channel selected.
    EXPECT_TRUE(m_form->adhoc_channel->Visible);
    EXPECT_FALSE(m_form->Authentication->Visible);
    EXPECT_TRUE(m_form->L06_PAGETitle_1_2->Visible);
    EXPECT_EQ(m_form->adhoc_channel->Text.Get(), "1");
    // An ad hoc network is offered two choices, against seven for an infrastructure network.
    EXPECT_EQ(m_form->Authentication->Items.Count(), 2);
    EXPECT_EQ(m_form->Authentication->Text.Get(), "DISABLE");

    // The channel is looked up by its text, because positions and numbers part after channel 11:
    // "36" is at index 11.
    m_form->adhoc_channel->ItemIndex = m_form->adhoc_channel->Items.IndexOf("36");
    m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
    EXPECT_EQ(ShownPage(), kPageWizardSecurity);
    EXPECT_TRUE(m_form->Authentication->Visible);
    EXPECT_FALSE(m_form->adhoc_channel->Visible);
    // Back returns to the channel, a second Back to the network step.
    m_form->L6_Back_BtnClick(m_form->L6_Back_Btn);
    EXPECT_EQ(ShownPage(), kPageWizardSecurity);
    EXPECT_TRUE(m_form->adhoc_channel->Visible);
    EXPECT_FALSE(m_form->Auth_Label->Visible);
    m_form->L6_Back_BtnClick(m_form->L6_Back_Btn);
    EXPECT_EQ(ShownPage(), kPageWizardAdd);

    // Forward again: no security goes straight to the confirmation with the channel's number.
    m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
    // A different channel from the first pass is chosen, so the confirmation and the stored record
    // must show the latest choice and not one remembered from before going back.
    m_form->adhoc_channel->ItemIndex = m_form->adhoc_channel->Items.IndexOf("149");
    m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
    ChooseSecurity("DISABLE");
    m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
    EXPECT_EQ(ShownPage(), kPageWizardConfirm);
    EXPECT_EQ(m_form->L9_Nt_Show->Caption.Get(), "Ad-hoc");
    EXPECT_EQ(m_form->L9_CH_Show->Caption.Get(), "149");
    EXPECT_EQ(m_form->L9_Security_Show->Caption.Get(), " DISABLE");
    EXPECT_EQ(m_form->L9_SSID_Show->Caption.Get(), "PeerNet");
    m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);
    const std::vector<ProfileRecord> table = ClassicShellTest::StoredProfiles();
    // The new profile goes behind the stored one. "Peer" is no obstacle to "PeerNet", so names are
    // compared whole, not by their beginnings.
    ASSERT_EQ(Names(table), (std::vector<std::string>{"Peer", "PeerNet"}));
    EXPECT_EQ(table[1].Channel, 149);
    EXPECT_FALSE(table[1].Flags.Infrastructure());
}

TEST_F(ProfileWizardTest, SecurityChoiceLeadsToItsPageAndConfirmationBackReturnsThere) {
    AddUpToSecurity("Home", "HomeNet");
    EXPECT_EQ(m_form->Authentication->Items.Count(), 7);
    struct Case {
        const char* choice;
        int page;
        const char* cipher;
    } cases[] = {
        {"DISABLE", kPageWizardConfirm, "Open"}, {"WEP", kPageWizardKeys, "Open"},
        {"WPA-PSK", kPageWizardKeys, "TKIP"},    {"WPA2-PSK", kPageWizardKeys, "AES"},
        {"WPA", kPageWizard8021x, "TKIP"},       {"WPA2", kPageWizard8021x, "AES"},
        {"802.1x", kPageWizard8021x, "WEP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        m_form->Passphrase->Text = "left over";
        // The round before may have ended on the key or 802.1X page. The handlers are called
        // directly, so the next choice can be made without first going back to the security step.
        ChooseSecurity(c.choice);
        EXPECT_EQ(g_selCipher, c.cipher);
        EXPECT_EQ(m_form->Passphrase->Text.Get(), "");
        m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
        // The Next button's Tag holds the number of the page that it opens.
        EXPECT_EQ(m_form->L6_Next_Btn->Tag, c.page);
        EXPECT_EQ(ShownPage(), c.page);
        // L9's Back goes to the page of the choice's entries (the security step for none).
        m_form->L9_Back_BtnClick(m_form->L9_Back_Btn);
        EXPECT_EQ(ShownPage(), c.page == kPageWizardConfirm ? kPageWizardSecurity : c.page);
    }
    m_form->L9_Exit_BtnClick(m_form->L9_Exit_Btn);
    EXPECT_EQ(ShownPage(), kPageProfile);
    EXPECT_FALSE(g_wizardAdding);
}

TEST_F(ProfileWizardTest, WpaPskProfileSavedForNowIsTheOnlyDefaultAndIsLinked) {
    // A default exists beforehand, so the test can show that it moves to the new profile and is
    // not merely added there.
    Store({Record("Work", "WorkNet", 1, true)});
    AddUpToSecurity("Home", "HomeNet");
    ChooseSecurity("WPA-PSK");
    m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
    ASSERT_EQ(ShownPage(), kPageWizardKeys);
    // The key page as its own handlers leave it.
    m_form->Encryption->Items.Clear();
    m_form->Encryption->Items.Add("TKIP");
    m_form->Encryption->ItemIndex = 0;
    m_form->Net_Key_1->Text = "password";
    m_form->Passphrase->Text = "password";
    m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
    ASSERT_EQ(Boxes(), 0u) << LastBox().text;
    ASSERT_EQ(ShownPage(), kPageWizardDone);
    EXPECT_FALSE(g_wizardAdding);
    EXPECT_EQ(Names(ClassicShellTest::StoredProfiles()), (std::vector<std::string>{"Work"}))
        << "L9 only checks";
    // The done page's buttons build the record again from the edits, so the check made by Save
    // must leave the typed key as it was.
    EXPECT_EQ(m_form->Net_Key_1->Text.Get(), "password");

    ClearJournal();
    m_form->L10_actnow_BtnClick(m_form->L10_actnow_Btn);
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(ShownPage(), kPageLinkInfo);
    const std::vector<ProfileRecord> table = ClassicShellTest::StoredProfiles();
    ASSERT_EQ(Names(table), (std::vector<std::string>{"Work", "Home"}));
    const ProfileRecord& home = table[1];
    // The whole flag value is compared, so an extra bit would fail as well: 0x80D and 0x200
    // together make 0xA0D.
    EXPECT_EQ(home.Flags.Bits, 0x80Du | kDefaultBit);
    EXPECT_EQ(home.WpaDataFlag, 2);
    EXPECT_EQ(home.CipherCode[0], 4);
    EXPECT_EQ(home.CipherCode[1], 4);
    EXPECT_EQ(home.KeyMgmtCode, 4);
    EXPECT_EQ(home.PassphraseLength, 8);
    EXPECT_STREQ(home.Passphrase, "password");
    uint8_t pmk[32] = {};
    // The result is checked so that a failed derivation is not mistaken for a wrong key in the
    // record. The SSID's 7 bytes go in without a terminator.
    ASSERT_EQ(DerivePskFromPassphrase("password", 8, reinterpret_cast<const uint8_t*>("HomeNet"), 7, pmk), 1);
    EXPECT_EQ(std::memcmp(home.Pmk, pmk, sizeof pmk), 0);
    EXPECT_EQ(Defaults(table), (std::vector<std::string>{"Home"}));
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SetSSID(\"HomeNet\")"), 1) << Journal();
}

TEST_F(ProfileWizardTest, FullTableRefusesTheSaveAndKeepsEveryStoredValue) {
    std::vector<ProfileRecord> full;
    // Names run from P0 upwards, so none repeats, and P3 is the default. The one SSID they share
    // does not matter, since profiles are told apart by name.
    for (int i = 0; i < kMaxProfiles; ++i)
        full.push_back(Record(("P" + std::to_string(i)).c_str(), "Net", 6, i == 3));
    Store(full);
    // Read back from the store rather than taken from `full`, so that both sides of the later
    // comparison have gone through the same writing and reading.
    const std::vector<ProfileRecord> before = ClassicShellTest::StoredProfiles();
    ASSERT_EQ(before.size(), size_t(kMaxProfiles));
    AddUpToSecurity("New", "NewNet");
    OpenNetworkToDonePage();
    // The full table is noticed here, not on the confirmation page: the done page was reached
    // without a refusal.
    m_form->L10_actnow_BtnClick(m_form->L10_actnow_Btn);
    ASSERT_GE(Boxes(), 1u);
    EXPECT_EQ(LastBox().text, "Profile full !!");
    const std::vector<ProfileRecord> after = ClassicShellTest::StoredProfiles();
    ASSERT_EQ(after.size(), before.size());
    // Comparing every byte also covers the default flag. Activate Now makes the new profile the
    // default, and P3 must not lose its mark when the save is refused.
    EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(ProfileRecord)), 0);
}

TEST_F(ProfileWizardTest, EditKeepsSlotAndDefaultAndRefusesAnotherStoredName) {
    Store({Record("A", "NetA", 1, true), Record("B", "NetB", 6, false), Record("C", "NetC", 11, false)});
    SelectProfileRow("A");
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    ASSERT_EQ(ShownPage(), kPageWizardAdd);
    EXPECT_TRUE(g_wizardEditing);
    EXPECT_EQ(m_form->Profile_name->Text.Get(), "A");
    EXPECT_EQ(m_form->net_ssid->Text.Get(), "NetA");

    // Another stored name is refused; its own name is kept.
    m_form->Profile_name->Text = "C";
    // The name check has to tell the edited record from the others: "C" belongs to another record
    // and is refused, while the record's own name "A" passes a few lines below.
    m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(LastBox().text, " 'C' already exists. Please enter another name.");
    EXPECT_EQ(ShownPage(), kPageWizardAdd);
    m_form->Profile_name->Text = "A";
    m_form->net_ssid->Text = "NetA2";
    m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
    ASSERT_EQ(ShownPage(), kPageWizardSecurity);
    OpenNetworkToDonePage();
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);
    std::vector<ProfileRecord> table = ClassicShellTest::StoredProfiles();
    ASSERT_EQ(Names(table), (std::vector<std::string>{"A", "B", "C"}));
    // The changed SSID appears in slot 0 and the table still has three records, so the edit
    // replaced its record and did not append a second one.
    EXPECT_STREQ(table[0].Ssid, "NetA2");
    EXPECT_EQ(Defaults(table), (std::vector<std::string>{"A"}));

    // A new profile saved for later keeps the default where it was and links nothing.
    ClearJournal();
    AddUpToSecurity("D", "NetD");
    OpenNetworkToDonePage();
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);
    EXPECT_EQ(ShownPage(), kPageLinkInfo);
    table = ClassicShellTest::StoredProfiles();
    EXPECT_EQ(Names(table), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Defaults(table), (std::vector<std::string>{"A"}));
    // Searching for the call's name without an SSID counts links to whatever network.
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SetSSID"), 0) << Journal();
    // Saving for later must leave this flag at 1, so that the choice does not carry over to the
    // next profile saved.
    EXPECT_EQ(g_makeDefaultOnSave, 1);
}

TEST_F(ProfileWizardTest, EditOfARowWhoseProfileIsGoneStaysOnTheProfilePage) {
    Store({Record("A", "NetA", 1, true), Record("B", "NetB", 6, false)});
    m_form->Image7Click(m_form->Image7);
    SelectProfileRow("B");
    // The table loses "B" while its row stays listed and selected, because Store does not touch
    // the list.
    Store({Record("A", "NetA", 1, true)});
    // The name of a profile that does exist is planted here. If the failed lookup were ignored,
    // the wizard could open with "A" in place of the missing one. The dirty mark is cleared next,
    // so that finding it set afterwards shows it was this Edit that asked for a new list.
    g_editProfileName = "A";
    g_profileListDirty = 0;
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    EXPECT_EQ(ShownPage(), kPageProfile);
    EXPECT_FALSE(g_wizardEditing);
    EXPECT_EQ(g_profileListDirty, 1);
}

TEST_F(ProfileWizardTest, AccessPointModeOffersNoWpa2AndSelectsTheEditedSecurityByText) {
    ProfileRecord psk = Record("Psk", "PskNet", 6, true);
    psk.Flags.SetPrivacy(true);
    psk.Flags.SetAuthentication(kAuthWpaPsk);
    psk.Flags.SetCipher(kCipherTkip);
    SetProfileText(psk.Passphrase, "passphrase");
    Store({psk});
    // The mode is changed before Edit, which fills the security list to suit the adapter's mode at
    // that moment.
    ASSERT_EQ(SV_AP_SwitchToAPMode(), 1);
    m_form->Image7Click(m_form->Image7);
    SelectProfileRow("Psk");
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    // Back to station mode before the first assertion, so that a failure below does not leave the
    // adapter in access point mode.
    SV_AP_SwitchToStationMode();
    ASSERT_EQ(ShownPage(), kPageWizardAdd);
    const TComboBox& list = *m_form->Authentication;
    EXPECT_EQ(list.Items.Count(), 5);
    EXPECT_EQ(list.Items.IndexOf("WPA2"), -1);
    EXPECT_EQ(list.Items.IndexOf("WPA2-PSK"), -1);
    // With the two WPA2 entries gone from the seven, positions in the list may shift. The
    // profile's security therefore has to be found by its text and not by a fixed index.
    EXPECT_EQ(list.Text.Get(), "WPA-PSK");
}

TEST_F(ProfileWizardTest, ChannelOfAnEditedProfileIsSelectedByValueAndKept) {
    Store({Record("Five", "FiveNet", 36, true), Record("Far", "FarNet", 13, false)});
    SelectProfileRow("Five");
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    ASSERT_EQ(ShownPage(), kPageWizardAdd);
    EXPECT_EQ(m_form->adhoc_channel->Text.Get(), "36");
    EXPECT_EQ(m_form->adhoc_channel->Items[0], "1");
    // Channels 1 to 11 take the indexes 0 to 10, so 36 follows at 11. Using the channel number as
    // an index would select something else.
    EXPECT_EQ(m_form->adhoc_channel->Items[11], "36");
    // Each channel item was given the window's messages for a moment.
    EXPECT_GE(std::count(m_waits.begin(), m_waits.end(), 10u), m_form->adhoc_channel->Items.Count());
    m_form->L5_Next_BTNClick(m_form->L5_Next_BTN);
    OpenNetworkToDonePage();
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);
    // An infrastructure profile never passes the channel step, yet its stored channel must survive
    // the edit and not fall back to the wizard's starting value of 1.
    EXPECT_EQ(ClassicShellTest::StoredProfiles()[0].Channel, 36);

    // A channel the adapter does not list stops the edit with its number.
    m_form->Image7Click(m_form->Image7);
    SelectProfileRow("Far");
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    ASSERT_GE(Boxes(), 1u);
    EXPECT_EQ(LastBox().text, "The channel 13 of the selected profile was invalid!!");
    EXPECT_EQ(LastBox().caption, "Error");
    EXPECT_EQ(ShownPage(), kPageProfile);
}

TEST_F(ProfileWizardTest, SelectTakesTheRowIntoTheWizardAndACancelledHiddenOneNothing) {
    m_form->L03_Add_BTNClick(m_form->L03_Add_BTN);
    // Add begins a new survey for this list. Its rows can be looked up once it has finished and
    // Pump has handled the waiting messages.
    ASSERT_TRUE(WaitForSiteSurvey(kSurveyWaitMs));
    Pump();
    TListView& list = *m_form->Scanlist_02;
    auto rowOf = [&](const char* ssid) {
        for (int i = 0; i < list.ItemCount(); ++i)
            if (list.Item(i).SubItems.at(0) == ssid)
                return i;
        // The value -1 means that the network is not listed. Callers assert against it before
        // selecting the row.
        return -1;
    };
    struct Case {
        const char *ssid, *channel, *cipher, *security, *netType;
    } cases[] = {
        {"CafeFree", "1", "Open", "Unknown", "Infrastructure "},
        {"Office-TKIP", "11", "TKIP", "WPA-PSK", "Infrastructure "},
        {"LanParty", "3", "Open", "Unknown", "Ad-hoc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ssid);
        const int row = rowOf(c.ssid);
        ASSERT_GE(row, 0);
        list.Select(row);
        m_form->L5_Select_BTNClick(m_form->L5_Select_BTN);
        EXPECT_EQ(g_selSsid, c.ssid);
        EXPECT_EQ(m_form->net_ssid->Text.Get(), c.ssid);
        EXPECT_EQ(g_selChannel, c.channel);
        EXPECT_EQ(g_selCipher, c.cipher);
        EXPECT_EQ(g_selSecurity, c.security);
        EXPECT_EQ(g_selNetType, c.netType);
        EXPECT_EQ(m_form->Adhoc_check->Checked, std::string(c.netType) == "Ad-hoc");
    }

    // The hidden network: Cancel leaves everything as it was, OK takes the typed SSID.
    const int hidden = rowOf("");
    ASSERT_GE(hidden, 0);
    list.Select(hidden);
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Known values are set again in both rounds, so Cancel can be seen to keep them and OK to
        // replace them, whatever the round before left.
        g_selSsid = "Before";
        g_selChannel = "7";
        g_selSecurity = "WEP";
        m_form->net_ssid->Text = "Before";
        // The click on Select does not return until the SSID box is closed, so the answer must
        // come from inside the box's own message loop. The timer fires there, types the SSID and
        // presses the button.
        TTimer answer(nullptr);
        answer.Interval = 10;
        answer.OnTimer = [&](TObject*) {
            // Switched off first, so that the timer answers once and does not fire again while the
            // click is being handled.
            answer.Enabled = false;
            SSID_BOX->Edit_SSID->Text = "Backroom";
            (ok ? SSID_BOX->OK : SSID_BOX->Cancel)->Click();
        };
        m_form->L5_Select_BTNClick(m_form->L5_Select_BTN);
        EXPECT_EQ(g_selSsid, ok ? "Backroom" : "Before");
        EXPECT_EQ(m_form->net_ssid->Text.Get(), ok ? "Backroom" : "Before");
        // With OK, the typed SSID joins the row's own channel and security. With Cancel, not even
        // the channel may have been taken over, so the values are not to be set before the box is
        // answered.
        EXPECT_EQ(g_selChannel, ok ? "44" : "7");
        EXPECT_EQ(g_selSecurity, ok ? "WPA2-PSK" : "WEP");
    }
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(ProfileWizardTest, WepKeysAreStoredWithTheirTypedLengthsAndShownAsTypedWhenEdited) {
    AddUpToSecurity("Wep", "OldHome");
    ChooseSecurity("WEP");
    m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
    ASSERT_EQ(ShownPage(), kPageWizardKeys);
    m_form->Encryption->Items.Clear();
    m_form->Encryption->Items.Add("Open");
    m_form->Encryption->ItemIndex = 0;
    m_form->Key_Length->ItemIndex = 0; // 64 bits
    m_form->Key_Index->ItemIndex = 1;  // key 2 transmits
    // The two keys have the same size in different spellings: ten hexadecimal digits and five
    // characters both make 5 bytes.
    m_form->Net_Key_1->Text = "1A2B3C4D5E";
    m_form->Net_Key_2->Text = "abcde";
    m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
    ASSERT_EQ(Boxes(), 0u) << LastBox().text;
    ASSERT_EQ(ShownPage(), kPageWizardDone);
    EXPECT_EQ(m_form->Net_Key_1->Text.Get(), "1A2B3C4D5E") << "the check gives the typed keys back";
    EXPECT_EQ(m_form->Net_Key_2->Text.Get(), "abcde");
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);

    const ProfileRecord wep = StoredNamed("Wep");
    EXPECT_TRUE(wep.Flags.Privacy());
    EXPECT_EQ(wep.Flags.Cipher(), uint32_t(kCipherWep));
    // The record counts keys from 0, the list shows them from 1: the second row, shown as "2", is
    // stored as 1.
    EXPECT_EQ(wep.DefaultKeyIndex, 1);
    // The stored length is that of the typed text, not of the key bytes. 10 marks a key typed in
    // digits and 5 one typed as characters, which is how Edit can show both again as they were
    // entered. Unused keys have length 0.
    EXPECT_EQ(std::vector<int>(wep.WepKeyLength, wep.WepKeyLength + 4), (std::vector<int>{10, 5, 0, 0}));
    const uint8_t key1[] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_EQ(std::memcmp(wep.WepKey[0], key1, sizeof key1), 0);
    EXPECT_EQ(std::memcmp(wep.WepKey[1], "abcde", 5), 0);

    // Edited, the keys come back as they were typed, with their size and transmit key.
    m_form->Image7Click(m_form->Image7);
    SelectProfileRow("Wep");
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    ASSERT_EQ(ShownPage(), kPageWizardAdd);
    EXPECT_EQ(m_form->Authentication->Text.Get(), "WEP");
    EXPECT_EQ(m_form->Net_Key_1->Text.Get(), "1A2B3C4D5E");
    EXPECT_EQ(m_form->Net_Key_2->Text.Get(), "abcde");
    EXPECT_EQ(m_form->Net_Key_3->Text.Get(), "");
    EXPECT_EQ(m_form->Key_Length->ItemIndex, 0);
    // A 64-bit WEP key has 40 secret bits, the other 24 being the initialisation vector, so it
    // takes at most 10 hexadecimal digits.
    EXPECT_EQ(m_form->Net_Key_1->MaxLength, 10);
    EXPECT_EQ(m_form->Key_Index->Text.Get(), "2");
}

TEST_F(ProfileWizardTest, PreSharedKeyOfAnEditedProfileFillsKeyAndPassPhrase) {
    AddUpToSecurity("Psk", "Office-TKIP");
    ChooseSecurity("WPA2-PSK");
    m_form->Encryption->Items.Clear();
    m_form->Encryption->Items.Add("AES");
    m_form->Encryption->ItemIndex = 0;
    // 63 characters is the longest pass phrase WPA allows, so this also shows that neither the
    // record nor the edits cut it short.
    m_form->Net_Key_1->Text = std::string(63, 'k');
    m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
    ASSERT_EQ(Boxes(), 0u) << LastBox().text;
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);
    ASSERT_EQ(StoredNamed("Psk").PassphraseLength, 63);

    m_form->Image7Click(m_form->Image7);
    SelectProfileRow("Psk");
    m_form->L03_Edit_BTNClick(m_form->L03_Edit_BTN);
    ASSERT_EQ(ShownPage(), kPageWizardAdd);
    EXPECT_EQ(m_form->Authentication->Text.Get(), "WPA2-PSK");
    EXPECT_EQ(m_form->Net_Key_1->Text.Get(), std::string(63, 'k'));
    // The text was typed into the first key edit alone; on Edit it must be put into both.
    EXPECT_EQ(m_form->Passphrase->Text.Get(), std::string(63, 'k'));
}

TEST_F(ProfileWizardTest, SiteSurveyPathLinksTheNetworkWithoutKeepingItsProfile) {
    Store({Record("Work", "WorkNet", 1, true)});
    const std::vector<ProfileRecord> before = ClassicShellTest::StoredProfiles();
    AddUpToSecurity("Office-TKIP", "Office-TKIP");
    ChooseSecurity("WPA-PSK");
    m_form->Encryption->Items.Clear();
    m_form->Encryption->Items.Add("TKIP");
    m_form->Encryption->ItemIndex = 0;
    m_form->Net_Key_1->Text = "tkip-secret-2009";
    // The flags are set by hand to what a Connect from the survey page would leave, without
    // walking through that page. Save then links directly and skips the done page.
    g_fromSurveyConnect = 1;
    g_linkedFromSurvey = 1;
    ClearJournal();
    m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
    EXPECT_EQ(Boxes(), 0u);
    EXPECT_EQ(ShownPage(), kPageLinkInfo);
    EXPECT_EQ(m_form->L9_Save_Btn->Tag, kPageLinkInfo);
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SetSSID(\"Office-TKIP\")"), 1) << Journal();
    const std::vector<ProfileRecord> after = ClassicShellTest::StoredProfiles();
    ASSERT_EQ(after.size(), before.size());
    // The bytes must match although the link needs a profile record while it is made. Neither that
    // record nor a change of the default may remain in the table.
    EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(ProfileRecord)), 0);
    EXPECT_EQ(g_fromSurveyConnect, 0);
    EXPECT_FALSE(g_wizardAdding);
    EXPECT_FALSE(g_wizardEditing);
}

// Takes the place of the certificate listing and returns the number of entries. The slots are 128
// bytes apart, so the second name starts at offset 128. Its 60 letters are longer than the record
// keeps, and no terminator is written after them; that has to come from the caller's buffer.
int TwoCertificates(char* slots) {
    std::strcpy(slots, "\"Alice\" \"Corp CA\"");
    std::memset(slots + 128, 'N', 60);
    return 2;
}

TEST_F(ProfileWizardTest, TlsProfileStoresTheChosenCertificatesIndexAndName) {
    // The listing function is a global pointer shared by all tests, so the earlier value is kept
    // and put back after the save.
    const OrvInitCertListFn previous = g_pfnOrvInitCertList;
    g_pfnOrvInitCertList = TwoCertificates;
    AddUpToSecurity("Corp", "Corp-1X");
    ChooseSecurity("WPA2");
    m_form->L6_Next_BtnClick(m_form->L6_Next_Btn);
    EXPECT_EQ(ShownPage(), kPageWizard8021x);
    m_form->Encryption2->Items.Clear();
    m_form->Encryption2->Items.Add("AES");
    m_form->Encryption2->ItemIndex = 0;
    m_form->Pro_8021x_EAPType->ItemIndex = 0; // TLS
    m_form->Pro_8021x_username->Text = "alice";
    // The list is filled by hand with the same two names, in the same order, as the replaced
    // function returns, so that row 1 and slot 1 are the same certificate.
    m_form->Pro_8021x_cer->Items.Clear();
    m_form->Pro_8021x_cer->Items.Add("\"Alice\" \"Corp CA\"");
    m_form->Pro_8021x_cer->Items.Add(std::string(60, 'N'));
    m_form->Pro_8021x_cer->ItemIndex = 1;
    m_form->L9_Save_BtnClick(m_form->L9_Save_Btn);
    ASSERT_EQ(Boxes(), 0u) << LastBox().text;
    m_form->L10_actlater_BtnClick(m_form->L10_actlater_Btn);
    g_pfnOrvInitCertList = previous;

    const ProfileRecord corp = StoredNamed("Corp");
    EXPECT_TRUE(corp.Flags.Dot1x());
    EXPECT_EQ(corp.Flags.Dot1xKind(), uint32_t(kDot1xWpa2));
    EXPECT_EQ(corp.Flags.EapType(), uint32_t(kEapTls));
    EXPECT_EQ(corp.EapCertificateIndex, 1);
    // The 60-letter name is cut to 49 letters and still ends with a terminator, since the string
    // built here stops at that length. The index identifies the chosen row, counted from 0.
    EXPECT_EQ(std::string(corp.EapCertificateName), std::string(49, 'N'));
    EXPECT_STREQ(corp.EapUserName, "alice");
}

} // namespace
