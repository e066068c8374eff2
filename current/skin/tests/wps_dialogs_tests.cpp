// The Adapter page's Wi-Fi Protected Setup entry under Wine over the simulated world, its hidden
// controls shown by the test: the three modal dialogs (their picture, dragging, place, close
// button and Start), the access point's PIN checked with its two boxes, this device's PIN from
// the driver library, the member set exactly while a dialog runs with the skinned window
// disabled, and the WPS list or progress page shown with the fields the dialog filled. The
// session itself is the progress page's.
#include "current/pages/tests/modal_script.h"
#include "current/skin/brennic_page_adapter_dlg.h"
#include "current/skin/brennic_page_wps_authen_dlg.h"
#include "current/skin/tests/skin_pages_fixture.h"
#include "current/skin/wps_pin_check.h"
#include "platform/win/message_box.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace sv::skin_tests;

// What a step saw of the running dialog and the window behind it.
struct RunSeen {
    // Each default is the value a test must not find, so a step that never ran fails the checks
    // instead of passing them.
    bool memberSet = false;
    bool windowEnabled = true;
    HWND owner = nullptr;
};

// Hosts the Adapter, progress and list pages together, so a test can click a radio on the first
// and see which of the other two the dialog leads to.
class WpsDialogsTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        m_adapter = AddPage<CBrennicPageAdapterDlg>(IDD_SKIN_ADAPTER);
        m_progress = AddPage<CBrennicPageWpsLinkStatusDlg>(IDD_SKIN_WPS_LINK_STATUS);
        m_list = AddPage<CBrennicPageWpsListViewDlg>(IDD_SKIN_WPS_LIST);
        ASSERT_TRUE(m_adapter && m_progress && m_list);
        // The main window's page pointers are set by hand here and cleared in TearDown before the
        // base class tears down.
        m_main->m_pAdapterPage = m_adapter;
        m_main->m_pWpsLinkStatusPage = m_progress;
        m_main->m_pWpsListViewPage = m_list;
        m_host.ShowPage(m_adapter);
        // The page keeps its WPS controls hidden; they work whenever they are shown.
        for (int id = IDC_ADAPTER_WPS; id <= IDC_ADAPTER_WPS_PIN_AP; ++id)
            ::ShowWindow(::GetDlgItem(m_adapter->m_hWnd, id), SW_SHOW);
        // CheckDlgButton only sets the mark and sends no notification, so Click follows to make
        // the page react to it.
        m_adapter->CheckDlgButton(IDC_ADAPTER_WPS, BST_CHECKED);
        Click(IDC_ADAPTER_WPS);
    }
    void TearDown() override {
        // The list page surveys when shown: its worker ends before the pages go.
        WaitForSurvey();
        m_main->m_pAdapterPage = nullptr;
        m_main->m_pWpsLinkStatusPage = nullptr;
        m_main->m_pWpsListViewPage = nullptr;
        SkinPagesTest::TearDown();
    }

    // Sends the page the message a clicked button sends its parent: id and BN_CLICKED in one
    // parameter, the control's handle in the other. It does not change the button's own check
    // mark. SendMessage is synchronous, so for a radio that opens a dialog it returns only when
    // the dialog is over.
    void Click(int id) {
        m_adapter->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(m_adapter->m_hWnd, id)));
    }
    static void Press(CDialog& dialog, int id) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(dialog.m_hWnd, id)));
    }
    // The member of the dialog the radio opens.
    CDialog* Member(int radio) const {
        // Any id other than the first two selects the access point PIN dialog's member.
        switch (radio) {
        case IDC_ADAPTER_WPS_PBC:
            return m_adapter->m_pWpsPbcDlg;
        case IDC_ADAPTER_WPS_PIN_DEVICE:
            return m_adapter->m_pWpsPinDeviceDlg;
        default:
            return m_adapter->m_pWpsPinApDlg;
        }
    }
    // Must be called from a script step while the dialog runs: afterwards the member is null and
    // the skinned window is enabled again.
    RunSeen LookAtRun(int radio, CDialog& dialog) const {
        RunSeen seen;
        seen.memberSet = Member(radio) == &dialog;
        seen.windowEnabled = ::IsWindowEnabled(m_window.m_hWnd) != FALSE;
        seen.owner = ::GetWindow(dialog.m_hWnd, GW_OWNER);
        return seen;
    }
    bool Visible(CWnd* page) const { return ::IsWindowVisible(page->m_hWnd) != FALSE; }
    // Clicks the radio; the script's steps run inside the dialog it opens.
    void RunRadio(int radio, ModalScript& script) {
        // Click blocks for the dialog's whole life, so the script needs its steps before RunRadio
        // is called, and the checks below already see the state after the dialog.
        Click(radio);
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(script.Aborted());
        EXPECT_EQ(nullptr, Member(radio)) << "cleared once the dialog is over";
        EXPECT_TRUE(::IsWindowEnabled(m_window.m_hWnd)) << "the skinned window is enabled again";
    }

    CBrennicPageAdapterDlg* m_adapter = nullptr;
    CBrennicPageWpsLinkStatusDlg* m_progress = nullptr;
    CBrennicPageWpsListViewDlg* m_list = nullptr;
};

