// The picture button on a dialog of the tests' own resources: its sizes, style, cursor, hover
// tracking, looks and click.
#include "current/skin/float_button_geometry.h"
#include "platform/win/gdi.h"

#include "pointer_free_pump.h"
#include "skin_test_dialog.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPictureWidth = 66;
constexpr int kPictureHeight = 21;
// The blue channel tells which picture a pixel came from; red and green carry its position, see
// Decode.
constexpr BYTE kNormalBlue = 0x30;
constexpr BYTE kHoverBlue = 0xD0;
// Blue 7 belongs to neither picture, so an untouched pixel cannot pass for a copied one.
constexpr COLORREF kBackground = RGB(7, 7, 7);

// Each test gets a fresh, visible dialog whose first paints are already handled, so what a test
// records comes from its own steps.
class FloatButtonTest : public ::testing::Test {
protected:
    CSkinTestDialog dialog;
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_SKIN_TEST));
        // The real pointer is moved onto the button later, and SetCursorPos cannot leave the
        // screen, so the dialog goes to the top left corner.
        dialog.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
        // Forgets sizes recorded while the dialog was created and shown, because the tests compare
        // the whole list.
        dialog.m_button.sizes.clear();
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CRecordingFloatButton& Button() { return dialog.m_button; }
    SIZE WindowSize(CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(r);
        return {r.Width(), r.Height()};
    }
    // A pointer move to the button's middle, where the pointer really is.
    void MoveOverButton() {
        CRect r;
        Button().GetWindowRect(r);
        ::SetCursorPos(r.CenterPoint().x, r.CenterPoint().y);
        CPoint client = r.CenterPoint();
        Button().ScreenToClient(&client);
        // Sent rather than posted, so the move has been handled when the call returns. Windows
        // judges whether the pointer has left a window by its real position, hence the
        // SetCursorPos before it.
        Button().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    }
    // A null rectangle and FALSE only ask: nothing is erased or validated, so the pending paint
    // still arrives at the next pump.
    bool HasUpdateRegion() { return ::GetUpdateRect(Button().m_hWnd, nullptr, FALSE) != FALSE; }
};

// Turns the sizes into text such as "80x25 66x21 ", with a space after each, so one comparison
// covers values, order and count.
std::string Sizes(const std::vector<SIZE>& sizes) {
    std::string text;
    for (const SIZE& s : sizes)
        text += std::to_string(s.cx) + "x" + std::to_string(s.cy) + " ";
    return text;
}

TEST_F(FloatButtonTest, PicturesFitTheWidthThenTheDefaultOptionsTakeThePictureSize) {
    Button().SetBitmaps(IDB_TEST_HOVER, IDB_TEST_NORMAL, nullptr, 0);
    EXPECT_EQ("80x25 66x21 ", Sizes(Button().sizes));
    // The button types are numbers within BS_TYPEMASK, not separate flags, so the masked value has
    // to be compared as a whole.
    EXPECT_EQ(static_cast<DWORD>(BS_OWNERDRAW), Button().GetStyle() & BS_TYPEMASK);
    EXPECT_TRUE(Button().HasPictures());
}

// The module is passed explicitly here, where the other tests pass null; the pictures must load
// either way. Without the second step the button stays at 80 x 25.
TEST_F(FloatButtonTest, KeepSizeModeOnlyFitsTheWidth) {
    Button().SetBitmaps(IDB_TEST_HOVER, IDB_TEST_NORMAL, ::GetModuleHandleA(nullptr),
                        kFloatButtonKeepSizeMode);
    EXPECT_EQ("80x25 ", Sizes(Button().sizes));
    const SIZE size = WindowSize(Button());
    EXPECT_EQ(80, size.cx);
    EXPECT_EQ(25, size.cy);
}

TEST_F(FloatButtonTest, AMissingPictureLeavesAStandardPushButton) {
    struct Case {
        UINT hover, normal;
    };
    static const Case kCases[] = {{IDB_TEST_MISSING, IDB_TEST_NORMAL}, {IDB_TEST_HOVER, IDB_TEST_MISSING}};
    // Both cases use the same button, so the second also shows that a failed call left nothing
    // behind. An empty size list means that no resize happened, not even one that was undone.
    for (const Case& c : kCases) {
        Button().SetBitmaps(c.hover, c.normal, nullptr, 0);
        EXPECT_FALSE(Button().HasPictures()) << c.hover << "/" << c.normal;
        EXPECT_EQ(static_cast<DWORD>(BS_PUSHBUTTON), Button().GetStyle() & BS_TYPEMASK) << c.hover;
        EXPECT_EQ("", Sizes(Button().sizes)) << c.hover;
        const SIZE size = WindowSize(Button());
        EXPECT_EQ(kTestButtonWidth, size.cx);
        EXPECT_EQ(kTestButtonHeight, size.cy);
    }
}

