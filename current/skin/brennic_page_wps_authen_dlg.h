// CBrennicPageWpsAuthenDlg: the "WPS Profile Setting" page. It is built with the other WPS pages
// and styled, but nothing shows it and it has no behaviour: every command is the empty handler.
#pragma once

#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"

class CBrennicPageWpsAuthenDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsAuthenDlg)
public:
    CBrennicPageWpsAuthenDlg();
    BOOL OnInitDialog() override;

    afx_msg void EmptyHandler();

protected:
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 6;  // title and five labels
    static constexpr int kComboCount = 3; // security, encryption, key index

    CTransparentStatic m_texts[kTextCount];
    CRussianFontComboBox m_combos[kComboCount];
};
