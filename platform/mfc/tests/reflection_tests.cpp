// Reflection: a control's own WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR* and WM_DRAWITEM offered back
// to it before its parent's map; the entries whose handlers may pass a message on; and the
// plain window-message entries of controls.
#include "platform/mfc/mfc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends messages to a real parent window and its child button and compares the strings their
// handlers append to g_calls, so the tests check both which handler ran and in what order. The
// fixture empties the trace, creates the parent, then the child inside it. Notify and Command use
// SendMessage on the parent, as a control would, so the trace is complete when they return.
// Handlers steer the routing by their return value: TRUE or a brush ends it at the child, while
// FALSE or a null brush lets the parent's map have the message.
constexpr UINT ID_CHILD = 500;
// NM_FIRST is an unsigned zero, so the subtraction wraps to 0xFFFFFFA6, the usual form of a
// notification code. It differs from NM_CLICK, so each code reaches its own pair of handlers.
constexpr UINT NM_PASS_ON = NM_FIRST - 90; // a code the child sees and lets the parent see too

std::vector<std::string> g_calls;

class CReflectingButton : public CButton {
public:
    HBRUSH brush = nullptr;
    int subclassCalls = 0;
    UINT lastDrawnItem = 0;

    void DrawItem(LPDRAWITEMSTRUCT item) override { lastDrawnItem = item->itemID; }

protected:
    void PreSubclassWindow() override { ++subclassCalls; }
    afx_msg void OnClickedSelf() { g_calls.push_back("child clicked"); }
    afx_msg BOOL OnClickNotify(NMHDR*, LRESULT*) {
        g_calls.push_back("child click");
        return TRUE;
    }
    afx_msg BOOL OnPassOn(NMHDR*, LRESULT*) {
        g_calls.push_back("child pass-on");
        return FALSE;
    }
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
        g_calls.push_back("child colour " + std::to_string(nCtlColor));
        if (brush)
            pDC->SetTextColor(RGB(1, 2, 3));
        return brush;
    }
    afx_msg void OnKeyUp(UINT nChar, UINT, UINT) { g_calls.push_back("keyup " + std::to_string(nChar)); }
    afx_msg void OnChar(UINT nChar, UINT, UINT) { g_calls.push_back("char " + std::to_string(nChar)); }
    afx_msg BOOL OnSetCursor(CWnd*, UINT nHitTest, UINT message) {
        g_calls.push_back("setcursor " + std::to_string(nHitTest) + "," + std::to_string(message));
        return TRUE;
    }
    afx_msg LRESULT OnNcHitTest(CPoint point) {
        g_calls.push_back("hittest " + std::to_string(point.x) + "," + std::to_string(point.y));
        return HTTRANSPARENT;
    }
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    afx_msg void OnMouseLeave() { g_calls.push_back("leave"); }
    afx_msg void OnSetFocus(CWnd*) { g_calls.push_back("focus"); }
    afx_msg void OnKillFocus(CWnd*) { g_calls.push_back("unfocus"); }
    afx_msg BOOL OnMouseWheel(UINT, short zDelta, CPoint) {
        g_calls.push_back("wheel " + std::to_string(zDelta));
        return TRUE;
    }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
        g_calls.push_back("vscroll " + std::to_string(nSBCode) + "," + std::to_string(nPos) +
                          (pScrollBar ? ",bar" : ",window"));
    }
    DECLARE_MESSAGE_MAP()
};

// The ON_WM_ entries name no handler and bind to fixed member names, such as OnKeyUp or CtlColor,
// so those members cannot be renamed. The _EX entries need handlers that return BOOL, since the
// return value decides whether the parent is asked.
BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClickedSelf)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClickNotify)
ON_NOTIFY_REFLECT_EX(NM_PASS_ON, OnPassOn)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_KEYUP()
ON_WM_CHAR()
ON_WM_SETCURSOR()
ON_WM_NCHITTEST()
ON_WM_GETDLGCODE()
ON_WM_MOUSELEAVE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

class CBaseParent : public CWnd {
protected:
    // The 7 written to *result becomes the return value of the SendMessage call, which lets a test
    // tell that this handler supplied the answer.
    afx_msg BOOL OnBaseTip(UINT id, NMHDR*, LRESULT* result) {
        g_calls.push_back("base tip " + std::to_string(id));
        *result = 7;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseParent, CWnd)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnBaseTip)
END_MESSAGE_MAP()

class CParent : public CBaseParent {
protected:
    afx_msg void OnChildClicked() { g_calls.push_back("parent clicked"); }
    afx_msg void OnChildFocus() { g_calls.push_back("parent setfocus"); }
    afx_msg void OnClick(NMHDR*, LRESULT*) { g_calls.push_back("parent click"); }
    afx_msg void OnPassOn(NMHDR*, LRESULT*) { g_calls.push_back("parent pass-on"); }
    afx_msg BOOL OnTip(UINT id, NMHDR*, LRESULT*) {
        g_calls.push_back("derived tip " + std::to_string(id));
        return id == ID_CHILD; // others go on to the base map
    }
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
        g_calls.push_back("parent colour " + std::to_string(nCtlColor));
        return static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    }
    afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT) { g_calls.push_back("parent draw"); }
    DECLARE_MESSAGE_MAP()
};

