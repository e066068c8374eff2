// Message maps: commands, control notifications, WM_NOTIFY and window messages, with the
// derived map tried before its base.
#include "platform/mfc/mfc.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how commands, notifications and window messages find their handlers through the message
// maps of two window classes, one derived from the other. Handlers of both classes append a line
// to the same `calls` vector, so a test can compare which of them ran, in what order and with
// which arguments. The handlers that return a result use different numbers, so the value from
// SendMessage also identifies the one that ran. MessageMapTest creates a new derived window for
// each test, and the later tests use it for default processing, timers, wrappers of other windows
// and detaching on destruction.
constexpr UINT ID_BASE_ONLY = 100;
constexpr UINT ID_DERIVED_ONLY = 101;
constexpr UINT ID_BUTTON = 300;
constexpr UINT ID_RANGE_FIRST = 400;
constexpr UINT ID_RANGE_LAST = 410;
constexpr UINT ID_LIST = 200;
constexpr UINT WM_SHARED = WM_APP + 5;
constexpr UINT WM_BASE_ONLY = WM_APP + 6;
constexpr UINT_PTR kTimerId = 7;

class CBaseWnd : public CWnd {
public:
    std::vector<std::string> calls;

protected:
    // The base map uses this handler for two commands. The derived map has its own entry for
    // ID_DERIVED_ONLY, so only ID_BASE_ONLY should end up here when the window is a CDerivedWnd.
    afx_msg void OnBaseCommand() { calls.push_back("base command"); }
    afx_msg LRESULT OnBaseShared(WPARAM, LPARAM) {
        calls.push_back("base shared");
        return 1;
    }
    afx_msg LRESULT OnBaseOnly(WPARAM wParam, LPARAM lParam) {
        calls.push_back("base only " + std::to_string(wParam) + "," + std::to_string(lParam));
        return 2;
    }
    afx_msg void OnListClick(NMHDR* header, LRESULT* result) {
        calls.push_back("base click " + std::to_string(header->idFrom));
        *result = 11;
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent) {
        calls.push_back("base timer " + std::to_string(nIDEvent));
        // Stops the timer at its first tick, since a later tick could add a second line to `calls`
        // and break the comparison.
        KillTimer(nIDEvent);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_COMMAND(ID_BASE_ONLY, OnBaseCommand)
ON_COMMAND(ID_DERIVED_ONLY, OnBaseCommand)
ON_MESSAGE(WM_SHARED, OnBaseShared)
ON_MESSAGE(WM_BASE_ONLY, OnBaseOnly)
ON_NOTIFY(NM_CLICK, ID_LIST, OnListClick)
ON_WM_TIMER()
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
protected:
    afx_msg void OnDerivedCommand() { calls.push_back("derived command"); }
    afx_msg LRESULT OnDerivedShared(WPARAM, LPARAM) {
        calls.push_back("derived shared");
        return 3;
    }
    afx_msg void OnButton() { calls.push_back("button clicked"); }
    afx_msg void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
    afx_msg void OnListDblClk(NMHDR*, LRESULT* result) {
        calls.push_back("derived dblclk");
        *result = 22;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_COMMAND(ID_DERIVED_ONLY, OnDerivedCommand)
ON_MESSAGE(WM_SHARED, OnDerivedShared)
ON_BN_CLICKED(ID_BUTTON, OnButton)
ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
ON_NOTIFY(NM_DBLCLK, ID_LIST, OnListDblClk)
END_MESSAGE_MAP()

LRESULT SendNotify(CWnd& wnd, UINT code, UINT_PTR id) {
    // The header can live on the stack because SendMessage does not return until the handler has
    // finished with it.
    NMHDR header{nullptr, id, code};
    return wnd.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
}

class MessageMapTest : public ::testing::Test {
protected:
    CDerivedWnd wnd;
    void SetUp() override {
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "map test", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    }
};

} // namespace

TEST_F(MessageMapTest, CommandsReachTheMostDerivedEntryThenTheBase) {
    HWND fakeButton = wnd.m_hWnd; // any window: marks the command as coming from a control
    struct Step {
        WPARAM wParam;
        LPARAM lParam;
    };
    // The low word of wParam is the command id and the high word the notification code; lParam is
    // the control's handle, or 0 for a menu command. Seven steps leave four lines: 400 + 3 = 403
    // is inside the range, while BN_SETFOCUS, 411 and 999 match no entry and leave no trace.
    const Step steps[] = {
        {MAKEWPARAM(ID_DERIVED_ONLY, 0), 0},
        {MAKEWPARAM(ID_BASE_ONLY, 0), 0},
        {MAKEWPARAM(ID_BUTTON, BN_CLICKED), reinterpret_cast<LPARAM>(fakeButton)},
        {MAKEWPARAM(ID_BUTTON, BN_SETFOCUS), reinterpret_cast<LPARAM>(fakeButton)},
        {MAKEWPARAM(ID_RANGE_FIRST + 3, 0), 0},
        {MAKEWPARAM(ID_RANGE_LAST + 1, 0), 0},
        {MAKEWPARAM(999, 0), 0},
    };
    for (const Step& step : steps)
        wnd.SendMessage(WM_COMMAND, step.wParam, step.lParam);
    const std::vector<std::string> expected = {"derived command", "base command", "button clicked",
                                               "range 403"};
    EXPECT_EQ(wnd.calls, expected);
}

TEST_F(MessageMapTest, MessagesAndNotificationsWithResults) {
    EXPECT_EQ(wnd.SendMessage(WM_SHARED), 3) << "the derived entry hides the base one";
    EXPECT_EQ(wnd.SendMessage(WM_BASE_ONLY, 4, 5), 2);
    EXPECT_EQ(SendNotify(wnd, NM_DBLCLK, ID_LIST), 22);
    EXPECT_EQ(SendNotify(wnd, NM_CLICK, ID_LIST), 11);
    // Id 201 differs from the mapped 200 only in the control, so a match on the code alone would
    // wrongly give 11.
    EXPECT_EQ(SendNotify(wnd, NM_CLICK, ID_LIST + 1), 0) << "no entry for that control";
    const std::vector<std::string> expected = {"derived shared", "base only 4,5", "derived dblclk",
                                               "base click 200"};
    EXPECT_EQ(wnd.calls, expected);
}

TEST_F(MessageMapTest, UnmappedMessagesGetTheDefaultProcessing) {
    // Neither map has an entry for WM_SETTEXT, so the title can change only if the message goes on
    // to the default window procedure.
    wnd.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new title"));
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "new title");
    EXPECT_TRUE(wnd.calls.empty());
}

TEST_F(MessageMapTest, TimerOfTheWindowReachesTheBaseHandler) {
    wnd.SetTimer(kTimerId, 10);
    // Timer messages are delivered by a message loop, so the test has to pump. The wait ends with
    // the first recorded call, and the limit keeps a missing timer from hanging the test.
    EXPECT_TRUE(sv::win::PumpUntil([&] { return !wnd.calls.empty(); }, 10000));
    EXPECT_EQ(wnd.calls, std::vector<std::string>{"base timer 7"});
}

TEST_F(MessageMapTest, ForeignWindowsGetTemporaryWrappers) {
    // The window is made directly through the Windows API, so no C++ object belongs to it. For a
    // child window the menu parameter carries the control id, which lets GetDlgItem(55) find it.
    HWND foreign = CreateWindowExA(0, "STATIC", "foreign", WS_CHILD, 0, 0, 5, 5, wnd.m_hWnd,
                                   reinterpret_cast<HMENU>(55), nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    CWnd* wrapper = wnd.GetDlgItem(55);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), wrapper) << "one wrapper per window until the map is cleared";
    // The permanent lookup finds objects attached to their windows, and a temporary wrapper must
    // not count as one.
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    CString text;
    wrapper->GetWindowText(text);
    EXPECT_EQ(text, "foreign");
    // This deletes the temporary wrappers, so `wrapper` must not be used after this line; the
    // check below goes through the raw handle.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(foreign)) << "a wrapper never destroys its window";
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

TEST_F(MessageMapTest, DestroyedWindowDetachesItsObject) {
    // The handle is copied first because DestroyWindow resets m_hWnd to null, and the checks below
    // still need the old value.
    HWND hwnd = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}
