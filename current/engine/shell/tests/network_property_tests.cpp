// The network-properties editor in the running frame over the simulated world: the station
// view's NetworkProperty tab driven as the skinned pages drive it (controls written, handlers
// called), the modal form, the relink watchdog and the cancelling of an open modal editor.
#include "svwlan_view_fixture.h"

#include "common/profile_record.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/link/link_thread.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_table.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/pages/mac_addr_edit.h"
#include "current/pages/network_property.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_text.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The buffer is sized for kMaxProfiles before the load because LoadProfileTable fills a plain
// array; the count it returns then trims the vector, so size() is the number of stored records.
std::vector<ProfileRecord> StoredProfiles() {
    std::vector<ProfileRecord> table(kMaxProfiles);
    table.resize(static_cast<size_t>(LoadProfileTable(table.data())));
    return table;
}

std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (const ProfileRecord& record : StoredProfiles())
        names.emplace_back(record.ProfileName);
    return names;
}

// Sum of the waits asked for through VirtualWait. It is atomic because the link thread adds to it
// while the test thread polls it.
std::atomic<unsigned> s_virtualMs{0};

// Replaces the link thread's real wait: the requested time is only added to s_virtualMs, so
// minutes of waiting pass almost at once. A signalled stop event still returns true, which lets
// the thread be stopped. The yield gives the polling test thread a chance to run between waits.
bool VirtualWait(HANDLE stop, unsigned ms) {
    s_virtualMs += ms;
    if (stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0)
        return true;
    SwitchToThread();
    return false;
}

using sv::sim::CountOf;

// A step run inside a modal loop: a window-less timer fires once and calls it.
std::function<void()> s_modalStep;
// The timer is killed first, so a step that pumps messages itself cannot be entered a second time.
// The step is moved out and the global cleared before the call, so that the step may arm another
// one.
void CALLBACK RunModalStep(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    auto step = std::move(s_modalStep);
    s_modalStep = nullptr;
    if (step)
        step();
}
// Call this just before DoModal: the timer message is dispatched by the modal loop, so the step
// runs with the dialog open. There is room for one pending step, and whatever the step captures by
// reference must live until the loop has run.
void InsideModalLoop(std::function<void()> step) {
    s_modalStep = std::move(step);
    SetTimer(nullptr, 0, 1, RunModalStep);
}

class NetworkPropertyTest : public AdapterViewTest {
protected:
    void SetUp() override {
        AdapterViewTest::SetUp();
        ASSERT_NE(Open(), nullptr);
        // With the poll timer stopped, its handler cannot run in the middle of a test that pumps
        // messages.
        View()->KillTimer(kPollTimerId);
        ASSERT_EQ(g_adapterReady, 1);
        m_station = dynamic_cast<CWLanSetView*>(m_frame->GetView(kStationView));
        ASSERT_NE(m_station, nullptr);
        // The tab's window may be created by messages still in the queue. If pumping them did not
        // create it, the station view is updated directly.
        sv::win::PumpPendingMessages();
        if (!Page().m_hWnd)
            m_frame->UpdateStationView();
        ASSERT_NE(Page().m_hWnd, nullptr) << "the NetworkProperty tab exists";
    }
    void TearDown() override {
        // The wait function outlives the fixture object, so it is cleared here; otherwise
        // VirtualWait would carry over into the next test.
        SetLinkWaitFunction(nullptr);
        SignalAllIdleEvents();
        AdapterViewTest::TearDown();
    }
    CNetworkProperty& Page() { return m_station->m_networkProperty; }

    // What the skinned pages do: write the controls, then call the handlers.
    static void Type(CNetworkProperty& page, int id, const std::string& text) {
        SetDlgItemTextA(page.m_hWnd, id, text.c_str());
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the caller must run the matching
    // SelChange handler afterwards. The search starts at -1 to cover the whole list and wants the
    // exact entry, so "WPA-PSK" cannot match "WPA2-PSK".
    static void Choose(CNetworkProperty& page, int id, const char* entry) {
        LRESULT found =
            SendDlgItemMessageA(page.m_hWnd, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), LPARAM(entry));
        ASSERT_NE(found, CB_ERR) << entry;
        SendDlgItemMessageA(page.m_hWnd, id, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }
    // Each choice is followed by its handler before the next control is touched, as a user's
    // clicks would do it. The SSID becomes "HomeNet" whatever the page held before, and the
    // passphrase goes into both the key and its confirmation so that the two agree.
    static void FillWpa2Psk(CNetworkProperty& page, const char* name, const char* passphrase) {
        Type(page, IDC_NP_PROFILE_NAME, name);
        Type(page, IDC_NP_SSID, "HomeNet");
        page.OnAdHoc();
        Choose(page, IDC_NP_AUTHENTICATION, "WPA2-PSK");
        page.OnAuthenticationSelChange();
        Choose(page, IDC_NP_ENCRYPTION, "AES");
        page.OnEncryptionSelChange();
        page.OnPassphraseSetFocus();
        Type(page, IDC_NP_WPA_KEY, passphrase);
        Type(page, IDC_NP_WPA_KEY_CONFIRM, passphrase);
    }
    // CB_GETCURSEL gives -1 when nothing is chosen, which comes back as an empty string.
    // CB_GETLBTEXT takes no buffer size, so entries must stay below 128 characters.
    static std::string Selected(CNetworkProperty& page, int id) {
        HWND combo = GetDlgItem(page.m_hWnd, id);
        int selection = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
        if (selection < 0)
            return "";
        char text[128] = {};
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selection), LPARAM(text));
        return text;
    }

    CWLanSetView* m_station = nullptr;
};

} // namespace

