// Wine tests of the skin's text and hover controls, bound by data exchange to the controls of a
// child page inside a host window, driven with messages and pumped; paints are counted by the
// windows themselves.
#include "current/skin/bitmap_radio_button.h"
#include "current/skin/tests/pointer_free_pump.h"
#include "current/skin/finger_static.h"
#include "current/skin/float_static.h"
#include "current/skin/radio_button.h"
#include "current/skin/skin_text_layout.h"
#include "current/skin/transparent_edit.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/mfc.h"
#include "platform/win/gdi.h"
#include "platform/win/message_loop.h"

#include "brennic_ids.h"
#include "skin_text_controls_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Canvases and DCs are preset to this colour, so a pixel or text colour that still equals it
// afterwards was left alone by the control under test.
constexpr COLORREF kPoison = RGB(0xde, 0xad, 0xbe);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A window that counts the paints it receives.
template <class Base> class Counting : public Base {
public:
    using Base::Base;
    int paints = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only WM_PAINT counts. Drawing a control into a canvas, through WM_PRINTCLIENT or a
        // direct Paint call, leaves the number as it was.
        if (message == WM_PAINT)
            ++paints;
        return Base::WindowProc(message, wParam, lParam);
    }
};

class CTestSkinPage : public Counting<CDialog> {
public:
    CTestSkinPage() : Counting<CDialog>(IDD_TEST_SKIN_PAGE) {}
    CTransparentStatic m_text;
    CTransparentEdit m_edit;
    CRadioButton m_radio;
    CBitmapRadioButton m_mode;
    CFingerStatic m_tab;
    CFingerStatic m_tallTab;
    Counting<CFloatStatic> m_icon;

protected:
    // DDX_Control subclasses each control on the first exchange, which CDialog::OnInitDialog runs
    // during Create. By the time Create returns, the controls have already done their own setup at
    // subclassing.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_TEXT, m_text);
        DDX_Control(pDX, IDC_TEST_EDIT, m_edit);
        DDX_Control(pDX, IDC_TEST_RADIO, m_radio);
        DDX_Control(pDX, IDC_TEST_MODE, m_mode);
        DDX_Control(pDX, IDC_TEST_TAB, m_tab);
        DDX_Control(pDX, IDC_TEST_TALL_TAB, m_tallTab);
        DDX_Control(pDX, IDC_TEST_ICON, m_icon);
    }
};

// A 32-bit memory bitmap filled with one colour, to draw a control into and read back.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill)
        : m_width(width), m_height(height), m_bitmap(sv::win::CreateBitmap32(width, height)),
          m_select(m_dc.Dc(), m_bitmap.Get()) {
        sv::win::FillSolidRect(m_dc.Dc(), RECT{0, 0, width, height}, fill);
    }
    HDC Dc() const { return m_dc.Dc(); }
    // The point must lie inside the bitmap. Elsewhere GetPixel gives CLR_INVALID, which differs
    // from every RGB colour and would pass for something drawn.
    COLORREF At(int x, int y) const { return GetPixel(m_dc.Dc(), x, y); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width;
    int m_height;
    // Declaration order matters: the DC and the bitmap must exist before m_select is built from
    // them, and being last, m_select is destroyed first, so the bitmap is no longer selected when
    // its handle goes.
    sv::win::MemoryDc m_dc;
    sv::win::BitmapHandle m_bitmap;
    sv::win::SelectScope m_select;
};

// Rows of ink (pixels not of the background) grouped into text lines: each line's first and
// last row and its leftmost and rightmost ink column.
struct InkLine {
    // All four bounds are inclusive, so a line of one row has top equal to bottom.
    int top, bottom, left, right;
};

// Scans row by row, and a row without ink ends the current line. Ink in rows 3 to 10 and 14 to 21
// with blank rows between gives two lines, {3, 10} and {14, 21}. The dot of an "i" stays with its
// line because taller letters beside it fill the gap. A canvas without ink gives an empty vector.
std::vector<InkLine> InkLines(const Canvas& canvas, COLORREF background) {
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = 0; y < canvas.Height(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.At(x, y) == background)
                continue;
            if (left < 0)
                left = x;
            right = x;
        }
        if (left < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.push_back({y, y, left, right});
        // There is always a last element here: either this row has just added one, or inLine says
        // an earlier row did. The line then widens to the outermost ink of its rows.
        InkLine& line = lines.back();
        line.bottom = y;
        line.left = std::min(line.left, left);
        line.right = std::max(line.right, right);
        inLine = true;
    }
    return lines;
}

