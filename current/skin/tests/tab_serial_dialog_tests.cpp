// Wine tests of the page host: pages made from run-time classes on a template of the test's
// own, as hidden children of a host window on the frame rectangle, shown one at a time.
#include "current/skin/skin_page_dialog.h"
#include "current/skin/tab_serial_dialog.h"
#include "platform/mfc/mfc.h"
#include "platform/win/message_loop.h"

#include "tab_serial_dialog_ids.h"

#include <gtest/gtest.h>

namespace {

// Counts destroyed CHostedPage objects. SetUp zeroes it, so a test sees only its own pages; pages
// of other classes are not counted.
int g_pagesDeleted = 0;

class CHostedPage : public CDialog {
    DECLARE_DYNCREATE(CHostedPage)
public:
    ~CHostedPage() override { ++g_pagesDeleted; }
};
IMPLEMENT_DYNCREATE(CHostedPage, CDialog)

// A class the host cannot create: it has no dynamic constructor.
class CFixedPage : public CDialog {
    // DECLARE_DYNAMIC supplies run-time class information without a creation function, so
    // CRuntimeClass::CreateObject returns null for this class. PagesThatCannotBeMade relies on
    // that failure.
    DECLARE_DYNAMIC(CFixedPage)
};
IMPLEMENT_DYNAMIC(CFixedPage, CDialog)

constexpr RECT kFrame = {158, 116, 751, 434};

// Gives each test a visible owner window and a host that places its pages on kFrame. The host is
// declared after the owner, so it is also destructed before it.
class TabSerialDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_pagesDeleted = 0;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "Page host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 800,
                                   520, nullptr, nullptr));
        host.SetOwner(&owner);
        host.SetFrameRect(kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
    }
    void TearDown() override {
        // The pages are child windows of the owner, so the host destroys them while the owner
        // still exists.
        host.DestroyPages();
        owner.DestroyWindow();
        sv::win::PumpPendingMessages();
    }
    CWnd* Add(UINT templateId = IDD_TEST_HOSTED_PAGE) {
        CWnd* page = reinterpret_cast<CWnd*>(0xdeadbeef);
        EXPECT_TRUE(host.AddPage(&page, templateId, RUNTIME_CLASS(CHostedPage)));
        return page;
    }
    static bool Visible(CWnd* page) { return (page->GetStyle() & WS_VISIBLE) != 0; }
    // Paints what is pending, so a later repaint request shows as an update region.
    void Settle() {
        sv::win::PumpPendingMessages();
        ::UpdateWindow(owner.GetSafeHwnd());
    }

    CWnd owner;
    CTabSerialDialog host;
};

