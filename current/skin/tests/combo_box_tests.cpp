// The skinned combo box outside Russian: it keeps its template's font and widens its drop-down
// list to its longest entry.
#include "current/skin/skin_language_table.h"
#include "platform/win/gdi.h"

#include "skin_test_dialog.h"

#include <gtest/gtest.h>

namespace {

class ComboBoxTest : public ::testing::Test {
protected:
    CSkinTestDialog dialog;
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(IDD_SKIN_TEST));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
    }
    void TearDown() override { dialog.DestroyWindow(); }

    // Measured with the control's own font selected, since a window's device context starts with
    // the system font and would give another width.
    int TextWidth(CWnd& control, const char* text) {
        sv::win::WindowDc dc(control.m_hWnd);
        sv::win::SelectScope select(dc.Dc(), control.GetFontHandle());
        SIZE size{};
        ::GetTextExtentPoint32A(dc.Dc(), text, lstrlenA(text), &size);
        return size.cx;
    }
    int ComboWidth() {
        CRect r;
        dialog.m_combo.GetWindowRect(r);
        return r.Width();
    }
    // Opening the list is what makes the box set the list's width; the width can still be read
    // after closing.
    void DropDownAndClose() {
        dialog.m_combo.ShowDropDown(TRUE);
        PumpMessages();
        dialog.m_combo.ShowDropDown(FALSE);
        PumpMessages();
    }
};

TEST_F(ComboBoxTest, KeepsTheTemplateFontOutsideRussian) {
    ASSERT_EQ("", g_SkinLanguageTable.Text(SkinLanguageTable::kRussianMarker));
    EXPECT_EQ(dialog.GetFontHandle(), dialog.m_combo.GetFontHandle());
}

TEST_F(ComboBoxTest, DropDownWidensToTheLongestEntry) {
    static const char kLongest[] = "A network name far wider than its box";
    dialog.m_combo.AddString("Short");
    dialog.m_combo.AddString(kLongest);
    dialog.m_combo.AddString("Middle sized entry");
    // Longest text, scroll bar and one digit added up: with 200, 16 and 6 pixels the list would be
    // 222 wide.
    const int expected = TextWidth(dialog.m_combo, kLongest) + ::GetSystemMetrics(SM_CXVSCROLL) +
                         TextWidth(dialog.m_combo, "0");
    // Checks the test's own data: if the text were narrower than the box, the box's width would
    // win and no widening could be seen.
    ASSERT_GT(expected, ComboWidth());
    EXPECT_EQ(expected, dialog.m_combo.MeasureDropDownWidth());

    DropDownAndClose();
    EXPECT_EQ(expected, dialog.m_combo.GetDroppedWidth());
    EXPECT_EQ(0, dialog.dropDowns) << "the combo box handles its own drop-down";
}

TEST_F(ComboBoxTest, DropDownIsNeverNarrowerThanTheBox) {
    dialog.m_combo.AddString("a");
    // One letter measures less than the box, so the measured width alone would ask for a narrower
    // list.
    ASSERT_LT(dialog.m_combo.MeasureDropDownWidth(), ComboWidth());
    DropDownAndClose();
    EXPECT_EQ(ComboWidth(), dialog.m_combo.GetDroppedWidth());
}

TEST_F(ComboBoxTest, SetDroppedWidthOfTheStandardComboBox) {
    CRect r;
    dialog.m_list.GetWindowRect(r);
    // A drop-down list cannot be narrower than its box, so the value is taken 50 pixels above the
    // box's width to come back unchanged.
    EXPECT_NE(CB_ERR, dialog.m_list.SetDroppedWidth(r.Width() + 50));
    EXPECT_EQ(r.Width() + 50, dialog.m_list.GetDroppedWidth());
}

} // namespace
