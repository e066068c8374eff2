// The easy setup wizard run by the main frame's command 32786: one wizard at a time, the missing
// adapter, the access-point path to its stored profile and sharing, Cancel on the finish, and the
// program's close during a step. Each step is driven from a thread timer that fires inside its
// modal loop, as a user's clicks would.
#include "current/engine/runtime/globals.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/tests/own_utility_subkey.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/shell/ez_setup_driver.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/svwlan_doc.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/ezsetup/ez_setup_wizard.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/network_property.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/site_survey_list.h"
#include "current/pages/wlan_ap_general_page.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_set_view.h"
#include "fake_shell_driver.h"
#include "platform/mfc/single_doc_template.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_test_adapter.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The one application object of the test process. Open finds the frame through its m_pMainWnd, and
// TearDown clears that pointer for the next case.
CWinApp g_testApp("ez setup tests");
// Upper limit for waits on worker threads. A passing run goes on as soon as the thread is done.
constexpr DWORD kWriterWaitMs = 10000;

// The script of one run: what the user does on each step, by step; every step shown is noted.
struct Script {
    // A step without an entry is cancelled by ActOnStep, so an unexpected step ends the wizard
    // instead of hanging the test.
    std::map<EzStep, std::function<void(CEzsetupStep&)>> actions;
    // Filled by the observer, not by the actions, so a step that ends itself before its timer
    // fires is listed too.
    std::vector<EzStep> shown;
};
// The observer and the timer procedure capture nothing, so they reach the running case's script
// through this pointer. It points into the fixture and is null between cases.
Script* g_script = nullptr;
// The dialog of the step last shown. It belongs to the wizard and may be used just while that step
// is open.
CEzsetupStep* g_current = nullptr;
EzStep g_currentStep = EzStep::kEnd;
// The timer of the step last shown: a step that ends itself before it is seen leaves its timer
// to fire in the next step's loop, where it does nothing.
UINT_PTR g_currentTimer = 0;

// Runs inside the step's modal loop and plays the scripted action. Thread timers repeat, so the
// timer is stopped first; otherwise it would fire again in any nested loop the action opens.
void CALLBACK ActOnStep(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (id != g_currentTimer)
        return;
    auto action = g_script->actions.find(g_currentStep);
    if (action != g_script->actions.end())
        action->second(*g_current);
    else
        g_current->EndDialog(IDCANCEL);
}

// Acts on the current step again after `ms` (a survey still running); false after `limit` tries.
bool ActAgainLater(UINT ms, int& tries, int limit) {
    // The caller keeps the count, so it adds up over the separate timer calls. With 10 ms and a
    // limit of 3000 the retries cover at least 30 seconds.
    if (++tries > limit)
        return false;
    // The new timer has to become the current one, or ActOnStep would take it for a leftover and
    // do nothing.
    g_currentTimer = SetTimer(nullptr, 0, ms, ActOnStep);
    return true;
}

// Ends the open modal network-properties editor with OK once it is up.
void CALLBACK OkTheEditor(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    // Kept between calls because each try is a new timer call. At 10 ms a try, 500 calls without
    // an editor take about five seconds, and then the chain stops.
    static int tries = 0;
    if (g_propertyEditor && g_propertyEditor->m_hWnd && ::IsWindow(g_propertyEditor->m_hWnd)) {
        tries = 0;
        g_propertyEditor->SendMessage(WM_COMMAND, IDOK, 0);
    } else if (++tries < 500) {
        SetTimer(nullptr, 0, 10, OkTheEditor);
    }
}

// Sends the notification straight to the dialog and returns after its handler has run. The button
// itself is not involved, so neither its enabled state nor its own check mark plays a part.
void Click(CEzsetupStep& step, int id) {
    step.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(step.m_hWnd, id)));
}

// Picks the entry by its item data, so the test does not depend on the order of the list. If no
// entry has the code, the old selection stays.
void SelectCode(CEzsetupStep& step, int comboId, int code) {
    HWND combo = ::GetDlgItem(step.m_hWnd, comboId);
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, i, 0)) == code)
            ::SendMessageA(combo, CB_SETCURSEL, i, 0);
    }
    // CB_SETCURSEL does not notify the parent, so the change message is sent by hand as a user's
    // choice would cause it.
    step.SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// Gives an empty text for a control that does not exist and cuts a text off after 511 characters.
std::string ItemText(CEzsetupStep& step, int id) {
    char text[512] = {};
    ::GetDlgItemTextA(step.m_hWnd, id, text, sizeof text);
    return text;
}

