// The Adapter page over an adapter of b and g (and one of b only): the mode list keeps each
// item's mode, Save applies and re-links, the preamble is sent only when it changes, Set
// Default sends nothing; the track bars mirror into the edits.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <sstream>

using namespace sv::vcl;

namespace {

// The calls of the journal that write to the adapter or re-link, without their results.
std::vector<std::string> WritingCalls(const std::string& journal) {
    // Only the calls named here count as writing, so a new driver call that writes must be added
    // or the tests expecting silence will not notice it. The opening bracket makes each entry
    // match a whole function name.
    static const char* const kWriters[] = {"SV_SetPowerSaveMode(",          "SV_EnableWirelessMode(",
                                           "SV_SetWirelessMode(",           "SV_SetAdhocDefaultWirelessMode(",
                                           "SV_SetPreambleMode(",           "SV_Rescan(",
                                           "SV_ACM_LinkSvlProfileAndSave(", "SV_SetRTSThreshold(",
                                           "SV_SetFragmentationThreshold("};
    std::vector<std::string> calls;
    std::istringstream lines(journal);
    std::string line;
    while (std::getline(lines, line))
        for (const char* writer : kWriters)
            if (line.rfind(writer, 0) == 0) {
                // Cuts off the result at the last " = ": "SV_SetWirelessMode(1) = 1" becomes
                // "SV_SetWirelessMode(1)".
                std::string call = line.substr(0, line.rfind(" = "));
                // The re-link by its name and SSID arguments, not the record's bytes.
                if (call.rfind("SV_ACM_", 0) == 0)
                    call = "SV_ACM_LinkSvlProfileAndSave" + call.substr(call.find(", \""));
                // A re-link arrives here without its opening bracket, as
                // SV_ACM_LinkSvlProfileAndSave, "ANY", "ANY", 1), and the expected texts below are
                // written the same way.
                calls.push_back(call);
            }
    return calls;
}

// One text holds the calls with their number and order, so a single comparison checks all three
// and prints the whole sequence when it fails.
std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls)
        text += call + "\n";
    return text;
}

// The scenario is a template argument because TEST_F takes a fixture type and has no place for a
// parameter.
template <const char* Scenario> class AdapterPageTest : public ClassicShellTest {
protected:
    void SetUp() override {
        // Set ahead of the base's SetUp, so that everything started there already finds the
        // scenario. Z: is the drive under which Wine shows the Unix root.
        SetEnvironmentVariableA("SV_SIM_SCENARIO",
                                (std::string("Z:") + SV_CLASSIC_SCENARIO_DIR "/" + Scenario).c_str());
        ClassicShellTest::SetUp();
        CreateForms();
        Activate();
    }
    void TearDown() override {
        ClassicShellTest::TearDown();
        // A null value deletes the variable, so later tests do not inherit this scenario.
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    }
    // The tab's click, which refreshes the page from the driver first.
    void OpenAdapterTab() { Main_Form->Image8Click(Main_Form->Image8); }
    std::vector<std::string> Items(const TComboBox& box) {
        std::vector<std::string> items;
        for (int i = 0; i < box.Items.Count(); ++i)
            items.push_back(box.Items[i]);
        return items;
    }
};

// Named arrays, because a string literal cannot be a template argument.
constexpr char kBgAdapter[] = "bg_adapter.ini";
constexpr char kBAdapter[] = "b_adapter.ini";
using BgAdapterPageTest = AdapterPageTest<kBgAdapter>;
using SingleModeAdapterPageTest = AdapterPageTest<kBAdapter>;

