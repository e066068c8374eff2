// CWLanProfilePage: the "Profile" tab of the station pages and the keeper of the station
// profile table. Its buttons and the operations other windows call run on the window thread;
// the table's rules are in ProfileTableOps, the saves on the writer thread.
#pragma once

#include "current/pages/profile_page_services.h"
#include "current/pages/profile_table_ops.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"

// The delayed save's timer: one tick every 100 ms.
constexpr UINT_PTR kProfileSaveTimerId = 4097;
constexpr UINT kProfileSaveTimerMs = 100;

class CWLanProfilePage : public CPropertyViewPage, private ProfileTableView {
public:
    CWLanProfilePage();
    ~CWLanProfilePage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL DestroyWindow() override;
    // Writes the table now when a save is still held back (a removal's delayed save), after a
    // running background save has ended; nothing otherwise. For the program's and the session's
    // end, which must not lose a change the user made.
    void SavePendingNow();
    // The page's refresh: the list is rebuilt by its own operations instead.
    void UpdatePage(BOOL force) {}

    // Operations of other windows.
    void AddPendingProfile();
    bool RemoveProfileByName(const CString& name);
    bool AddAndConnectProfile(const char* name);
    void ConnectProfileByName(const CString& name);
    void ConnectProfileAt(int index);
    int GetDefaultIndex() const;
    void ConnectDefaultProfile();
    int CountMatchingProfiles(const char* ssid, BOOL infrastructure, int* firstIndex = nullptr);
    void ConnectMatchingProfile(const char* ssid, BOOL infrastructure);
    bool AddProfileWithEditor(ProfileRecord* record, BOOL ssidEditable);
    bool AddOrOverwriteProfile(const ProfileRecord* record);
    void AddWizardProfile(const ProfileRecord* record);
    // Stores a received profile as the new default, replacing one of its name; false when full.
    bool AddReplacingProfile(const ProfileRecord* record);

    // The display: the list and the skinned rows, from the registry first with bNewOpen; with
    // bKeepState the rows are updated in place and the selection stays.
    void UpdateProfileContent(BOOL bNewOpen, BOOL bKeepState);
    void FillSkinProfileList(BOOL bReload);
    static void SecurityTextOfFlags(CString& authentication, CString& cipher, const ProfileFlags& flags);

    // The buttons (the skinned profile page calls them too).
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnEdit();
    afx_msg void OnDuplicate();
    afx_msg void OnSetDefault();
    afx_msg void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnProfileSaved(WPARAM wParam, LPARAM lParam);

    const ProfileRecord* Records() const { return m_ops.Records(); }
    int Count() const { return m_ops.Count(); }
    CListCtrl& List() { return m_list; }
    CImageList& Images() { return m_imageList; }

    // What callers fill before AddPendingProfile or AddAndConnectProfile; both wipe it when done.
    ProfileRecord m_pendingRecord = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // While an operation or a rebuild runs, the writer's "saved" message waits for its end.
    class OperationScope {
    public:
        explicit OperationScope(CWLanProfilePage& page);
        ~OperationScope();

    private:
        CWLanProfilePage& m_page;
    };

    void ShowTable(bool keepState) override { UpdateProfileContent(FALSE, keepState); }
    void SelectRow(int index) override;
    void ActivateGeneralTab() override;
    void StartSaveTimer() override;
    void StopSaveTimer() override;
    int SelectedRow() const;
    void RebuildSkinRows();
    void FillListRows(int rowsBefore, int selected, bool keepState);

    CImageList m_imageList;
    CListCtrl m_list;
    ProfileStoreGlue m_store;
    ProfileLinkerGlue m_linker;
    ProfileAnswersGlue m_answers;
    ProfileClockGlue m_clock;
    ProfileTableOps m_ops;
    int m_operationDepth = 0;
    bool m_refreshDeferred = false;
};
