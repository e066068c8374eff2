// CBrennicPageWirelessSettingDlg: the wizard page of an ad hoc profile's channel, shown after the
// profile editor and before the security type page. Its list mirrors the network-properties
// channel list; Next sets the chosen index there.
#pragma once

#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "current/skin/wizard_network_property.h"

class CBrennicPageWirelessSettingDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWirelessSettingDlg)
public:
    CBrennicPageWirelessSettingDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnBack();
    afx_msg void OnNext();
    afx_msg void OnExit();

    CRussianFontComboBox m_cbChannel;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 2; // channel label, title
    CTransparentStatic m_texts[kTextCount];
    WizardNavigationButtons m_buttons;
};
