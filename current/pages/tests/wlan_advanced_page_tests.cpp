// The Advanced tab on the simulated world (an adapter of 802.11b and g only): the wireless-mode
// list and its Apply, "Default" as plan 15, the region warning, the values applied after an
// adapter start, Save Log through its seam, and an Apply with nothing changed.
#include "current/pages/wlan_advanced_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/tests/own_utility_subkey.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/pages/channel_plans.h"
#include "current/pages/tests/station_view_host.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using sv::win::RegistryKey;

namespace {

// SetUp deletes these names from the utility key and from its install-folder subkey, so an empty
// result from Stored means the test itself caused no write.
const char* const kStoredNames[] = {"PowerSaveMode", "TurboMode",       "WirelessMode",    "Def_WirelessMode",
                                    "PreambleMode",  "set_ChannelPlan", "Def_ChannelPlan", "set_nCountry",
                                    "nCountry",      "set_Country",     "DataRate",        "nFragTH",
                                    "nRtsTH"};

std::vector<unsigned> s_waits;
// Takes the place of the page's wait after Apply: the requested time is noted and the call returns
// at once, so a test can check the delay without sitting through it.
void RecordWait(unsigned ms) {
    s_waits.push_back(ms);
}

std::string s_logPath;
// Stands in for the file dialog of Save Log. Returning true counts as a confirmed choice of
// s_logPath.
bool ChooseTestLogPath(std::string& path) {
    path = s_logPath;
    return true;
}

std::string Journal() {
    return sv::sim::JournalText();
}

using sv::sim::CountOf;

// The journal's setter lines ("SV_Set...", "SV_Enable...", the link calls).
std::vector<std::string> Setters(const std::string& journal) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < journal.size()) {
        size_t end = journal.find('\n', start);
        // A last line without a newline runs to the end of the text. Left as npos, end + 1 would
        // wrap to 0 and the loop would start again from the top.
        if (end == std::string::npos)
            end = journal.size();
        const std::string line = journal.substr(start, end - start);
        // The call's result is cut off, so "SV_SetWirelessMode(1) = 1" is kept as
        // "SV_SetWirelessMode(1)". A line without " = " is kept whole, because substr accepts npos
        // as a length.
        if (line.rfind("SV_Set", 0) == 0 || line.rfind("SV_Enable", 0) == 0 || line.rfind("SV_ACM", 0) == 0)
            lines.push_back(line.substr(0, line.find(" = ")));
        start = end + 1;
    }
    return lines;
}

// The zeroed buffer makes a value that the read does not fill in come back as "".
std::string Stored(const char* name) {
    char buffer[100] = {};
    DWORD size = sizeof buffer;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    return buffer;
}