// The number of images in the list `which` of the list control `id` and their width.
std::pair<int, int> ListImages(CEzsetupStep& step, int id, int which) {
    auto images = reinterpret_cast<HIMAGELIST>(
        ::SendMessageA(::GetDlgItem(step.m_hWnd, id), LVM_GETIMAGELIST, static_cast<WPARAM>(which), 0));
    int cx = 0, cy = 0;
    // A list without images gives 0 and 0, which fails the comparison in the test instead of
    // stopping it.
    if (!images || !ImageList_GetIconSize(images, &cx, &cy))
        return {0, 0};
    return {ImageList_GetImageCount(images), cx};
}

// Waits, pumping, until the simulated library's journal holds `what`; the journal then.
std::string JournalOnceItHolds(const std::string& what) {
    // 500 polls of 10 ms give a worker thread about five seconds. The journal is returned even
    // when the text never came, so the caller checks again and can print what was there.
    constexpr int kJournalPolls = 500;
    std::string journal = sv::sim::JournalText();
    for (int i = 0; i < kJournalPolls && journal.find(what) == std::string::npos; ++i) {
        WaitPumping(10);
        journal = sv::sim::JournalText();
    }
    return journal;
}

IcsConnectionEntry Connection(const char* name, const char* device) {
    IcsConnectionEntry entry{};
    // The entry starts zeroed and the copy stops one byte short of the field, so a long name is
    // cut but still terminated.
    std::strncpy(entry.ConnectionName, name, sizeof entry.ConnectionName - 1);
    std::strncpy(entry.ConnectionDevice, device, sizeof entry.ConnectionDevice - 1);
    entry.ConnectionCharacteristics = 1;
    entry.ConnectionStatus = kIcsStatusConnected;
    return entry;
}

