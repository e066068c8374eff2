// CWLanAdvancedPage: the station "Advanced" tab: power save, turbo, wireless mode, preamble,
// channel plan or region, data rate, thresholds, XLink, WMM and Wake-on-LAN. What it does with
// the controls, the stored values and the driver is advanced_page_plan.h; this class copies the
// controls to and from that model and binds the driver library and the registry.
#pragma once

#include "current/pages/advanced_page_plan.h"
#include "current/pages/mac_byte_edits.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/slider_ctrl.h"

#include <string>

// The pause after Apply (1000 ms on the window thread, pumping); tests make it instant and
// record it. Null restores the pumping wait.
using AdvancedWaitFunction = void (*)(unsigned ms);
void SetAdvancedApplyWaitFunction(AdvancedWaitFunction wait);
// The Save Log dialog: gives the chosen path, false when cancelled. Null restores the file dialog.
using SaveLogPathFunction = bool (*)(std::string& path);
void SetSaveLogPathFunction(SaveLogPathFunction choose);

class CWLanAdvancedPage : public CPropertyViewPage {
public:
    CWLanAdvancedPage();
    ~CWLanAdvancedPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    virtual void ShowConfiguredControls();
    void UpdatePage(BOOL force);

    afx_msg void OnApplySettings();
    afx_msg void OnSetDefaults();
    afx_msg void OnSaveLog();
    afx_msg void OnWakeUp();
    afx_msg void OnMacByteChange(UINT id);
    afx_msg void OnRegionSelChange();
    afx_msg void OnQosEnable();
    afx_msg void OnFragKillFocus();
    afx_msg void OnRtsKillFocus();
    afx_msg void OnFragSliderDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRtsSliderDraw(NMHDR* pNMHDR, LRESULT* pResult);

    CComboBox m_wirelessMode;
    CComboBox m_preamble;
    CComboBox m_channelPlan;
    CComboBox m_region;
    CComboBox m_dataRate;
    CEdit m_fragEdit;
    CEdit m_rtsEdit;
    CSliderCtrl m_fragSlider;
    CSliderCtrl m_rtsSlider;
    CEdit m_macBytes[kMacByteEdits];
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh(BOOL force);
    void ReadControls();
    void WriteControls();
    void LoadStep();
    void SetRadio(UINT first, UINT last, UINT checked);
    int RadioValue(const UINT (&ids)[3]) const;
    void ShowGroups();

    AdvancedPageState m_state;
    AdvancedControls m_controls;
};
