/*
 * Lets the user edit a list of MAC addresses and choose how it is applied. Added and deleted
 * entries go to the store at once, and the list control is then rebuilt from that store. The
 * filter type lives only in the combo box until Apply writes it to the adapter's registry key and
 * relinks the current profile.
 */
#include "current/pages/wlan_mesh_filter_page.h"

#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/pages/ap_address_rules.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/registry_key.h"

#include <string>

using sv::win::RegistryKey;

namespace {

constexpr char kFilterTypeValue[] = "LOCKED_STA_Type";
constexpr int kMacEntryReadChars = 20;
constexpr int kMacColumnWidth = 170;
const char* const kFilterTypeNames[] = {"Disabled", "Accept", "Reject"};

// The stored filter type; Disabled when it is missing or not 1 or 2.
int StoredFilterType() {
    RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), AdapterFolderKeyPath(), KEY_READ);
    const auto text = key.IsOpen() ? key.ReadString(kFilterTypeValue) : std::nullopt;
    // Just one character is accepted: "2" gives '2' - '0' = 2, Reject, while "12" or an empty text
    // reads as Disabled. A lone "7" passes here and falls back to Disabled on the last line.
    if (!text || text->size() != 1)
        return kMacFilterDisabled;
    const int type = (*text)[0] - '0';
    return type == kMacFilterAccept || type == kMacFilterReject ? type : kMacFilterDisabled;
}

std::string EntryText(const CEdit& edit) {
    CString text;
    edit.GetWindowText(text);
    // A six-byte address with separators, such as 00:11:22:33:44:55, takes 17 characters and so
    // fits within the 20 kept.
    return std::string(text.GetString()).substr(0, kMacEntryReadChars);
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanMeshFilter, CPropertyViewPage)
ON_BN_CLICKED(IDC_MF_ADD, OnAdd)
ON_BN_CLICKED(IDC_MF_DELETE, OnDelete)
ON_BN_CLICKED(IDC_MF_APPLY, OnApplyButton)
ON_CBN_SELCHANGE(IDC_MF_TYPE, OnFilterTypeChange)
END_MESSAGE_MAP()

void CWLanMeshFilter::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MF_TYPE, m_filterType);
    DDX_Control(pDX, IDC_MF_MAC, m_macEntry);
    DDX_Control(pDX, IDC_MF_LIST, m_list);
}

BOOL CWLanMeshFilter::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    SetDlgItemText(IDC_MF_TEXT,
                   LanguageText("WLanAdvancedPage", "WOL_TEXT1", "Please Input MAC Address:").c_str());
    SetDlgItemText(IDC_MF_ADD, LanguageText("WLanProfilePage", "ADD", "Add").c_str());
    SetDlgItemText(IDC_MF_DELETE, LanguageText("WLanProfilePage", "REMOVE", "Remove").c_str());
    SetDlgItemText(IDC_MF_APPLY, LanguageText("WLanAdvancedPage", "APPLY", "Apply").c_str());
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, LanguageText("WLanAPGeneralPage", "MacAddress", "Mac Address").c_str(),
                        LVCFMT_LEFT, kMacColumnWidth);
    m_filterType.ResetContent();
    for (const char* name : kFilterTypeNames)
        m_filterType.AddString(name);
    // The stored type is used directly as an item index, so the names must stand in MacFilterType
    // order and the combo box must not sort them.
    m_filterType.SetCurSel(StoredFilterType());
    FillList();
    return TRUE;
}

// Rebuilds the control from the stored entries. Entries with an empty name are skipped, so a row
// number can differ from the store's index; OnDelete therefore works from the row's text.
void CWLanMeshFilter::FillList() {
    m_list.DeleteAllItems();
    const int count = ReadMacFilterList(nullptr, 0);
    for (int index = 0; index < count; ++index) {
        const std::string name = GetMacFilterEntryName(index);
        if (!name.empty())
            m_list.InsertItem(m_list.GetItemCount(), name.c_str());
    }
}

void CWLanMeshFilter::OnAdd() {
    unsigned char mac[6];
    if (!MacFilterTextToBytes(EntryText(m_macEntry), mac))
        return;
    AddMacFilterEntry(mac);
    FillList();
}

void CWLanMeshFilter::OnDelete() {
    // The search starts before the first row and gives -1 when nothing is selected. With several
    // rows selected, the first one is deleted.
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0)
        return;
    unsigned char mac[6];
    if (!MacFilterTextToBytes(m_list.GetItemText(selected, 0).GetString(), mac))
        return;
    DeleteMacFilterEntry(mac);
    FillList();
}

void CWLanMeshFilter::OnFilterTypeChange() {
    // This empties the control but not the store, so choosing Accept or Reject again brings the
    // entries back.
    if (m_filterType.GetCurSel() == kMacFilterDisabled)
        m_list.DeleteAllItems();
    else
        FillList();
}

void CWLanMeshFilter::OnApplyButton() {
    // With no selection GetCurSel returns -1, which the range check turns away before anything is
    // written.
    const int type = m_filterType.GetCurSel();
    if (type < kMacFilterDisabled || type > kMacFilterReject)
        return;
    RegistryKey filterKey = RegistryKey::Create(ProfileStoreRoot(), MacFilterKeyPath(), KEY_ALL_ACCESS);
    RegistryKey adapterKey = RegistryKey::Open(ProfileStoreRoot(), AdapterFolderKeyPath(), KEY_ALL_ACCESS);
    if (adapterKey.IsOpen()) {
        // Type 1 is stored as the text "1". The size passed covers both bytes, because a REG_SZ
        // length includes the terminator.
        const char text[2] = {static_cast<char>('0' + type), '\0'};
        RegSetValueExA(adapterKey.Get(), kFilterTypeValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                       sizeof text);
        RegFlushKey(adapterKey.Get());
    }
    RelinkCurrentProfile();
}