// SetUp installs the hooks that replace waiting and report each step, Open builds the real frame
// over the fake driver, and the Script methods fill in the user's actions. RunCommand then plays
// them all before it returns. TearDown undoes this in an order where the frame goes while the
// driver and the registry values still exist.
class EzSetupWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // The process number in the title and in the ini file's name keeps test processes that run
        // side by side apart.
        g_programWindowTitle = "Ez setup test " + std::to_string(GetCurrentProcessId());
        ownValues.emplace("EzSetupTest");
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        iniPath = std::string(temp) + "ez-setup-" + std::to_string(GetCurrentProcessId()) + ".ini";
        std::ofstream(iniPath) << "[UI Config]\nSV_SET_ENABLE=1\nAP_Mode_ENABLE=1\nAP_WPA2_ENABLE=1\n";
        // With all names null this call drops what Windows has cached of the ini file, so later
        // reads see the contents just written by the stream.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, iniPath.c_str());
        g_settingsIniPath = iniPath;
        // The default for all cases: with it the station path ends after the network step. The
        // case about the TCP/IP step sets another code.
        g_osCode = kOsCodeWindows7X64;
        g_isXpOrLater = 1;
        g_opMode = kOpModeStation;
        g_frameStartsHidden = 1;
        LoadPageCaptions("");
        // Answers at once with the adapter's present state instead of waiting, so the case without
        // an adapter costs no time.
        SetEzSetupAdapterWait([](unsigned) { return g_adapterReady != 0; });
        CEzsetupStep::SetPaintPause([](unsigned) {});
        EzSetupWizard::SetStepObserver([](EzStep step, CEzsetupStep& dialog) {
            g_script->shown.push_back(step);
            g_current = &dialog;
            g_currentStep = step;
            // The observer does not act itself. The timer fires only when messages are dispatched,
            // so the action runs inside the step's modal loop and not in the middle of its start.
            g_currentTimer = SetTimer(nullptr, 0, 0, ActOnStep);
        });
        g_script = &script;
    }
    void TearDown() override {
        // The hooks go first, so nothing that happens while the frame is destroyed reaches the
        // script of a finished case.
        EzSetupWizard::SetStepObserver(nullptr);
        SetEzSetupAdapterWait(nullptr);
        CEzsetupStep::SetPaintPause(nullptr);
        if (g_testApp.m_pMainWnd)
            g_testApp.m_pMainWnd->DestroyWindow();
        g_testApp.m_pMainWnd = nullptr;
        // The frame's end told the loop to quit: that quit is not the next case's.
        MSG quit{};
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        // The template goes after the frame it created has been destroyed.
        templ.reset();
        g_adapterReady = 0;
        g_script = nullptr;
        DeleteFileA(iniPath.c_str());
        // Last, so the frame's end still works on the test's own registry values.
        ownValues.reset();
    }
    CMainFrame* Open() {
        templ = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CSvWLanDoc),
                                                     RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSvWLanView));
        // The second argument keeps the frame invisible.
        EXPECT_NE(templ->OpenDocumentFile(nullptr, FALSE), nullptr);
        auto* frame = dynamic_cast<CMainFrame*>(g_testApp.m_pMainWnd);
        // Set again so that ApplyUiConfig works from the test's file whatever the opening left in
        // the path.
        g_settingsIniPath = iniPath;
        if (frame)
            frame->ApplyUiConfig();
        return frame;
    }
    // The normal user's access-point path up to the finish step, with AES and key "12345678".
    void ScriptAccessPointPath(const std::string& ssid) {
        script.actions[EzStep::kOpMode] = [](CEzsetupStep& s) {
            Click(s, IDC_EZSETUP_MODE_AP);
            Click(s, IDC_EZSETUP_NEXT);
        };
        script.actions[EzStep::kUserMode] = [](CEzsetupStep& s) { Click(s, IDC_EZSETUP_NEXT); };
        // The name is captured by value because the action runs long after this method has
        // returned.
        script.actions[EzStep::kNormSet] = [ssid](CEzsetupStep& s) {
            ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_SSID, ssid.c_str());
            // Code 3 is the AES entry; the stored profile is later expected to carry the same 3 as
            // its cipher.
            SelectCode(s, IDC_EZSETUP_CIPHER, 3);
            Click(s, IDC_EZSETUP_NEXT);
        };
        script.actions[EzStep::kNormKey] = [](CEzsetupStep& s) {
            ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_KEY, "12345678");
            Click(s, IDC_EZSETUP_NEXT);
        };
        script.actions[EzStep::kNormSummary] = [this](CEzsetupStep& s) {
            summaryText = ItemText(s, IDC_EZSETUP_SHOW_INFO_TEXT);
            Click(s, IDC_EZSETUP_NEXT);
        };
    }
    // The station path's first two steps: infrastructure, then the network `ssid` picked once the
    // survey is over and its properties editor closed with OK.
    void ScriptStationNetwork(const char* ssid) {
        script.actions[EzStep::kOpMode] = [](CEzsetupStep& s) { Click(s, IDC_EZSETUP_NEXT); };
        // Just the pointer of the name is kept, so the caller's text must last until the wizard
        // ends; the string literals passed here do.
        script.actions[EzStep::kNetwork] = [this, ssid](CEzsetupStep& s) {
            auto& network = static_cast<EzsetupWNetwork&>(s);
            // While the survey runs the action leaves the step open and comes back 10 ms later.
            // When the tries are used up it cancels the step, so the case fails instead of
            // hanging.
            if (network.SurveyRunning()) {
                if (!ActAgainLater(10, surveyTries, 3000))
                    s.EndDialog(IDCANCEL);
                return;
            }
            HWND list = ::GetDlgItem(s.m_hWnd, IDC_EZSETUP_NETWORK_LIST);
            LVFINDINFOA find{};
            find.flags = LVFI_STRING;
            find.psz = ssid;
            // A start of -1 searches from the first row, and the name has to match as a whole.
            const int row = static_cast<int>(::SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1),
                                                            reinterpret_cast<LPARAM>(&find)));
            if (row < 0) {
                ADD_FAILURE() << ssid << " not listed";
                s.EndDialog(IDCANCEL);
                return;
            }
            LVITEMA state{};
            state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            state.state = LVIS_SELECTED | LVIS_FOCUSED;
            ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                           reinterpret_cast<LPARAM>(&state));
            // The timer is armed before the click, because the click does not return while the
            // modal editor is open.
            SetTimer(nullptr, 0, 10, OkTheEditor);
            Click(s, IDC_EZSETUP_NEXT);
        };
    }
    // Returns once the wizard has ended, so the checks after it see the final state and the
    // scripts may capture the test's local variables by reference.
    void RunCommand(CMainFrame* frame) { frame->SendMessage(WM_COMMAND, ID_SV_SET, 0); }
    // The access-point view's connection sharing page, its window created by the view's tabs.
    static WLanSoft* SharingPageWithWindow(CMainFrame* frame) {
        auto* view = dynamic_cast<CWLanAPSetView*>(frame->GetView(kApView));
        if (!view)
            return nullptr;
        g_icsPageShown = 1;
        // The page gets its window from the view's tabs, so the frame is asked to build them when
        // it is not there yet. Null is returned if it still has none.
        if (!view->m_icsPage.m_hWnd)
            frame->SendMessage(WM_UPDATE_AP_VIEW, 0, 0);
        return view->m_icsPage.m_hWnd ? &view->m_icsPage : nullptr;
    }

    // The frame calls this driver until it is destroyed in TearDown, before the fixture's members
    // go.
    FakeShellDriver driver;
    std::unique_ptr<CSingleDocTemplate> templ;
    std::optional<OwnUtilitySubkey> ownValues;
    std::string iniPath, summaryText, finishText;
    Script script;
    // Each case has a fixture of its own, so the count starts at zero.
    int surveyTries = 0;
};