TEST_F(BgAdapterPageTest, TheTabLoadsTheListByItsModesAndSelectsByMode) {
    ASSERT_EQ(SV_GetSupportedWirelessMode(), 3);
    ASSERT_EQ(SV_SetWirelessMode(2), 1);
    ClearJournal();
    OpenAdapterTab();
    EXPECT_TRUE(Main_Form->Panel4->Visible);
    EXPECT_EQ(Items(*Main_Form->mode_check), (std::vector<std::string>{"802.11b Only", "802.11b/g Mixed"}));
    EXPECT_EQ(Main_Form->mode_check->ItemIndex, 1) << "mode 2 is the second item here, not the first";
    // Both frequencies match a tenth of the bar's range in whole numbers: (2432 - 256) / 10 gives
    // 217 and 2432 / 10 gives 243.
    EXPECT_EQ(Main_Form->Fragment_TrackBar->Frequency, 217);
    EXPECT_EQ(Main_Form->RTS_TrackBar->Frequency, 243);
    EXPECT_EQ(Main_Form->Frag_thres_edit->Text.Get(), std::to_string(SV_GetFragmentationThreshold()));
    EXPECT_EQ(Main_Form->Fragment_TrackBar->Position, SV_GetFragmentationThreshold());
    EXPECT_EQ(Main_Form->RTS_thres_edit->Text.Get(), std::to_string(SV_GetRTSThreshold()));
    EXPECT_EQ(Main_Form->PowerSave_check->ItemIndex, SV_GetPowerSaveMode());
    int plan = -1, channel = 0;
    SV_GetStatusChannelInfo(&plan, &channel);
    EXPECT_EQ(Main_Form->Channel_Plan_check->ItemIndex, plan);
    // Opening the page may read from the driver but must not change it.
    EXPECT_TRUE(WritingCalls(Journal()).empty()) << Journal();

    ASSERT_EQ(SV_SetWirelessMode(0), 1);
    OpenAdapterTab();
    EXPECT_EQ(Main_Form->mode_check->ItemIndex, -1) << "no item of this adapter is mode 0";
}

// Item 0 has to send mode 1, not its own index. The preamble of 1 is shown as item 2 and left
// alone, so neither a preamble call nor a rescan is expected, but this save button still links the
// profile again.
TEST_F(BgAdapterPageTest, SavingTheFirstItemAppliesModeOneAndRelinksWithoutRescan) {
    ASSERT_EQ(SV_SetWirelessMode(2), 1);
    ASSERT_EQ(SV_SetPreambleMode(1), 1);
    OpenAdapterTab();
    EXPECT_EQ(Main_Form->Preamble_mode_check->ItemIndex, 2) << "a preamble of 1 shows Auto";
    Main_Form->mode_check->ItemIndex = 0;
    ClearJournal();
    Main_Form->L04_Save_BtnClick(nullptr);
    EXPECT_EQ(Joined(WritingCalls(Journal())), "SV_EnableWirelessMode(0, 1, 1)\n"
                                               "SV_SetWirelessMode(1)\n"
                                               "SV_SetAdhocDefaultWirelessMode(1)\n"
                                               "SV_ACM_LinkSvlProfileAndSave, \"ANY\", \"ANY\", 1)\n");
    EXPECT_EQ(SV_GetWirelessMode(), 1);
    // The 1 ms pause before the mode, after the start's own pauses.
    ASSERT_FALSE(m_waits.empty());
    EXPECT_EQ(m_waits.back(), 1u);
}

TEST_F(BgAdapterPageTest, AChangedPreambleIsSentAndFollowedByARescan) {
    // The list's order differs from the driver's values: item 0 stands for 0, item 1 for 2 and
    // item 2 for 1. In the last two cases the item already matches the driver, so nothing is sent
    // for the preamble.
    struct Case {
        int driver;
        int item;
        const char* sent; // nothing for no change
    } cases[] = {{1, 0, "SV_SetPreambleMode(0)\nSV_Rescan()\n"},
                 {1, 1, "SV_SetPreambleMode(2)\nSV_Rescan()\n"},
                 {0, 2, "SV_SetPreambleMode(1)\nSV_Rescan()\n"},
                 {2, 1, ""},
                 {0, 0, ""}};
    for (const Case& c : cases) {
        ASSERT_EQ(SV_SetPreambleMode(c.driver), 1);
        // Puts the mode back each round, so the three mode calls are the same in every case and
        // only the preamble part varies.
        ASSERT_EQ(SV_SetWirelessMode(2), 1);
        OpenAdapterTab();
        Main_Form->Preamble_mode_check->ItemIndex = c.item;
        ClearJournal();
        // Unlike L04_Save_BtnClick, this button applies the page without a re-link, so none
        // appears in the expected calls.
        Main_Form->Button3Click(Main_Form->Button3);
        EXPECT_EQ(Joined(WritingCalls(Journal())), std::string("SV_EnableWirelessMode(0, 1, 1)\n"
                                                               "SV_SetWirelessMode(2)\n"
                                                               "SV_SetAdhocDefaultWirelessMode(2)\n") +
                                                       c.sent)
            << "driver " << c.driver << " item " << c.item;
    }
}

