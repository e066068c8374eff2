// The station profile page on the simulated world: the delayed save of a removal, a copy, the
// removal of every profile, closing during the countdown, Set Default and the two profile
// dialogs. The registry store hangs from a key of the test; the pauses are instant; the timer is
// driven by calling OnTimer, the modal dialogs by a thread timer that answers them.
#include "current/pages/wlan_profile_page.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/choose_match_profile.h"
#include "current/pages/get_profile_name.h"
#include "current/pages/tests/simulated_station.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using sv::win::RegistryKey;

namespace {

// Upper bound in milliseconds for the waits on the writer, the link and the closing of the
// station. Waits end as soon as their condition holds, so the bound costs time only in a failing
// run.
constexpr DWORD kTestWaitMs = 20000;

// Pauses the page asked for, in order. SetUp installs RecordPause in place of a real sleep and
// then clears the list, so a test can compare the exact lengths, such as {200} after one removal.
std::vector<int> s_pauses;
void RecordPause(int ms) {
    s_pauses.push_back(ms);
}

std::string Journal() {
    return sv::sim::JournalText();
}

bool Has(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// The stored table as "name*" (default) list, with the last record's flag checked.
std::string StoredNames() {
    // The buffer is static and keeps the records of earlier calls, so only the first `count`
    // entries may be read.
    static ProfileRecord table[kMaxProfiles];
    const int count = LoadProfileTable(table);
    std::string text;
    // Two records of which the first is the default read "P1*,P2"; an empty table gives an empty
    // string.
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::string(table[i].ProfileName);
        if (table[i].Flags.IsDefault())
            text += "*";
    }
    return text;
}

// The stored values named "Profile%d".
int StoredValueCount() {
    // A key that cannot be opened counts as no stored values.
    RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), AdapterProfileKeyPath(), KEY_READ);
    if (!key.IsOpen())
        return 0;
    int count = 0;
    // Every slot number is tried instead of stopping at the first missing one, so gaps in the
    // numbering do not shorten the count.
    for (int i = 0; i < kMaxProfiles; ++i) {
        char name[16];
        wsprintfA(name, "Profile%d", i);
        // With no buffers passed, the query only tells whether the value exists.
        if (RegQueryValueExA(key.Get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
            ++count;
    }
    return count;
}

// Answers the next modal dialog of this thread titled `title` with `answer`, from inside its loop.
std::function<void(HWND)> s_dialogAnswer;
// The title, the answer and the seen flag form one shared slot: a second AnswerNextDialog replaces
// an answer that has not been given yet.
std::string s_dialogTitle;
bool s_dialogSeen = false;

// Runs from the message loop of the modal dialog itself. Until the dialog exists and is visible it
// returns with the timer still alive, and the next tick looks again.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR id, DWORD) {
    // "#32770" is the window class of standard Windows dialogs; together with the title it keeps
    // other windows from being answered.
    HWND dialog = FindWindowA("#32770", s_dialogTitle.c_str());
    if (!dialog || !IsWindowVisible(dialog))
        return;
    // The timer goes before the answer runs, because an answer that dispatches messages could
    // otherwise let another tick in and answer twice.
    KillTimer(nullptr, id);
    s_dialogSeen = true;
    s_dialogAnswer(dialog);
}

// Must be called before the handler that opens the dialog, since that handler blocks until the
// dialog has ended. Tests read s_dialogSeen afterwards to tell an answered dialog from one that
// never opened.
void AnswerNextDialog(const char* title, std::function<void(HWND)> answer) {
    s_dialogTitle = title;
    s_dialogAnswer = std::move(answer);
    s_dialogSeen = false;
    // Without a window the timer belongs to the thread, so whichever loop is pumping there
    // dispatches it, the dialog's loop included. Windows chooses the id and hands it to the
    // callback, which needs it for KillTimer.
    SetTimer(nullptr, 0, 10, AnswerDialog);
}

class ProfilePageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder = sv::sim::UseOwnSimState("profile_page"); }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
    }

    // The order matters: state left by the previous test goes first, then the registry root and
    // the station are opened, and the table is seeded before the page exists so that the page
    // finds its two rows when it loads.
    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(s_profileRoot.Reset());
        // A fatal failure inside a helper only leaves the helper; this wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(OpenSimulatedStation());
        SetProfilePauseFunction(RecordPause);
        s_pauses.clear();

        // Both records share one SSID, so the tests must tell them apart by name, and both match
        // when profiles are looked up by network.
        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "CafeFree")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);
        // The library is linked with P2 while the table marks P1 as default, so the two notions
        // point at different rows when a test begins.
        ASSERT_EQ(1, SV_ACM_LinkSvlProfileNew(&seeded[1], "P2", "CafeFree", 1, 1));

        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "profile page host", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500,
                                    nullptr, nullptr));
        m_view = new CWLanSetView;
        RECT rect{0, 0, 650, 450};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_host, 1));
        ASSERT_EQ(g_pStationSetView, m_view);
        // The order of adding fixes the tab numbers the tests compare with: 0 General, 1 Profile,
        // 2 NetworkProperty.
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "General"));
        ASSERT_TRUE(m_view->AddPage(&Page(), "Profile"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_networkProperty, "NetworkProperty"));
        ASSERT_TRUE(m_view->SetActivePage(1));
        // Proves that the page loaded the seeded table, so a later mismatch comes from the test's
        // own steps.
        ASSERT_EQ(Rows(), (std::vector<std::string>{"P1", "P2"}));
        // Drops the calls made by the set-up, among them the link to P2; a test that expects no
        // link call would otherwise find that one.
        SvSim_ClearJournal();
    }

    // The windows go first: destroying the page during a countdown writes the table, which still
    // needs the station and the registry root to be open.
    void TearDown() override {
        // A test may already have destroyed the host, which leaves its handle null.
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        CloseSimulatedStation(kTestWaitMs);
        s_profileRoot.Close();
    }

    CWLanProfilePage& Page() { return m_view->m_profilePage; }

    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; i < Page().List().GetItemCount(); ++i)
            rows.push_back(Page().List().GetItemText(i, 0).GetString());
        return rows;
    }

    // Index -1 addresses all rows, so the old selection is cleared before the new row is selected
    // and exactly one stays selected.
    void Select(int row) {
        Page().List().SetItemState(-1, 0, LVIS_SELECTED);
        Page().List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

    // Waits for a background save and the page's rebuild after it.
    void WaitForSave() {
        // On a timeout this leaves only the helper; the test goes on and its own checks run too.
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        // The busy flag can drop while the message that rebuilds the list is still queued; without
        // this pump a test could read the old rows.
        sv::win::PumpPendingMessages();
    }

    // Stands for one expiry of the save timer, so a countdown of thirty takes no real time.
    void Tick() { Page().OnTimer(kProfileSaveTimerId); }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
    static std::string s_stateFolder;
    // Shared by the suite but renewed per test: Reset in SetUp, Close in TearDown, and Remove once
    // after the last test.
    static OwnProfileRoot s_profileRoot;
};
std::string ProfilePageTest::s_stateFolder;
OwnProfileRoot ProfilePageTest::s_profileRoot("profile_page");

TEST_F(ProfilePageTest, ListShowsNameSsidImageAndTheDefaultMark) {
    CListCtrl& list = Page().List();
    EXPECT_STREQ(list.GetItemText(0, 1).GetString(), "CafeFree");
    // The default mark is overlay image 1, kept in the item's state bits. It sits on P1, the
    // stored default, although SetUp linked the library with P2.
    EXPECT_EQ(list.GetItemState(0, LVIS_OVERLAYMASK), UINT(INDEXTOOVERLAYMASK(1)));
    EXPECT_EQ(list.GetItemState(1, LVIS_OVERLAYMASK), 0u);
    LVITEMA item{LVIF_IMAGE};
    item.iItem = 1;
    ASSERT_TRUE(list.GetItem(&item));
    EXPECT_EQ(item.iImage, 1); // infrastructure
    EXPECT_EQ(int(list.SendMessage(LVM_GETHOTITEM)), 0);
    EXPECT_EQ(Page().Images().GetImageCount(), 3);
    EXPECT_EQ(Page().GetDefaultIndex(), 0);
}