// The wizard gives up before its first step: exactly one box, nothing in the list of shown steps
// and the wizard flag clear again.
TEST_F(EzSetupWizardTest, WithoutAnAdapterTheBoxComesAndNoStep) {
    driver.adapter = false;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(g_adapterReady, 0);
    // Records the boxes instead of showing them; a real one would wait for a click that nobody
    // makes.
    sv::win::MessageBoxInterceptor boxes;
    RunCommand(frame);
    ASSERT_EQ(boxes.Count(), 1u);
    const sv::win::MessageBoxRequest box = boxes.Boxes()[0];
    EXPECT_EQ(box.text, "This device may be removed or disabled.");
    EXPECT_EQ(box.caption, "SV-Set");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_TOPMOST | MB_ICONINFORMATION));
    EXPECT_TRUE(script.shown.empty());
    EXPECT_EQ(g_startWizard, 0);
}

TEST_F(EzSetupWizardTest, ASecondCommandWhileAStepIsOpenDoesNothing) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    int startWizardSeen = -1;
    script.actions[EzStep::kOpMode] = [frame, &startWizardSeen](CEzsetupStep& s) {
        // Noted during the step to show that the flag is set while the wizard runs; the check
        // after RunCommand shows it cleared.
        startWizardSeen = g_startWizard;
        EXPECT_EQ(s.StepName, "Select Operation Mode:");
        EXPECT_EQ(s.Description, "Choice work in AP or Station Mode.");
        EXPECT_EQ(ItemText(s, IDC_EZSETUP_NEXT), "&Next >");
        frame->SendMessage(WM_COMMAND, ID_SV_SET, 0); // returns at once: the step is found
        s.EndDialog(IDCANCEL);
    };
    RunCommand(frame);
    // A second wizard would have added another first step to this list.
    EXPECT_EQ(script.shown, std::vector<EzStep>{EzStep::kOpMode});
    EXPECT_EQ(startWizardSeen, 1);
    EXPECT_EQ(g_startWizard, 0);
}

TEST_F(EzSetupWizardTest, NormalUserAccessPointIsStoredAndItsOneConnectionShared) {
    driver.apMode = true; // no switch on the way: the adapter is in access-point mode already
    // With a single connection the step has nothing to ask, so it takes that one and ends itself.
    driver.icsConnections = {Connection("Wired", "Ethernet Controller")};
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(g_adapterReady, 1);
    ScriptAccessPointPath("TestNet");
    WLanSoft* sharingPage = nullptr;
    // A copy of the scripted action, so the replacement can create the sharing page's window first
    // and then go on as before. The page has to exist before the finish for its controls to be
    // checked afterwards.
    auto summary = script.actions[EzStep::kNormSummary];
    script.actions[EzStep::kNormSummary] = [frame, summary, &sharingPage](CEzsetupStep& s) {
        sharingPage = SharingPageWithWindow(frame);
        summary(s);
    };
    script.actions[EzStep::kFinish] = [this](CEzsetupStep& s) {
        finishText = ItemText(s, IDC_EZSETUP_FIN_TEXT);
        // The finish step offers no way back, so its button must be missing, not merely disabled.
        EXPECT_EQ(::GetDlgItem(s.m_hWnd, IDC_EZSETUP_BACK), nullptr);
        s.EndDialog(IDOK);
    };
    RunCommand(frame);
    // The connection step took the only connection before it was seen.
    EXPECT_EQ(script.shown,
              (std::vector<EzStep>{EzStep::kOpMode, EzStep::kUserMode, EzStep::kNormSet, EzStep::kNormKey,
                                   EzStep::kNormSummary, EzStep::kConnection, EzStep::kFinish}));
    EXPECT_EQ(summaryText, " Network Name(SSID) : \r\n TestNet \r\n\r\n Network Key : \r\n 12345678");
    // The summary text, followed by the connection's device. The connection's name, "Wired", is
    // not part of it.
    EXPECT_EQ(finishText,
              " Network Name(SSID) : \r\n TestNet \r\n\r\n Network Key : \r\n 12345678 \r\n\r\n The "
              "internet connection : \r\n Ethernet Controller");
    ProfileRecord stored{};
    // Read back through the page's own function, so this checks what was stored and not what the
    // dialogs held.
    CWLanAPGeneralPage::GetModeProfile(&stored);
    EXPECT_STREQ(stored.Ssid, "TestNet");
    EXPECT_EQ(stored.Flags.Authentication(), 3u);
    EXPECT_EQ(stored.Flags.Cipher(), 3u);
    EXPECT_TRUE(stored.Flags.Privacy());
    EXPECT_EQ(stored.KeyMgmtCode, 0x40);
    EXPECT_EQ(stored.CipherCode[0], 0x10);
    EXPECT_STREQ(stored.Passphrase, "12345678");
    // The length counts the characters without the terminator: 8 for "12345678".
    EXPECT_EQ(stored.PassphraseLength, 8);
    EXPECT_EQ(stored.Channel, 1);
    // The sharing page shows the connection and shares it; its setup got the connection's name.
    ASSERT_NE(sharingPage, nullptr);
    ASSERT_TRUE(::IsWindow(sharingPage->m_hWnd));
    char shown[256] = {};
    ::GetDlgItemTextA(sharingPage->m_hWnd, IDC_SOFT_PUBLIC, shown, sizeof shown);
    // The page joins name and device with a space, while g_icsPublicName below holds the name
    // alone.
    EXPECT_STREQ(shown, "Wired Ethernet Controller");
    EXPECT_EQ(::IsDlgButtonChecked(sharingPage->m_hWnd, IDC_SOFT_ICS), static_cast<UINT>(BST_CHECKED));
    EXPECT_STREQ(g_icsPublicName, "Wired");
    EXPECT_EQ(g_startWizard, 0);
}

