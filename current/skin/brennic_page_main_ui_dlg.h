// CBrennicPageMainUIDlg: the skinned main window. Its skin is not built yet: the window is a
// plain dialog (template 1027) with the product title and the "More" button that shows the
// classic frame. The members the shell reads are here with their meaning.
#pragma once

#include "current/pages/profile_row.h"
#include "platform/mfc/dialog.h"

#include <atomic>
#include <vector>

class CBrennicPageAdapterDlg;
class CBrennicPageLinkInfoDlg;
class CBrennicPageProfileDlg;
class CBrennicPageSiteSurveyDlg;
class CTabSerialDialog;

class CBrennicPageMainUIDlg : public CDialog {
public:
    explicit CBrennicPageMainUIDlg(CWnd* pOwner);
    ~CBrennicPageMainUIDlg() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    // Shows the Link Info tab's page (after emptying the back-stack) and its background.
    void OnTabLinkInfo();
    // The background picture painted behind the pages; the window keeps no copy of its own.
    void SetBackground(HBITMAP picture) { m_hbmBackground = picture; }
    HBITMAP Background() const { return m_hbmBackground; }

    // Non-null while the skinned About box is open.
    CDialog* m_pAboutDlg = nullptr;
    CBrennicPageAdapterDlg* m_pAdapterPage = nullptr;
    CBrennicPageLinkInfoDlg* m_pLinkInfoPage = nullptr;
    CBrennicPageProfileDlg* m_pProfilePage = nullptr;
    CBrennicPageSiteSurveyDlg* m_pSiteSurveyPage = nullptr;
    CWnd* m_pSecurityTypePage = nullptr;
    // The Link Info tab's picture and the one behind pages outside the four tabs.
    HBITMAP m_hbmLinkInfo = nullptr;
    HBITMAP m_hbmWizard = nullptr;

protected:
    afx_msg void OnMore();
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pOwner;
    HBITMAP m_hbmBackground = nullptr;
};

// The skinned Profile page: the rows the station profile page writes for it. Its list is not
// built yet, so there is nothing to redraw.
class CBrennicPageProfileDlg {
public:
    std::vector<ProfileRow> m_profileRows;
    void RedrawProfileList() {}
};

extern CBrennicPageMainUIDlg* g_pMainUIDlg;
// The skinned window's page host once its pages are built, and the loaded skin library.
extern CTabSerialDialog* g_pTabSerialDialog;
extern HINSTANCE g_hSkinLibrary;

// 1 after PickNetworkForDefaultProfile chose a network for the placeholder profile, 0 after it
// ran without a choice; written on the link worker, read by the Link Info page.
extern std::atomic<int> g_placeholderNetworkPicked;

struct ProfileRecord;
// Picks a visible network for the placeholder profile; 0 (nothing changed) until the skinned
// Link Info page's network list exists.
int PickNetworkForDefaultProfile(ProfileRecord* record);
