// The Wi-Fi Protected Setup tab and its select-AP dialog over the simulated world: the typed
// access-point PIN, the device PIN with and without a chosen access point, the PBC cool-down after
// an overlap, the hardware button, the radio switched off and the adapter's removal. The page's
// buttons are called directly; the dialogs they open are driven by a ModalScript.
#include "current/pages/wlan_normal_sc_page.h"
#include "current/pages/wlan_nsc_pbc_page.h"
#include "current/pages/wlan_nsc_pin_page.h"
#include "current/pages/wlan_nsc_registrar_select.h"
#include "current/pages/wlan_nsc_select_ap_page.h"

#include "current/pages/tests/wps_world_fixture.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using namespace wps_test;

// Exercises the WPS page by calling its button and timer handlers directly, so a test decides when
// each step happens. A handler that opens a dialog blocks in it; a ModalScript step registered
// beforehand runs inside that dialog, works its controls and closes it, after which the handler
// returns and the test checks the results. A MessageBoxInterceptor answers message boxes and
// records them. Results are read from the simulator's journal, the shared WPS globals, the stored
// profiles and the controls. Script and interceptor therefore have to exist before the handler is
// called.
constexpr char kStateName[] = "wps_page";

// These ids are passed straight to OnTimer, so a tick is a plain call. They must equal the ids the
// handlers test for: the first two belong to the page, the third to the select dialog.
constexpr UINT_PTR kOverlapWatchTimer = 10101;
constexpr UINT_PTR kPbcCooldownTimer = 10001;
constexpr UINT_PTR kSelectApWatchTimer = 18113;

class WpsPageTest : public WpsWorldTest<kStateName> {
protected:
    // The base class takes the view down first, so the settings file is removed after the page
    // that used it. The path is empty when no page was opened.
    void TearDown() override {
        WpsWorldTest<kStateName>::TearDown();
        if (!m_settingsPath.empty())
            std::remove(m_settingsPath.c_str());
    }