// Two bad names and two bad keys are entered one after the other. Each must bring up one box and
// leave the step open, and each result is noted in order so that a failure shows which entry got
// through.
TEST_F(EzSetupWizardTest, RefusedEntriesKeepTheUserOnTheStep) {
    driver.apMode = true;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    sv::win::MessageBoxInterceptor boxes;
    // Supplies the first steps and the rest of the path; the name and key actions are replaced
    // below, so the empty name passed here is not used.
    ScriptAccessPointPath("");
    std::vector<std::string> stayed;
    script.actions[EzStep::kNormSet] = [&stayed](CEzsetupStep& s) {
        const std::string host = ItemText(s, IDC_EZSETUP_SSID);
        // The step proposes a name of its own, which has to fit the 32 bytes of a network name.
        EXPECT_LE(host.size(), 32u) << host;
        ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_SSID, "");
        Click(s, IDC_EZSETUP_NEXT);
        stayed.push_back(s.m_hWnd && ::IsWindow(s.m_hWnd) ? "empty name stays" : "left");
        ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_SSID, "Caf\xE9");
        Click(s, IDC_EZSETUP_NEXT);
        stayed.push_back(::IsWindow(s.m_hWnd) ? "non-ASCII name stays" : "left");
        ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_SSID, "Net");
        SelectCode(s, IDC_EZSETUP_CIPHER, 2);
        // This entry is valid, so the wizard leaves the step and goes on to the key.
        Click(s, IDC_EZSETUP_NEXT);
    };
    script.actions[EzStep::kNormKey] = [&stayed](CEzsetupStep& s) {
        ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_KEY, "1234567");
        // Seven characters, one short of the minimum.
        Click(s, IDC_EZSETUP_NEXT);
        stayed.push_back(::IsWindow(s.m_hWnd) ? "short key stays" : "left");
        ::SetDlgItemTextA(s.m_hWnd, IDC_EZSETUP_KEY, std::string(64, 'z').c_str());
        // A key of 64 characters has to be hexadecimal, and "z" is not a hexadecimal digit.
        Click(s, IDC_EZSETUP_NEXT);
        stayed.push_back(::IsWindow(s.m_hWnd) ? "64 non-hex stays" : "left");
        // No valid key is ever entered, so the script has to end the step itself.
        s.EndDialog(IDCANCEL);
    };
    RunCommand(frame);
    EXPECT_EQ(stayed, (std::vector<std::string>{"empty name stays", "non-ASCII name stays", "short key stays",
                                                "64 non-hex stays"}));
    // One box for each refused entry; the accepted name and cipher add none.
    ASSERT_EQ(boxes.Count(), 4u);
    EXPECT_EQ(boxes.Boxes()[0].text, "SSID  empty !");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Input SSID");
    EXPECT_EQ(boxes.Boxes()[2].text, "You must set key with 8 characters at least!");
    EXPECT_EQ(boxes.Boxes()[3].caption, "Wireless configuration");
}

