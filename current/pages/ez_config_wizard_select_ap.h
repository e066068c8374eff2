// CEzConfigWizardSelectAP: the EasyConfig wizard's access-point choice (template 107). Each visit
// scans for access points announcing the sheet's configuration SSID on a worker thread, which
// hands its table to the page by message; the user checks one row, whose BSSID and channel go to
// the sheet when the page is left.
#pragma once

#include <memory>

#include "current/pages/res/pages_resource.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/property_page.h"
#include "platform/win/worker_thread.h"
#include "svllib/svl_records.h"

class CEzConfigWizard;
struct EzConfigScanJob;

class CEzConfigWizardSelectAP : public CPropertyPage {
public:
    explicit CEzConfigWizardSelectAP(CEzConfigWizard& sheet);
    ~CEzConfigWizardSelectAP() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnRefresh();
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnScanDone(WPARAM wParam, LPARAM lParam);

    CListCtrl m_list;
    int CheckedIndex() const { return m_checked; }
    bool Scanning() const { return m_scan != nullptr && m_scan->IsRunning(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void InitList();
    void StopScan();
    void ShowCheckBoxes(bool on);
    void PostButtons(DWORD flags);

    CEzConfigWizard& m_sheet;
    CImageList m_images;
    CString m_filterSsid;
    // The last scan's kept entries, in the order shown.
    std::unique_ptr<SiteSurveyEntry[]> m_entries;
    int m_count = 0;
    int m_checked = -1;
    std::unique_ptr<sv::win::WorkerThread> m_scan;
    std::shared_ptr<EzConfigScanJob> m_job;
    // Numbers the scans; a result of an earlier one is dropped.
    WPARAM m_scanSerial = 0;
    bool m_activated = false;
};
