// CWLanMeshFilter: the MAC filter tab of the mesh and access-point sets: the filtered stations,
// kept in the registry as they are added and removed, and the filter type, stored on Apply and
// handed to the driver by the link engine when it next starts the access point.
#pragma once

#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/list_ctrl.h"

// Filter types in list order.
enum MacFilterType : int {
    kMacFilterDisabled = 0,
    kMacFilterAccept = 1,
    kMacFilterReject = 2,
};

class CWLanMeshFilter : public CPropertyViewPage {
public:
    CWLanMeshFilter() : CPropertyViewPage(IDD_WLAN_MESH_FILTER_PAGE) {}

    BOOL OnInitDialog() override;
    // The page's refresh, called with TRUE on a forced refresh; the list is shown fresh after each
    // change, so there is nothing to refresh.
    void UpdatePage(BOOL force) {}
    void FillList();

    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnApplyButton();
    afx_msg void OnFilterTypeChange();

    CComboBox m_filterType;
    CEdit m_macEntry;
    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