TEST_F(EzSetupWizardTest, CancelOnTheFinishTurnsSharingOffAndRelinksTheAccessPoint) {
    driver.apMode = true; // the path began in access-point mode: its profile is linked again
    // Two connections, so the step stays open for a choice instead of taking the only one.
    driver.icsConnections = {Connection("Wired", "Ethernet Controller"), Connection("Dial", "Modem")};
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ProfileRecord before{};
    // Taken before the wizard runs, for comparison with the profile found after the cancel.
    CWLanAPGeneralPage::GetModeProfile(&before);
    ScriptAccessPointPath("Cancelled");
    std::pair<int, int> large, small;
    script.actions[EzStep::kConnection] = [&large, &small](CEzsetupStep& s) {
        large = ListImages(s, IDC_EZSETUP_CONNECTION_LIST, LVSIL_NORMAL);
        small = ListImages(s, IDC_EZSETUP_CONNECTION_LIST, LVSIL_SMALL);
        LVITEMA state{};
        // Selects row 1, the second connection, which the finish text must then name as "Modem".
        state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(s.m_hWnd, IDC_EZSETUP_CONNECTION_LIST, LVM_SETITEMSTATE, 1,
                              reinterpret_cast<LPARAM>(&state));
        Click(s, IDC_EZSETUP_NEXT);
    };
    script.actions[EzStep::kFinish] = [this](CEzsetupStep& s) {
        finishText = ItemText(s, IDC_EZSETUP_FIN_TEXT);
        // Cleared right before the cancel, so calls made on the way to the finish are not counted.
        SvSim_ClearJournal();
        s.EndDialog(IDCANCEL);
    };
    RunCommand(frame);
    EXPECT_EQ(script.shown.back(), EzStep::kFinish);
    // Both strips of the connection list, four pictures each.
    EXPECT_EQ(large, std::make_pair(4, 32));
    EXPECT_EQ(small, std::make_pair(4, 16));
    EXPECT_NE(finishText.find("The internet connection : \r\n Modem"), std::string::npos) << finishText;
    // Sharing goes off, then the access-point profile is linked again.
    const std::string relink = "SV_ACM_LinkSvlProfileNew(out, \"" + g_apProfileName + "\"";
    // The link may be made after the wizard has returned, so the journal is polled and not read
    // just once.
    const std::string journal = JournalOnceItHolds(relink);
    ASSERT_NE(journal.find(relink), std::string::npos) << journal;
    EXPECT_EQ(sv::sim::CountOf(journal, "DisableICS"), 1) << journal;
    // Compares positions in the journal. A missing "DisableICS" would give the largest position
    // and fail here as well.
    EXPECT_LT(journal.find("DisableICS"), journal.find(relink)) << journal;
    ProfileRecord after{};
    CWLanAPGeneralPage::GetModeProfile(&after);
    // The cancelled name must not stay behind: the profile has the name it had before the run.
    EXPECT_STREQ(after.Ssid, before.Ssid);
    EXPECT_STREQ(g_icsPublicName, "");
}

TEST_F(EzSetupWizardTest, CancelOnTheFinishFromStationModeRelinksTheDefaultProfile) {
    ProfileRecord home{};
    std::strcpy(home.ProfileName, "HomeNet");
    std::strcpy(home.Ssid, "HomeNet");
    home.Flags.SetDefault(true);
    // Stored before the frame opens, so the start already finds a default profile.
    WriteProfileTable(&home, 1);
    // A single connection again, so the connection step ends itself and needs no action.
    driver.icsConnections = {Connection("Wired", "Ethernet Controller")};
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // The profile page holds the stored table, as once it has been shown.
    auto* stationView = dynamic_cast<CWLanSetView*>(frame->GetView(kStationView));
    ASSERT_NE(stationView, nullptr);
    // The table is filled by hand because the page is not shown in this test, and the relink takes
    // its default profile from there.
    stationView->m_profilePage.FillSkinProfileList(TRUE);
    ScriptAccessPointPath("Cancelled");
    script.actions[EzStep::kFinish] = [](CEzsetupStep& s) {
        // As in the access-point case, just the calls caused by the cancel are to be seen.
        SvSim_ClearJournal();
        s.EndDialog(IDCANCEL);
    };
    RunCommand(frame);
    EXPECT_EQ(script.shown.back(), EzStep::kFinish);
    const std::string relink = "SV_ACM_LinkSvlProfileNew(out, \"HomeNet\"";
    const std::string journal = JournalOnceItHolds(relink);
    ASSERT_NE(journal.find(relink), std::string::npos) << journal;
    EXPECT_EQ(sv::sim::CountOf(journal, "DisableICS"), 1) << journal;
    EXPECT_LT(journal.find("DisableICS"), journal.find(relink)) << journal;
    // The writer thread has to finish before TearDown takes away what it writes to.
    EXPECT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kWriterWaitMs));
}

