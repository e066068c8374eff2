// Window objects: attach at creation, dispatch, subclassing of system classes, detach.
#include "platform/win/window_class.h"
#include "platform/win/window_object.h"
#include "platform/win/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace sv::win;

namespace {

// The class stays registered once a test has created it; later registrations in the process find
// the existing one.
constexpr const char* kTestClass = "SvPlatformWinTestWindow";

// Logs each message before passing it on, so the list is in order of arrival even when default
// handling sends further messages. Passing on is essential: a WM_NCCREATE answered with 0 would
// abort the creation.
class RecordingWindow : public WindowObject {
public:
    std::vector<UINT> messages;
    int finalMessages = 0;
    int setTextCount = 0;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        messages.push_back(message);
        if (message == WM_SETTEXT)
            ++setTextCount;
        return DefaultHandling(message, wParam, lParam);
    }

protected:
    void OnFinalMessage() override { ++finalMessages; }
};

// Adds nothing; it is a second type for the typed lookup to reject, and a second object to compete
// for a window.
class OtherWindow : public WindowObject {};

// Gives messages.size() when the message is absent, so "less than size" in the tests means that it
// was received.
size_t IndexOf(const std::vector<UINT>& messages, UINT message) {
    return static_cast<size_t>(std::find(messages.begin(), messages.end(), message) - messages.begin());
}

// The class is registered under CurrentModule(), while CreateAttached falls back to the EXE's
// module; the two agree as long as the library is linked into the test program itself.
HWND CreateTestWindow(WindowObject& object) {
    WindowClassSpec windowClass;
    windowClass.name = kTestClass;
    EXPECT_NE(RegisterWindowClass(windowClass), 0) << GetLastError();
    return object.CreateAttached(0, kTestClass, "title", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr);
}

} // namespace

TEST(WindowClass, RegisteringTwiceGivesTheSameAtom) {
    WindowClassSpec windowClass;
    windowClass.name = kTestClass;
    ATOM first = RegisterWindowClass(windowClass);
    ATOM second = RegisterWindowClass(windowClass);
    EXPECT_NE(first, 0);
    EXPECT_EQ(first, second);
}

TEST(WindowObject, AttachedBeforeTheFirstCreationMessage) {
    RecordingWindow window;
    HWND hwnd = CreateTestWindow(window);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(window.Handle(), hwnd);
    EXPECT_EQ(WindowObject::FromHandle(hwnd), &window);
    size_t ncCreate = IndexOf(window.messages, WM_NCCREATE);
    size_t create = IndexOf(window.messages, WM_CREATE);
    ASSERT_LT(ncCreate, window.messages.size());
    ASSERT_LT(create, window.messages.size());
    EXPECT_LT(ncCreate, create);
    // Windows may send WM_GETMINMAXINFO ahead of WM_NCCREATE, so that is the one message tolerated
    // here. The loop does nothing when WM_NCCREATE comes first.
    for (size_t i = 0; i < ncCreate; ++i)
        EXPECT_EQ(window.messages[i], static_cast<UINT>(WM_GETMINMAXINFO))
            << "message " << window.messages[i];

    // Clearing the log leaves just the messages of destruction, which DestroyWindow delivers
    // before it returns.
    window.messages.clear();
    DestroyWindow(hwnd);
    ASSERT_FALSE(window.messages.empty());
    EXPECT_LT(IndexOf(window.messages, WM_DESTROY), window.messages.size());
    EXPECT_EQ(window.messages.back(), static_cast<UINT>(WM_NCDESTROY));
    // ObjectWindowProc detaches the object after WM_NCDESTROY and then makes the final call, hence
    // one call and an empty handle.
    EXPECT_EQ(window.finalMessages, 1);
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_EQ(WindowObject::FromHandle(hwnd), nullptr);
}

TEST(WindowObject, TypedLookupChecksTheClass) {
    RecordingWindow window;
    HWND hwnd = CreateTestWindow(window);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(WindowObject::FromHandleAs<RecordingWindow>(hwnd), &window);
    // The window has an object, but the dynamic_cast to an unrelated type gives nullptr.
    EXPECT_EQ(WindowObject::FromHandleAs<OtherWindow>(hwnd), nullptr);
    EXPECT_EQ(WindowObject::FromHandle(nullptr), nullptr);
    DestroyWindow(hwnd);
}

TEST(WindowObject, SystemControlIsSubclassedAndKeepsItsBehaviour) {
    RecordingWindow button;
    HWND hwnd =
        button.CreateAttached(0, "BUTTON", "first", WS_POPUP | BS_PUSHBUTTON, 0, 0, 80, 20, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_LT(IndexOf(button.messages, WM_NCCREATE), button.messages.size());
    SetWindowTextA(hwnd, "second");
    // Counts the SetWindowTextA call alone: the title given at creation does not arrive as
    // WM_SETTEXT.
    EXPECT_EQ(button.setTextCount, 1);
    EXPECT_EQ(GetWindowTextString(hwnd), "second");
    // Class names ignore case and are reported as registered. Subclassing swaps the procedure of
    // this one window and leaves its class as it was.
    EXPECT_EQ(GetClassNameString(hwnd), "Button");
    DestroyWindow(hwnd);
    EXPECT_EQ(button.finalMessages, 1);
}

TEST(WindowObject, AttachAndDetachRestoreTheProcedure) {
    HWND hwnd =
        CreateWindowExA(0, "STATIC", "plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    // Taken before attaching, to compare with the procedure that Detach puts back.
    LONG_PTR original = GetWindowLongPtrA(hwnd, GWLP_WNDPROC);

    RecordingWindow first;
    OtherWindow second;
    ASSERT_TRUE(first.Attach(hwnd));
    // The first object's window property is already there, so the second Attach changes nothing.
    EXPECT_FALSE(second.Attach(hwnd)) << "a window has one object";
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ObjectWindowProc));
    SetWindowTextA(hwnd, "routed");
    EXPECT_EQ(first.setTextCount, 1);

    EXPECT_EQ(first.Detach(), hwnd);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), original);
    EXPECT_EQ(WindowObject::FromHandle(hwnd), nullptr);
    SetWindowTextA(hwnd, "direct");
    // Still 1: the second text went straight to the control's own procedure, which stored it.
    EXPECT_EQ(first.setTextCount, 1);
    EXPECT_EQ(GetWindowTextString(hwnd), "direct");
    DestroyWindow(hwnd);
}

TEST(WindowObject, DestroyedObjectLeavesAWorkingWindow) {
    HWND hwnd;
    {
        // The object dies before its window. Its destructor must take away the property and the
        // procedure, or the next message would reach a dead object.
        RecordingWindow button;
        hwnd = button.CreateAttached(0, "BUTTON", "kept", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
    }
    EXPECT_EQ(WindowObject::FromHandle(hwnd), nullptr);
    SetWindowTextA(hwnd, "still here");
    EXPECT_EQ(GetWindowTextString(hwnd), "still here");
    DestroyWindow(hwnd);
}

TEST(WindowObject, OnlyTheNextWindowIsAttached) {
    RecordingWindow window;
    HWND first;
    HWND second;
    {
        // The guard outlives both creations, yet the first one uses up the pending object, so the
        // second window passes through the hook unattached.
        AttachNextWindow attach(window);
        first = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        second = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(WindowObject::FromHandle(first), &window);
    EXPECT_EQ(WindowObject::FromHandle(second), nullptr);
    // Destroyed while `window` is still alive, so its last messages are handled by the object and
    // end in a detach.
    DestroyWindow(first);
    DestroyWindow(second);
}
