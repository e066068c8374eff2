// CBrennicPageMainUIDlg: the skinned main window. Its skin is not built yet: the window is a
// plain dialog (template 1027) with the product title and the "More" button that shows the
// classic frame. The members the shell reads are here with their meaning.
#pragma once

#include "current/pages/profile_row.h"
#include "platform/mfc/dialog.h"

#include <vector>

class CBrennicPageAdapterDlg;
class CBrennicPageLinkInfoDlg;
class CBrennicPageProfileDlg;

class CBrennicPageMainUIDlg : public CDialog {
public:
    explicit CBrennicPageMainUIDlg(CWnd* pOwner);
    ~CBrennicPageMainUIDlg() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    // Non-null while the skinned About box is open.
    CDialog* m_pAboutDlg = nullptr;
    CBrennicPageAdapterDlg* m_pAdapterPage = nullptr;
    CBrennicPageLinkInfoDlg* m_pLinkInfoPage = nullptr;
    CBrennicPageProfileDlg* m_pProfilePage = nullptr;

protected:
    afx_msg void OnMore();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pOwner;
};

// The skinned Adapter page: its three Wi-Fi Protected Setup dialogs, non-null while open.
class CBrennicPageAdapterDlg {
public:
    CDialog* m_pWpsPbcDlg = nullptr;
    CDialog* m_pWpsPinApDlg = nullptr;
    CDialog* m_pWpsPinDeviceDlg = nullptr;
};

// The skinned Link Info page: its Data Rate dialog, non-null while open.
class CBrennicPageLinkInfoDlg {
public:
    CDialog* m_pDatarateDlg = nullptr;
};

// The skinned Profile page: the rows the station profile page writes for it. Its list is not
// built yet, so there is nothing to redraw.
class CBrennicPageProfileDlg {
public:
    std::vector<ProfileRow> m_profileRows;
    void RedrawProfileList() {}
};

extern CBrennicPageMainUIDlg* g_pMainUIDlg;

struct ProfileRecord;
// Picks a visible network for the placeholder profile; 0 (nothing changed) until the skinned
// Link Info page's network list exists.
int PickNetworkForDefaultProfile(ProfileRecord* record);