LOGFONTA FontOf(HWND control) {
    LOGFONTA font{};
    // WM_GETFONT answers null for a control that uses the system font, so a null handle means the
    // control never set a font of its own.
    auto handle = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr);
    GetObjectA(handle, sizeof(font), &font);
    return font;
}

// The remaining fields stay zero, and the caption font check relies on that: lfPitchAndFamily
// starts at 0 and must come back as exactly FF_MODERN. A negative height asks for character
// height, a positive one for cell height.
LOGFONTA MakeFont(const char* face, int height, int weight) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return font;
}

int ScreenPixelsPerInch() {
    sv::win::WindowDc screen(nullptr);
    return GetDeviceCaps(screen.Dc(), LOGPIXELSX);
}

std::string TextOf(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

// Stock objects are shared, so the same handle comes back on each call and a brush can be
// recognised by comparing handles.
HBRUSH Hollow() {
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// Loaded once for the process and kept. A failed load is kept too, as null, so a test that needs
// pictures checks the result first.
HMODULE SkinLibrary() {
    static HMODULE library = LoadLibraryA(BRENNICIMG_FILE_NAME);
    return library;
}

class SkinTextControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host is made visible because a hidden window gets no update region, and the tests
        // read update regions and count paints.
        ASSERT_TRUE(host.CreateEx(0, nullptr, "Skin controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                  520, 420, nullptr, nullptr));
        ASSERT_TRUE(page.Create(IDD_TEST_SKIN_PAGE, &host));
        Settle();
    }
    void TearDown() override {
        // The child goes before its parent, and the final pump empties the queue so that the next
        // test doesn't receive this one's messages.
        page.DestroyWindow();
        host.DestroyWindow();
        sv::win::PumpPendingMessages();
    }

    // Dispatches what is pending, paints included. Pointer input from outside the test is
    // dropped: the tests drive the pointer with the messages they send.
    void Pump() {
        // Queued messages go first. The redraw that follows has no RDW_INVALIDATE, so it paints
        // just those windows that still have an update region, and a window nobody invalidated
        // keeps its count.
        PumpWithoutPointerInput();
        ::RedrawWindow(host, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // Paints everything, then forgets the counts.
    void Settle() {
        Pump();
        host.paints = page.paints = page.m_icon.paints = 0;
    }
    // The update region's box of a window (empty when nothing waits to be painted).
    static CRect Pending(HWND window) {
        // GetUpdateRect neither validates the region nor, with FALSE, erases the background, so
        // looking doesn't disturb what a later Pump will paint.
        RECT box{};
        ::GetUpdateRect(window, &box, FALSE);
        return box;
    }
    // A control's place in another window's client coordinates.
    static CRect PlaceIn(HWND control, HWND window) {
        // Goes through screen coordinates: a null source window means the screen, and the two
        // points mapped are the rectangle's corners.
        RECT place{};
        ::GetWindowRect(control, &place);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<LPPOINT>(&place), 2);
        return place;
    }
    // The answer of a control's parent to a control-colour message, with the DC's colours.
    struct ColourAnswer {
        HBRUSH brush;
        int mode;
        COLORREF text;
    };
    // Sends the message to the parent, as a control does before it draws. For a tab's caption that
    // parent is the tab itself, not the page. The DC starts OPAQUE with the poison text colour, so
    // values the handler didn't touch can be told from those it set.
    static ColourAnswer AskColour(HWND control, UINT message) {
        sv::win::MemoryDc dc;
        SetBkMode(dc.Dc(), OPAQUE);
        SetTextColor(dc.Dc(), kPoison);
        auto brush = reinterpret_cast<HBRUSH>(SendMessageA(::GetParent(control), message,
                                                           reinterpret_cast<WPARAM>(dc.Dc()),
                                                           reinterpret_cast<LPARAM>(control)));
        return {brush, GetBkMode(dc.Dc()), GetTextColor(dc.Dc())};
    }
    // The caption is a child window of the tab, so it is looked up in the tab and not in the page.
    HWND Caption(CFingerStatic& tab) { return ::GetDlgItem(tab, kFingerCaptionId); }

    Counting<CWnd> host;
    CTestSkinPage page;
};

TEST_F(SkinTextControlsTest, TheSameTextRepaintsTheAncestorsOnce) {
    page.m_text.SetText("Connected");
    // The update regions have to be read before Pump, which paints and thereby empties them.
    EXPECT_EQ(Pending(page), PlaceIn(page.m_text, page)) << "the page repaints the text's place";
    EXPECT_EQ(Pending(host), PlaceIn(page.m_text, host)) << "and so does the page's parent";
    Pump();
    EXPECT_EQ(page.paints, 1);
    EXPECT_EQ(host.paints, 1);
    EXPECT_EQ(TextOf(page.m_text), "Connected");

    // Clears the counts and update regions left by the first text, so that whatever appears next
    // comes from setting the same text again.
    Settle();
    page.m_text.SetText("Connected");
    EXPECT_TRUE(Pending(page).IsRectEmpty());
    EXPECT_TRUE(Pending(host).IsRectEmpty());
    Pump();
    EXPECT_EQ(page.paints, 0);
    EXPECT_EQ(host.paints, 0);

    page.m_text.SetText("Disconnected");
    Pump();
    EXPECT_EQ(page.paints, 1) << "a changed text repaints again";
    EXPECT_EQ(TextOf(page.m_text), "Disconnected");

    page.m_text.SetText(nullptr);
    EXPECT_EQ(TextOf(page.m_text), "") << "no text is the empty text";
}

TEST_F(SkinTextControlsTest, TextOnItsOwnBackgroundNeverRepaintsTheAncestors) {
    page.m_text.SetBackgroundColor(RGB(40, 40, 40));
    // The repeated "54 Mbps" covers an unchanged text and "11 Mbps" a changed one; with a
    // background of its own the control needs nothing from the ancestors in either case.
    for (const char* text : {"54 Mbps", "54 Mbps", "11 Mbps"}) {
        page.m_text.SetText(text);
        EXPECT_TRUE(Pending(page).IsRectEmpty()) << text;
        EXPECT_TRUE(Pending(host).IsRectEmpty()) << text;
        EXPECT_EQ(TextOf(page.m_text), text);
    }
    Pump();
    EXPECT_EQ(page.paints, 0);
    EXPECT_EQ(host.paints, 0);
}

TEST_F(SkinTextControlsTest, ControlsAnswerTheirColoursThemselves) {
    const COLORREF kLabel = RGB(79, 79, 79);
    const COLORREF kTitle = RGB(255, 255, 255);
    page.m_text.SetTextColorAndFont(kLabel, nullptr);
    LOGFONTA radioFont = MakeFont("Tahoma", -11, FW_BOLD);
    page.m_radio.SetTextColorAndFont(&radioFont, kTitle);

    struct Case {
        const char* name;
        HWND control;
        UINT message;
        int mode;
        COLORREF text;
    };
    // The expected values are read against the presets of AskColour: OPAQUE means the handler left
    // the mode alone, and kPoison that it left the text colour alone.
    const Case kCases[] = {
        {"static", page.m_text, WM_CTLCOLORSTATIC, TRANSPARENT, kLabel},
        {"edit", page.m_edit, WM_CTLCOLOREDIT, OPAQUE, RGB(0, 0, 0)}, // black, mode unchanged
        {"radio", page.m_radio, WM_CTLCOLORSTATIC, TRANSPARENT, kTitle},
        {"tab", page.m_tab, WM_CTLCOLORSTATIC, TRANSPARENT, kPoison}, // colour unchanged
        {"caption", Caption(page.m_tab), WM_CTLCOLORSTATIC, TRANSPARENT, RGB(0, 0, 0)},
    };
    for (const Case& c : kCases) {
        ColourAnswer answer = AskColour(c.control, c.message);
        EXPECT_EQ(answer.brush, Hollow()) << c.name;
        EXPECT_EQ(answer.mode, c.mode) << c.name;
        EXPECT_EQ(answer.text, c.text) << c.name << " " << std::hex << answer.text;
    }

    Settle();
    // The Settle before this makes the tab's place the whole update region. Asking for the colour
    // in between paints nothing, so the region is still there for the last check.
    page.m_tab.SetCaptionColor(kTitle, 0);
    EXPECT_EQ(AskColour(Caption(page.m_tab), WM_CTLCOLORSTATIC).text, kTitle);
    EXPECT_EQ(Pending(page), PlaceIn(page.m_tab, page)) << "a new caption colour repaints the tab's place";
}

TEST_F(SkinTextControlsTest, ABackgroundColourGivesTheControlsTheirOwnBrush) {
    // Three different colours, so that a brush shared between the controls or handed to the wrong
    // one would be noticed.
    page.m_text.SetBackgroundColor(RGB(1, 2, 3));
    page.m_edit.SetBackgroundColor(RGB(4, 5, 6));
    page.m_radio.SetBackgroundColor(RGB(7, 8, 9));
    struct Case {
        const char* name;
        HWND control;
        UINT message;
        COLORREF brushColour;
        COLORREF text;
    };
    // The edit box differs from its hollow state: with a background colour it leaves the DC's text
    // colour alone, whereas without one it sets black.
    const Case kCases[] = {
        {"static", page.m_text, WM_CTLCOLORSTATIC, RGB(1, 2, 3), RGB(0, 0, 0)},
        {"edit", page.m_edit, WM_CTLCOLOREDIT, RGB(4, 5, 6), kPoison}, // text left as it was
        {"radio", page.m_radio, WM_CTLCOLORSTATIC, RGB(7, 8, 9), RGB(0, 0, 0)},
    };
    for (const Case& c : kCases) {
        ColourAnswer answer = AskColour(c.control, c.message);
        ASSERT_NE(answer.brush, nullptr) << c.name;
        EXPECT_NE(answer.brush, Hollow()) << c.name;
        // Brush handles say nothing about colour, so the style and colour are read back from the
        // GDI object.
        LOGBRUSH brush{};
        GetObjectA(answer.brush, sizeof(brush), &brush);
        EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_SOLID)) << c.name;
        EXPECT_EQ(brush.lbColor, c.brushColour) << c.name;
        EXPECT_EQ(answer.text, c.text) << c.name;
    }
}

TEST_F(SkinTextControlsTest, FontsAtSubclassingAndScaledFromTheCallers) {
    struct Start {
        const char* name;
        HWND control;
        const char* face;
        int height, weight;
    };
    // These fonts are in place right after the page is created, before any call that sets one. The
    // heights are positive, so they are cell heights, and they are expected as they stand, without
    // scaling to the screen.
    const Start kStarts[] = {
        {"static", page.m_text, "Arial", 12, FW_SEMIBOLD},
        {"radio", page.m_radio, "MS Sans Serif", 14, FW_LIGHT},
    };
    for (const Start& s : kStarts) {
        LOGFONTA font = FontOf(s.control);
        EXPECT_STREQ(font.lfFaceName, s.face) << s.name;
        EXPECT_EQ(font.lfHeight, s.height) << s.name;
        EXPECT_EQ(font.lfWeight, s.weight) << s.name;
    }

    // Fonts passed by a caller are scaled to the screen's resolution, so the expected heights are
    // worked out from it and the test holds at any setting.
    const int ppi = ScreenPixelsPerInch();
    LOGFONTA label = MakeFont("Tahoma", -11, 800);
    page.m_text.SetTextColorAndFont(RGB(79, 79, 79), &label);
    EXPECT_EQ(label.lfHeight, -11) << "the caller's height is restored";
    EXPECT_EQ(FontOf(page.m_text).lfHeight, ScaledFontHeight(-11, ppi));
    EXPECT_STREQ(FontOf(page.m_text).lfFaceName, "Tahoma");

    // Without a font the static falls back to Arial at height 14, not to the 12 it had at
    // subclassing.
    page.m_text.SetTextColorAndFont(RGB(79, 79, 79), nullptr);
    EXPECT_EQ(FontOf(page.m_text).lfHeight, 14);
    EXPECT_STREQ(FontOf(page.m_text).lfFaceName, "Arial");

    LOGFONTA value = MakeFont("Tahoma", -11, 300);
    page.m_radio.SetTextColorAndFont(&value, RGB(0, 0, 0));
    EXPECT_EQ(value.lfHeight, -11);
    EXPECT_EQ(FontOf(page.m_radio).lfWeight, 300);

    LOGFONTA tab = MakeFont("Arial", -12, 800);
    page.m_tab.SetCaptionFont(&tab, TRUE);
    EXPECT_EQ(tab.lfPitchAndFamily, FF_MODERN) << "the family change stays with the caller";
    EXPECT_EQ(tab.lfHeight, -12);
    EXPECT_EQ(FontOf(Caption(page.m_tab)).lfHeight, ScaledFontHeight(-12, ppi));
}

TEST_F(SkinTextControlsTest, ATabShowsItsTemplateTextAsCaptionInItsLowerPart) {
    // The template's text has moved to the caption child. Had the tab kept it, the text would be
    // drawn twice.
    EXPECT_EQ(TextOf(page.m_tab), "");
    // A static without SS_NOTIFY answers hit tests as transparent. The tab therefore has the style
    // to receive the mouse, and its caption lacks it so that pointer messages over the text reach
    // the tab.
    EXPECT_TRUE(page.m_tab.GetStyle() & SS_NOTIFY);
    HWND caption = Caption(page.m_tab);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(TextOf(caption), "Link+Info") << "as the template has it, until SetCaption";
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(caption, GWL_STYLE));
    EXPECT_TRUE(style & WS_VISIBLE);
    // The static's type is a number held in the low bits, not a set of flags, so it is masked and
    // compared as a whole.
    EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_CENTER));
    EXPECT_FALSE(style & SS_NOTIFY);

    CRect tab;
    page.m_tab.GetClientRect(&tab);
    // The caption spans the tab's full width and reaches its bottom edge; only the top moves down,
    // by CaptionAreaTop, leaving the upper part of the tab free.
    CRect area = tab;
    area.top = CaptionAreaTop(tab.top, tab.Height());
    EXPECT_EQ(PlaceIn(caption, page.m_tab), area);
}

