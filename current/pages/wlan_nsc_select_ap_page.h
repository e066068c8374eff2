// CWLanNSC_SelectAPPage: the modal dialog (template 199) that surveys the access points offering
// WPS and lets the user choose one, for a PIN session (it then runs the PIN dialog) or for the
// external registrar (it ends with IDOK).
#pragma once

#include <memory>

#include "current/pages/res/pages_resource.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/win/handle.h"
#include "svllib/svl_records.h"

class CWLanNSC_SelectAPPage : public CDialog {
public:
    explicit CWLanNSC_SelectAPPage(CWnd* pParent = nullptr);
    // Waits, bounded and pumping, for a survey still running.
    ~CWLanNSC_SelectAPPage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnRefresh();
    afx_msg void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSurveyDone(WPARAM wParam, LPARAM lParam);

    // Set by the opener before DoModal.
    bool m_pinRole = false;
    bool m_registrarRole = false;
    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // What a survey worker fills: its own table, kept alive by whichever of the dialog and the
    // worker ends last.
    struct SurveyJob {
        HWND dialog = nullptr;
        WpsApEntry table[kWpsApTableEntries] = {};
        int count = 0;
    };

    void StartSurvey();
    static void SurveyThread(std::shared_ptr<SurveyJob> job);
    void Select();

    std::shared_ptr<SurveyJob> m_job;
    sv::win::UniqueHandle m_worker;
    int m_entries = 0; // rows of the last survey shown (the "Scanning..." row is none)
};