// OnChildClicked and OnClick are mapped although the tests expect them to stay silent: without
// these entries, their absence from the trace would not show that the child had taken the message.
BEGIN_MESSAGE_MAP(CParent, CBaseParent)
ON_BN_CLICKED(ID_CHILD, OnChildClicked)
ON_CONTROL(BN_SETFOCUS, ID_CHILD, OnChildFocus)
ON_NOTIFY(NM_CLICK, ID_CHILD, OnClick)
ON_NOTIFY(NM_PASS_ON, ID_CHILD, OnPassOn)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnTip)
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class ReflectionTest : public ::testing::Test {
protected:
    CParent parent;
    CReflectingButton child;
    void SetUp() override {
        g_calls.clear();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
        ASSERT_TRUE(child.Create("child", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 50, 20), &parent, ID_CHILD));
    }
    LRESULT Notify(UINT code, UINT_PTR id, HWND from) {
        NMHDR header{from, id, code};
        return parent.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
    }
    LRESULT Command(UINT code) {
        // The id goes in the low word and the notification code in the high word; the window
        // handle in lParam marks the message as coming from a control, not a menu.
        return parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CHILD, code),
                                  reinterpret_cast<LPARAM>(child.m_hWnd));
    }
};

} // namespace

TEST_F(ReflectionTest, ControlNotificationsGoToTheControlFirst) {
    Command(BN_CLICKED);
    Command(BN_SETFOCUS);
    Notify(NM_CLICK, ID_CHILD, child.m_hWnd);
    Notify(NM_PASS_ON, ID_CHILD, child.m_hWnd);
    const std::vector<std::string> expected = {"child clicked", "parent setfocus", "child click",
                                               "child pass-on", "parent pass-on"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(ReflectionTest, ExRangeEntriesPassOnToTheBaseMap) {
    // OnTip returns FALSE for 501, so OnBaseTip runs and sets 7; for 500 below it returns TRUE and
    // the base map is not reached.
    EXPECT_EQ(Notify(TTN_NEEDTEXTA, ID_CHILD + 1, nullptr), 7);
    Notify(TTN_NEEDTEXTA, ID_CHILD, nullptr);
    const std::vector<std::string> expected = {"derived tip 501", "base tip 501", "derived tip 500"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(ReflectionTest, ControlColoursFromTheControlUnlessItHasNoBrush) {
    CClientDC dc(&child);
    auto colour = [&] {
        return reinterpret_cast<HBRUSH>(parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc.m_hDC),
                                                           reinterpret_cast<LPARAM>(child.m_hWnd)));
    };
    EXPECT_EQ(colour(), GetStockObject(GRAY_BRUSH)) << "no brush: the parent's colours";
    child.brush = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(colour(), child.brush);
    // Read from the DC whose handle was sent, which shows that the CDC given to the child wraps
    // that same DC.
    EXPECT_EQ(GetTextColor(dc.m_hDC), RGB(1, 2, 3));
    // The 3 is CTLCOLOR_BTN. The first call asks the child, gets null and goes on to the parent;
    // the second ends at the child, so two messages leave three entries.
    const std::vector<std::string> expected = {"child colour 3", "parent colour 3", "child colour 3"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(ReflectionTest, OwnerDrawnControlDrawsItsOwnItem) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = ID_CHILD;
    item.itemID = 42;
    item.hwndItem = child.m_hWnd;
    EXPECT_EQ(parent.SendMessage(WM_DRAWITEM, ID_CHILD, reinterpret_cast<LPARAM>(&item)), TRUE);
    EXPECT_EQ(child.lastDrawnItem, 42u);
    item.hwndItem = nullptr; // no control object: the parent's handler
    parent.SendMessage(WM_DRAWITEM, ID_CHILD, reinterpret_cast<LPARAM>(&item));
    // Two messages were sent but only the second left an entry, as the first went to the child's
    // DrawItem, which records nothing here.
    EXPECT_EQ(g_calls, std::vector<std::string>{"parent draw"});
}

TEST_F(ReflectionTest, PreSubclassWindowRunsOncePerRouting) {
    EXPECT_EQ(child.subclassCalls, 1) << "after Create";
    HWND hWnd = child.UnsubclassWindow();
    ASSERT_TRUE(child.SubclassWindow(hWnd));
    EXPECT_EQ(child.subclassCalls, 2);
}

TEST_F(ReflectionTest, ControlWindowMessagesReachTheirHandlers) {
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* call; // nullptr: checked by result only
        LRESULT result;
    };
    // Packed arguments are checked by their unpacked values: -120 travels as the WORD 0xFF88 and
    // must come back as a signed short, SB_THUMBPOSITION is 4, and WM_MOUSEMOVE is 512. A zero
    // lParam in WM_VSCROLL means the window's own bar, hence a null pScrollBar.
    const Case cases[] = {
        {WM_KEYUP, VK_DOWN, 1, "keyup 40", 0},
        {WM_CHAR, 'a', 1, "char 97", 0},
        {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "setcursor 1,512", TRUE},
        {WM_NCHITTEST, 0, MAKELPARAM(12, 34), "hittest 12,34", HTTRANSPARENT},
        {WM_GETDLGCODE, 0, 0, nullptr, DLGC_WANTALLKEYS},
        {WM_MOUSELEAVE, 0, 0, "leave", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0, "wheel -120", TRUE},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 9), 0, "vscroll 4,9,window", 0},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(child.SendMessage(c.message, c.wParam, c.lParam), c.result) << c.message;
        if (c.call)
            EXPECT_EQ(g_calls, std::vector<std::string>{c.call}) << c.message;
    }
}