    // Writes the settings INI's UI section and shows the WPS tab.
    void OpenPage(const char* uiSettings = "") {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        // A new file each time: the profile functions keep the last file they read.
        static int s_files = 0;
        // The process id keeps parallel runs apart and the counter keeps pages within one run
        // apart.
        m_settingsPath = std::string(folder) + "sv_wps_page_settings_" +
                         std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++s_files) + ".ini";
        // The stream is a temporary and closes here, before the page is added and reads its
        // settings.
        std::ofstream(m_settingsPath) << "[UI Config]\n" << uiSettings;
        g_settingsIniPath = m_settingsPath;
        ASSERT_TRUE(m_view->AddPage(&m_view->m_wpsPage, "Wi-Fi Protected Setup"));
        // Index 2, because the fixture's view already has two pages in front of this one.
        ASSERT_TRUE(m_view->SetActivePage(2));
        ASSERT_TRUE(Page().m_hWnd);
        // Keeps ticks out of the tests' way; those that need one call OnTimer themselves.
        Page().m_runTimers = false;
    }

    CWLanNormalSCPage& Page() { return m_view->m_wpsPage; }
    // The control's own visibility (the test's host window is never shown).
    bool Shown(UINT id) {
        // IsWindowVisible would also ask the parents and report every control as hidden under the
        // unshown host, so the style bit is read instead.
        return (GetWindowLongA(GetDlgItem(Page().m_hWnd, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    bool Enabled(UINT id) { return IsWindowEnabled(GetDlgItem(Page().m_hWnd, id)) != FALSE; }

    std::string m_settingsPath;
};

std::string ListText(const CListCtrl& list, int row, int column) {
    return static_cast<LPCSTR>(list.GetItemText(row, column));
}

// Waits for the select dialog's survey and selects the row of `ssid` (none when absent).
void SelectRowOf(CWLanNSC_SelectAPPage& select, const char* ssid) {
    // The list is complete only once the survey has stopped. Passing an empty name matches no
    // named row, which makes this a plain wait for the survey.
    ASSERT_TRUE(sv::win::PumpUntil([] { return !g_wpsApSurveyRunning; }, kTestWaitMs));
    for (int i = 0; i < select.m_list.GetItemCount(); ++i)
        if (ListText(select.m_list, i, 0) == ssid)
            select.m_list.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Runs the PIN session of the dialog the page opened; cancels it when it does not finish.
void RunPinSession(CWLanNSC_PINPage& pin, Calls& calls) {
    pin.m_runTimers = false;
    // Cleared so that the calls returned start with the session's first one. A caller that needs
    // earlier entries has to copy the journal before.
    SvSim_ClearJournal();
    StartAndPoll(pin);
    calls = WpsCalls();
    // An unfinished session, such as one with a PIN the access point does not hold, would keep the
    // dialog open and the page's OnPin from returning.
    if (!pin.Session().Ended())
        pin.OnCancel();
}

TEST_F(WpsPageTest, InitShowsTheConfiguredControlsAndANewPinEachShow) {
    struct Case {
        const char* settings;
        bool registrarShown;
        bool inputBoxShown;
    };
    // The third row shows that the two settings are read differently: "yes" shows the registrar
    // controls but leaves the input box hidden, while "1" turns on both.
    const Case kCases[] = {
        {"", false, false},
        {"External_Registrar_SHOW=1\nInput_PIN_from_AP_SHOW=1\n", true, true},
        {"External_Registrar_SHOW=yes\nInput_PIN_from_AP_SHOW=yes\n", true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.settings);
        // Run by hand to give each row a fresh world and page; googletest's own TearDown then
        // closes the last one.
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenPage(c.settings));
        EXPECT_EQ(c.registrarShown, Shown(IDC_NSC_PAGE_REGISTRAR));
        EXPECT_EQ(c.registrarShown, Shown(IDC_NSC_PAGE_REGISTRAR_GROUP));
        EXPECT_EQ(c.registrarShown, Shown(IDC_NSC_PAGE_REGISTRAR_HELP));
        EXPECT_EQ(c.inputBoxShown, Shown(IDC_NSC_PAGE_INPUT_PIN_FROM_AP));
        EXPECT_FALSE(Shown(IDC_NSC_PAGE_PIN_EDIT));
        EXPECT_EQ("Wi-Fi Protected Setup", ItemText(Page().m_hWnd, IDC_NSC_PAGE_TITLE));
        EXPECT_EQ("Input PIN from AP", ItemText(Page().m_hWnd, IDC_NSC_PAGE_INPUT_PIN_FROM_AP));
        // A copy, since showing the tab again overwrites g_wpsPinText and the old value is needed
        // for the comparison.
        const std::string firstPin = g_wpsPinText;
        EXPECT_EQ(8u, firstPin.size());
        EXPECT_EQ("PIN Code : " + firstPin, ItemText(Page().m_hWnd, IDC_NSC_PAGE_PIN_LINE));
        // Leaving the tab and coming back is what counts as a new show; the second PIN must differ
        // and the line must follow it.
        ASSERT_TRUE(m_view->SetActivePage(1));
        ASSERT_TRUE(m_view->SetActivePage(2));
        EXPECT_NE(firstPin, g_wpsPinText);
        EXPECT_EQ("PIN Code : " + std::string(g_wpsPinText), ItemText(Page().m_hWnd, IDC_NSC_PAGE_PIN_LINE));
    }
}

TEST_F(WpsPageTest, TypedAccessPointPin) {
    struct Case {
        const char* typed;
        bool verified;  // SV_VERIFY_PIN asked
        bool accepted;  // the select dialog opened
        bool completes; // the access point holds this PIN
    };
    // The last digit is a checksum: odd places count three times, so 1234567 gives 3+2+9+4+15+6+21
    // = 60 and needs a 0. 12345670 passes and 12345678 fails with 68. 1234567 is refused for its
    // length before SV_VERIFY_PIN is asked. 00000000 passes with sum 0 but is not the access
    // point's PIN.
    const Case kCases[] = {
        {"1234567", false, false, false},
        {"12345678", true, false, false},
        {"12345670", true, true, true},
        {"00000000", true, true, false},
    };
    ASSERT_NO_FATAL_FAILURE(OpenPage("Input_PIN_from_AP_SHOW=1\n"));
    ASSERT_TRUE(Shown(IDC_NSC_PAGE_INPUT_PIN_FROM_AP));
    // CheckDlgButton sets the mark without sending a click, so the handler is called by hand
    // afterwards and finds the box checked.
    CheckDlgButton(Page().m_hWnd, IDC_NSC_PAGE_INPUT_PIN_FROM_AP, BST_CHECKED);
    Page().OnInputPinFromAp();
    ASSERT_TRUE(Shown(IDC_NSC_PAGE_PIN_EDIT));
    EXPECT_EQ("PIN Code :", ItemText(Page().m_hWnd, IDC_NSC_PAGE_PIN_LINE))
        << "the default's trailing blank goes";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "LanParty")};
        seeded[0].Flags.SetDefault(true);
        // Rewritten for each row, so a HomeNet-AES profile saved by an earlier row cannot satisfy
        // the check at the end of this one.
        WriteProfileTable(seeded, 2);
        m_view->m_profilePage.UpdateProfileContent(TRUE, FALSE);
        // The access point's PIN and its PIN mode are set again for each row, so a row does not
        // depend on how the last session left them.
        ASSERT_EQ(1, SvSim_Control("wps-pin HomeNet-AES 12345670"));
        ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
        SvSim_ClearJournal();
        SetDlgItemTextA(Page().m_hWnd, IDC_NSC_PAGE_PIN_EDIT, c.typed);
        sv::win::MessageBoxInterceptor boxes;
        Calls sessionCalls;
        std::string journal;
        // Starts as true so that the later check for false also proves that the PIN dialog step
        // ran.
        bool pinHelpShown = true;
        {
            ModalScript script;
            // A refused PIN registers no steps, so a dialog that opened anyway would have nothing
            // to close it and fail the test.
            if (c.accepted) {
                script.On<CWLanNSC_SelectAPPage>("select HomeNet-AES", [](CWLanNSC_SelectAPPage& select) {
                    SelectRowOf(select, "HomeNet-AES");
                    select.OnOK();
                });
                script.On<CWLanNSC_PINPage>("PIN session", [&](CWLanNSC_PINPage& pin) {
                    pinHelpShown = IsWindowVisible(GetDlgItem(pin.m_hWnd, IDC_NSC_PIN_HELP)) != FALSE;
                    // Saved before RunPinSession clears the journal. The rest is appended after
                    // OnPin returns, so the counts below miss nothing of the whole click.
                    journal = sv::sim::JournalText();
                    RunPinSession(pin, sessionCalls);
                });
            }
            Page().OnPin();
        }
        journal += sv::sim::JournalText();
        EXPECT_EQ(c.verified ? 1 : 0, sv::sim::CountOf(journal, "SV_VERIFY_PIN(")) << journal;
        if (!c.accepted) {
            ASSERT_EQ(1u, boxes.Count());
            EXPECT_EQ("Invalid format for PIN Code", boxes.Boxes()[0].text);
            EXPECT_EQ("Error", boxes.Boxes()[0].caption);
            EXPECT_EQ(UINT(MB_OK | MB_ICONERROR), boxes.Boxes()[0].flags);
            EXPECT_EQ("", ItemText(Page().m_hWnd, IDC_NSC_PAGE_PIN_EDIT));
            EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_WPS(")) << journal;
            // Windows profiles are deleted once for an accepted PIN and not at all for a refused
            // one.
            EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_ACM_Delete_AllProfiles(")) << journal;
        } else {
            EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
            EXPECT_EQ(c.typed, std::string(g_wpsPinText));
            EXPECT_FALSE(pinHelpShown);
            // The size must be certain before the range of three is built, as begin() + 3 on a
            // shorter list is undefined.
            ASSERT_GE(sessionCalls.size(), 3u);
            EXPECT_EQ((Calls{"SV_WS2_init", "SV_Debug_Methodflag(6)", "SV_WPS"}),
                      Calls(sessionCalls.begin(), sessionCalls.begin() + 3));
            EXPECT_EQ(1, sv::sim::CountOf(journal, "SV_ACM_Delete_AllProfiles(")) << journal;
        }
        EXPECT_TRUE(Enabled(IDC_NSC_PAGE_PIN));
        EXPECT_TRUE(Enabled(IDC_NSC_PAGE_PBC));
        // The stored profile is read only after the save has had time to finish; 00000000 opens a
        // session but must leave no profile behind.
        WaitForSave();
        ProfileRecord stored{};
        EXPECT_EQ(c.completes, StoredRecord("HomeNet-AES", stored)) << StoredNames();
    }
}

TEST_F(WpsPageTest, DevicePinWithoutAChosenAccessPointCompletes) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    const std::string pagePin = g_wpsPinText;
    // The page makes a new PIN on each show, so the access point is told the one now displayed.
    // Without that the session could not complete.
    ASSERT_EQ(1, SvSim_Control(("wps-pin HomeNet-AES " + pagePin).c_str()));
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES pin"));
    // IDNO answers the question about a specific access point, so the PIN dialog opens with no
    // select dialog in between, and the script has one step.
    sv::win::MessageBoxInterceptor boxes(IDNO);
    std::string dialogPinLine;
    Calls sessionCalls;
    {
        ModalScript script;
        script.On<CWLanNSC_PINPage>("PIN session", [&](CWLanNSC_PINPage& pin) {
            dialogPinLine = ItemText(pin.m_hWnd, IDC_NSC_PIN_LINE);
            RunPinSession(pin, sessionCalls);
        });
        Page().OnPin();
    }
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Do you want to select a specific AP ?", boxes.Boxes()[0].text);
    EXPECT_EQ("Wi-Fi Protected Setup", boxes.Boxes()[0].caption);
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION), boxes.Boxes()[0].flags);
    EXPECT_EQ("PIN Code : " + pagePin, dialogPinLine);
    ASSERT_GE(sessionCalls.size(), 2u);
    // The device PIN uses method flag 1 and goes straight to SV_WPS, whereas the typed
    // access-point PIN above uses flag 6 after SV_WS2_init.
    EXPECT_EQ((Calls{"SV_Debug_Methodflag(1)", "SV_WPS"}),
              Calls(sessionCalls.begin(), sessionCalls.begin() + 2));
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WS2_init("));
    WaitForSave();
    ProfileRecord stored{};
    EXPECT_TRUE(StoredRecord("HomeNet-AES", stored)) << StoredNames();
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "HomeNet-AES"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(WpsPageTest, SelectDialogWithoutAccessPointsKeepsAsking) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Takes the one access point out of WPS, so the survey ends with an empty list.
    ASSERT_EQ(1, SvSim_Control("wps HomeNet-AES none"));
    sv::win::MessageBoxInterceptor boxes(IDYES);
    // Impossible as real results, these start values show afterwards whether the step ran.
    int rows = -1;
    int surveysAfterDoubleRefresh = -1;
    std::string column0, column1;
    {
        ModalScript script;
        script.On<CWLanNSC_SelectAPPage>("survey, Select, Refresh", [&](CWLanNSC_SelectAPPage& select) {
            SelectRowOf(select, "");
            rows = select.m_list.GetItemCount();
            char heading[64] = {};
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT;
            column.pszText = heading;
            column.cchTextMax = sizeof heading;
            ListView_GetColumn(select.m_list.m_hWnd, 0, &column);
            column0 = heading;
            ListView_GetColumn(select.m_list.m_hWnd, 1, &column);
            column1 = heading;
            // OK without a selection shows a box and must not end the dialog. The interceptor
            // answers that box as well, so the call returns at once.
            select.OnOK();
            EXPECT_TRUE(select.ContinueModal()) << "the dialog stays";
            // A second Refresh while the first survey runs starts nothing.
            SvSim_ClearJournal();
            select.OnRefresh();
            EXPECT_EQ("Scanning...", ListText(select.m_list, 0, 0));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(select.m_hWnd, IDCANCEL)));
            // Ignored while the survey runs. The same call after the survey has ended, at the
            // close of this step, shuts the dialog.
            select.OnCancel();
            EXPECT_TRUE(select.ContinueModal()) << "Cancel waits for the survey";
            select.OnRefresh();
            ASSERT_TRUE(sv::win::PumpUntil([] { return !g_wpsApSurveyRunning; }, kTestWaitMs));
            surveysAfterDoubleRefresh = sv::sim::CountOf(sv::sim::JournalText(), "SV_WPSAPSurvey(");
            select.OnCancel();
        });
        Page().OnPin();
    }
    EXPECT_EQ(0, rows);
    EXPECT_EQ("WPS AP Name", column0);
    EXPECT_EQ("WPS AP MAC", column1);
    EXPECT_EQ(1, surveysAfterDoubleRefresh);
    // Box 0 is the page's question whether to select an access point; box 1 comes from OK in the
    // select dialog.
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("No AP is selected!", boxes.Boxes()[1].text);
    EXPECT_EQ("Wi-Fi Protected Setup - Select AP", boxes.Boxes()[1].caption);
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_WPS("));
    // The Windows profiles went before the dialog: its Cancel links the default again.
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(WpsPageTest, AdapterRemovalEndsTheSelectDialogOnItsNextWatchTick) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    sv::win::MessageBoxInterceptor boxes(IDYES);
    std::string firstRow;
    bool endedOnTick = false;
    int surveyRunningAtEnd = -1;
    {
        ModalScript script;
        script.On<CWLanNSC_SelectAPPage>("unplug", [&](CWLanNSC_SelectAPPage& select) {
            SelectRowOf(select, "HomeNet-AES");
            firstRow = ListText(select.m_list, 0, 0) + " " + ListText(select.m_list, 0, 1);
            // A tick with the adapter still present must leave the dialog open, which shows that
            // the later tick ends it because of the removal.
            select.OnTimer(kSelectApWatchTimer);
            ASSERT_TRUE(select.ContinueModal());
            // Removed while a second survey runs: the dialog ends all the same.
            select.OnRefresh();
            // Noted before the removal: without a running survey, the check that the dialog's end
            // waited for its worker would pass for nothing.
            surveyRunningAtEnd = g_wpsApSurveyRunning.load();
            g_adapterUnplugged = 1;
            g_adapterReady = 0;
            select.OnTimer(kSelectApWatchTimer);
            endedOnTick = !select.ContinueModal();
        });
        Page().OnPin();
    }
    EXPECT_EQ("HomeNet-AES 02:5A:B0:10:00:04", firstRow);
    EXPECT_TRUE(endedOnTick);
    EXPECT_EQ(1, surveyRunningAtEnd);
    EXPECT_EQ(0, g_wpsApSurveyRunning.load()) << "the dialog's end waited for its worker";
    // Once the dialog is gone because of the removal, the page leaves both buttons off; after a
    // refused PIN or an ordinary session they are on again.
    EXPECT_FALSE(Enabled(IDC_NSC_PAGE_PIN));
    EXPECT_FALSE(Enabled(IDC_NSC_PAGE_PBC));
}

