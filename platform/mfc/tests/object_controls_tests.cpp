// Run-time classes, geometry, string resources, painting and the control wrappers.
#include "platform/mfc/mfc.h"
#include "platform/win/message_loop.h"

#include "test_dialog_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises the basic pieces one by one: run-time class data, geometry helpers, string resources,
// painting and the control wrappers. CCreatable is a type that can be built from its class data
// alone, and CPaintedWnd counts the paint messages its message map delivers. ControlsTest creates
// a parent window for each of its tests, and the controls become its children under ids through
// which the parent can reach them. The control checks set a value through a wrapper and read it
// back, with some values out of range to show how they are limited or refused.
class CCreatable : public CWnd {
    DECLARE_DYNCREATE(CCreatable)
};
IMPLEMENT_DYNCREATE(CCreatable, CWnd)

class CPaintedWnd : public CWnd {
public:
    int paints = 0;
    COLORREF colour = RGB(1, 2, 3);

protected:
    afx_msg void OnPaint() {
        // Constructing CPaintDC calls BeginPaint, which validates the update region. Without it
        // the window would stay invalid and WM_PAINT would keep coming.
        CPaintDC dc(this);
        ++paints;
        CRect client;
        GetClientRect(client);
        dc.FillSolidRect(client, colour);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
protected:
    CWnd parent;
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    }
};

} // namespace

TEST(RuntimeClass, CreateObjectAndIsKindOf) {
    CRuntimeClass* cls = RUNTIME_CLASS(CCreatable);
    EXPECT_STREQ(cls->m_lpszClassName, "CCreatable");
    // This makes only the C++ object, not a window. It is on the heap and belongs to the caller,
    // hence the delete below.
    CObject* object = cls->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_EQ(object->GetRuntimeClass(), cls);
    delete object;
    EXPECT_EQ(RUNTIME_CLASS(CDialog)->CreateObject(), nullptr) << "not DYNCREATE";
    EXPECT_TRUE(RUNTIME_CLASS(CDialog)->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));
}

TEST(Geometry, RectPointSize) {
    CRect rect(10, 20, 110, 70);
    EXPECT_EQ(rect.Width(), 100);
    EXPECT_EQ(rect.Height(), 50);
    // The centre is ((10 + 110) / 2, (20 + 70) / 2) = (60, 45).
    EXPECT_EQ(rect.CenterPoint(), CPoint(60, 45));
    // The left and top edges belong to the rectangle, the right and bottom edges do not.
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(rect.PtInRect(CPoint(110, 70)));
    rect.OffsetRect(-10, -20);
    EXPECT_EQ(rect, CRect(0, 0, 100, 50));
    // Deflating moves all four sides inwards, so 100 by 50 becomes 100 - 2 * 5 = 90 by 50 - 2 * 5
    // = 40.
    rect.DeflateRect(5, 5);
    EXPECT_EQ(rect.Size(), CSize(90, 40));
    CRect flipped(10, 10, 0, 0);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 0, 10, 10));
    // The cast turns -3 into the 16-bit value 0xFFFD. The point must extend its sign again, or x
    // would be 65533; this matters for mouse positions left of or above the window.
    EXPECT_EQ(CPoint(MAKELPARAM(static_cast<WORD>(-3), 4)), CPoint(-3, 4));
    EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
}

TEST(CStringResource, LoadStringFromTheModule) {
    CString text("unchanged");
    // A failed load must leave the old text in place.
    EXPECT_FALSE(text.LoadString(9999));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(text.LoadString(IDS_GREETING));
    EXPECT_EQ(text, "Hello from the table");
}

TEST(CPaintDC, PaintsThroughTheMessageMap) {
    CPaintedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "paint", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
    // Creating a visible window may already have painted it, so the count starts again from zero.
    wnd.paints = 0;
    wnd.Invalidate();
    // UpdateWindow sends WM_PAINT straight to the window procedure, so the count can be checked at
    // once without a message loop.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 1);

    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    CClientDC screen(nullptr);
    // The bitmap is made to match the screen and not `memory`, because a new memory device context
    // holds a monochrome bitmap and a match for that could not store the red.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 4, 4));
    HGDIOBJ old = memory.SelectObject(bitmap.m_hObject);
    memory.FillSolidRect(0, 0, 4, 4, RGB(200, 0, 0));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(200, 0, 0));
    // The old bitmap goes back first, since `bitmap` is destroyed before `memory` and GDI does not
    // delete a bitmap that is still selected.
    memory.SelectObject(old);
}

TEST_F(ControlsTest, ListCtrlItemsAndTexts) {
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 280, 150), &parent, 10));
    // The check boxes are state images that this style adds; SetCheck and GetCheck below depend on
    // it.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    EXPECT_EQ(list.InsertColumn(0, "SSID", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "Channel", LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list.InsertItem(0, "home"), 0);
    EXPECT_EQ(list.InsertItem(1, "office"), 1);
    // The text is long so that a read through a small fixed buffer would cut it and the length
    // check would fail.
    std::string longText(600, 'n');
    EXPECT_TRUE(list.SetItemText(1, 1, longText.c_str()));
    EXPECT_TRUE(list.SetItemData(0, 0xABCD));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "home");
    EXPECT_EQ(list.GetItemText(1, 1).GetLength(), 600);
    EXPECT_EQ(list.GetItemData(0), 0xABCDu);
    list.SetCheck(1, TRUE);
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    // Starting at -1 makes the search include row 0.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_TRUE(list.DeleteItem(0));
    // Deleting row 0 moves "office" from row 1 to row 0.
    EXPECT_EQ(list.GetItemText(0, 0), "office");
    EXPECT_EQ(list.GetItemText(5, 0), "");
}

