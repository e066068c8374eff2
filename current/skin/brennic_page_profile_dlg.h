// CBrennicPageProfileDlg: the page of the skinned Profile tab. It lists the stored profiles from
// the rows the classic profile page writes into it, shows the details of the clicked one, sorts
// by column, and acts on the chosen profile through the classic page (Apply, Delete) or opens
// the profile editor for it (Add, Edit). On the program's first page build with an empty table
// it stores the placeholder profile, which joins a visible network of its security.
#pragma once

#include "current/pages/profile_row.h"
#include "current/skin/float_button.h"
#include "current/skin/image_quick_list.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/image_list.h"

#include <string>
#include <vector>

// 1 until the first profile page of the process ran its first-run check.
extern int g_profilePageFirstInit;

class CBrennicPageProfileDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageProfileDlg)
public:
    // What the profile editor was opened for.
    static constexpr int kEditorEdit = 0;
    static constexpr int kEditorAdd = 1;

    CBrennicPageProfileDlg();
    BOOL OnInitDialog() override;

    // The list shows as many lines as there are rows.
    void RedrawProfileList();
    // Stores the placeholder profile as the default one and links it.
    void AddPlaceholderProfile();
    BOOL IsPlaceholderSelected() const;
    // The shown names of the rows, for the editor's checks.
    std::vector<std::string> ShownNames() const;

    afx_msg void OnApply();
    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);

    CImageQuickList m_lcProfiles;
    CImageList m_imageList;
    int m_sortDirection = 0;
    std::vector<ProfileRow> m_profileRows;
    // kEditorAdd after Add, kEditorEdit after Edit.
    int m_editorMode = kEditorEdit;
    // The shown name of the row Edit opened the editor for.
    std::string m_editedName;

protected:
    afx_msg LRESULT OnGetCellInfo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 12; // two titles, five labels, five values

    const ProfileRow* SelectedRow() const;
    // Selects the classic list's entry of the row's profile; false when it has none.
    bool SelectClassicEntry(const ProfileRow& row);
    void ShowDetails(const ProfileRow* row);
    void OpenEditor(int mode);

    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnAdd;
    CFloatButton m_btnEdit;
    CFloatButton m_btnDelete;
    CFloatButton m_btnApply;
};