TEST_F(EzSetupWizardTest, StationPathStoresTheChosenUnsecuredNetworkAsTheOnlyDefaultProfile) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Opens the adapter of the simulated library, whose survey supplies the network that the
    // script looks for.
    ASSERT_TRUE(sv::sim::OpenFirstAdapter());
    // Answers each box with OK, so the warning about the unsecured network lets the path go on.
    sv::win::MessageBoxInterceptor boxes(IDOK);
    ScriptStationNetwork("CafeFree");
    RunCommand(frame);
    // From Windows Vista on the station path ends after its network step.
    EXPECT_EQ(script.shown, (std::vector<EzStep>{EzStep::kOpMode, EzStep::kNetwork}));
    // Later boxes are allowed; the warning has to be the first.
    ASSERT_GE(boxes.Count(), 1u);
    const sv::win::MessageBoxRequest warning = boxes.Boxes()[0];
    EXPECT_EQ(warning.caption, "Unsecured network");
    EXPECT_NE(warning.text.find(" CafeFree "), std::string::npos) << warning.text;
    EXPECT_EQ(warning.flags, static_cast<UINT>(MB_TOPMOST | MB_ICONINFORMATION | MB_OKCANCEL));
    // The profile page saves its table on a writer thread.
    EXPECT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kWriterWaitMs));
    // Has room for the largest table, since LoadProfileTable is given no size.
    std::vector<ProfileRecord> table(kMaxProfiles);
    // Exactly one record: choosing the network stored it once and nothing else.
    ASSERT_EQ(LoadProfileTable(table.data()), 1);
    EXPECT_STREQ(table[0].Ssid, "CafeFree");
    EXPECT_TRUE(table[0].Flags.IsDefault());
}

TEST_F(EzSetupWizardTest, BeforeVistaTheTcpipStepHandsItsAddressesToTheNextLink) {
    g_osCode = kOsCodeWindowsXp;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(sv::sim::OpenFirstAdapter());
    // Set a second time so that the wizard sees Windows XP whatever the opening left in the code.
    g_osCode = kOsCodeWindowsXp;
    // The request must name an adapter, and the check below expects this one.
    g_nicName.Set(kFakeAdapterGuid);
    sv::win::MessageBoxInterceptor boxes(IDOK);
    ScriptStationNetwork("CafeFree");
    script.actions[EzStep::kTcpip] = [](CEzsetupStep& s) {
        // The manual choice comes before the addresses, as a user would make it.
        Click(s, IDC_EZSETUP_IP_MANUAL);
        s.SendDlgItemMessage(IDC_EZSETUP_IP, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 10, 20));
        s.SendDlgItemMessage(IDC_EZSETUP_GATEWAY, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 10, 1));
        Click(s, IDC_EZSETUP_DNS_MANUAL);
        s.SendDlgItemMessage(IDC_EZSETUP_DNS_SECONDARY, IPM_SETADDRESS, 0, MAKEIPADDRESS(8, 8, 4, 4));
        // On the last step the forward button is the dialog's OK button, so IDOK is clicked here
        // and not the Next button.
        EXPECT_EQ(ItemText(s, IDOK), "&Finish >");
        Click(s, IDOK);
    };
    RunCommand(frame);
    EXPECT_EQ(script.shown, (std::vector<EzStep>{EzStep::kOpMode, EzStep::kNetwork, EzStep::kTcpip}));
    const TcpipRequest request = g_tcpipSetArgs.Get();
    EXPECT_EQ(request.nicName, kFakeAdapterGuid);
    EXPECT_EQ(request.dhcp, 0);
    EXPECT_EQ(request.ip, "192.168.10.20");
    EXPECT_EQ(request.mask, "255.255.255.0");
    EXPECT_EQ(request.gateway, "192.168.10.1");
    EXPECT_EQ(request.dns, "8.8.4.4");
    // The chosen network is being saved on the writer thread, which must be done before the case
    // ends.
    EXPECT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kWriterWaitMs));
}

TEST_F(EzSetupWizardTest, TheProgramsCloseDuringAStepEndsTheProgramInOrder) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    script.actions[EzStep::kOpMode] = [](CEzsetupStep&) {
        // Posted and not sent, so the close arrives through the step's own loop. The action leaves
        // the step open: the close itself has to end it.
        AfxGetMainWnd()->PostMessage(WM_UTILITY_CLOSE, 0, 0);
    };
    RunCommand(frame);
    EXPECT_EQ(script.shown, std::vector<EzStep>{EzStep::kOpMode});
    // The adapter is stopped once, although the close passes through both the wizard and the
    // frame.
    EXPECT_EQ(driver.stops, 1);
    EXPECT_EQ(g_testApp.m_pMainWnd, nullptr); // the frame is gone
    EXPECT_EQ(g_startWizard, 0);
    MSG quit{};
    // The frame's end has asked the loop to quit; this removes that message as well as checking
    // it.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// A survey that returns only once the test releases it, with one network.
