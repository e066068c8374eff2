// The start-up's links through the profile store: the "ANY" fall-back on a first start, the
// stored default profile otherwise; the list, the boxes' texts and the renew workers' stop.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/profiles/classic_profiles.h"
#include "classic/profiles/svllib_classic_driver.h"
#include "classic/profiles/tests/stored_classic_profiles.h"
#include "classic/shell/profile_list.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <vector>

using namespace sv::vcl;

namespace {

// A test can read the profile names from three places: the stored table, the struct profile and
// the rows of the form's list. Comparing them shows whether a start-up step reached all three, not
// just the store.
class ProfileWiringTest : public ClassicShellTest {
protected:
    // Stores records named after the letters of `names` (SSID the same), `defaultName` marked.
    void StoreNamed(const char* names, char defaultName) {
        // The adapter is chosen and initialised before the records are stored. A failed ASSERT
        // leaves this helper alone, so the calling test runs on with nothing stored.
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        StoreClassicProfilesNamed(names, defaultName);
    }
    static std::vector<std::string> StoredNames() {
        std::vector<ProfileRecord> table(kMaxProfiles);
        // The buffer has room for kMaxProfiles records, but just the first `count` are filled and
        // read. Names keep the table's order, so comparing the result checks order as well as
        // content.
        const int count = LoadProfileTable(table.data(), kMaxProfiles);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.emplace_back(table[size_t(i)].ProfileName);
        return names;
    }
    static std::string StructName() {
        ProfileRecord record{};
        ReadStructProfile(&record);
        return record.ProfileName;
    }
    static std::vector<std::string> ListNames() {
        std::vector<std::string> names;
        for (int i = 0; i < Main_Form->Profilelist->ItemCount(); ++i)
            names.push_back(Main_Form->Profilelist->Item(i).SubItems.at(0));
        return names;
    }
};

TEST_F(ProfileWiringTest, FirstStartWithoutStoredProfilesLinksAndStoresAny) {
    CreateForms();
    // Clearing after CreateForms limits the counts below to the calls that Activate makes.
    ClearJournal();
    Activate();
    const std::string journal = Journal();
    EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_SetSSID(\"ANY\")")) << journal;
    EXPECT_EQ(1, sv::sim::CountOf(journal, "\"ANY\", \"ANY\", 1)")) << journal;
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"ANY"});
    EXPECT_EQ(StructName(), "ANY");
    EXPECT_EQ(g_linkedAny, 1);
    // The list shows the new record: infrastructure without privacy.
    ASSERT_EQ(ListNames(), std::vector<std::string>{"ANY"});
    EXPECT_EQ(Main_Form->Profilelist->Item(0).SubItems.at(1), "ANY");
    EXPECT_EQ(Main_Form->Profilelist->Item(0).ImageIndex, 0);
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(ProfileWiringTest, StartWithStoredProfilesLinksTheDefaultElseTheFirst) {
    for (const DefaultLinkCase& c : kDefaultLinkCases) {
        StoreNamed("ABC", c.defaultName);
        CreateForms();
        ClearJournal();
        Activate();
        const std::string journal = Journal();
        EXPECT_EQ(1, sv::sim::CountOf(journal, std::string("SV_SetSSID(\"") + c.linked + "\")")) << journal;
        // None of the stored names is "ANY", so such a call could come from nothing but the
        // first-start fall-back.
        EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_SetSSID(\"ANY\")")) << journal;
        EXPECT_EQ(StructName(), c.linked);
        EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(g_linkedAny, 0);
        // The next round stores and creates everything again, so this round's application must go
        // first, and Pump handles the messages still waiting from it.
        m_application.reset();
        Pump();
    }
}

TEST_F(ProfileWiringTest, StoreBoxesTakeTheHiddenLabelsCaptions) {
    CreateForms();
    auto* message1 = Main_Form->FindComponentAs<TLabel>("Message_1");
    ASSERT_NE(message1, nullptr);
    // The box must show a text that is set here at run time. That proves the text is read from the
    // hidden label's caption when the box opens, not from a constant.
    message1->Caption = "Keine Auswahl";
    Main_Form->ApplyLanguageSection("NoSuchSection");
    // Delete without a selected row.
    DeleteSelectedProfile();
    ASSERT_EQ(m_boxes->Count(), 1u);
    const sv::win::MessageBoxRequest box = m_boxes->Boxes().back();
    EXPECT_EQ(box.text, "Keine Auswahl");
    EXPECT_EQ(box.caption, Main_Form->Text("Message_2"));
    EXPECT_EQ(box.owner, Main_Form->Handle());
}

TEST_F(ProfileWiringTest, SessionDisconnectStopsTheRenewWorkers) {
    CreateForms();
    Activate();
    // Without this check the EXPECT_FALSE below would also pass if the driver had never been
    // started.
    ASSERT_TRUE(g_driverStarted);
    Main_Form->OnSessionChange(2, 0);
    EXPECT_FALSE(g_driverStarted);
    EXPECT_TRUE(WaitForRenewIpWorkers(0));
}

} // namespace
