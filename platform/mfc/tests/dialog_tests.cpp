// Dialogs from a template: the modal loop and its codes, modeless dialogs, data exchange.
#include "platform/mfc/mfc.h"
#include "platform/win/message_box.h"
#include "platform/win/thread_timer.h"

#include "test_dialog_ids.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr UINT_PTR kEndTimerId = 1;
constexpr UINT kEndTimerMs = 10;
// Posted with the wanted result in wParam; it ends the dialog from inside the loop, after the
// messages posted before it.
constexpr UINT WM_END_WITH = WM_APP + 20;

// A dialog whose behaviour after OnInitDialog a test sets with a callback.
class CTestDialog : public CDialog {
public:
    CTestDialog() : CDialog(IDD_TEST) {}
    std::function<void(CTestDialog&)> afterInit;
    int initCount = 0;
    int timerEndCode = 0;
    int enableClicks = 0;
    std::vector<UINT> preTranslated;
    CString m_name;
    int m_enable = 0;
    int m_number = 0;
    // Off by default, so that pressing OK in the other tests does not depend on the text in the
    // number field.
    bool exchangeNumber = false;
    CComboBox m_choice;
    CEdit m_nameEdit;

    // The base call comes first because it runs DoDataExchange, which attaches the control members
    // and shows the initial values; afterInit can then use m_nameEdit and change what is shown.
    // TRUE leaves the initial focus to the dialog manager.
    BOOL OnInitDialog() override {
        ++initCount;
        CDialog::OnInitDialog();
        if (afterInit)
            afterInit(*this);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        preTranslated.push_back(pMsg->message);
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    // Serves both directions, chosen by pDX: members to controls when the dialog starts, controls
    // to members on OK. IDC_NAME is bound twice, once as a control object and once as text.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_CHOICE, m_choice);
        DDX_Control(pDX, IDC_NAME, m_nameEdit);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Check(pDX, IDC_ENABLE, m_enable);
        if (exchangeNumber)
            DDX_Text(pDX, IDC_NUMBER, m_number);
    }
    // A window timer repeats until it is killed, so it is stopped before the dialog ends.
    afx_msg void OnTimer(UINT_PTR nIDEvent) {
        KillTimer(nIDEvent);
        EndDialog(timerEndCode);
    }
    afx_msg LRESULT OnEndWith(WPARAM wParam, LPARAM) {
        EndDialog(static_cast<int>(wParam));
        return 0;
    }
    afx_msg void OnEnableClicked() { ++enableClicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
ON_WM_TIMER()
ON_MESSAGE(WM_END_WITH, OnEndWith)
ON_BN_CLICKED(IDC_ENABLE, OnEnableClicked)
END_MESSAGE_MAP()

} // namespace

TEST(DoModal, ReturnsTheCodeGivenByATimerInsideTheLoop) {
    // Zero and a negative number are included because the argument of EndDialog must come back
    // unaltered, even where it could be taken for false or for a failure.
    const int codes[] = {21006, 21010, 0, -7};
    for (int code : codes) {
        CTestDialog dialog;
        dialog.timerEndCode = code;
        dialog.afterInit = [](CTestDialog& d) { d.SetTimer(kEndTimerId, kEndTimerMs); };
        EXPECT_EQ(dialog.DoModal(), code);
        EXPECT_EQ(dialog.initCount, 1);
        EXPECT_EQ(dialog.m_hWnd, nullptr) << "the dialog is destroyed when DoModal returns";
    }
}

TEST(DoModal, WindowlessTimerAndThreadMessagesRunInsideTheLoop) {
    CTestDialog dialog;
    sv::win::ThreadTimer timer;
    int ticks = 0;
    // The second tick posts the message that ends the dialog, so DoModal returns only if its loop
    // also serves the timer. The timer is declared outside the callback, because it has to outlive
    // afterInit.
    dialog.afterInit = [&](CTestDialog& d) {
        timer.Start(10, [&] {
            if (++ticks == 2)
                d.PostMessage(WM_END_WITH, 21010);
        });
    };
    EXPECT_EQ(dialog.DoModal(), 21010);
    EXPECT_EQ(ticks, 2);
}

TEST(DoModal, EndDialogDuringInitReturnsWithoutALoop) {
    CTestDialog dialog;
    // The dialog ends before its loop has started, so the code must be kept until DoModal returns
    // it.
    dialog.afterInit = [](CTestDialog& d) { d.EndDialog(42); };
    EXPECT_EQ(dialog.DoModal(), 42);
}

TEST(DoModal, CloseMeansCancel) {
    CTestDialog dialog;
    dialog.afterInit = [](CTestDialog& d) { d.PostMessage(WM_CLOSE); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DoModal, QuitEndsTheLoopAndStaysQueued) {
    CTestDialog dialog;
    // The loop must stop on WM_QUIT and yet leave it for the loop outside, with its exit code 3.
    // The PeekMessageA below also takes it off the queue, or it would end the loops of later
    // tests.
    dialog.afterInit = [](CTestDialog&) { PostQuitMessage(3); };
    EXPECT_EQ(dialog.DoModal(), -1);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST(DoModal, AWindowDestroyedFromOutsideEndsTheLoop) {
    CTestDialog dialog;
    sv::win::ThreadTimer timer;
    dialog.afterInit = [&](CTestDialog& d) {
        // Copied as a plain handle, because the callback runs after afterInit has returned.
        HWND window = d.m_hWnd;
        timer.Start(10, [&timer, window] {
            // Stopped first, so that no later tick calls DestroyWindow on a handle that is gone.
            timer.Stop();
            ::DestroyWindow(window);
        });
    };
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// Without a parent, the window the user works in (the main window's last active pop-up) is the
// owner and is disabled while the dialog runs; the main window itself stays as it was.
TEST(DoModal, WithoutAParentTheMainWindowsActivePopupIsTheOwner) {
    CWinApp app("Owner Test");
    CTestDialog mainWnd;
    ASSERT_TRUE(mainWnd.Create(IDD_TEST, nullptr));
    app.m_pMainWnd = &mainWnd;
    CTestDialog popup;
    // With mainWnd as parent, the pop-up is owned by it, which is what lets GetLastActivePopup
    // find it from the main window.
    ASSERT_TRUE(popup.Create(IDD_TEST, &mainWnd));
    mainWnd.ShowWindow(SW_SHOW);
    popup.ShowWindow(SW_SHOW);
    ::SetActiveWindow(popup.m_hWnd);
    // Checks the starting position: if the pop-up were not the last active one, the owner test
    // below would prove nothing.
    ASSERT_EQ(::GetLastActivePopup(mainWnd.m_hWnd), popup.m_hWnd);

    CTestDialog modal;
    // All three start with values that the checks below reject, so the test cannot pass if
    // afterInit does not run.
    HWND owner = reinterpret_cast<HWND>(0xdeadbeef);
    BOOL popupEnabled = TRUE;
    BOOL mainEnabled = FALSE;
    // The state is read during OnInitDialog, so the owner must already be disabled by then, not
    // only once the loop runs.
    modal.afterInit = [&](CTestDialog& d) {
        owner = ::GetWindow(d.m_hWnd, GW_OWNER);
        popupEnabled = ::IsWindowEnabled(popup.m_hWnd);
        mainEnabled = ::IsWindowEnabled(mainWnd.m_hWnd);
        d.EndDialog(5);
    };
    EXPECT_EQ(modal.DoModal(), 5);
    EXPECT_EQ(owner, popup.m_hWnd);
    EXPECT_FALSE(popupEnabled) << "the pop-up is disabled while the dialog runs";
    EXPECT_TRUE(mainEnabled);
    EXPECT_TRUE(::IsWindowEnabled(popup.m_hWnd)) << "and enabled again after";
    app.m_pMainWnd = nullptr;
    // The pop-up goes before its owner, because destroying mainWnd would also destroy the windows
    // it owns.
    popup.DestroyWindow();
    mainWnd.DestroyWindow();
}

TEST(DoModal, KeyboardMessagesPassThePreTranslateChain) {
    CTestDialog dialog;
    dialog.afterInit = [](CTestDialog& d) {
        // The key goes to the edit control, not to the dialog, so the dialog's PreTranslateMessage
        // must also see messages for its children. It is posted before WM_END_WITH and is
        // therefore expected first in preTranslated.
        PostMessageA(::GetDlgItem(d.m_hWnd, IDC_NAME), WM_KEYDOWN, 'A', 0);
        d.PostMessage(WM_END_WITH, 5);
    };
    EXPECT_EQ(dialog.DoModal(), 5);
    ASSERT_FALSE(dialog.preTranslated.empty());
    EXPECT_EQ(dialog.preTranslated.front(), static_cast<UINT>(WM_KEYDOWN));
}

TEST(DoModal, OkExchangesTheData) {
    CTestDialog dialog;
    dialog.m_name = "initial";
    // The first exchange has already put "initial" into the control here. The posted OK then runs
    // the exchange the other way, so the members take the values set below.
    dialog.afterInit = [](CTestDialog& d) {
        EXPECT_EQ(d.m_nameEdit.m_hWnd, ::GetDlgItem(d.m_hWnd, IDC_NAME));
        CString shown;
        d.GetDlgItemText(IDC_NAME, shown);
        EXPECT_EQ(shown, "initial");
        d.m_nameEdit.SetWindowText("typed");
        d.CheckDlgButton(IDC_ENABLE, BST_CHECKED);
        d.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(d.m_hWnd, IDOK)));
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "typed");
    EXPECT_EQ(dialog.m_enable, BST_CHECKED);
}

TEST(DoModal, InvalidNumberKeepsTheDialogOpenAndSaysWhy) {
    // Must exist before DoModal, so that the message box raised by the failed exchange is caught
    // and its text can be checked.
    sv::win::MessageBoxInterceptor boxes;
    CTestDialog dialog;
    dialog.exchangeNumber = true;
    dialog.afterInit = [](CTestDialog& d) {
        // Begins with digits but is not an integer as a whole; it must be refused, not read as 12.
        d.SetDlgItemText(IDC_NUMBER, "12x");
        d.PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // Reached only if the failed OK leaves the dialog open; otherwise DoModal would return
        // IDOK instead of 77.
        d.PostMessage(WM_END_WITH, 77);
    };
    EXPECT_EQ(dialog.DoModal(), 77);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter an integer.");
    EXPECT_EQ(dialog.m_number, 0) << "untouched on failure";
}

TEST(ModelessDialog, CreatedFromTheTemplateWithControlAccess) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    ASSERT_NE(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.initCount, 1);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Test Dialog");

    CWnd* label = dialog.GetDlgItem(IDC_LABEL);
    ASSERT_NE(label, nullptr);
    CString labelText;
    label->GetWindowText(labelText);
    EXPECT_EQ(labelText, "Label");

    ASSERT_NE(dialog.m_choice.m_hWnd, nullptr) << "subclassed by DDX_Control in OnInitDialog";
    // DDX_Control ties the member itself to the window, so FromHandle gives back that same object.
    EXPECT_EQ(CWnd::FromHandle(dialog.m_choice.m_hWnd), &dialog.m_choice);
    dialog.m_choice.AddString("Infrastructure");
    dialog.m_choice.AddString("Ad hoc");
    // Index 1 is "Ad hoc" only while the list keeps the order of insertion; a sorted list would
    // put it at 0.
    dialog.m_choice.SetCurSel(1);
    CString item;
    dialog.m_choice.GetLBText(dialog.m_choice.GetCurSel(), item);
    EXPECT_EQ(item, "Ad hoc");

    HWND check = ::GetDlgItem(dialog.m_hWnd, IDC_ENABLE);
    // Sends the notice that a click produces, without changing the check box itself.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ENABLE, BN_CLICKED), reinterpret_cast<LPARAM>(check));
    EXPECT_EQ(dialog.enableClicks, 1);

    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_choice.m_hWnd, nullptr) << "controls are detached with their windows";
}

TEST(ModelessDialog, MissingTemplateFails) {
    // Number 9999 has no template: Create reports FALSE and leaves no window, while DoModal
    // returns -1.
    CDialog dialog;
    EXPECT_FALSE(dialog.Create(9999));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    CDialog modal(9999);
    EXPECT_EQ(modal.DoModal(), -1);
}
