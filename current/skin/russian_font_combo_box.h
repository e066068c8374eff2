// CRussianFontComboBox: the drop-down list of the skinned pages. It takes a Cyrillic copy of its
// font while the skinned interface runs in Russian, and widens its drop-down list to its longest
// entry. It paints as a standard combo box.
#pragma once

#include "current/skin/combo_box_super.h"

class CRussianFontComboBox : public CComboBoxSuper {
public:
    // The width the drop-down list takes for the current entries and font.
    int MeasureDropDownWidth();

protected:
    void PreSubclassWindow() override;
    afx_msg void OnDropDown();
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
};