TEST_F(FloatButtonTest, HandCursorOnlyWhenAsked) {
    const HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
    const HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
    auto cursorOver = [](CWnd& button) {
        ::SetCursor(nullptr);
        // The cursor was cleared just before, so what GetCursor returns was set while this message
        // was handled. The parameters are those of a real WM_SETCURSOR: the window, then the hit
        // code and the mouse message.
        button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button.m_hWnd),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return ::GetCursor();
    };
    Button().SetBitmaps(IDB_TEST_HOVER, IDB_TEST_NORMAL, nullptr, 0);
    EXPECT_EQ(arrow, cursorOver(Button())) << "the class cursor without the hand flag";
    Button().SetOptions(FALSE, TRUE, 0);
    EXPECT_EQ(hand, cursorOver(Button()));
    Button().SetOptions(FALSE, FALSE, 1);
    EXPECT_EQ(hand, cursorOver(Button())) << "a later call without the hand keeps it";
    // The other button must keep its arrow, so the hand may not be set on a window class that the
    // two share.
    EXPECT_EQ(arrow, cursorOver(dialog.m_plain));
}

// Whether a step repaints is read from the button's own update region before pumping: a paint
// count alone also sees repaints of a window exposed by another test program's windows.
TEST_F(FloatButtonTest, HoverRepaintsOncePerEntry) {
    Button().SetBitmaps(IDB_TEST_HOVER, IDB_TEST_NORMAL, nullptr, 0);
    // Paints left over from SetBitmaps must be done first, or the update region checked below
    // would not prove that the entry caused it.
    PumpWithoutPointerInput();

    Button().draws = 0;
    MoveOverButton();
    EXPECT_TRUE(Button().IsHovering());
    EXPECT_TRUE(HasUpdateRegion());
    PumpWithoutPointerInput();
    // A lower bound, since exposure by other windows can add paints; the update region is the
    // exact check.
    EXPECT_LE(1, Button().draws) << "the entry repaints";

    MoveOverButton();
    MoveOverButton();
    EXPECT_FALSE(HasUpdateRegion()) << "moves within the button repaint nothing";
    PumpWithoutPointerInput();
    EXPECT_TRUE(Button().IsHovering());

    Button().draws = 0;
    // The real pointer still rests on the button; the sent message alone ends the hover, and the
    // next move then counts as a new entry.
    Button().SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(Button().IsHovering());
    EXPECT_TRUE(HasUpdateRegion());
    PumpWithoutPointerInput();
    EXPECT_LE(1, Button().draws) << "the leave repaints";

    Button().draws = 0;
    MoveOverButton();
    EXPECT_TRUE(HasUpdateRegion()) << "a new entry repaints again";
    PumpWithoutPointerInput();
    EXPECT_LE(1, Button().draws);
}

TEST_F(FloatButtonTest, ClickReachesTheDialogAndRepaints) {
    Button().SetBitmaps(IDB_TEST_HOVER, IDB_TEST_NORMAL, nullptr, 0);
    PumpMessages();
    // The default mode made the button as large as the picture, so the picture's middle, 33,10, is
    // also the button's.
    const LPARAM middle = MAKELPARAM(kPictureWidth / 2, kPictureHeight / 2);
    Button().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, middle);
    // Handles the repaint caused by the press, so the update region found after the release
    // belongs to the release.
    PumpMessages();
    Button().SendMessage(WM_LBUTTONUP, 0, middle);
    EXPECT_TRUE(HasUpdateRegion());
    PumpMessages();
    EXPECT_EQ(1, dialog.clicks);
}

// Where a painted pixel came from: which picture and which of its pixels.
struct Source {
    BYTE blue;
    int x, y;
};