TEST_F(WpsDialogsTest, EachDialogIsDrawnDraggedAndPlacedOverTheSkinnedWindowAndItsCloseButtonEndsIt) {
    // The two arrays are read with the same index, so each radio must stand at the place of its
    // dialog's close button.
    const int kRadios[] = {IDC_ADAPTER_WPS_PBC, IDC_ADAPTER_WPS_PIN_DEVICE, IDC_ADAPTER_WPS_PIN_AP};
    const int kCloseIds[] = {IDC_PBC_CLOSE, IDC_PINDEV_CLOSE, IDC_PINAP_CLOSE};
    for (int i = 0; i < 3; ++i) {
        const int radio = kRadios[i];
        RunSeen seen;
        SIZE picture = {};
        LRESULT hit = 0;
        POINT dialogCentre = {}, windowCentre = {};
        bool handCursor = false;
        ModalScript script;
        // The step is registered for the common base class, so the same one serves all three
        // dialogs. It captures the locals by reference, and they outlive the dialog because
        // RunRadio returns only after it.
        script.On<CWpsPopupDialog>("look and close", [&](CWpsPopupDialog& dialog) {
            seen = LookAtRun(radio, dialog);
            picture = dialog.BackgroundSize();
            RECT client = {};
            ::GetClientRect(dialog.m_hWnd, &client);
            POINT corner = {client.right - 2, client.bottom - 2};
            ::ClientToScreen(dialog.m_hWnd, &corner);
            // The hit test takes screen coordinates, hence the conversion of the corner. HTCAPTION
            // for a point inside the client area is what lets Windows drag a dialog by its
            // picture.
            hit = dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
            RECT at = {}, behind = {};
            ::GetWindowRect(dialog.m_hWnd, &at);
            ::GetWindowRect(m_window.m_hWnd, &behind);
            dialogCentre = {(at.left + at.right) / 2, (at.top + at.bottom) / 2};
            windowCentre = {(behind.left + behind.right) / 2, (behind.top + behind.bottom) / 2};
            // The cursor is cleared before the button gets WM_SETCURSOR, so a hand found
            // afterwards was set by that message and not left from earlier.
            HWND close = ::GetDlgItem(dialog.m_hWnd, kCloseIds[i]);
            ::SetCursor(nullptr);
            ::SendMessageA(close, WM_SETCURSOR, reinterpret_cast<WPARAM>(close),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            handCursor = ::GetCursor() == ::LoadCursorA(nullptr, IDC_HAND);
            // Closing comes last, since everything above has to be read from a living dialog.
            Press(dialog, kCloseIds[i]);
        });
        RunRadio(radio, script);
        EXPECT_TRUE(seen.memberSet) << radio;
        EXPECT_FALSE(seen.windowEnabled) << radio;
        EXPECT_EQ(m_window.m_hWnd, seen.owner) << radio;
        EXPECT_EQ(540, picture.cx) << radio;
        EXPECT_EQ(317, picture.cy) << radio;
        EXPECT_EQ(HTCAPTION, hit) << radio;
        // Centres are halved in whole pixels, so an odd size can shift one by a pixel; hence the
        // tolerance of 1.
        EXPECT_LE(std::abs(dialogCentre.x - windowCentre.x), 1) << radio;
        EXPECT_LE(std::abs(dialogCentre.y - windowCentre.y), 1) << radio;
        EXPECT_TRUE(handCursor) << radio;
        EXPECT_TRUE(Visible(m_adapter)) << "closed: the Adapter page stays, " << radio;
        EXPECT_FALSE(Visible(m_progress)) << radio;
        EXPECT_FALSE(Visible(m_list)) << radio;
    }
}

TEST_F(WpsDialogsTest, PushButtonStartShowsTheProgressPageForAPushButtonSession) {
    // The method starts as 2 so that the 0 expected below can only have been written by the
    // dialog.
    m_progress->m_method = 2;
    RunSeen seen;
    ModalScript script;
    script.On<CBrennicPageWpsPBCDlg>("start", [&](CBrennicPageWpsPBCDlg& dialog) {
        seen = LookAtRun(IDC_ADAPTER_WPS_PBC, dialog);
        Press(dialog, IDC_PBC_START);
    });
    RunRadio(IDC_ADAPTER_WPS_PBC, script);
    EXPECT_TRUE(seen.memberSet);
    EXPECT_FALSE(seen.windowEnabled);
    EXPECT_EQ(0, m_progress->m_method);
    EXPECT_TRUE(Visible(m_progress));
    EXPECT_FALSE(Visible(m_adapter));
}

TEST_F(WpsDialogsTest, TheAccessPointsPinIsCheckedThenTheListPageComesFirst) {
    struct Case {
        const char* pin;
        const char* box; // null: the PIN is taken
    };
    // 12345678 has the right length but a wrong check digit: weighting the digits 3, 1, 3, 1 and
    // so on sums to 68, not a multiple of 10. 49226874 sums to 80 and is taken. It must stay the
    // last row, because taking it ends the dialog.
    static const Case kCases[] = {
        {"1234567", kPinInvalidText},   {"12345678", kPinChecksumText}, {"0000000a", kPinInvalidText},
        {"492268740", kPinInvalidText}, {"", kPinInvalidText},          {"49226874", nullptr},
    };
    // Records the message boxes, so the test can compare their text, caption and flags after the
    // dialog is over.
    sv::win::MessageBoxInterceptor boxes;
    RunSeen seen;
    UINT limit = 0;
    std::vector<bool> openAfter;
    ModalScript script;
    script.On<CBrennicPageWpsPinApDlg>("pins", [&](CBrennicPageWpsPinApDlg& dialog) {
        seen = LookAtRun(IDC_ADAPTER_WPS_PIN_AP, dialog);
        limit = static_cast<UINT>(dialog.SendDlgItemMessage(IDC_PINAP_PIN, EM_GETLIMITTEXT));
        for (const Case& c : kCases) {
            // An edit control's text limit applies to typing and not to text set by a program, so
            // the nine-digit row reaches the dialog's own length check despite the limit of 8.
            dialog.SetDlgItemText(IDC_PINAP_PIN, c.pin);
            Press(dialog, IDC_PINAP_START);
            // ContinueModal turns false once the dialog has been told to end. Reading it here,
            // while the modal loop is still on the stack, tells a refused PIN from a taken one.
            openAfter.push_back(dialog.ContinueModal() != FALSE);
        }
    });
    RunRadio(IDC_ADAPTER_WPS_PIN_AP, script);
    EXPECT_TRUE(seen.memberSet);
    EXPECT_FALSE(seen.windowEnabled);
    EXPECT_EQ(8u, limit);

    const std::vector<sv::win::MessageBoxRequest> shown = boxes.Boxes();
    // Counts boxes separately from rows, because a taken PIN shows none. The final comparison with
    // shown.size() catches an extra box.
    size_t box = 0;
    ASSERT_EQ(std::size(kCases), openAfter.size());
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        EXPECT_EQ(c.box != nullptr, openAfter[i]) << "the dialog stays after a box: " << c.pin;
        if (!c.box)
            continue;
        // Stops the test before the index below could run past the recorded boxes.
        ASSERT_LT(box, shown.size()) << c.pin;
        EXPECT_EQ(c.box, shown[box].text) << c.pin;
        EXPECT_EQ("WPS", shown[box].caption) << c.pin;
        EXPECT_EQ(static_cast<UINT>(MB_OK), shown[box].flags & MB_TYPEMASK) << c.pin;
        ++box;
    }
    EXPECT_EQ(box, shown.size());

    // The dialog hands its result over through the progress page's fields, although the list page
    // is the one shown next.
    EXPECT_EQ(2, m_progress->m_method);
    EXPECT_TRUE(m_progress->m_accessPointPin);
    EXPECT_TRUE(m_progress->m_withAccessPoint);
    EXPECT_STREQ("49226874", m_progress->m_pin);
    EXPECT_TRUE(Visible(m_list)) << "the access point is chosen first";
    EXPECT_FALSE(Visible(m_progress));
}

