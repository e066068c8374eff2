// The wizard form of CPropertySheet: page order, the leave and enter calls, the buttons that
// PSM_SETWIZBUTTONS sets, Finish and a Cancel that can be disabled. Each test drives the modal
// loop from a message it posts before the loop starts.
#include "platform/mfc/mfc.h"
#include "platform/win/message_loop.h"

#include "test_dialog_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Tests the wizard by running a script inside its own modal loop. CTestSheet posts WM_RUN_STEPS to
// itself during initialisation, and the loop then delivers it to OnRunSteps, which calls the
// test's lambda while DoModal is still waiting. The lambda presses buttons, checks the state and
// finally has to close the sheet, or DoModal would not return. The pages write their enter and
// leave calls into one shared journal, so a single string shows the order of the visits.
constexpr UINT WM_RUN_STEPS = WM_APP + 30;

// Notes its visits in a shared journal ("A+" entered, "A-" left); `refuseLeave` keeps it.
class CJournalPage : public CPropertyPage {
public:
    // The page keeps a reference to the journal, so the string must outlive it.
    CJournalPage(UINT id, const char* name, std::string& journal)
        : CPropertyPage(id), m_name(name), m_journal(journal) {}
    BOOL OnSetActive() override {
        m_journal += m_name + "+";
        return TRUE;
    }
    // A refused leave is written as "!", so the journal shows that the page was asked even though
    // nothing moved.
    BOOL OnKillActive() override {
        m_journal += m_name + (refuseLeave ? "!" : "-");
        return !refuseLeave;
    }
    bool refuseLeave = false;

private:
    std::string m_name;
    std::string& m_journal;
};

class CTestSheet : public CPropertySheet {
public:
    CTestSheet() : CPropertySheet("Test Wizard") {}
    std::function<void(CTestSheet&)> steps;
    std::string commands;

    BOOL OnInitDialog() override {
        CPropertySheet::OnInitDialog();
        // Posting instead of sending lets the initialisation finish first, so the steps run from
        // the modal loop.
        PostMessage(WM_RUN_STEPS);
        return TRUE;
    }
    // Sends the command a click would cause, and returns after it has been handled, so the result
    // can be checked on the next line. It also goes out for a disabled button, which leaves it to
    // the sheet to ignore the press.
    void Press(UINT id) {
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, id)));
    }
    void Buttons(DWORD flags) {
        // The flags are posted, so the queue has to be pumped before the buttons show them.
        PostMessage(PSM_SETWIZBUTTONS, 0, flags);
        sv::win::PumpPendingMessages();
    }
    bool Enabled(UINT id) const { return ::IsWindowEnabled(::GetDlgItem(m_hWnd, id)) != FALSE; }
    bool Visible(UINT id) const { return ::IsWindowVisible(::GetDlgItem(m_hWnd, id)) != FALSE; }

protected:
    afx_msg LRESULT OnRunSteps(WPARAM, LPARAM) {
        // An empty std::function throws when called, so a sheet without steps skips the call.
        if (steps)
            steps(*this);
        return 0;
    }
    afx_msg void OnBackSeen() { commands += "back;"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestSheet, CPropertySheet)
ON_MESSAGE(WM_RUN_STEPS, OnRunSteps)
ON_COMMAND(ID_WIZBACK, OnBackSeen)
END_MESSAGE_MAP()

struct ThreePages {
    // Declared before the pages so that it is constructed before them and destroyed after them, as
    // they hold references to it.
    std::string journal;
    CJournalPage a{IDD_TEST_PAGE_A, "A", journal};
    CJournalPage b{IDD_TEST_PAGE_B, "B", journal};
    // Uses the same dialog template as page A; only the name tells the two apart in the journal.
    CJournalPage c{IDD_TEST_PAGE_A, "C", journal};
    void AddTo(CTestSheet& sheet) {
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        sheet.AddPage(&c);
        sheet.SetWizardMode();
    }
};

} // namespace

