/*
 * Limits the name as it is typed and copies it into m_name before the dialog ends, so that it
 * outlives the edit control.
 */
#include "current/pages/get_profile_name.h"

#include "current/pages/profile_table_ops.h"
#include "platform/mfc/data_exchange.h"

void CGetProfileName::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROFILE_NAME_EDIT, m_edit);
}

BOOL CGetProfileName::OnInitDialog() {
    CDialog::OnInitDialog();
    m_edit.SetLimitText(kProfileNameMaxChars);
    m_edit.SetWindowText("");
    return TRUE;
}

void CGetProfileName::OnOK() {
    m_edit.GetWindowText(m_name);
    EndDialog(IDOK);
}