TEST_F(WpsPageTest, OverlapKeepsPbcOffForSixCooldownTicks) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Page().OnTimer(kOverlapWatchTimer);
    EXPECT_TRUE(Enabled(IDC_NSC_PAGE_PBC)) << "no overlap: nothing";
    g_wpsOverlapSeen = 1;
    // This tick takes the overlap flag back to 0 and switches the button off, so one overlap
    // starts one cool-down.
    Page().OnTimer(kOverlapWatchTimer);
    EXPECT_EQ(0, g_wpsOverlapSeen.load());
    // Ticks 1 to 5 raise the counter to 1 to 5 with the button still off. The sixth switches it on
    // and sets the counter back to 0, ready for the next overlap.
    for (int tick = 1; tick <= 5; ++tick) {
        EXPECT_FALSE(Enabled(IDC_NSC_PAGE_PBC)) << tick;
        Page().OnTimer(kPbcCooldownTimer);
        EXPECT_EQ(tick, Page().CooldownTicks());
    }
    EXPECT_FALSE(Enabled(IDC_NSC_PAGE_PBC));
    Page().OnTimer(kPbcCooldownTimer);
    EXPECT_TRUE(Enabled(IDC_NSC_PAGE_PBC));
    EXPECT_EQ(0, Page().CooldownTicks());
}