// The row leaves the list at once, but the registry keeps both values through ticks 1 to 29 and is
// written on the 30th.
TEST_F(ProfilePageTest, RemoveSavesAfterThirtyTicks) {
    Select(1);
    Page().OnRemove();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P1"}));
    EXPECT_EQ(s_pauses, (std::vector<int>{200}));
    for (int tick = 1; tick < 30; ++tick) {
        Tick();
        ASSERT_EQ(StoredValueCount(), 2) << "tick " << tick;
    }
    Tick();
    // Read without waiting, so the save of the last tick has to be complete when OnTimer returns.
    EXPECT_EQ(StoredNames(), "P1*");
    EXPECT_EQ(StoredValueCount(), 1);
    // 99 is the value of the counter when no save is pending; closing the page early brings it
    // back to the same value.
    EXPECT_EQ(g_profileSaveCountdown.load(), 99);
    const std::string journal = Journal();
    EXPECT_TRUE(Has(journal, "SV_ACM_Delete_Profile(\"P2\")")) << journal;
    // P1, the default, is still there, so removing P2 must not cause a new link.
    EXPECT_FALSE(Has(journal, "SV_ACM_LinkSvlProfileNew(")) << journal;
}

TEST_F(ProfilePageTest, DuplicateCopiesWithoutTheDefaultMarkAndLinksNothing) {
    // P2 is removed and saved first, so the copy is made from a table that holds only P1.
    Select(1);
    Page().OnRemove();
    for (int tick = 0; tick < 30; ++tick)
        Tick();
    Select(0);
    AnswerNextDialog("Profile Name", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PROFILE_NAME_EDIT, "P1c");
        // Posted and not sent, so the timer callback returns before the dialog handles OK and
        // closes.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Page().OnDuplicate();
    EXPECT_TRUE(s_dialogSeen);
    WaitForSave();
    EXPECT_EQ(StoredNames(), "P1*,P1c");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P1", "P1c"}));
    EXPECT_FALSE(Has(Journal(), "SV_ACM_LinkSvlProfileNew(")) << Journal();

    // Both removed: "any" network is linked and nothing stays stored.
    SvSim_ClearJournal();
    Select(0);
    Page().OnRemove();
    // Row 0 again: after the first removal the remaining profile has moved up.
    Select(0);
    Page().OnRemove();
    WaitForSave();
    Tick(); // the first removal's countdown was cancelled
    EXPECT_EQ(StoredValueCount(), 0);
    EXPECT_TRUE(Rows().empty());
    const std::string journal = Journal();
    EXPECT_TRUE(Has(journal, "SV_ACM_LinkSvlProfileNew(")) << journal;
    // The tail of the journal line shows the empty SSID followed by 1, 0, whereas the fixture's
    // own link call ends in 1, 1.
    EXPECT_TRUE(Has(journal, "\"\", 1, 0)")) << "linked with an empty SSID: " << journal;
}