TEST_F(BgAdapterPageTest, PowerSaveIsSentOnlyWhenItDiffers) {
    ASSERT_EQ(SV_SetPowerSaveMode(0), 1);
    OpenAdapterTab();
    EXPECT_EQ(Main_Form->PowerSave_check->ItemIndex, 0);
    Main_Form->PowerSave_check->ItemIndex = 2;
    ClearJournal();
    Main_Form->Button3Click(Main_Form->Button3);
    std::vector<std::string> calls = WritingCalls(Journal());
    ASSERT_FALSE(calls.empty());
    // The power save call comes ahead of the mode calls.
    EXPECT_EQ(calls.front(), "SV_SetPowerSaveMode(2)");
    ClearJournal();
    // The driver now holds 2 as well, so a second save of the same page finds no difference to
    // send.
    Main_Form->Button3Click(Main_Form->Button3);
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_SetPowerSaveMode("), 0) << Journal();
}

TEST_F(BgAdapterPageTest, SetDefaultFillsThePageAndSendsNothing) {
    // Starts from mode 1, the first item, so that ending on item 1 shows the default was chosen
    // and not the driver's present mode.
    ASSERT_EQ(SV_SetWirelessMode(1), 1);
    OpenAdapterTab();
    ClearJournal();
    Main_Form->Advance_defaultClick(Main_Form->Advance_default);
    EXPECT_TRUE(WritingCalls(Journal()).empty()) << Journal();
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_GetStatusPermanentChannelSet() = 0"), 1) << Journal();
    EXPECT_EQ(Main_Form->mode_check->ItemIndex, 1);
    EXPECT_TRUE(Main_Form->power_save_n->Checked);
    EXPECT_EQ(Main_Form->Preamble_mode_check->ItemIndex, 2);
    EXPECT_EQ(Main_Form->Channel_Plan_check->ItemIndex, 0);
    for (TEdit* edit : {Main_Form->Frag_thres_edit, Main_Form->RTS_thres_edit})
        EXPECT_EQ(edit->Text.Get(), "2432");
    for (TTrackBar* bar : {Main_Form->Fragment_TrackBar, Main_Form->RTS_TrackBar}) {
        EXPECT_EQ(bar->Position, 2432);
        EXPECT_EQ(bar->SelEnd, 2432);
    }
}

TEST_F(BgAdapterPageTest, TrackBarsMirrorIntoTheirEditsWithinTheirRanges) {
    // Setting Position is enough to run the bar's change handling; the tab need not be opened
    // first.
    Main_Form->Fragment_TrackBar->Position = 1000;
    EXPECT_EQ(Main_Form->Frag_thres_edit->Text.Get(), "1000");
    EXPECT_EQ(Main_Form->Fragment_TrackBar->SelEnd, 1000);
    Main_Form->Fragment_TrackBar->Position = 0;
    EXPECT_EQ(Main_Form->Frag_thres_edit->Text.Get(), "256") << "the fragment bar starts at 256";
    Main_Form->RTS_TrackBar->Position = 0;
    // Held at the top of the range: 5000 becomes 2432. Going to 0 first makes this a real move
    // even if the bar already stood at its maximum.
    Main_Form->RTS_TrackBar->Position = 5000;
    EXPECT_EQ(Main_Form->RTS_thres_edit->Text.Get(), "2432");
    EXPECT_EQ(Main_Form->RTS_TrackBar->SelEnd, 2432);
}

// With a single mode in the list, no mode call is sent. Preamble item 1 stands for 2 and differs
// from the driver's 0, yet it is not sent and no rescan follows; only the power save and the
// re-link go out.
TEST_F(SingleModeAdapterPageTest, SaveAppliesOnlyThePowerSaveAndRelinks) {
    ASSERT_EQ(SV_SetPowerSaveMode(0), 1);
    ASSERT_EQ(SV_SetPreambleMode(0), 1);
    OpenAdapterTab();
    EXPECT_EQ(Items(*Main_Form->mode_check), std::vector<std::string>{"802.11b Only"});
    Main_Form->PowerSave_check->ItemIndex = 1;
    Main_Form->Preamble_mode_check->ItemIndex = 1;
    ClearJournal();
    Main_Form->L04_Save_BtnClick(nullptr);
    EXPECT_EQ(Joined(WritingCalls(Journal())), "SV_SetPowerSaveMode(1)\n"
                                               "SV_ACM_LinkSvlProfileAndSave, \"ANY\", \"ANY\", 1)\n");
}

} // namespace