TEST_F(WpsPageTest, HardwareButtonOpensThePushButtonDialogButNotDuringAPinDialog) {
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Without a press the page must not even acknowledge one, so no SV_Set_HW_PBCStatus call is
    // expected.
    Page().CheckHardwarePushButton();
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_Set_HW_PBCStatus(")) << "not pressed";

    ASSERT_EQ(1, SvSim_Control("wps-button"));
    int sessionActiveInside = -1;
    bool secondPressLeft = false;
    {
        ModalScript script;
        script.On<CWLanNSC_PBCPage>("push-button dialog", [&](CWLanNSC_PBCPage& pbc) {
            sessionActiveInside = g_wpsSessionActive.load();
            pbc.m_runTimers = false;
            // A second press is the open dialog's own: the page leaves it pressed.
            EXPECT_EQ(1, SvSim_Control("wps-button"));
            // Calls the page's check from inside the dialog that the same check opened. It must
            // return without taking the press or opening a second dialog.
            Page().CheckHardwarePushButton();
            secondPressLeft = SV_Get_HW_PBCStatus() != 0;
            pbc.OnCancel();
        });
        // Returns only after the scripted step has cancelled the dialog, so the values captured
        // there are ready for the checks below.
        Page().CheckHardwarePushButton();
    }
    EXPECT_EQ(1, sessionActiveInside);
    EXPECT_TRUE(secondPressLeft);
    EXPECT_EQ(0, g_hwPbcDialogOpen.load());
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_ACM_Delete_AllProfiles("))
        << "kept on this path";

    sv::win::MessageBoxInterceptor boxes(IDNO);
    bool buttonTaken = false;
    {
        ModalScript script;
        script.On<CWLanNSC_PINPage>("press during the PIN dialog", [&](CWLanNSC_PINPage& pin) {
            pin.m_runTimers = false;
            ASSERT_EQ(1, SvSim_Control("wps-button"));
            Page().CheckHardwarePushButton(); // a push-button dialog would stall the script here
            // Here the press is taken, unlike during the push-button dialog: it is cleared so that
            // it cannot open a dialog once the PIN dialog closes.
            buttonTaken = SV_Get_HW_PBCStatus() == 0;
            pin.OnCancel();
        });
        Page().OnPin();
    }
    EXPECT_TRUE(buttonTaken) << "acknowledged and dropped";
}

TEST_F(WpsPageTest, RadioOffButtonsDoNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenPage("External_Registrar_SHOW=1\n"));
    // Switched off after the page is up, so the handlers themselves must notice it when clicked;
    // the buttons stay enabled, as checked at the end.
    ASSERT_EQ(1, SvSim_Control("hw-radio off"));
    SvSim_ClearJournal();
    sv::win::MessageBoxInterceptor boxes;
    ModalScript script; // any dialog would stall and fail
    Page().OnPin();
    Page().OnPbc();
    Page().OnExternalRegistrar();
    EXPECT_EQ(0u, boxes.Count());
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(0, sv::sim::CountOf(journal, "SV_ACM_Delete_AllProfiles(")) << journal;
    EXPECT_TRUE(Enabled(IDC_NSC_PAGE_PIN));
    EXPECT_TRUE(Enabled(IDC_NSC_PAGE_PBC));
}

// The registrar button opens the registrar's select dialog; a hardware press meanwhile is
// acknowledged and opens no push-button dialog.
TEST_F(WpsPageTest, RegistrarButtonOpensTheRegistrarSelectDialog) {
    ASSERT_NO_FATAL_FAILURE(OpenPage("External_Registrar_SHOW=1\n"));
    sv::win::MessageBoxInterceptor boxes;
    bool opened = false;
    {
        ModalScript script;
        script.On<CWLanNSC_RegistrarSelect>("registrar select", [&](CWLanNSC_RegistrarSelect& select) {
            opened = true;
            ASSERT_EQ(1, SvSim_Control("wps-button"));
            // The script has a step for the registrar dialog alone, so a push-button dialog opened
            // by this call would be left without one.
            Page().CheckHardwarePushButton();
            select.OnCancel();
        });
        Page().OnExternalRegistrar();
        // Asked while the script still exists; a step that stalled would show here even though the
        // dialog had opened.
        EXPECT_FALSE(script.Aborted());
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(0u, boxes.Count());
}

} // namespace