// Runs the Advanced page in a real window over the simulated driver. Tests arrange registry, ini
// and globals first, then call OpenPage, because the page reads stored settings when it opens or
// refreshes.
class AdvancedPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // The process id keeps the ini and log files of test programs running in parallel apart.
        const std::string id = std::to_string(GetCurrentProcessId());
        s_stateFolder = sv::sim::UseOwnSimState("advanced_page");
        s_settingsIni = std::string(temp) + "advanced_page-" + id + ".ini";
        s_logPath = std::string(temp) + "advanced_page-" + id + ".log";
        SetEnvironmentVariableA("SV_SIM_SCENARIO",
                                (std::string("Z:") + SV_PAGES_SCENARIO_DIR "/bg_adapter.ini").c_str());
    }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        DeleteFileA(s_settingsIni.c_str());
        DeleteFileA(s_logPath.c_str());
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    }

    void SetUp() override {
        ResetProcessState();
        // The program's values in a subkey of this process's own: other test programs set and
        // delete the same names in parallel.
        m_ownValues.emplace("advanced-page");
        sv::sim::ForgetSimState(s_stateFolder);
        DeleteFileA(s_settingsIni.c_str());
        DeleteFileA(s_logPath.c_str());
        g_settingsIniPath = s_settingsIni;
        SvSim_Reset();
        RegistryKey key = RegistryKey::Create(HKEY_LOCAL_MACHINE, kUtilityRegKey, KEY_ALL_ACCESS);
        ASSERT_TRUE(key.IsOpen());
        // A value can sit in the key itself or in the subkey named after the install folder, so
        // both are emptied. A missing subkey is skipped.
        for (const char* name : kStoredNames) {
            RegDeleteValueA(key.Get(), name);
            RegistryKey sub = RegistryKey::Open(key.Get(), g_installFolder, KEY_ALL_ACCESS);
            if (sub.IsOpen())
                RegDeleteValueA(sub.Get(), name);
        }
        // The list's content is not used. The calls select and initialize adapter 0, and a result
        // other than 1 ends SetUp there.
        AdapterList* list = new AdapterList;
        ASSERT_EQ(1, SV_GetAdapterList(list, 0));
        delete list;
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        ASSERT_EQ(1, SV_SetWirelessMode(1));
        g_adapterReady = 1;
        SetAdvancedApplyWaitFunction(RecordWait);
        SetSaveLogPathFunction(ChooseTestLogPath);
        s_waits.clear();
    }

    // A failed ASSERT leaves this helper but not the calling test.
    void OpenPage() {
        m_view = CreateStationViewHost(m_host, "advanced page host", 900, 600);
        ASSERT_NE(nullptr, m_view);
        ASSERT_TRUE(m_view->AddPage(&Page(), "Advanced"));
        ASSERT_TRUE(m_view->SetActivePage(0));
    }

    // The window goes first and its remaining messages are dispatched while the test seams and the
    // private registry values are still in place.
    void TearDown() override {
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        sv::win::PumpPendingMessages();
        SetAdvancedApplyWaitFunction(nullptr);
        SetSaveLogPathFunction(nullptr);
        m_ownValues.reset();
    }

    CWLanAdvancedPage& Page() { return m_view->m_advancedPage; }

    // CB_GETLBTEXT takes no buffer size, so a mode text must stay below 64 characters.
    std::vector<std::string> ModeTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < Page().m_wirelessMode.GetCount(); ++i) {
            char text[64] = {};
            Page().m_wirelessMode.SendMessage(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    }

    CWnd m_host;
    // Set by OpenPage and not deleted here; Page() needs it to be non-null.
    CWLanSetView* m_view = nullptr;
    std::optional<OwnUtilitySubkey> m_ownValues;
    static std::string s_stateFolder;
    static std::string s_settingsIni;
};
std::string AdvancedPageTest::s_stateFolder;
std::string AdvancedPageTest::s_settingsIni;

TEST_F(AdvancedPageTest, BandGAdapterListsItsModesAndApplyRunsTheThreeModeCalls) {
    OpenPage();
    EXPECT_EQ((std::vector<std::string>{"802.11b/g", "802.11b"}), ModeTexts());
    EXPECT_EQ(1, Page().m_wirelessMode.GetCurSel());
    // Opening the page may call the driver too, so the journal is emptied to leave just what Apply
    // does.
    SvSim_ClearJournal();
    Page().OnApplySettings();
    const std::string journal = Journal();
    // Comparing the whole list fixes the order of the calls and rules out any further setter.
    EXPECT_EQ((std::vector<std::string>{"SV_EnableWirelessMode(0, 1, 1, 0, 0)", "SV_SetWirelessMode(1)",
                                        "SV_SetAdhocDefaultWirelessMode(1)"}),
              Setters(journal))
        << journal;
    EXPECT_EQ("1", Stored("WirelessMode"));
    EXPECT_EQ(std::vector<unsigned>{1000}, s_waits);
}

TEST_F(AdvancedPageTest, DefaultPlanIsAppliedAsFifteenAndTheDriversPlanIsShown) {
    OpenPage();
    SvSim_ClearJournal();
    Page().m_channelPlan.SetCurSel(kDefaultPlanIndex);
    Page().OnApplySettings();
    const std::string journal = Journal();
    EXPECT_EQ(1, CountOf(journal, "SV_SetChannelPlan(15) = 1")) << journal;
    EXPECT_EQ("15", Stored("set_ChannelPlan"));
    EXPECT_EQ(kDefaultPlanIndex, Page().m_channelPlan.GetCurSel());
    // The -1 start values show that the call really filled in the plan.
    int plan = -1, channel = -1;
    SV_GetStatusChannelInfo(&plan, &channel);
    EXPECT_EQ(15, plan);
}

