#include "current/pages/wlan_ap_general_page.h"

#include "current/engine/core/link_status_text.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/globals.h"
#include "current/pages/ap_station_rows.h"
#include "current/pages/network_property.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/registry_key.h"
#include "svllib/svllib.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using sv::win::RegistryKey;

namespace {

constexpr char kSection[] = "WLanAPGeneralPage";
constexpr char kConnectionKeyFormat[] =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\%s\\Connection";
constexpr int kAidColumnWidth = 47;
constexpr int kMacColumnWidth = 140;
constexpr int kLifeTimeColumnWidth = 80;

const PageIniTextEntry kPageTexts[] = {
    {IDC_APGEN_SSID_LABEL, kSection, "SSID", "SSID:"},
    {IDC_APGEN_BSSID_LABEL, kSection, "BSSID", "BSSID:"},
    {IDC_APGEN_TABLE_LABEL, kSection, "AssociationTable", "Association Table"},
    {IDC_APGEN_CONFIG, kSection, "Config", "Config"},
};
// The virtual Wi-Fi controls, hidden in classic access-point mode.
const UINT kVirtualWifiControls[] = {IDC_APGEN_SOFTAP_START, IDC_APGEN_ICS_ENABLE, IDC_APGEN_PUBLIC_LABEL,
                                     IDC_APGEN_PUBLIC_LIST, IDC_APGEN_ICS_APPLY};

} // namespace

BEGIN_MESSAGE_MAP(CWLanAPGeneralPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_APGEN_CONFIG, OnConfig)
END_MESSAGE_MAP()

void CWLanAPGeneralPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_APGEN_STATIONS, m_stations);
}

BOOL CWLanAPGeneralPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    m_justInitialised = true;
    SetPageIniTexts(m_hWnd, kPageTexts);
    m_stations.InsertColumn(0, LanguageText(kSection, "AID", "AID").c_str(), LVCFMT_LEFT, kAidColumnWidth);
    m_stations.InsertColumn(1, LanguageText(kSection, "MacAddress", "Mac Address").c_str(), LVCFMT_LEFT,
                            kMacColumnWidth);
    m_stations.InsertColumn(2, LanguageText(kSection, "LifeTime", "Life Time").c_str(), LVCFMT_RIGHT,
                            kLifeTimeColumnWidth);
    for (UINT id : kVirtualWifiControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    return TRUE;
}

BOOL CWLanAPGeneralPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    if (!g_surveyRunning && m_justInitialised)
        Refresh();
    return TRUE;
}

void CWLanAPGeneralPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh();
}

void CWLanAPGeneralPage::Refresh() {
    if (!m_hWnd || g_linkInProgress || g_refreshPaused || g_adapterUnplugged)
        return;
    m_justInitialised = false;
    if (g_linkStateBusy)
        return;
    char ssid[kSvSsidSize] = {};
    SV_GetSSID(ssid);
    ssid[sizeof ssid - 1] = '\0';
    char shown[2 * kSvSsidSize] = {};
    DoubleAmpersands(ssid, shown, sizeof shown);
    SetDlgItemText(IDC_APGEN_SSID, shown);
    char mac[kSvMacTextSize] = {};
    SV_GetMacAddressString(mac);
    mac[sizeof mac - 1] = '\0';
    SetDlgItemText(IDC_APGEN_BSSID, mac);
    FillStationTable();
}

void CWLanAPGeneralPage::FillStationTable() {
    std::vector<unsigned char> buffer(kStationListBufferSize);
    StationListEntry* first = nullptr;
    int recordSize = 0;
    uint64_t now = 0;
    if (!SV_AP_GetStationList(buffer.data(), static_cast<int>(buffer.size()), &first, &recordSize, &now))
        return;
    m_stations.DeleteAllItems();
    const auto* start = reinterpret_cast<const unsigned char*>(first);
    if (start < buffer.data() || start >= buffer.data() + buffer.size())
        return;
    const size_t available = static_cast<size_t>(buffer.data() + buffer.size() - start);
    const std::vector<StationRow> rows =
        BuildStationRows(start, available, recordSize, now, SV_GetLiveTime());
    for (const StationRow& row : rows) {
        const int item =
            m_stations.InsertItem(m_stations.GetItemCount(), std::to_string(row.associationId).c_str());
        m_stations.SetItemText(item, 1, row.mac.c_str());
        m_stations.SetItemText(item, 2, row.lifeTime.c_str());
    }
}

void CWLanAPGeneralPage::OnConfig() {
    ProfileRecord record{};
    LoadModeProfile(record);
    auto editor = std::make_unique<CNetworkProperty>(&record, TRUE, FALSE, TRUE, this);
    g_propertyEditor = editor.get();
    if (editor->DoModal() == IDOK) {
        SaveModeProfile(record);
        g_forceRelink = 1;
        StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
    }
    g_propertyEditor = nullptr;
}

void CWLanAPGeneralPage::LinkModeProfile() {
    ProfileRecord record{};
    LoadModeProfile(record);
    StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
}

void CWLanAPGeneralPage::GetModeProfile(ProfileRecord* record) {
    LoadModeProfile(*record);
}

void CWLanAPGeneralPage::StoreModeProfile(ProfileRecord* record) {
    SaveModeProfile(*record);
    LinkModeProfile();
}

bool CWLanAPGeneralPage::SetModeProfile(const ModeProfileAnswers& answers) {
    if (CheckModeProfileAnswers(answers) != ModeProfileCheck::kOk)
        return false;
    ProfileRecord record{};
    LoadModeProfile(record);
    ApplyModeProfileAnswers(answers, record);
    SaveModeProfile(record);
    LinkModeProfile();
    return true;
}

BOOL CWLanAPGeneralPage::GetConnectionName(const char* adapterGuid, char* name) {
    char path[256];
    if (std::snprintf(path, sizeof path, kConnectionKeyFormat, adapterGuid) >= static_cast<int>(sizeof path))
        return FALSE;
    RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ);
    const auto value = key.IsOpen() ? key.ReadString("Name") : std::nullopt;
    if (!value)
        return FALSE;
    std::memset(name, 0, kConnectionNameSize);
    value->copy(name, std::min<size_t>(value->size(), kConnectionNameSize - 1));
    return TRUE;
}
