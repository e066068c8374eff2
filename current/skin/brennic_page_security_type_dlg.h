// CBrennicPageSecurityTypeDlg: the wizard page where the user picks the security type of the
// profile. It offers seven types (Disable and WEP for an ad hoc profile), preselects the one the
// network-properties page holds, and on Next applies the choice there and shows the type's
// settings page (the confirmation for Disable). Its Back restores the picture of the page it
// returns to.
#pragma once

#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "current/skin/wizard_network_property.h"

#include <string>
#include <vector>

class CBrennicPageSecurityTypeDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityTypeDlg)
public:
    CBrennicPageSecurityTypeDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnBack();
    afx_msg void OnNext();
    afx_msg void OnExit();

    // The text of the chosen type, as the confirmation page shows it; empty without a choice.
    std::string SelectedTypeText() const;

    CRussianFontComboBox m_cbSecurity;
    // The security names index of each list entry, in list order.
    std::vector<int> m_types;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 2; // label, title
    CTransparentStatic m_texts[kTextCount];
    WizardNavigationButtons m_buttons;
};