class HeldSurveyDriver : public SurveyDriver {
public:
    // Lets the worker thread go in the end if the test never releases it. It is longer than the
    // test's own waits, so those run out first.
    static constexpr DWORD kHoldLimitMs = 60000;
    // Both events are manual-reset: once set they stay set, so after the release a further survey
    // passes through without stopping.
    HeldSurveyDriver()
        : entered(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          release(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
    ~HeldSurveyDriver() override {
        CloseHandle(entered);
        CloseHandle(release);
    }
    int SiteSurvey(SiteSurveyEntry* table, unsigned char* done) override {
        // Runs on the survey's worker thread. The event tells the test that the survey is now
        // inside the driver.
        SetEvent(entered);
        WaitForSingleObject(release, kHoldLimitMs);
        // Clears the first record alone, the one that is filled and counted in the result.
        std::memset(table, 0, sizeof *table);
        table[0].NetworkType = 1;
        std::strcpy(table[0].Ssid, "LateNet");
        table[0].Channel = 6;
        *done = 1;
        return 1;
    }
    bool RadioOn() override { return true; }
    SurveyLink Link() override {
        // Counts reads of the link, which the test takes as the sign that a survey's result was
        // listed. It is atomic because the worker may be running beside the test.
        ++linkReads;
        return {1, "", {}};
    }

    HANDLE entered;
    HANDLE release;
    std::atomic<int> linkReads{0};
};

// Set while the test ends a step: a thread timer that fires then means the end waited for the
// survey, dispatching messages.
bool s_inStepEnd = false;
// Stays set once a timer has fired within the marked stretch; later timers outside it do not clear
// it.
bool s_timerFiredInStepEnd = false;
void CALLBACK NoteTimerDuringStepEnd(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    s_timerFiredInStepEnd = s_timerFiredInStepEnd || s_inStepEnd;
}

// The network step on its own, over a survey the test holds.
class EzSetupNetworkStepTest : public ::testing::Test {
protected:
    // Needs no frame, document or script: the step is created directly and the held driver stands
    // behind its survey.
    void SetUp() override {
        ResetProcessState();
        CEzsetupStep::SetPaintPause([](unsigned) {});
        SetSurveyDriver(&driver);
    }
    void TearDown() override {
        // Released first, so a case that stopped early at a failed assertion does not leave the
        // worker waiting out the 60 seconds.
        SetEvent(driver.release);
        SetSurveyDriver(nullptr);
        CEzsetupStep::SetPaintPause(nullptr);
    }
    HeldSurveyDriver driver;
};

TEST_F(EzSetupNetworkStepTest, AStepEndedDuringItsSurveyLeavesTheStateToTheWorkerAndDropsTheResult) {
    auto step = std::make_unique<EzsetupWNetwork>();
    step->Mode = 0;
    // Created without a modal loop, so the test decides itself when messages are dispatched.
    ASSERT_TRUE(step->Create(IDD_EZSETUP_W_NETWORK, nullptr)); // its first survey starts
    // Without this wait the step could be destroyed before its survey had reached the driver, and
    // the case would test nothing.
    ASSERT_EQ(sv::win::WaitWithMessages(driver.entered, kWriterWaitMs), sv::win::WaitResult::Signaled);
    ASSERT_TRUE(step->SurveyRunning());
    // A weak pointer watches the state without keeping it alive, so it expires when the last real
    // owner lets go.
    const std::weak_ptr<const EzSetupSurveyStep> state = step->SurveyState();

    // The step goes at once, the survey still held in the driver.
    s_timerFiredInStepEnd = false;
    // Armed just before the step ends. It can fire in that stretch only if the end dispatches
    // messages, which it would do while waiting.
    SetTimer(nullptr, 0, 0, NoteTimerDuringStepEnd);
    s_inStepEnd = true;
    step->DestroyWindow();
    step.reset();
    s_inStepEnd = false;
    EXPECT_FALSE(s_timerFiredInStepEnd) << "the step's end waited for the held survey";
    // The step is gone and the survey still held, so the worker is the remaining owner.
    EXPECT_FALSE(state.expired()) << "the worker keeps the survey's state alive";

    SetEvent(driver.release);
    // Messages are pumped during the wait, so a result sent to the vanished step would be
    // delivered before the check below.
    EXPECT_TRUE(sv::win::PumpUntil([&state] { return state.expired(); }, kWriterWaitMs))
        << "the worker let go of the state once its survey returned";
    EXPECT_EQ(driver.linkReads.load(), 0) << "the late result was dropped, not listed";
}

} // namespace