TEST_F(SkinTextControlsTest, PlusSignsMakeCentredLines) {
    LOGFONTA font = MakeFont("Arial", -12, 800);
    page.m_tab.SetCaptionFont(&font, FALSE);
    page.m_tallTab.SetCaptionFont(&font, FALSE);
    Settle();

    struct Case {
        const char* name;
        CFingerStatic& tab;
        const char* text;
        const char* shown;
        size_t lines;
        bool centredVertically;
    };
    // Each plus sign becomes a line break. Only the caption of one line gets SS_CENTERIMAGE, which
    // centres a single line vertically; captions of two lines start at the top of their area.
    Case cases[] = {
        {"two words", page.m_tab, "Link+Info", "Link\nInfo", 2, false},
        {"short", page.m_tab, "Info", "Info", 1, true},
        {"two words, tall tab", page.m_tallTab, "Site+Survey", "Site\nSurvey", 2, false},
    };
    for (Case& c : cases) {
        c.tab.SetCaption(c.text);
        HWND caption = Caption(c.tab);
        EXPECT_EQ(TextOf(caption), c.shown) << c.name;
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(caption, GWL_STYLE));
        EXPECT_EQ((style & SS_CENTERIMAGE) != 0, c.centredVertically) << c.name;
        EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_CENTER)) << c.name;
        // Holds only because Settle ran before the loop and runs at the end of each round;
        // otherwise the box would also take in the tab of the round before.
        EXPECT_EQ(Pending(page), PlaceIn(c.tab, page)) << c.name << ": the tab's place is repainted";

        CRect client;
        ::GetClientRect(caption, &client);
        // The caption draws into a white canvas of its own size. The tab answers it with the
        // hollow brush, so the white stays and every other pixel counts as ink.
        Canvas canvas(client.Width(), client.Height(), kWhite);
        SendMessageA(caption, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
        std::vector<InkLine> lines = InkLines(canvas, kWhite);
        // This has to stop the test when the count is wrong, since the checks below take the first
        // and last line and need at least one.
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        for (const InkLine& line : lines) {
            const int leftMargin = line.left;
            // The ink bounds are inclusive, hence the 1 taken off: in a canvas 60 wide, ink from
            // 20 to 39 leaves 20 on the left and 60 - 1 - 39 = 20 on the right. Two pixels of
            // difference allow for rounding and the letters' side bearings.
            const int rightMargin = canvas.Width() - 1 - line.right;
            EXPECT_LE(std::abs(leftMargin - rightMargin), 2)
                << c.name << ": line at " << line.top << " spans " << line.left << ".." << line.right;
        }
        // Measured on ink, the margins aren't quite equal even for a centred line: "Info" has no
        // descenders, so the font's room under the baseline counts as margin below. The limit is
        // therefore wider than for the sides.
        if (c.centredVertically) {
            const int above = lines.front().top;
            const int below = canvas.Height() - 1 - lines.back().bottom;
            EXPECT_LE(std::abs(above - below), 4)
                << c.name << ": " << above << " above, " << below << " below";
        } else {
            EXPECT_LT(lines.front().top, canvas.Height() / 4) << c.name << ": lines start at the top";
        }
        Settle();
    }
}