TEST_F(NetworkPropertyTest, OkOnTheTabStoresTheRecord) {
    sv::win::MessageBoxInterceptor boxes;
    FillWpa2Psk(Page(), "Home", "password123");
    Page().OnOK();
    EXPECT_EQ(boxes.Count(), 0u);
    // The profile page saves on its writer thread and then rebuilds its list.
    CListCtrl& list = m_station->m_profilePage.List();
    // Both conditions are needed: the record can be stored before the list shows it, and the list
    // is rebuilt only while this thread pumps messages.
    EXPECT_TRUE(sv::win::PumpUntil([&] { return StoredProfiles().size() == 1 && list.GetItemCount() == 1; },
                                   kTestWaitMs));
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(std::string(list.GetItemText(0, 0)), "Home");
    std::vector<ProfileRecord> stored = StoredProfiles();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_STREQ(stored[0].ProfileName, "Home");
    EXPECT_STREQ(stored[0].Ssid, "HomeNet");
    EXPECT_EQ(stored[0].Flags.Bits, 0xC0Fu);
    EXPECT_EQ(stored[0].KeyMgmtCode, 0x40);
    // OK again replaces the record of that name.
    Page().OnOK();
    // The count stays at one across a replacement, so it cannot tell when the second save is over;
    // the writer's busy flag is watched instead.
    sv::win::PumpUntil([] { return g_profileWriterBusy == 0; }, kTestWaitMs);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Home"});
}

TEST_F(NetworkPropertyTest, FailedChecksShowTheirBoxAndStoreNothing) {
    struct Case {
        const char* label;
        const char* passphrase;
        const char* eapType; // nullptr: a pre-shared key
        const char* text;
    };
    static const Case kCases[] = {
        {"short passphrase", "short", nullptr, "You must set key with 8 characters at least!"},
        {"GTC", nullptr, "GTC", kEapNotSupportedText},
    };
    for (const Case& c : kCases) {
        // A new interceptor for each case makes the count of one belong to that case alone.
        sv::win::MessageBoxInterceptor boxes;
        CNetworkProperty& page = Page();
        if (c.eapType) {
            Type(page, IDC_NP_PROFILE_NAME, "Office");
            Type(page, IDC_NP_SSID, "OfficeNet");
            Choose(page, IDC_NP_AUTHENTICATION, "WPA 802.1X");
            page.OnAuthenticationSelChange();
            Choose(page, IDC_NP_EAP_TYPE, c.eapType);
            page.OnEapTypeSelChange();
            Type(page, IDC_NP_IDENTITY, "me");
        } else {
            FillWpa2Psk(page, "Home", c.passphrase);
        }
        page.OnOK();
        ASSERT_EQ(boxes.Count(), 1u) << c.label;
        EXPECT_EQ(boxes.Boxes()[0].text, c.text) << c.label;
        EXPECT_EQ(boxes.Boxes()[0].caption, "Wireless configuration") << c.label;
        EXPECT_EQ(boxes.Boxes()[0].flags & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR)) << c.label;
        EXPECT_TRUE(StoredNames().empty()) << c.label;
    }
}