TEST_F(WpsDialogsTest, ThisDevicesPinGoesToTheProgressPageOrFirstToTheListPage) {
    struct Case {
        UINT autoNetwork;
        bool withAccessPoint;
    };
    // With the automatic box checked, no access point is chosen and the progress page comes at
    // once; unchecked, the list page comes first to choose one.
    static const Case kCases[] = {{BST_CHECKED, false}, {BST_UNCHECKED, true}};
    for (const Case& c : kCases) {
        // The previous pass left another page shown, so each pass starts again from the Adapter
        // page.
        m_host.ShowPage(m_adapter);
        // The fields start with values opposite to those expected, so each one has to be written
        // by this pass's dialog.
        std::strcpy(m_progress->m_pin, "99999999");
        m_progress->m_accessPointPin = true;
        m_progress->m_withAccessPoint = !c.withAccessPoint;
        // Clears the calls of the earlier pass, so the PIN request found below belongs to this
        // dialog.
        SvSim_ClearJournal();
        RunSeen seen;
        std::string shownPin;
        UINT boxAtStart = BST_CHECKED;
        bool readOnly = false;
        ModalScript script;
        script.On<CBrennicPageWpsPinDeviceDlg>("start", [&](CBrennicPageWpsPinDeviceDlg& dialog) {
            seen = LookAtRun(IDC_ADAPTER_WPS_PIN_DEVICE, dialog);
            shownPin = ControlText(&dialog, IDC_PINDEV_PIN);
            readOnly =
                (::GetWindowLongA(::GetDlgItem(dialog.m_hWnd, IDC_PINDEV_PIN), GWL_STYLE) & ES_READONLY) != 0;
            // The box is read before the test sets it, to see the dialog's own starting state.
            // boxAtStart begins as checked, so a missed read would fail.
            boxAtStart = dialog.IsDlgButtonChecked(IDC_PINDEV_AUTO_NETWORK);
            dialog.CheckDlgButton(IDC_PINDEV_AUTO_NETWORK, c.autoNetwork);
            Press(dialog, IDC_PINDEV_START);
        });
        RunRadio(IDC_ADAPTER_WPS_PIN_DEVICE, script);
        EXPECT_TRUE(seen.memberSet);
        EXPECT_FALSE(seen.windowEnabled);
        EXPECT_TRUE(readOnly);
        EXPECT_EQ(static_cast<UINT>(BST_UNCHECKED), boxAtStart);
        char journal[8192] = {};
        SvSim_Journal(journal, sizeof journal);
        EXPECT_NE(nullptr, std::strstr(journal, "SV_GEN_PIN(")) << journal;
        // The library makes the PIN, so the test has no fixed value to compare; it checks that the
        // PIN is well formed and that the same text reached the progress page.
        EXPECT_EQ(PinCheck::Ok, CheckPin(shownPin)) << "the driver library's PIN: " << shownPin;
        EXPECT_EQ(shownPin, m_progress->m_pin);
        EXPECT_EQ(2, m_progress->m_method);
        EXPECT_FALSE(m_progress->m_accessPointPin);
        EXPECT_EQ(c.withAccessPoint, m_progress->m_withAccessPoint);
        EXPECT_EQ(c.withAccessPoint, Visible(m_list)) << c.autoNetwork;
        EXPECT_EQ(!c.withAccessPoint, Visible(m_progress)) << c.autoNetwork;
        // The second row shows the list page, which starts a survey; it has to finish before the
        // pass ends.
        WaitForSurvey();
    }
}

// Nothing shows the profile-setting page and it does nothing; it is only styled.
TEST_F(WpsDialogsTest, TheProfileSettingPageShowsItsEncryptionLabelAndItsButtonsDoNothing) {
    auto* page = AddPage<CBrennicPageWpsAuthenDlg>(IDD_SKIN_WPS_PROFILE);
    ASSERT_NE(nullptr, page);
    m_host.ShowPage(page);
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page->m_hWnd, IDC_WPSPROF_LABEL_ENCRYPTION)));
    // The clicks go straight to the page, and its staying visible shows that none of the three
    // buttons leads elsewhere.
    for (int id : {IDC_WPSPROF_BACK, IDC_WPSPROF_NEXT, IDC_WPSPROF_EXIT}) {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(page->m_hWnd, id)));
        EXPECT_TRUE(Visible(page)) << id;
    }
}

} // namespace
