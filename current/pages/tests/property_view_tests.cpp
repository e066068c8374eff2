// The tabbed property view: activation without reloading, removal, keyboard switching,
// pages that refuse to be left, and scroll sizes from the page.
#include "current/pages/property_view.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/data_exchange.h"

#include <gtest/gtest.h>

namespace {

// Shown as far as the window itself goes (the test's top-level window stays hidden).
bool Shown(const CWnd* window) {
    // Reads the window's own style bit, because IsWindowVisible also needs every ancestor visible
    // and the host is created without WS_VISIBLE.
    return (window->GetStyle() & WS_VISIBLE) != 0;
}

// A page that counts how often its data is loaded into the controls and, while valid is false,
// refuses to have it stored. Tests tell a reload from a mere show by the count.
class CCountingPage : public CPropertyViewPage {
public:
    CCountingPage() : CPropertyViewPage(IDD_WLAN_STATISTICS_PAGE) {}
    int loads = 0;
    bool valid = true;

protected:
    // The exchange runs in two directions: with m_bSaveAndValidate false it fills the controls and
    // counts as a load, with true it stores them, and there Fail makes the exchange fail as a bad
    // field would.
    void DoDataExchange(CDataExchange* pDX) override {
        if (!pDX->m_bSaveAndValidate)
            ++loads;
        else if (!valid)
            pDX->Fail();
    }
};

class CTestPropertyView : public CPropertyView {
    DECLARE_DYNCREATE(CTestPropertyView)
public:
    // The page objects are members of the view, so they outlive the removal of their tabs and can
    // be added again.
    CCountingPage pages[3];
};
IMPLEMENT_DYNCREATE(CTestPropertyView, CPropertyView)

class PropertyViewTest : public ::testing::Test {
protected:
    // The order matters: the view needs the host as its parent, and AddPage is called only once
    // the view has its window.
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500, nullptr, nullptr));
        view = new CTestPropertyView;
        RECT rect{0, 0, 600, 400};
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &host, 1));
        for (int index = 0; index < 3; ++index)
            ASSERT_TRUE(view->AddPage(&view->pages[index], captions[index]));
    }
    // The key state belongs to the thread and outlasts a test, so Control is released here even
    // when a test ends with it down.
    void TearDown() override { SetControl(false); }
    // Changes only Control and Shift in the thread's key table, where the high bit 0x80 means
    // down. Shift is cleared so that a held key on the machine can't turn Ctrl+Tab into
    // Ctrl+Shift+Tab.
    static void SetControl(bool down) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = down ? 0x80 : 0;
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    // Hands the key straight to PreTranslateMessage without a message loop; TRUE means the view
    // took it as a tab switch.
    BOOL Key(WPARAM key) {
        MSG msg{view->m_hWnd, WM_KEYDOWN, key, 0};
        return view->PreTranslateMessage(&msg);
    }
    CWnd host;
    CTestPropertyView* view = nullptr;
    const char* captions[3] = {"One", "Two", "Three"};
};

TEST_F(PropertyViewTest, FirstPageIsActiveWithoutReloadAndOthersAreHidden) {
    EXPECT_EQ(view->GetPageCount(), 3);
    EXPECT_EQ(view->GetActiveIndex(), 0);
    EXPECT_EQ(view->pages[0].loads, 1); // its OnInitDialog only
    EXPECT_TRUE(Shown(&view->pages[0]));
    EXPECT_FALSE(Shown(&view->pages[1]));
    EXPECT_FALSE(Shown(&view->pages[2]));
    EXPECT_FALSE(view->pages[1].IsWindowEnabled());
    EXPECT_EQ(view->GetPage(1), &view->pages[1]);
    EXPECT_EQ(view->GetPage(3), nullptr);
    EXPECT_EQ(view->GetPageIndex(&view->pages[2]), 2);
    EXPECT_FALSE(view->AddPage(&view->pages[1])); // already on a tab
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so either one left on the page
    // fails this.
    EXPECT_FALSE(view->pages[0].GetStyle() & WS_CAPTION);
    char text[16] = {};
    TCITEMA item{TCIF_TEXT};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    view->GetTabControl().GetItem(2, &item);
    EXPECT_STREQ(text, "Three");

    // Page 2 was loaded once when its dialog was created, so this activation brings its count to
    // 2, while page 0 above stayed at 1.
    EXPECT_TRUE(view->SetActivePage(2));
    EXPECT_EQ(view->pages[2].loads, 2); // activation reloads
    EXPECT_TRUE(Shown(&view->pages[2]));
    EXPECT_FALSE(Shown(&view->pages[0]));
    EXPECT_EQ(view->GetTabControl().GetCurSel(), 2);
    EXPECT_FALSE(view->SetActivePage(7));
}