TEST_F(SkinTextControlsTest, HandCursorOnlyOverTabs) {
    // A system cursor loaded with a null instance is shared, so GetCursor can be compared with
    // this handle directly.
    HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    struct Case {
        const char* name;
        HWND control;
        bool hand;
    };
    const Case kCases[] = {
        {"tab", page.m_tab, true},
        {"icon", page.m_icon, false},
        {"text", page.m_text, false},
        {"plain static", ::GetDlgItem(page, IDC_TEST_PLAIN), false},
    };
    for (const Case& c : kCases) {
        // Starts each case from the arrow; otherwise the hand set by the tab would still be there
        // for the controls after it.
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        LRESULT answer = SendMessageA(c.control, WM_SETCURSOR, reinterpret_cast<WPARAM>(c.control),
                                      MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor() == hand, c.hand) << c.name;
        // The tab sets the hand and still answers FALSE. What the other controls answer is left
        // open.
        if (c.hand) {
            EXPECT_EQ(answer, FALSE) << c.name;
        }
    }
}

TEST_F(SkinTextControlsTest, HoverIconRepaintsOncePerEntryAndFloats) {
    ASSERT_NE(SkinLibrary(), nullptr) << "LoadLibrary(" BRENNICIMG_FILE_NAME "), error " << GetLastError();
    CRect client;
    page.m_icon.GetClientRect(&client);
    {
        // Before SetBitmaps the icon has nothing to draw, and painting it must leave the canvas
        // untouched.
        Canvas canvas(client.Width(), client.Height(), kPoison);
        page.m_icon.Paint(canvas.Dc());
        EXPECT_EQ(canvas.At(0, 0), kPoison) << "nothing without pictures";
    }
    page.m_icon.SetBitmaps(IDB_SKIN_ABOUT_ICON_HOVER, IDB_SKIN_ABOUT_ICON, SkinLibrary());
    EXPECT_TRUE(page.m_icon.GetStyle() & SS_NOTIFY);

    // The pointer rests on the icon, so no leave arrives but the ones the test sends.
    CRect onScreen;
    page.m_icon.GetWindowRect(&onScreen);
    SetCursorPos(onScreen.CenterPoint().x, onScreen.CenterPoint().y);
    Pump();
    // Brings the icon to the state without hover, whatever moving the cursor caused, so that the
    // first move below counts as an entry. Settle then starts the count at zero.
    page.m_icon.SendMessage(WM_MOUSELEAVE);
    Settle();

    // Adding the move number to this value shifts x by one pixel each time, since x is in the low
    // word. The three moves are thus at different points, yet only the first is an entry and the
    // count stays at 1.
    const LPARAM at = MAKELPARAM(client.Width() / 2, client.Height() / 2);
    for (int move = 0; move < 3; ++move) {
        page.m_icon.SendMessage(WM_MOUSEMOVE, 0, at + move);
        Pump();
        EXPECT_EQ(page.m_icon.paints, 1) << "after move " << move;
    }
    {
        // The icon is still hovered here. With a client area of 32 by 32, the pixels at (0, 0) and
        // (30, 30) are painted, while (31, 16) in the last column and (16, 31) in the last row
        // keep the poison colour.
        Canvas canvas(client.Width(), client.Height(), kPoison);
        page.m_icon.Paint(canvas.Dc());
        EXPECT_NE(canvas.At(0, 0), kPoison);
        EXPECT_NE(canvas.At(client.Width() - 2, client.Height() - 2), kPoison);
        EXPECT_EQ(canvas.At(client.Width() - 1, client.Height() / 2), kPoison) << "floats one pixel left";
        EXPECT_EQ(canvas.At(client.Width() / 2, client.Height() - 1), kPoison) << "and one pixel up";
    }

    page.m_icon.SendMessage(WM_MOUSELEAVE);
    Pump();
    EXPECT_EQ(page.m_icon.paints, 2);
    {
        Canvas canvas(client.Width(), client.Height(), kPoison);
        page.m_icon.Paint(canvas.Dc());
        for (POINT p : {POINT{0, 0}, POINT{client.Width() - 1, client.Height() - 1}})
            EXPECT_NE(canvas.At(p.x, p.y), kPoison)
                << "the normal picture fills the icon at " << p.x << "," << p.y;

        // The normal picture's corner, unstretched.
        sv::win::BitmapHandle normal(LoadBitmapA(SkinLibrary(), MAKEINTRESOURCEA(IDB_SKIN_ABOUT_ICON)));
        // Selects the picture into a DC of its own to read its pixel. Equal corners show that the
        // normal picture starts at (0, 0), without the offset of the hover state.
        sv::win::MemoryDc source;
        sv::win::SelectScope selected(source.Dc(), normal.Get());
        EXPECT_EQ(canvas.At(0, 0), GetPixel(source.Dc(), 0, 0));
    }

    page.m_icon.SendMessage(WM_MOUSELEAVE);
    page.m_icon.SendMessage(WM_MOUSEMOVE, 0, at);
    page.m_icon.SendMessage(WM_MOUSEMOVE, 0, at);
    Pump();
    EXPECT_EQ(page.m_icon.paints, 3) << "a second leave is nothing; the next entry repaints once";
}

