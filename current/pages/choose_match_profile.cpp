#include "current/pages/choose_match_profile.h"

#include "current/pages/profile_table_ops.h"
#include "platform/mfc/data_exchange.h"

#include <string>

namespace {

constexpr int kNameColumnWidth = 202;

} // namespace

BEGIN_MESSAGE_MAP(CChooseMatchProfile, CDialog)
ON_NOTIFY(NM_DBLCLK, IDC_MATCH_PROFILE_LIST, OnListDblClk)
END_MESSAGE_MAP()

CChooseMatchProfile::CChooseMatchProfile(CImageList* icons, const ProfileRecord* table, int count,
                                         const char* ssid, BOOL infrastructure, CWnd* pParent)
    : CDialog(IDD_CHOOSE_MATCH_PROFILE, pParent), m_icons(icons), m_table(table), m_count(count),
      m_infrastructure(infrastructure) {
    SetProfileText(m_ssid, ssid ? ssid : "");
}

void CChooseMatchProfile::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MATCH_PROFILE_LIST, m_list);
}

BOOL CChooseMatchProfile::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_icons)
        m_list.SetImageList(m_icons, LVSIL_SMALL);
    m_list.InsertColumn(0, "Profile Name", LVCFMT_LEFT, kNameColumnWidth);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    int row = 0;
    for (int index = 0; index < m_count; ++index) {
        const ProfileRecord& record = m_table[index];
        if (!ProfileSsidEquals(record, m_ssid) ||
            (record.Flags.Infrastructure() ? 1 : 0) != (m_infrastructure ? 1 : 0))
            continue;
        const std::string name(record.ProfileName, ProfileTextLength(record.ProfileName));
        m_list.InsertItem(row, name.c_str(), record.Flags.Infrastructure() ? 1 : 0);
        m_list.SetItemData(row, DWORD_PTR(index));
        ++row;
    }
    return TRUE;
}

void CChooseMatchProfile::OnOK() {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    m_chosenIndex = int(m_list.GetItemData(row));
    EndDialog(IDOK);
}

void CChooseMatchProfile::OnListDblClk(NMHDR*, LRESULT* pResult) {
    OnOK();
    *pResult = 0;
}