TEST_F(ProfilePageTest, DuplicateRefusesAnEmptyOrTakenName) {
    // Records each message box with its text, caption, flags and owner, so the refusals can be
    // read back afterwards.
    sv::win::MessageBoxInterceptor boxes;
    Select(0);
    AnswerNextDialog("Profile Name", [](HWND dialog) {
        SetDlgItemTextA(dialog, IDC_PROFILE_NAME_EDIT, "P2");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Page().OnDuplicate();
    // The edit is left as it opens; the box for an empty name therefore also shows that the dialog
    // does not suggest one.
    AnswerNextDialog("Profile Name", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    Page().OnDuplicate();
    const std::vector<sv::win::MessageBoxRequest> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Profile exist !!");
    EXPECT_EQ(shown[1].text, "Empty profile name !!");
    EXPECT_EQ(shown[1].caption, "Profile");
    EXPECT_EQ(shown[1].flags, UINT(MB_ICONERROR));
    EXPECT_EQ(StoredNames(), "P1*,P2");
}

TEST_F(ProfilePageTest, ClosingThePageDuringTheCountdownSavesAtOnce) {
    Select(1);
    Page().OnRemove();
    // One tick of thirty: the removal is still pending and both values are stored.
    Tick();
    EXPECT_EQ(StoredValueCount(), 2);
    // Tab 1 is the profile page. The table is read right afterwards with no wait, so the save must
    // finish inside this call.
    m_view->RemovePage(1);
    EXPECT_EQ(StoredNames(), "P1*");
    EXPECT_EQ(g_profileSaveCountdown.load(), 99);
}

TEST_F(ProfilePageTest, EndingTheProgramDuringTheCountdownSavesToo) {
    Select(1);
    Page().OnRemove();
    m_host.DestroyWindow(); // the page goes with its parent, without its own DestroyWindow
    // Checked before TearDown, so it is the destruction of the host that wrote the removal.
    EXPECT_EQ(StoredNames(), "P1*");
}

TEST_F(ProfilePageTest, SetDefaultLinksTheRecordAndShowsTheFirstTab) {
    Select(1);
    Page().OnSetDefault();
    EXPECT_EQ(m_view->GetActiveIndex(), 0);
    // Read before the save is awaited: the handler itself has to raise the flag.
    EXPECT_EQ(g_linkDirty.load(), 1);
    WaitForSave();
    EXPECT_EQ(StoredNames(), "P1,P2*");
    // The link call may reach the journal later than the save ends, so it is awaited separately.
    // Name and SSID are matched as neighbouring arguments, which P1 cannot satisfy.
    EXPECT_TRUE(sv::win::PumpUntil([] { return Has(Journal(), "\"P2\", \"CafeFree\""); }, kTestWaitMs))
        << Journal();
}

TEST_F(ProfilePageTest, AddOpensTheNetworkPropertiesTab) {
    // Set beforehand so that the check below proves OnAdd cleared it.
    g_editorHideAsterisk = true;
    Page().OnAdd();
    EXPECT_EQ(m_view->GetActiveIndex(), 2);
    EXPECT_FALSE(g_editorHideAsterisk);
}

// At a width of 800 the list ends at 550 and each column gets 550 / 2 = 275. With the same margin
// of 250, a width of 479 leaves 229, whose half is 114, just under the limit of 115, so the
// columns stay untouched.
TEST_F(ProfilePageTest, ColumnsTakeHalfTheListOnlyFrom115PixelsAndButtonsKeepToTheRight) {
    CListCtrl& list = Page().List();
    list.SetColumnWidth(0, 115);
    list.SetColumnWidth(1, 160);
    Page().OnSize(SIZE_RESTORED, 479, 300); // a narrower window leaves the widths as they are
    EXPECT_EQ(list.GetColumnWidth(0), 115);
    EXPECT_EQ(list.GetColumnWidth(1), 160);
    Page().OnSize(SIZE_RESTORED, 800, 300);
    EXPECT_EQ(list.GetColumnWidth(0), 275);
    EXPECT_EQ(list.GetColumnWidth(1), 275);
    // Window rectangles come in screen coordinates; the expected edges are relative to the page.
    RECT rect;
    list.GetWindowRect(&rect);
    Page().ScreenToClient(&rect);
    EXPECT_EQ(rect.right, 550);
    for (UINT id : {IDC_PROFILE_ADD, IDC_PROFILE_SET_DEFAULT}) {
        Page().GetDlgItem(id)->GetWindowRect(&rect);
        Page().ScreenToClient(&rect);
        // Both buttons end 5 pixels before the right edge of the 800 wide page.
        EXPECT_EQ(rect.right, 795) << id;
    }
}

TEST_F(ProfilePageTest, SkinnedRowsAreRebuiltOnlyWhileTheSkinnedWindowExists) {
    CBrennicPageProfileDlg skinPage;
    // Five blank rows serve as a marker: a rebuild from the two profiles would change the size.
    skinPage.m_profileRows.resize(5);
    CBrennicPageMainUIDlg skin(nullptr);
    skin.m_pProfilePage = &skinPage;
    g_pMainUIDlg = &skin;
    Page().FillSkinProfileList(TRUE);
    EXPECT_EQ(skinPage.m_profileRows.size(), 5u) << "no skinned window yet";
    ASSERT_TRUE(skin.Create(IDD_MAIN_UI));
    // Set again after Create, because the checks below read the rows of skinPage.
    skin.m_pProfilePage = &skinPage;
    // The extra record appears as a third row in the page's own list but is left out of the
    // skinned one, hence three rows there and two here.
    ProfileRecord hidden = OpenProfile(kOneOffProfileName, "CafeFree");
    Page().m_pendingRecord = hidden;
    Page().AddPendingProfile();
    WaitForSave(); // the page rebuilds after the save
    ASSERT_EQ(Rows().size(), 3u);
    ASSERT_EQ(skinPage.m_profileRows.size(), 2u);
    EXPECT_STREQ(skinPage.m_profileRows[0].name.GetString(), "P1");
    EXPECT_EQ(skinPage.m_profileRows[0].image, 1);
    EXPECT_STREQ(skinPage.m_profileRows[1].name.GetString(), "P2");
    EXPECT_EQ(skinPage.m_profileRows[1].image, 3);
    // Both dialog objects live on the stack, so the window is destroyed and the global pointer
    // cleared before they go out of scope.
    skin.DestroyWindow();
    g_pMainUIDlg = nullptr;
}

TEST_F(ProfilePageTest, NoSelectionShowsItsBoxOwnedByThePage) {
    sv::win::MessageBoxInterceptor boxes;
    // Nothing was selected since the page opened, which is the case under test.
    Page().OnRemove();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No profile is selected!");
    EXPECT_EQ(boxes.Boxes()[0].owner, Page().m_hWnd);
}

TEST_F(ProfilePageTest, ASaveDuringAPumpingWaitEndsWithoutDeadlock) {
    Select(1);
    Page().OnSetDefault(); // starts the writer
    // The thread handle shows that the writer was really started, so the next call has something
    // to wait for.
    EXPECT_NE(g_profileWriterThread.load(), nullptr);
    // The window thread waits on the writer while the writer's message arrives.
    Page().UpdateProfileContent(TRUE, FALSE);
    // A deadlock would keep the call above from returning. Once it returns, neither the writer nor
    // the list may still count as busy.
    EXPECT_EQ(g_profileWriterBusy.load(), 0);
    EXPECT_EQ(g_profileListBusy.load(), 0);
    sv::win::PumpPendingMessages();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(StoredNames(), "P1,P2*");
}

TEST_F(ProfilePageTest, ThePendingRecordIsWipedOnceAdded) {
    ProfileRecord pending = OpenProfile("P3", "CafeFree");
    // Gives the record a secret, so the comparison below also shows that no passphrase stays
    // behind in the page.
    std::strcpy(pending.Passphrase, "correct horse battery");
    Page().m_pendingRecord = pending;
    Page().AddPendingProfile();
    WaitForSave();
    const ProfileRecord zero = {};
    // Compares the whole record byte by byte, not just the name, so a leftover in any field fails
    // the test.
    EXPECT_EQ(0, std::memcmp(&Page().m_pendingRecord, &zero, sizeof zero))
        << "name \"" << Page().m_pendingRecord.ProfileName << "\" passphrase \""
        << Page().m_pendingRecord.Passphrase << "\"";
    EXPECT_EQ(StoredNames(), "P1*,P2,P3");
}

TEST_F(ProfilePageTest, TwoMatchesAskAndCancelLinksNothing) {
    ProfileRecord second = OpenProfile("P3", "CafeFree");
    Page().m_pendingRecord = second;
    Page().AddPendingProfile();
    WaitForSave();
    std::memset(&g_selectedSurveyEntry, 0, sizeof g_selectedSurveyEntry);
    // P1, P2 and the added P3 all use CafeFree, which makes three candidates and forces the
    // chooser to open.
    EXPECT_EQ(Page().CountMatchingProfiles("CafeFree", TRUE), 3);
    SvSim_ClearJournal();
    AnswerNextDialog("Choose Profile", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    Page().ConnectMatchingProfile("CafeFree", TRUE);
    EXPECT_TRUE(s_dialogSeen);
    EXPECT_FALSE(Has(Journal(), "SV_ACM_LinkSvlProfileNew(")) << Journal();
    // Still the profile tab: a cancelled choice does not switch tabs, unlike Set Default, which
    // shows tab 0.
    EXPECT_EQ(m_view->GetActiveIndex(), 1);
}

// The dialogs on their own.
class ProfileDialogTest : public ::testing::Test {};

TEST_F(ProfileDialogTest, NameDialogTakesAtMost49Characters) {
    CGetProfileName dialog;
    AnswerNextDialog("Profile Name", [](HWND dialog) {
        HWND edit = GetDlgItem(dialog, IDC_PROFILE_NAME_EDIT);
        // The characters are typed through WM_CHAR because the length limit of an edit control
        // holds for typed input, not for text set by a program. Of the 60 sent, 49 remain.
        for (int i = 0; i < 60; ++i)
            SendMessageA(edit, WM_CHAR, 'a' + i % 26, 0);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name.GetLength(), 49);
}

struct ChooserRun {
    INT_PTR result = 0;
    // -7 is neither a table index nor the -1 for no choice, so a value that was never filled in
    // stands out.
    int index = -7;
    std::vector<std::string> rows;
};

// Of the four records, B differs in network type and C in SSID, so only A and D should be offered.
// The rows are read before `steps` runs, since those steps may close the dialog.
ChooserRun RunChooser(std::function<void(HWND)> steps) {
    ProfileRecord table[4] = {OpenProfile("A", "Net"), OpenProfile("B", "Net"), OpenProfile("C", "Other"),
                              OpenProfile("D", "Net")};
    table[1].Flags.SetInfrastructure(false);
    // Static storage lets the dialog's answer fill it without a capture; it is reset because the
    // rows of the previous run would otherwise remain.
    static ChooserRun run;
    run = ChooserRun{};
    CChooseMatchProfile dialog(nullptr, table, 4, "Net", TRUE);
    AnswerNextDialog("Choose Profile", [steps](HWND window) {
        HWND list = GetDlgItem(window, IDC_MATCH_PROFILE_LIST);
        const int count = int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = {};
            LVITEMA item{};
            item.iSubItem = 0;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(i), LPARAM(&item));
            run.rows.push_back(text);
        }
        steps(window);
    });
    run.result = dialog.DoModal();
    run.index = dialog.GetSelectedIndex();
    return run;
}

void SelectListRow(HWND list, int row) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
}

TEST_F(ProfileDialogTest, ChooserOffersTheSameSsidAndNetworkTypeAndADoubleClickChooses) {
    const ChooserRun run = RunChooser([](HWND window) {
        HWND list = GetDlgItem(window, IDC_MATCH_PROFILE_LIST);
        SelectListRow(list, 1);
        // Builds the notification a real double click would send, and sends it straight to the
        // dialog.
        NMITEMACTIVATE click{};
        click.hdr.hwndFrom = list;
        click.hdr.idFrom = IDC_MATCH_PROFILE_LIST;
        click.hdr.code = NM_DBLCLK;
        click.iItem = 1;
        SendMessageA(window, WM_NOTIFY, IDC_MATCH_PROFILE_LIST, LPARAM(&click));
    });
    EXPECT_EQ(run.rows, (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(run.result, IDOK);
    // The second row shown is D, whose place in the full table is 3: the result is a table index,
    // not a row number.
    EXPECT_EQ(run.index, 3);
}

TEST_F(ProfileDialogTest, ChooserStaysOpenOnOkWithoutASelectionAndCancelChoosesNothing) {
    static bool stillOpen = false;
    const ChooserRun run = RunChooser([](HWND window) {
        // Sent, so OK has been fully handled before the visibility is read on the next line; the
        // cancel after it is posted and ends the dialog later.
        SendMessageA(window, WM_COMMAND, IDOK, 0);
        stillOpen = IsWindowVisible(window) != FALSE;
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(run.index, -1);
}

} // namespace