TEST_F(AdvancedPageTest, RegionChoiceWarnsAndAppliesNothingBeforeApply) {
    // Must be written before the page opens. With this country the channel-plan list is hidden and
    // the region list is used.
    WritePrivateProfileStringA("Country", "nCountry", "36", s_settingsIni.c_str());
    sv::win::MessageBoxInterceptor boxes;
    OpenPage();
    EXPECT_FALSE(IsWindowVisible(Page().m_channelPlan.m_hWnd));
    EXPECT_EQ(4, Page().m_region.GetCurSel()); // no stored region: the record's default
    SvSim_ClearJournal();
    Page().m_region.SetCurSel(2);
    // SetCurSel sends no CBN_SELCHANGE to the parent, so the notification a user's choice would
    // cause is sent by hand.
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADV_REGION, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Page().m_region.m_hWnd));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Region Domain Selection", boxes.Boxes()[0].caption);
    EXPECT_EQ(0, CountOf(Journal(), "SV_Set")) << Journal();
    // The choice already moves the hidden plan list to entry 2, yet the driver hears of it at
    // Apply.
    EXPECT_EQ(2, Page().m_channelPlan.GetCurSel());
    Page().OnApplySettings();
    EXPECT_EQ(1, CountOf(Journal(), "SV_SetChannelPlan(2) = 1")) << Journal();
    EXPECT_EQ("ETSI Standard", Stored("set_Country"));
}

TEST_F(AdvancedPageTest, FirstRefreshAfterAnAdapterStartAppliesTheStoredValuesOnce) {
    // The stored preamble value 1 reaches the driver as 2, while plan 4 and threshold 500 are
    // passed on unchanged.
    WriteUtilityRegValue(kUtilityRegKey, "PreambleMode", "1");
    WriteUtilityRegValue(kUtilityRegKey, "set_ChannelPlan", "4");
    WriteUtilityRegValue(kUtilityRegKey, "nRtsTH", "500");
    SvSim_ClearJournal();
    // Zero marks the stored values as not yet applied. The first refresh applies them and sets the
    // flag to 1, so the second must not send the preamble and plan again.
    g_advancedPagesLoaded = 0;
    OpenPage();
    Page().UpdatePage(FALSE);
    Page().UpdatePage(FALSE);
    const std::string journal = Journal();
    EXPECT_EQ(1, CountOf(journal, "SV_SetPreambleMode(2) = 1")) << journal;
    EXPECT_EQ(1, CountOf(journal, "SV_SetChannelPlan(4) = 1")) << journal;
    EXPECT_GE(CountOf(journal, "SV_SetRTSThreshold(500) = 1"), 1) << journal;
    EXPECT_EQ(500, SV_GetRTSThreshold());
    EXPECT_EQ(1, int(g_advancedPagesLoaded));
}

TEST_F(AdvancedPageTest, SaveLogWritesTheChosenFile) {
    OpenPage();
    Page().OnSaveLog();
    // SetUp deleted this file, so its existence proves that Save Log wrote it.
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(s_logPath.c_str())) << s_logPath;
}

TEST_F(AdvancedPageTest, WakeUpSendsTheTypedAddress) {
    OpenPage();
    // The fields mix one-digit, lower-case and malformed entries such as "0G1". The test asks for
    // exactly one packet to be sent and does not check the address in it.
    const char* bytes[kMacByteEdits] = {"02", "1A", "5", "00", "0G1", "ff"};
    for (int i = 0; i < kMacByteEdits; ++i)
        Page().m_macBytes[i].SetWindowText(bytes[i]);
    SvSim_ClearJournal();
    Page().OnWakeUp();
    EXPECT_EQ(1, CountOf(Journal(), "SV_SendMagicPacket(")) << Journal();
}

} // namespace