TEST_F(TabSerialDialogTest, APageIsAHiddenChildOnTheFrameWithTheTemplatesControls) {
    CWnd* page = Add();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->GetSafeHwnd());
    EXPECT_EQ(owner.GetSafeHwnd(), ::GetParent(page->GetSafeHwnd()));
    EXPECT_TRUE(page->GetStyle() & WS_CHILD) << std::hex << page->GetStyle();
    EXPECT_FALSE(Visible(page)) << "the template's WS_VISIBLE does not show it";

    // GetWindowRect answers in screen coordinates. Mapping the rectangle as two points brings it
    // into the owner's client coordinates, in which kFrame is given.
    RECT placed = {};
    ::GetWindowRect(page->GetSafeHwnd(), &placed);
    ::MapWindowPoints(nullptr, owner.GetSafeHwnd(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(kFrame.left, placed.left);
    EXPECT_EQ(kFrame.top, placed.top);
    EXPECT_EQ(kFrame.right, placed.right);
    EXPECT_EQ(kFrame.bottom, placed.bottom);

    // The control keeps the template's place inside the page.
    RECT unit = {10, 12, 70, 22};
    ::MapDialogRect(page->GetSafeHwnd(), &unit);
    // By now unit holds pixels: MapDialogRect converted it from dialog units with the page's own
    // font, so the test needs no fixed pixel sizes.
    RECT text = {};
    HWND control = ::GetDlgItem(page->GetSafeHwnd(), IDC_TEST_HOSTED_TEXT);
    ASSERT_TRUE(control);
    ::GetWindowRect(control, &text);
    ::MapWindowPoints(nullptr, page->GetSafeHwnd(), reinterpret_cast<POINT*>(&text), 2);
    EXPECT_EQ(unit.left, text.left);
    EXPECT_EQ(unit.top, text.top);
    EXPECT_EQ(unit.right - unit.left, text.right - text.left);
}

TEST_F(TabSerialDialogTest, ShowPageShowsOnlyThatPageAndRepaintsTheOwner) {
    CWnd* a = Add();
    CWnd* b = Add();
    // The rows run in order on the same two pages, so b must hide a, and the null row must hide b.
    // The last two rows return FALSE yet still have to repaint the owner.
    const struct {
        CWnd* shown;
        BOOL result;
        bool aVisible, bVisible;
    } kCases[] = {
        {a, TRUE, true, false},
        {b, TRUE, false, true},
        {nullptr, FALSE, false, false}, // an empty back-stack's null leaves the frame empty
        {&owner, FALSE, false, false},  // a window that is not hosted
    };
    for (const auto& c : kCases) {
        Settle();
        // Nothing may be waiting for paint here, otherwise the update region found after ShowPage
        // could be an older one.
        EXPECT_FALSE(::GetUpdateRect(owner.GetSafeHwnd(), nullptr, FALSE));
        EXPECT_EQ(c.result, host.ShowPage(c.shown));
        EXPECT_EQ(c.aVisible, Visible(a));
        EXPECT_EQ(c.bVisible, Visible(b));
        RECT update = {};
        EXPECT_TRUE(::GetUpdateRect(owner.GetSafeHwnd(), &update, FALSE));
        RECT client = {};
        ::GetClientRect(owner.GetSafeHwnd(), &client);
        EXPECT_EQ(client.right, update.right);
        EXPECT_EQ(client.bottom, update.bottom);
    }
}

TEST_F(TabSerialDialogTest, NavigationThroughTheBackStack) {
    CWnd* a = Add();
    CWnd* b = Add();
    CWnd* c = Add();
    // c is shown without being pushed, so the stack holds a and b, and the first pop returns b,
    // the page to go back to.
    host.PushPage(a);
    host.PushPage(b);
    host.ShowPage(c);
    EXPECT_TRUE(Visible(c));
    EXPECT_TRUE(host.ShowPage(host.PopPage())); // Back
    EXPECT_TRUE(Visible(b));
    EXPECT_FALSE(Visible(c));
    // The stack is a, b again. PopAllPages returns its bottom entry, a, and leaves it empty, so
    // the next PopPage gives null.
    host.PushPage(b);
    EXPECT_EQ(a, host.PopAllPages()); // a tab abandons the sequence
    EXPECT_EQ(nullptr, host.PopPage());
    EXPECT_FALSE(host.ShowPage(host.PopPage()));
    EXPECT_FALSE(Visible(a) || Visible(b) || Visible(c));
}

TEST_F(TabSerialDialogTest, PagesThatCannotBeMade) {
    // The pointer starts non-null to show that a failed AddPage clears it; from a null start the
    // check would pass even if nothing were written.
    CWnd* page = reinterpret_cast<CWnd*>(0xdeadbeef);
    EXPECT_FALSE(host.AddPage(&page, IDD_TEST_HOSTED_PAGE, RUNTIME_CLASS(CFixedPage)));
    EXPECT_EQ(nullptr, page);

    // A template that does not load: the object is hosted without a window.
    CWnd* windowless = Add(IDD_TEST_MISSING_PAGE);
    ASSERT_NE(nullptr, windowless);
    EXPECT_FALSE(windowless->GetSafeHwnd());
    CWnd* real = Add();
    // Being hosted decides the result, not having a window: this page returns TRUE and hides the
    // others, while an unhosted window returns FALSE.
    EXPECT_TRUE(host.ShowPage(windowless));
    EXPECT_FALSE(Visible(real));
    EXPECT_TRUE(host.ShowPage(real));
    EXPECT_TRUE(Visible(real));

    host.DestroyPages();
    // The two are the windowless page and the real one. The CFixedPage attempt made no object.
    EXPECT_EQ(2, g_pagesDeleted);
}

TEST_F(TabSerialDialogTest, DestroyPagesAndTheDestructorDestroyEveryPage) {
    CWnd* a = Add();
    HWND aWindow = a->GetSafeHwnd();
    host.PushPage(a);
    host.DestroyPages();
    EXPECT_FALSE(::IsWindow(aWindow));
    EXPECT_EQ(1, g_pagesDeleted);
    // DestroyPages empties the back stack too, so no pointer to the deleted page can be popped.
    EXPECT_EQ(nullptr, host.PopPage());
    EXPECT_FALSE(host.ShowPage(nullptr));

    HWND bWindow = nullptr;
    {
        // The inner scope runs the destructor without a DestroyPages call. The page's window is
        // already gone by then, and the count of 2 shows its object is still deleted exactly once.
        CTabSerialDialog scoped;
        scoped.SetOwner(&owner);
        CWnd* b = nullptr;
        ASSERT_TRUE(scoped.AddPage(&b, IDD_TEST_HOSTED_PAGE, RUNTIME_CLASS(CHostedPage)));
        bWindow = b->GetSafeHwnd();
        // A page destroyed from outside is only deleted.
        ::DestroyWindow(bWindow);
    }
    EXPECT_FALSE(::IsWindow(bWindow));
    EXPECT_EQ(2, g_pagesDeleted);
}

TEST_F(TabSerialDialogTest, ASkinPageKeepsEnterAndEscapeAndErasesNothing) {
    CWnd* page = nullptr;
    ASSERT_TRUE(host.AddPage(&page, IDD_TEST_HOSTED_PAGE, RUNTIME_CLASS(CSkinPageDialog)));
    ASSERT_TRUE(page->GetSafeHwnd());
    host.ShowPage(page);
    // CDialog's own handling of both commands calls EndDialog, which hides the window, so the page
    // must still be visible as well as alive.
    for (WPARAM command : {WPARAM{IDOK}, WPARAM{IDCANCEL}}) {
        EXPECT_EQ(1, page->SendMessage(WM_COMMAND, command)) << command;
        EXPECT_TRUE(::IsWindow(page->GetSafeHwnd())) << command;
        EXPECT_TRUE(Visible(page)) << command;
    }

    // The erase leaves a memory canvas as it was.
    constexpr COLORREF kPoison = RGB(0xde, 0xad, 0xbe);
    HDC screen = ::GetDC(nullptr);
    HDC canvas = ::CreateCompatibleDC(screen);
    // The bitmap is made for the screen and not for the canvas: a new memory device context holds
    // a monochrome bitmap, and one compatible with it would lose the poison colour.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 8, 8);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(canvas, bitmap);
    const RECT all = {0, 0, 8, 8};
    HBRUSH brush = ::CreateSolidBrush(kPoison);
    ::FillRect(canvas, &all, brush);
    // TRUE tells Windows the background is dealt with, and the unchanged pixel shows that nothing
    // was painted.
    EXPECT_EQ(TRUE, page->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas)));
    EXPECT_EQ(kPoison, ::GetPixel(canvas, 4, 4));
    ::SelectObject(canvas, old);
    ::DeleteObject(brush);
    ::DeleteObject(bitmap);
    ::DeleteDC(canvas);
}

} // namespace