TEST_F(PropertyViewTest, RemovingTheActiveTabActivatesTheFirst) {
    ASSERT_TRUE(view->SetActivePage(1));
    EXPECT_TRUE(view->RemovePage(1));
    EXPECT_EQ(view->GetPageCount(), 2);
    EXPECT_EQ(view->GetActiveIndex(), 0);
    // Removal destroys the page's window and clears its link to the view, but the C++ object lives
    // on.
    EXPECT_FALSE(view->pages[1].IsWindow());
    EXPECT_EQ(view->pages[1].m_pOwnerView, nullptr);
    EXPECT_TRUE(Shown(&view->pages[0]));
    // The same page object can come back.
    EXPECT_TRUE(view->AddPage(&view->pages[1], "Two"));
    // An added page goes to the end: after the removal One and Three hold 0 and 1, so Two gets 2.
    EXPECT_EQ(view->GetPageIndex(&view->pages[1]), 2);
    view->RemovePage(0);
    view->RemovePage(0);
    view->RemovePage(0);
    EXPECT_EQ(view->GetActiveIndex(), -1);
}

TEST_F(PropertyViewTest, ControlKeysMoveBetweenTabsAndWrap) {
    SetControl(true);
    // From tab 0 Page Up wraps back to 2, Page Down then wraps forward to 0, and Tab steps on to
    // 1.
    EXPECT_TRUE(Key(VK_PRIOR));
    EXPECT_EQ(view->GetActiveIndex(), 2);
    EXPECT_TRUE(Key(VK_NEXT));
    EXPECT_EQ(view->GetActiveIndex(), 0);
    EXPECT_TRUE(Key(VK_TAB));
    EXPECT_EQ(view->GetActiveIndex(), 1);
    MSG pageKey{view->pages[1].m_hWnd, WM_KEYDOWN, VK_TAB, 0};
    EXPECT_FALSE(view->pages[1].PreTranslateMessage(&pageKey)); // the page leaves it to the view
    SetControl(false);
    EXPECT_FALSE(Key(VK_TAB));
    EXPECT_EQ(view->GetActiveIndex(), 1);
}

// Tries the three ways off a page, a direct call, Ctrl+Tab and a mouse click, since each has to
// respect the failed validation.
TEST_F(PropertyViewTest, APageThatFailsValidationCannotBeLeft) {
    view->pages[0].valid = false;
    EXPECT_FALSE(view->SetActivePage(1));
    SetControl(true);
    Key(VK_TAB);
    EXPECT_EQ(view->GetActiveIndex(), 0);
    RECT item{};
    ASSERT_TRUE(view->GetTabControl().GetItemRect(1, &item));
    // The centre of the second tab, in the tab control's client coordinates as mouse messages
    // carry them.
    LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    view->GetTabControl().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->GetTabControl().SendMessage(WM_LBUTTONUP, 0, at);
    // The control's selection and the view's index are checked separately, because a click acts on
    // the control first and a refusal must leave both on tab 0.
    EXPECT_EQ(view->GetTabControl().GetCurSel(), 0);
    EXPECT_EQ(view->GetActiveIndex(), 0);
    view->pages[0].valid = true;
    view->GetTabControl().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    view->GetTabControl().SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(view->GetActiveIndex(), 1);
    EXPECT_TRUE(Shown(&view->pages[1]));
}

TEST_F(PropertyViewTest, PageLargerThanTheViewGivesScrollBars) {
    view->MoveWindow(0, 0, 600, 400);
    EXPECT_FALSE(view->GetStyle() & WS_VSCROLL);
    view->MoveWindow(0, 0, 120, 90);
    EXPECT_TRUE(view->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(view->GetStyle() & WS_HSCROLL);
    CSize total = view->GetTotalSize();
    // Lower bounds only: the scroll extent must hold the page at its created size plus a small
    // margin, whatever else the view adds.
    EXPECT_GE(total.cx, view->pages[0].m_createdWidth + 4);
    EXPECT_GE(total.cy, view->pages[0].m_createdHeight + 2);
}

} // namespace