TEST_F(ControlsTest, CheckRadioButtonChecksOneOfTheRange) {
    CButton radios[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(radios[i].Create("radio", WS_CHILD | BS_AUTORADIOBUTTON,
                                     CRect(0, 10 * i, 50, 10 * i + 10), &parent, 40 + i));
    parent.CheckRadioButton(40, 42, 41);
    EXPECT_EQ((std::vector<UINT>{BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}),
              (std::vector<UINT>{parent.IsDlgButtonChecked(40), parent.IsDlgButtonChecked(41),
                                 parent.IsDlgButtonChecked(42)}));
    // The range is now only 40 to 41, so button 41 is cleared, while 42, checked separately on the
    // next line, is not part of it.
    parent.CheckRadioButton(40, 41, 40);
    parent.CheckDlgButton(42, BST_CHECKED);
    EXPECT_EQ((std::vector<UINT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED}),
              (std::vector<UINT>{parent.IsDlgButtonChecked(40), parent.IsDlgButtonChecked(41),
                                 parent.IsDlgButtonChecked(42)}))
        << "a button outside the range keeps its state";
}

TEST_F(ControlsTest, ComboProgressButtonEditImageListMenu) {
    EXPECT_TRUE(parent.ModifyStyle(0, WS_CLIPCHILDREN));
    EXPECT_FALSE(parent.ModifyStyle(0, WS_CLIPCHILDREN)) << "nothing to change";
    EXPECT_TRUE(parent.GetStyle() & WS_CLIPCHILDREN);
    EXPECT_TRUE(parent.ModifyStyleEx(0, WS_EX_TOOLWINDOW, SWP_FRAMECHANGED));
    EXPECT_TRUE(parent.GetExStyle() & WS_EX_TOOLWINDOW);

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &parent, 11));
    combo.AddString("one");
    combo.AddString("two");
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.FindStringExact(-1, "two"), 1);
    CString text("poison");
    // The combo box has two entries, so index 7 is invalid and must give an empty string and not
    // leave "poison" behind.
    combo.GetLBText(7, text);
    EXPECT_EQ(text, "");

    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD, CRect(0, 0, 100, 10), &parent, 12));
    // The range has to be set before the position, because the default upper limit of 100 would
    // cut 150 down.
    progress.SetRange32(0, 200);
    progress.SetPos(150);
    EXPECT_EQ(progress.GetPos(), 150);
    int low = -1;
    int high = -1;
    progress.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 200);

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD, CRect(0, 0, 100, 20), &parent, 15));
    slider.SetRange(1, 100);
    slider.SetTicFreq(1);
    // 250 lies above the range of 1 to 100 and is limited to 100. The 42 that follows shows that a
    // value inside the range is kept as it is.
    slider.SetPos(250);
    EXPECT_EQ(slider.GetPos(), 100);
    slider.SetPos(42);
    EXPECT_EQ(slider.GetPos(), 42);
    slider.GetRange(low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 100);

    CButton check;
    ASSERT_TRUE(check.Create("check", WS_CHILD | BS_AUTOCHECKBOX, CRect(0, 0, 50, 10), &parent, 13));
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);

    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(0, 0, 50, 14), &parent, 14));
    edit.SetLimitText(32);
    EXPECT_EQ(edit.GetLimitText(), 32u);
    // The edit is attached to its window, so the lookup by id must return this very object and not
    // a temporary wrapper.
    EXPECT_EQ(parent.GetDlgItem(14), &edit);
    EXPECT_EQ(parent.SendDlgItemMessage(14, EM_GETLIMITTEXT), 32);

    CEdit lines;
    ASSERT_TRUE(lines.Create(WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, CRect(0, 0, 80, 30),
                             &parent, 16));
    // An empty multiline edit still counts one line. The text below has four line breaks and so
    // gives five lines.
    EXPECT_EQ(lines.GetLineCount(), 1);
    lines.SetWindowText("one\r\ntwo\r\nthree\r\nfour\r\nfive");
    EXPECT_EQ(lines.GetLineCount(), 5);
    lines.LineScroll(3);
    // Line numbers start at 0, so after scrolling three lines the first visible one is number 3,
    // "four".
    EXPECT_EQ(lines.SendMessage(EM_GETFIRSTVISIBLELINE), 3);

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2));
    HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    EXPECT_EQ(images.Add(icon), 0);
    EXPECT_EQ(images.GetImageCount(), 1);

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 501, "Open");
    menu.AppendMenu(MF_SEPARATOR);
    // The separator counts as an item too.
    EXPECT_EQ(menu.GetMenuItemCount(), 2);
    EXPECT_EQ(menu.GetMenuItemID(0), 501u);
}
