// The skin helpers: warning boxes and the skinned main window, combo selection by text,
// window centring and ANSI to wide conversion.
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_warning.h"
#include "current/skin/skin_window_helpers.h"
#include "platform/win/message_box.h"

#include "skin_test_dialog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr char kTitle[] = "Skin Test Utility"; // the test language file's slot 48

// Walks through the life of the global window pointer in order: null, window alive, window
// destroyed with the object still there, object gone. Each stage builds on the box count of the
// one before, so the steps can't be reordered.
TEST(SkinWarningTest, UnownedBeforeTheSkinnedWindowOwnedWhileItLivesSilentOnceDestroyed) {
    ASSERT_EQ(kTitle, g_SkinLanguageTable.Text(SkinLanguageTable::kTitle));
    ASSERT_EQ(nullptr, g_pMainUIDlg);
    sv::win::MessageBoxInterceptor boxes;

    // With no answer queued, the intercepted box returns IDOK.
    EXPECT_EQ(IDOK, ShowSkinWarning("before"));
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ(nullptr, boxes.Boxes()[0].owner);
    EXPECT_EQ("before", boxes.Boxes()[0].text);
    EXPECT_EQ(kTitle, boxes.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), boxes.Boxes()[0].flags);

    auto skinned = std::make_unique<CBrennicPageMainUIDlg>(nullptr);
    ASSERT_TRUE(skinned->Create(IDD_MAIN_UI));
    ASSERT_EQ(skinned.get(), g_pMainUIDlg);
    EXPECT_EQ(IDOK, ShowSkinWarning("while"));
    // The queued answer serves one box: "ask" gets IDCANCEL, and "plain" is back to IDOK.
    boxes.QueueAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, AskSkinQuestion("ask", TRUE));
    EXPECT_EQ(IDOK, AskSkinQuestion("plain", FALSE));
    ASSERT_EQ(4u, boxes.Count());
    struct Expected {
        const char* text;
        UINT flags;
    };
    static const Expected kOwned[] = {
        {"while", MB_ICONWARNING}, {"ask", MB_ICONWARNING | MB_OKCANCEL}, {"plain", MB_ICONWARNING}};
    for (size_t i = 0; i < 3; ++i) {
        // Box 0 is the unowned "before", so the owned boxes start at index 1.
        const sv::win::MessageBoxRequest box = boxes.Boxes()[i + 1];
        EXPECT_EQ(skinned->m_hWnd, box.owner) << i;
        EXPECT_EQ(kOwned[i].text, box.text) << i;
        EXPECT_EQ(kOwned[i].flags, box.flags) << i;
        EXPECT_EQ(kTitle, box.caption) << i;
    }

    // This destroys the window but not the C++ object, and the global pointer stays set. The
    // helpers then show no box, which the unchanged count of 4 proves below.
    skinned->DestroyWindow();
    ASSERT_EQ(skinned.get(), g_pMainUIDlg) << "the object outlives its window";
    EXPECT_EQ(0, ShowSkinWarning("after"));
    // With no box shown, the result is the withCancel argument itself: 1 equals IDOK, so the
    // caller goes on as if the user had agreed, while FALSE gives 0.
    EXPECT_EQ(1, AskSkinQuestion("after", 1)) << "the caller reads withCancel as IDOK";
    EXPECT_EQ(0, AskSkinQuestion("after", FALSE));
    EXPECT_EQ(4u, boxes.Count());

    // Deleting the object clears the global pointer, so boxes appear again, without an owner.
    skinned.reset();
    EXPECT_EQ(nullptr, g_pMainUIDlg);
    ShowSkinWarning("gone");
    ASSERT_EQ(5u, boxes.Count());
    EXPECT_EQ(nullptr, boxes.Boxes()[4].owner);
}

class ComboSelectionTest : public ::testing::Test {
protected:
    CSkinTestDialog dialog;
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_SKIN_TEST));
        // The expected indexes follow this insertion order: Alpha 0, beta 1, Beta 2 and 3. The two
        // spellings test the case, the repeated entry tests that the first match wins.
        for (const char* entry : {"Alpha", "beta", "Beta", "Beta"})
            dialog.m_list.AddString(entry);
    }
    void TearDown() override { dialog.DestroyWindow(); }
};

TEST_F(ComboSelectionTest, SelectsTheFirstExactEntryWithoutNotifying) {
    struct Case {
        const char* text;
        int selected; // after the call, starting from entry 0
    };
    static const Case kCases[] = {
        {"Beta", 2}, {"beta", 1}, {"Alpha", 0}, {"BETA", 0}, {"alpha", 0}, {"", 0}, {"Beta ", 0},
    };
    for (const Case& c : kCases) {
        // Starting from entry 0 makes a failed match visible: "BETA" and "Beta " leave the
        // selection at 0 instead of clearing it.
        dialog.m_list.SetCurSel(0);
        SelectComboEntryByText(dialog.m_list, c.text);
        EXPECT_EQ(c.selected, dialog.m_list.GetCurSel()) << c.text;
        dialog.m_list.SetCurSel(0);
        SelectComboEntryByText(dialog.m_list, CString(c.text));
        EXPECT_EQ(c.selected, dialog.m_list.GetCurSel()) << "CString " << c.text;
    }
    // Delivers messages still in the queue first, so a posted notification would be counted as
    // well.
    PumpMessages();
    EXPECT_EQ(0, dialog.selectionChanges);
}

