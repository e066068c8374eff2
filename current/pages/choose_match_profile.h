// CChooseMatchProfile: the "Choose Profile" dialog, offering the stored profiles made for one
// network (same SSID, same network type) when more than one or none fits it exactly.
#pragma once

#include "common/profile_record.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/list_ctrl.h"

class CChooseMatchProfile : public CDialog {
public:
    CChooseMatchProfile(CImageList* icons, const ProfileRecord* table, int count, const char* ssid,
                        BOOL infrastructure, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Without a selected row the dialog stays open.
    void OnOK() override;
    // The table index of the chosen profile, once DoModal returned IDOK; -1 before.
    int GetSelectedIndex() const { return m_chosenIndex; }

    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CImageList* m_icons;
    const ProfileRecord* m_table;
    int m_count;
    char m_ssid[sizeof(ProfileRecord::Ssid)] = {};
    BOOL m_infrastructure;
    int m_chosenIndex = -1;
};