TEST_F(SkinTextControlsTest, BitmapRadioButtonIsOwnerDrawnPaintsNothingAndHides) {
    // The button type is also a number in the low bits, so it is masked before comparing.
    EXPECT_EQ(page.m_mode.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));

    CRect client;
    page.m_mode.GetClientRect(&client);
    Canvas canvas(client.Width(), client.Height(), kPoison);
    // Filled in by hand the way a parent receives it with WM_DRAWITEM, so that DrawItem can be
    // called directly and drawn into the canvas.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = IDC_TEST_MODE;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = page.m_mode;
    item.hDC = canvas.Dc();
    item.rcItem = client;
    page.m_mode.DrawItem(&item);
    for (POINT p : {POINT{0, 0}, POINT{client.Width() / 2, client.Height() / 2}})
        EXPECT_EQ(canvas.At(p.x, p.y), kPoison) << p.x << "," << p.y;

    const CRect place = PlaceIn(page.m_mode, page);
    // FALSE hides the button, and the call answers TRUE. The page has to repaint more than the
    // button's own rectangle, because the label drawn beside it must disappear as well.
    EXPECT_EQ(page.m_mode.HideButton(FALSE), TRUE);
    EXPECT_FALSE(page.m_mode.IsWindowVisible());
    // GetUpdateRgn copies into a region that must already exist, hence the empty one. A region is
    // used here and not Pending's box, because single points are tested.
    sv::win::RegionHandle pending(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(page, pending.Get(), FALSE);
    const int middle = (place.top + place.bottom) / 2;
    // The right edge of a region is exclusive. With the button ending at 100, the repainted area
    // ends at 120: the point at 119 is inside and the one at 120 is not.
    EXPECT_TRUE(PtInRegion(pending.Get(), place.left, middle));
    EXPECT_TRUE(PtInRegion(pending.Get(), place.right + 19, middle)) << "the label's room to the right";
    EXPECT_FALSE(PtInRegion(pending.Get(), place.right + 20, middle));
}

} // namespace