// Reverses the test pictures' colouring, red = 3x + 1 and green = 10y + 1. Red 31 and green 51
// give x = 30 / 3 = 10 and y = 50 / 10 = 5. At 65,20 the values are 196 and 201, which still fit a
// byte.
Source Decode(COLORREF colour) {
    return {GetBValue(colour), (GetRValue(colour) - 1) / 3, (GetGValue(colour) - 1) / 10};
}

// The button has the picture's own size here, so the copies are not stretched and each probe names
// one exact source pixel. With inset 1 a hover copies 65 x 20 pixels from 1,1: target 64,19 shows
// source 65,20, and target 65,20 keeps the background.
TEST_F(FloatButtonTest, EachLookCopiesItsPartOfThePicture) {
    struct Probe {
        int x, y;
        bool painted;
        Source source;
    };
    struct Case {
        const char* look;
        bool hover;
        int inset;
        UINT action;
        std::vector<Probe> probes;
    };
    const Case kCases[] = {
        {"normal",
         false,
         1,
         ODA_DRAWENTIRE,
         {{0, 0, true, {kNormalBlue, 0, 0}},
          {65, 20, true, {kNormalBlue, 65, 20}},
          {10, 5, true, {kNormalBlue, 10, 5}}}},
        {"hover floats up and left",
         true,
         1,
         ODA_DRAWENTIRE,
         {{0, 0, true, {kHoverBlue, 1, 1}}, {64, 19, true, {kHoverBlue, 65, 20}}, {65, 20, false, {}}}},
        {"pressed sinks",
         true,
         1,
         ODA_SELECT,
         {{0, 0, false, {}}, {1, 1, true, {kHoverBlue, 0, 0}}, {65, 20, true, {kHoverBlue, 64, 19}}}},
        {"pressed without inset shows the inner part",
         false,
         0,
         ODA_SELECT,
         {{0, 0, false, {}}, {5, 5, true, {kNormalBlue, 5, 5}}, {60, 15, true, {kNormalBlue, 60, 15}}}},
        {"focus change paints nothing", true, 1, ODA_FOCUS, {{0, 0, false, {}}, {30, 10, false, {}}}},
    };
    Button().SetBitmaps(IDB_TEST_HOVER, IDB_TEST_NORMAL, nullptr, 0);
    for (const Case& c : kCases) {
        Button().SetOptions(FALSE, FALSE, c.inset);
        if (c.hover)
            MoveOverButton();
        else
            Button().SendMessage(WM_MOUSELEAVE);
        // The looks depend on the hover state, so a case whose state was not reached stops the
        // test instead of giving misleading pixel failures.
        ASSERT_EQ(c.hover, Button().IsHovering()) << c.look;

        sv::win::MemoryDc memory;
        sv::win::BitmapHandle target = sv::win::CreateBitmap32(kPictureWidth, kPictureHeight);
        // Declared after the bitmap and so destroyed before it: GDI does not delete a bitmap that
        // is still selected into a device context.
        sv::win::SelectScope select(memory.Dc(), target.Get());
        sv::win::FillSolidRect(memory.Dc(), {0, 0, kPictureWidth, kPictureHeight}, kBackground);
        Button().Paint(memory.Dc(), c.action);
        for (const Probe& p : c.probes) {
            const COLORREF colour = ::GetPixel(memory.Dc(), p.x, p.y);
            if (!p.painted) {
                EXPECT_EQ(kBackground, colour) << c.look << " at " << p.x << "," << p.y;
                continue;
            }
            const Source got = Decode(colour);
            EXPECT_EQ(p.source.blue, got.blue) << c.look << " at " << p.x << "," << p.y;
            EXPECT_EQ(p.source.x, got.x) << c.look << " at " << p.x << "," << p.y;
            EXPECT_EQ(p.source.y, got.y) << c.look << " at " << p.x << "," << p.y;
        }
    }
}

// The plain button never got pictures, so a full repaint request must leave the canvas as it was.
TEST_F(FloatButtonTest, AButtonWithoutPicturesPaintsNothingOfItsOwn) {
    sv::win::MemoryDc memory;
    sv::win::BitmapHandle target = sv::win::CreateBitmap32(8, 8);
    sv::win::SelectScope select(memory.Dc(), target.Get());
    sv::win::FillSolidRect(memory.Dc(), {0, 0, 8, 8}, kBackground);
    dialog.m_plain.Paint(memory.Dc(), ODA_DRAWENTIRE);
    EXPECT_EQ(kBackground, ::GetPixel(memory.Dc(), 3, 3));
}

} // namespace