TEST_F(NetworkPropertyTest, ModalFormReturnsOkWithTheRecordWrittenBack) {
    sv::win::MessageBoxInterceptor boxes;
    ProfileRecord record{};
    record.Flags.SetInfrastructure(true);
    SetProfileText(record.ProfileName, "Mesh");
    SetProfileText(record.Ssid, "MeshNet");
    CNetworkProperty editor(&record, FALSE, TRUE, TRUE, m_frame);
    bool inUse = false;
    // The step checks the open editor, fills it and presses OK, which ends the loop and lets
    // DoModal below return.
    InsideModalLoop([&] {
        ASSERT_EQ(g_propertyEditor, &editor);
        // Copied out while the dialog is open, because the flag is back to 0 once DoModal has
        // returned.
        inUse = g_propertyPageOpen != 0;
        EXPECT_EQ(sv::win::GetItemTextString(editor.m_hWnd, IDC_NP_SSID), "MeshNet");
        FillWpa2Psk(editor, "Mesh", "password123");
        editor.OnOK();
    });
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_TRUE(inUse);
    EXPECT_EQ(g_propertyPageOpen, 0);
    EXPECT_EQ(g_propertyEditor, nullptr);
    EXPECT_EQ(boxes.Count(), 0u);
    // The editor was given a pointer to the record, so an accepted form changes the caller's own
    // copy.
    EXPECT_EQ(record.Flags.Bits, 0xC0Fu);
    EXPECT_STREQ(record.Passphrase, "password123");
    EXPECT_TRUE(StoredNames().empty()) << "the caller stores the record";
}

TEST_F(NetworkPropertyTest, SuspendOrCloseEndsTheOpenModalEditor) {
    // Suspend goes to the view and close to the frame. Either must end the loop as a cancel and
    // leave the record as it was, byte for byte.
    for (bool close : {false, true}) {
        ProfileRecord record{};
        record.Flags.SetInfrastructure(true);
        SetProfileText(record.ProfileName, "Kept");
        ProfileRecord before = record;
        CNetworkProperty editor(&record, FALSE, TRUE, TRUE, m_frame);
        InsideModalLoop([&] {
            if (close)
                m_frame->SendMessage(WM_UTILITY_CLOSE);
            else
                View()->SendMessage(WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
        });
        EXPECT_EQ(editor.DoModal(), IDCANCEL) << (close ? "close" : "suspend");
        EXPECT_EQ(0, std::memcmp(&record, &before, sizeof record));
        EXPECT_EQ(g_propertyEditor, nullptr);
        if (!close)
            StartNextCase(); // a fresh frame for the close
    }
}

TEST_F(NetworkPropertyTest, RelinkWaitsWhileTheTabIsActive) {
    SetLinkWaitFunction(&VirtualWait);
    for (bool active : {false, true}) {
        if (active)
            Page().OnSetActive();
        else
            Page().OnKillActive();
        EXPECT_EQ(g_propertyPageOpen, active ? 1 : 0);
        // The passphrase is wrong on purpose, so the link does not complete and the watchdog has a
        // reason to try again. PassphraseLength must match the text: "not the passphrase" has 18
        // characters.
        ProfileRecord wrong{};
        SetProfileText(wrong.ProfileName, "Home");
        SetProfileText(wrong.Ssid, "HomeNet-AES");
        wrong.Flags.Bits = 0xC0F;
        wrong.WpaDataFlag = 2;
        wrong.CipherCode[0] = wrong.CipherCode[1] = 0x10;
        wrong.KeyMgmtCode = 0x40;
        SetProfileText(wrong.Passphrase, "not the passphrase");
        wrong.PassphraseLength = 18;
        // Journal and virtual clock are reset before the thread starts, so the links and the time
        // counted belong to this pass.
        SvSim_ClearJournal();
        s_virtualMs = 0;
        ASSERT_NE(nullptr, StartLinkProfileThread(&wrong, 1, "Home"));
        // Three watchdog periods of virtual time leave ample room for a relink, while kTestWaitMs
        // limits the real time spent.
        EXPECT_TRUE(sv::win::PumpUntil(
            [] { return s_virtualMs.load() >= 3u * kRelinkWatchdogSeconds * 1000; }, kTestWaitMs));
        // Counted before the thread is stopped. The first link is always there, so one means no
        // relink and two or more mean the watchdog acted.
        int links = CountOf(Journal(), "SV_ACM_LinkSvlProfileNew(");
        EXPECT_TRUE(StopLinkProfileThread());
        if (active)
            EXPECT_EQ(links, 1) << "no relink while the editor is in use";
        else
            EXPECT_GE(links, 2) << "the watchdog relinks";
    }
    // The last pass left the tab active, so the in-use flag is put back to 0.
    Page().OnKillActive();
}

TEST_F(NetworkPropertyTest, LoadedRecordsShowTheirChoices) {
    ProfileRecord survey{};
    SetProfileText(survey.ProfileName, kOneOffProfileName);
    SetProfileText(survey.Ssid, "Cafe");
    survey.Flags.SetInfrastructure(true);
    survey.DefaultKeyIndex = kProfileKeyIndexFromSurvey;
    survey.KeyMgmtCode = 4;
    survey.CipherCode[0] = survey.CipherCode[1] = 4;
    Page().LoadProfile(&survey, FALSE, TRUE, TRUE);
    EXPECT_EQ(Selected(Page(), IDC_NP_AUTHENTICATION), "WPA-PSK");
    EXPECT_EQ(Selected(Page(), IDC_NP_ENCRYPTION), "TKIP");
    // IsWindowVisible is false when a parent is hidden, so the control's own WS_VISIBLE style is
    // accepted as well.
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Page().m_hWnd, IDC_NP_WPA_KEY)) ||
                (GetWindowLongA(GetDlgItem(Page().m_hWnd, IDC_NP_WPA_KEY), GWL_STYLE) & WS_VISIBLE));

    ASSERT_EQ(g_osCode, kOsCodeWindows7X64);
    ProfileRecord hosted{};
    SetProfileText(hosted.ProfileName, "HOSTED_NETWORK_PROFILE");
    SetProfileText(hosted.Ssid, "Soft");
    hosted.Flags.SetInfrastructure(true);
    Page().LoadProfile(&hosted, FALSE, TRUE, TRUE);
    // The style bit is read instead of IsWindowVisible, since a hidden parent would make that
    // check pass for any control.
    for (int id : {IDC_NP_AD_HOC, IDC_NP_CHANNEL_LABEL, IDC_NP_CHANNEL, IDC_NP_AUTO_CHANNEL,
                   IDC_NP_KEY_LENGTH_LABEL, IDC_NP_KEY_LENGTH, IDC_NP_KEY_INDEX, IDC_NP_KEY_INDEX_LABEL,
                   IDC_NP_ASCII, IDC_NP_PASSPHRASE_KEY, IDC_NP_KEY_ENTRY})
        EXPECT_EQ(GetWindowLongA(GetDlgItem(Page().m_hWnd, id), GWL_STYLE) & WS_VISIBLE, 0) << id;
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page().m_hWnd, IDC_NP_AUTHENTICATION)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Page().m_hWnd, IDC_NP_ENCRYPTION)));
}

