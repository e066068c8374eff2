// The static splitter's panes by id and its column layout, a form view from a template, the
// tab control's change veto and a property page as a child window.
#include "platform/mfc/mfc.h"

#include "test_frame_ids.h"

#include <gtest/gtest.h>

namespace {

// Puts views, a tab control and a property page as child windows inside one CHost and checks their
// layout, ids and answers to user actions. Panes are created from a runtime class, so the view
// classes need DECLARE_DYNCREATE and its counterpart. A splitter is first given its grid with
// CreateStatic, then its panes with CreateView, and only then sized. For the tab control, the host
// is the other half of the test: its handlers count the notifications and decide whether a change
// goes through.
class CPlainView : public CView {
    DECLARE_DYNCREATE(CPlainView)
};
IMPLEMENT_DYNCREATE(CPlainView, CView)

class CTestForm : public CFormView {
    DECLARE_DYNCREATE(CTestForm)
public:
    CTestForm() : CFormView(IDD_TEST_FORM) {}
};
IMPLEMENT_DYNCREATE(CTestForm, CFormView)

// A top-level host whose WM_NOTIFY of the tab control a test answers.
class CHost : public CWnd {
public:
    bool veto = false;
    int changes = 0;
    int changings = 0;
    afx_msg void OnChanging(NMHDR*, LRESULT* result) {
        ++changings;
        *result = veto;
    }
    afx_msg void OnChange(NMHDR*, LRESULT*) { ++changes; }
    DECLARE_MESSAGE_MAP()
};
// The 77 is the id the tab control gets in its Create call; with another id there, the
// notifications would miss both handlers.
BEGIN_MESSAGE_MAP(CHost, CWnd)
ON_NOTIFY(TCN_SELCHANGING, 77, OnChanging)
ON_NOTIFY(TCN_SELCHANGE, 77, OnChange)
END_MESSAGE_MAP()

class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, 0, 0, 500, 300, nullptr, nullptr));
    }
    CHost host;
};

TEST_F(SplitterTest, PanesAreFoundByIdAndTheFirstColumnTakesItsIdealWidth) {
    CSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&host, 1, 2));
    EXPECT_EQ(splitter.GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(CPlainView), {10, 10}, nullptr));
    ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(CTestForm), {10, 10}, nullptr));
    // CreateStatic made one row and two columns, so column 2 is out of range and must be refused.
    EXPECT_FALSE(splitter.CreateView(0, 2, RUNTIME_CLASS(CPlainView), {10, 10}, nullptr));
    // CView itself is not dynamically creatable.
    EXPECT_FALSE(splitter.CreateView(0, 0, RUNTIME_CLASS(CView), {10, 10}, nullptr));

    CWnd* left = splitter.GetPane(0, 0);
    CWnd* right = splitter.GetPane(0, 1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_NE(dynamic_cast<CPlainView*>(left), nullptr);
    EXPECT_NE(dynamic_cast<CTestForm*>(right), nullptr);
    EXPECT_EQ(right->GetDlgCtrlID(), splitter.IdFromRowCol(0, 1));
    EXPECT_EQ(splitter.IdFromRowCol(0, 1), static_cast<int>(AFX_IDW_PANE_FIRST) + 1);
    // Finding a control of the template inside the pane shows that the form was built from it.
    EXPECT_NE(GetDlgItem(right->m_hWnd, IDC_FORM_TEXT), nullptr);

    splitter.SetColumnInfo(0, 140, 0);
    splitter.MoveWindow(0, 0, 400, 200);
    RECT leftRect{};
    RECT rightRect{};
    left->GetWindowRect(&leftRect);
    right->GetWindowRect(&rightRect);
    EXPECT_EQ(leftRect.right - leftRect.left, 140);
    // The second column gets what is left: 260 less the gap.
    EXPECT_EQ(rightRect.right - rightRect.left, 400 - 140 - CSplitterWnd::kSplitterGap);
    // Start values that differ from the expected 140 and 0 reveal an output that was never
    // written.
    int current = -1;
    int minimum = -1;
    splitter.GetColumnInfo(0, current, minimum);
    EXPECT_EQ(current, 140);
    EXPECT_EQ(minimum, 0);
}

TEST_F(SplitterTest, ScrollViewShowsBarsOnlyWhenTheTotalIsLarger) {
    CSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&host, 1, 1));
    ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(CTestForm), {10, 10}, nullptr));
    auto* form = dynamic_cast<CScrollView*>(splitter.GetPane(0, 0));
    ASSERT_NE(form, nullptr);
    splitter.MoveWindow(0, 0, 300, 200);
    form->SetScrollSizes(MM_TEXT, {100, 100});
    EXPECT_FALSE(form->GetStyle() & WS_VSCROLL);
    form->SetScrollSizes(MM_TEXT, {1000, 1000});
    EXPECT_TRUE(form->GetStyle() & WS_VSCROLL);
    form->ScrollToPosition({0, 50});
    EXPECT_EQ(form->GetScrollPosition().y, 50);
    // Far past the end: the position must be clamped. The exact limit depends on the visible
    // height, so only an upper bound is checked.
    form->ScrollToPosition({0, 5000});
    EXPECT_LT(form->GetScrollPosition().y, 1000);
}

TEST_F(SplitterTest, TabChangeVetoedBySelChangingKeepsTheTab) {
    CTabCtrl tabs;
    RECT rect{0, 0, 400, 200};
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, rect, &host, 77));
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 0, "One", -1, 11), 0);
    EXPECT_EQ(tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 1, "Two", -1, 22), 1);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetItemData(1), 22);
    EXPECT_EQ(tabs.GetItemData(5), 0);
    tabs.SetCurSel(0);
    RECT item{};
    ASSERT_TRUE(tabs.GetItemRect(1, &item));
    LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);

    host.veto = true;
    // Mouse messages are used because SetCurSel changes the tab without sending TCN_SELCHANGING,
    // so a veto could not be tried with it.
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    tabs.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(host.changings, 1);
    EXPECT_EQ(host.changes, 0);
    EXPECT_EQ(tabs.GetCurSel(), 0);

    host.veto = false;
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    tabs.SendMessage(WM_LBUTTONUP, 0, at);
    // The counters run on from the vetoed click: two questions in all, one completed change.
    EXPECT_EQ(host.changings, 2);
    EXPECT_EQ(host.changes, 1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
}

class CTestPage : public CPropertyPage {
public:
    CTestPage() : CPropertyPage(IDD_TEST_PAGE) {}
    bool valid = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Fails only when saving, so loading the page's controls is not affected by valid; the
        // test sees the failure as FALSE from OnKillActive.
        if (pDX->m_bSaveAndValidate && !valid)
            pDX->Fail();
    }
};

TEST_F(SplitterTest, PropertyPageIsAChildWindowThatEnterDoesNotEnd) {
    CTestPage page;
    ASSERT_TRUE(page.Create(IDD_TEST_PAGE, &host));
    EXPECT_EQ(GetParent(page.m_hWnd), host.m_hWnd);
    EXPECT_TRUE(page.GetStyle() & WS_CHILD);
    EXPECT_TRUE(page.OnSetActive());
    EXPECT_TRUE(page.OnKillActive());
    page.valid = false;
    EXPECT_FALSE(page.OnKillActive());
    // The command that Enter gives a dialog. An ordinary dialog closes on it; a page must outlive
    // it.
    page.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(page.IsWindow());
    EXPECT_EQ(page.GetTemplateId(), static_cast<UINT>(IDD_TEST_PAGE));
}

} // namespace