TEST(PropertySheetWizard, NextAndBackLeaveAndEnterPagesInOrder) {
    CTestSheet sheet;
    ThreePages pages;
    pages.AddTo(sheet);
    int activeSeenByB = -2;
    std::string seen;
    sheet.steps = [&](CTestSheet& s) {
        EXPECT_EQ(0, s.GetActiveIndex());
        EXPECT_TRUE(pages.a.IsWindowVisible());
        EXPECT_EQ(nullptr, pages.b.m_hWnd) << "a page is created on its first visit";
        // Next must be enabled first, because a press of a disabled Next does not move.
        s.Buttons(PSWIZB_NEXT);
        s.Press(ID_WIZNEXT);
        EXPECT_EQ(1, s.GetActiveIndex());
        EXPECT_TRUE(pages.b.IsWindowVisible());
        EXPECT_FALSE(pages.a.IsWindowVisible());
        EXPECT_EQ(::GetParent(pages.b.m_hWnd), s.m_hWnd);
        activeSeenByB = s.GetActiveIndex();
        s.Buttons(PSWIZB_BACK | PSWIZB_NEXT);
        s.Press(ID_WIZNEXT);
        s.Press(ID_WIZBACK);
        EXPECT_EQ(1, s.GetActiveIndex());
        seen = s.commands;
        s.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    // Opening gives A+, the first Next A-B+, the second B-C+, and Back C-B+. EndDialog adds
    // nothing, so closing in this way does not ask the page to leave.
    EXPECT_EQ("A+A-B+B-C+C-B+", pages.journal);
    EXPECT_EQ(1, activeSeenByB);
    EXPECT_EQ("back;", seen) << "the sheet's own map hears the button before the move";
    EXPECT_EQ(nullptr, pages.b.m_hWnd) << "the pages go with the sheet";
}

TEST(PropertySheetWizard, APageThatRefusesToLeaveStays) {
    CTestSheet sheet;
    ThreePages pages;
    pages.AddTo(sheet);
    pages.a.refuseLeave = true;
    sheet.steps = [&](CTestSheet& s) {
        s.Buttons(PSWIZB_NEXT);
        s.Press(ID_WIZNEXT);
        EXPECT_EQ(0, s.GetActiveIndex());
        s.EndDialog(IDCANCEL);
    };
    sheet.DoModal();
    // There is no B+, so the next page must not be entered once the current one has refused.
    EXPECT_EQ("A+A!", pages.journal);
}

TEST(PropertySheetWizard, WizardButtonsFollowTheFlags) {
    struct Case {
        DWORD flags;
        bool back, next, nextVisible, finish, finishVisible;
    };
    // Next stays visible but disabled when its flag is missing. With either Finish flag the Finish
    // button is shown and Next is hidden, and the disabled form is visible but cannot be pressed.
    const Case cases[] = {
        {0, false, false, true, false, false},
        {PSWIZB_NEXT, false, true, true, false, false},
        {PSWIZB_BACK | PSWIZB_NEXT, true, true, true, false, false},
        {PSWIZB_BACK, true, false, true, false, false},
        {PSWIZB_FINISH, false, false, false, true, true},
        {PSWIZB_DISABLEDFINISH, false, false, false, false, true},
    };
    CTestSheet sheet;
    ThreePages pages;
    pages.AddTo(sheet);
    sheet.steps = [&](CTestSheet& s) {
        // One sheet goes through the whole table, so new flags must replace the earlier ones and
        // not add to them.
        for (const Case& c : cases) {
            s.Buttons(c.flags);
            EXPECT_EQ(c.back, s.Enabled(ID_WIZBACK)) << c.flags;
            EXPECT_EQ(c.next, s.Enabled(ID_WIZNEXT)) << c.flags;
            EXPECT_EQ(c.nextVisible, s.Visible(ID_WIZNEXT)) << c.flags;
            EXPECT_EQ(c.finish, s.Enabled(ID_WIZFINISH)) << c.flags;
            EXPECT_EQ(c.finishVisible, s.Visible(ID_WIZFINISH)) << c.flags;
        }
        // A disabled Next does not move.
        s.Buttons(0);
        s.Press(ID_WIZNEXT);
        EXPECT_EQ(0, s.GetActiveIndex());
        s.Buttons(PSWIZB_FINISH);
        s.Press(ID_WIZFINISH);
    };
    // Finish ends the loop with its own button id as the result.
    EXPECT_EQ(static_cast<INT_PTR>(ID_WIZFINISH), sheet.DoModal());
}

TEST(PropertySheetWizard, ADisabledCancelKeepsTheWizard) {
    CTestSheet sheet;
    ThreePages pages;
    pages.AddTo(sheet);
    sheet.steps = [&](CTestSheet& s) {
        // While Cancel is disabled, neither its command nor WM_CLOSE may end the loop. Once it is
        // enabled again, the same WM_CLOSE closes the sheet and DoModal returns IDCANCEL.
        s.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        s.Press(IDCANCEL);
        s.SendMessage(WM_CLOSE);
        EXPECT_TRUE(s.ContinueModal());
        s.GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
        s.SendMessage(WM_CLOSE);
    };
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

TEST(PropertySheetWizard, RefusesToRunWithoutPagesOrWizardMode) {
    CTestSheet empty;
    empty.SetWizardMode();
    // Wizard mode without pages and a page without wizard mode are both refused with -1. No steps
    // are set, because the modal loop is not expected to start.
    EXPECT_EQ(-1, empty.DoModal());
    CTestSheet tabbed;
    ThreePages pages;
    tabbed.AddPage(&pages.a);
    EXPECT_EQ(-1, tabbed.DoModal());
}