TEST_F(ComboSelectionTest, NoEntryLeavesNoSelection) {
    // -1 clears the selection, and GetCurSel then reports CB_ERR; a text without a match must not
    // select anything.
    dialog.m_list.SetCurSel(-1);
    SelectComboEntryByText(dialog.m_list, "Gamma");
    EXPECT_EQ(CB_ERR, dialog.m_list.GetCurSel());
}

// Owns a bare window for the time of a scope. Tests read its rectangle back from the system, so
// they see where the window really went.
class PopupWindow {
public:
    PopupWindow(int x, int y, int width, int height) {
        // A popup without caption or sizing frame takes the exact size asked for, and without
        // WS_VISIBLE it stays hidden.
        m_hWnd = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, x, y, width, height, nullptr,
                                   nullptr, nullptr, nullptr);
    }
    ~PopupWindow() { ::DestroyWindow(m_hWnd); }
    HWND m_hWnd;
    RECT Rect() const {
        RECT r{};
        ::GetWindowRect(m_hWnd, &r);
        return r;
    }
};

// The centred corner is the reference's corner plus half the difference in size. First case: x =
// 10 + (300 - 100) / 2 = 110, y = 20 + (200 - 50) / 2 = 95. For the larger window the difference
// is negative: 50 + (200 - 400) / 2 = -50. The odd sizes 101 and 51 drop the half pixel: 199 / 2 =
// 99 and 149 / 2 = 74.
TEST(CenterWindowTest, CentresWithoutResizing) {
    struct Case {
        RECT window, reference;
        POINT centred;
    };
    static const Case kCases[] = {
        {{0, 0, 100, 50}, {10, 20, 310, 220}, {110, 95}},
        {{0, 0, 400, 300}, {50, 60, 250, 160}, {-50, -40}}, // larger than its reference
        {{500, 400, 601, 451}, {0, 0, 300, 200}, {99, 74}},
    };
    for (const Case& c : kCases) {
        PopupWindow window(c.window.left, c.window.top, c.window.right - c.window.left,
                           c.window.bottom - c.window.top);
        PopupWindow reference(c.reference.left, c.reference.top, c.reference.right - c.reference.left,
                              c.reference.bottom - c.reference.top);
        CenterWindowOver(window.m_hWnd, reference.m_hWnd);
        const RECT r = window.Rect();
        EXPECT_EQ(c.centred.x, r.left) << c.window.right;
        EXPECT_EQ(c.centred.y, r.top) << c.window.right;
        EXPECT_EQ(c.window.right - c.window.left, r.right - r.left);
        EXPECT_EQ(c.window.bottom - c.window.top, r.bottom - r.top);
    }
}

TEST(CenterWindowTest, DesktopWithFactorLeavesATenthOfTheFreeHeightAbove) {
    RECT desktop{};
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    // The odd height 201 makes the rounding count on a desktop with an even height.
    PopupWindow window(5, 5, 300, 201);
    CenterWindowWithFactor(window.m_hWnd, ::GetDesktopWindow(), 0.2);
    const RECT r = window.Rect();
    const int freeHeight = (desktop.bottom - desktop.top) - 201;
    EXPECT_EQ(desktop.left + ((desktop.right - desktop.left) - 300) / 2, r.left);
    // The factor scales half of the free height, and the fraction is cut off. On a desktop 1080
    // high, 879 is free: 879 / 2 = 439, and 0.2 * 439 = 87.8 gives 87.
    EXPECT_EQ(desktop.top + static_cast<int>(0.2 * (freeHeight / 2)), r.top);
    EXPECT_EQ(201, r.bottom - r.top);
}

// The capacity includes the terminator, so 7 holds all of "abcdef" and 4 holds "abc". A count of 0
// means the whole text. The result is the number of characters written without the terminator.
TEST(AnsiToWideTest, ConvertsCountBytesAndCutsAtTheBuffer) {
    struct Case {
        const char* text;
        int capacity, count;
        const wchar_t* expected;
    };
    static const Case kCases[] = {
        {"abcdef", 10, 3, L"abc"}, {"abcdef", 10, 0, L"abcdef"}, {"abcdef", 7, 0, L"abcdef"},
        {"abcdef", 4, 0, L"abc"},                          // the whole text does not fit: cut, not overrun
        {"abcdef", 4, 5, L"abc"},  {"abc", 10, 8, L"abc"}, // never read past the text's end
        {"", 4, 0, L""},           {"abc", 1, 0, L""},
    };
    constexpr int kBufferSize = 16;
    constexpr wchar_t kPoison = 0xdead;
    for (const Case& c : kCases) {
        wchar_t out[kBufferSize];
        // Filling the buffer beforehand lets the loop below detect a write at or beyond the
        // capacity.
        std::fill(std::begin(out), std::end(out), kPoison);
        const int written = AnsiToWide(c.text, out, c.capacity, c.count);
        EXPECT_EQ(std::wstring(c.expected), std::wstring(out))
            << c.text << " " << c.capacity << " " << c.count;
        EXPECT_EQ(static_cast<int>(wcslen(c.expected)), written) << c.text;
        for (int i = c.capacity; i < kBufferSize; ++i)
            EXPECT_EQ(kPoison, out[i]) << c.text << " wrote past its capacity at " << i;
    }
    // With capacity 0 there is no room even for a terminator, so the first element must stay as it
    // was.
    wchar_t untouched[2] = {kPoison, kPoison};
    EXPECT_EQ(0, AnsiToWide("abc", untouched, 0));
    EXPECT_EQ(kPoison, untouched[0]);
}

} // namespace
