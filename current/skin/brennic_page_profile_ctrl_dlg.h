// CBrennicPageProfileCtrlDlg: the first step of adding or editing a profile in the skinned
// window: name, SSID and network type, with a list of the networks in range from which Select
// takes SSID, type and security. It keeps nothing of its own but the scan rows: it shows what
// the classic network-properties page holds, writes the entries back into it, and passes to the
// security wizard. Exit also holds the switch that shows the main window's More button.
#pragma once

#include "current/pages/site_survey_table.h"
#include "current/skin/float_button.h"
#include "current/skin/image_quick_list.h"
#include "current/skin/radio_button.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/image_list.h"

#include <vector>

class CBrennicPageProfileCtrlDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageProfileCtrlDlg)
public:
    static constexpr int kNameLimit = 36;
    static constexpr int kSsidLimit = 32;
    // The settings file's keys of the switch's word and code.
    static constexpr const char* kDebugWordKey = "DebugButtonWord";
    static constexpr const char* kDebugCodeKey = "DebugButtonCode";

    CBrennicPageProfileCtrlDlg();
    BOOL OnInitDialog() override;

    void RedrawScanList();
    void LoadFromNetworkProperty();
    void StoreToNetworkProperty();
    BOOL ValidateEntries();

    afx_msg void OnNext();
    afx_msg void OnExit();
    afx_msg void OnScan();
    afx_msg void OnSelect();
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);

    CImageQuickList m_lcNetworks;
    CImageList m_imageList;
    CRadioButton m_rbInfrastructure;
    CRadioButton m_rbAdHoc;
    // 1 once a survey's rows were copied, 0 while a survey runs.
    int m_scanValid = 0;
    int m_sortDirection = 0;
    std::vector<SiteSurveyRow> m_scanRows;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnGetCellInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSurveyDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 7; // two titles, three labels, two explanations

    CString FieldText(int id) const;
    bool InfrastructureChecked() const;
    void SetNetworkType(bool adHoc);

    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnNext;
    CFloatButton m_btnExit;
    CFloatButton m_btnScan;
    CFloatButton m_btnSelect;
};
