// CBrennicPageAdapterDlg: the page of the skinned Adapter tab. It mirrors the wireless mode of the
// classic Advanced tab every time it is shown and applies a new choice through that tab. Its
// preamble, WMM and Wi-Fi Protected Setup controls stay hidden; the WPS check box only enables
// the three WPS radios, each of which runs its WPS dialog modally and, when the dialog starts a
// session, shows the WPS list or progress page. While a WPS dialog runs its member refers to it.
#pragma once

#include "current/skin/brennic_page_wps_pbc_dlg.h"
#include "current/skin/brennic_page_wps_pin_ap_dlg.h"
#include "current/skin/brennic_page_wps_pin_device_dlg.h"
#include "current/skin/float_button.h"
#include "current/skin/radio_button.h"
#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"

class CBrennicPageAdapterDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageAdapterDlg)
public:
    CBrennicPageAdapterDlg();
    BOOL OnInitDialog() override;

    // Selects in the skinned list the entry the classic Advanced tab's wireless-mode list has.
    void SyncWirelessMode();

    afx_msg void ApplyWirelessMode();
    afx_msg void OnWpsCheck();
    afx_msg void OnWpsPbc();
    afx_msg void OnWpsPinDevice();
    afx_msg void OnWpsPinAp();

    CRussianFontComboBox m_cbWirelessMode;

    // The Wi-Fi Protected Setup dialogs, each set exactly while it runs modally.
    CBrennicPageWpsPBCDlg* m_pWpsPbcDlg = nullptr;
    CBrennicPageWpsPinApDlg* m_pWpsPinApDlg = nullptr;
    CBrennicPageWpsPinDeviceDlg* m_pWpsPinDeviceDlg = nullptr;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 2;   // title, wireless-mode label
    static constexpr int kCheckCount = 10; // WMM and its four classes, WPS and its three radios

    CTransparentStatic m_texts[kTextCount];
    CRadioButton m_checks[kCheckCount];
    CFloatButton m_btnSave;
};