TEST_F(NetworkPropertyTest, KeyEditsFilterTyping) {
    CNetworkProperty& page = Page();
    Choose(page, IDC_NP_AUTHENTICATION, "Shared Key");
    page.OnAuthenticationSelChange();
    HWND key = GetDlgItem(page.m_hWnd, IDC_NP_KEY);
    SetWindowTextA(key, "");
    // Fourteen characters are sent and twelve stay: "!" and "z" are dropped, and the digits keep
    // their order and case.
    for (char c : std::string("0a1b2c3d4eff!z"))
        SendMessageA(key, WM_CHAR, static_cast<unsigned char>(c), 1);
    EXPECT_EQ(sv::win::GetWindowTextString(key), "0a1b2c3d4eff") << "a WEP key takes hexadecimal digits only";
}

namespace {

bool PutClipboardText(const char* text) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    size_t size = std::strlen(text) + 1;
    // SetClipboardData wants a movable block, and CF_TEXT must include the terminating null, hence
    // the extra byte. Once it succeeds the system owns the block, so it is not freed here.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    bool put = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    return put;
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr))
        return "<not opened>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        // The text is copied while the block is locked; the handle stays the clipboard's and must
        // not be freed.
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

} // namespace

// The MAC edit on a real edit control, with the real clipboard.
TEST(MacAddrEditWindow, TypingPasteAndCut) {
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    CMACAddrEdit mac;
    ASSERT_TRUE(mac.SubclassWindow(edit));
    for (char c : std::string("021122aabbcc"))
        mac.SendMessage(WM_CHAR, static_cast<unsigned char>(c), 1);
    EXPECT_EQ(sv::win::GetWindowTextString(edit), "02:11:22:AA:BB:CC");

    // Neither "z" is a hexadecimal digit, and the paste below turns each into "0", giving "00".
    ASSERT_TRUE(PutClipboardText("zz")) << "the clipboard works under this display driver";
    mac.SetWindowText("");
    mac.SetSel(0, 0);
    mac.SendMessage(WM_PASTE);
    EXPECT_EQ(sv::win::GetWindowTextString(edit), "00");

    mac.SetWindowText("02:11:22:AA:BB:CC");
    // Characters 3 to 7 are "11:22". The cut sets the digits to zero and keeps the colon, so the
    // address keeps its length.
    mac.SetSel(3, 8);
    // Sent messages do not change the system's key state, so the control has to follow Ctrl from
    // these messages; the key-up must clear m_ctrlHeld again.
    mac.SendMessage(WM_KEYDOWN, VK_CONTROL, 1);
    mac.SendMessage(WM_KEYDOWN, 'X', 1);
    mac.SendMessage(WM_KEYUP, VK_CONTROL, 1);
    EXPECT_EQ(sv::win::GetWindowTextString(edit), "02:00:00:AA:BB:CC");
    EXPECT_FALSE(mac.m_ctrlHeld);
    EXPECT_EQ(ClipboardText(), "zz") << "cut leaves the clipboard alone";
    mac.DestroyWindow();
}
