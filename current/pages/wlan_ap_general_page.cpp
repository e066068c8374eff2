/*
 * Shows the access point's SSID, address and associated stations, and in virtual Wi-Fi mode also
 * starts the SoftAP and shares a public connection with it. Refresh chooses the mode through
 * VirtualWifiMode and reads either the driver's own access point or the g_softAp globals. Clicks
 * on the SoftAP and sharing controls leave their wishes in SoftApSharing() and start a worker,
 * while g_icsBusy bars a second start. The public list must stay in step with IcsConnectionTable
 * and m_icsCount, because a selected row is used as a table index. The profile methods load, save
 * and relink the mode profile.
 */
#include "current/pages/wlan_ap_general_page.h"

#include "common/wipe_on_exit.h"
#include "current/engine/core/link_status_text.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/os_code.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/runtime/svl_ics_library.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/pages/ap_station_rows.h"
#include "current/pages/ics_connection_boxes.h"
#include "current/pages/ics_connection_rules.h"
#include "current/pages/network_property.h"
#include "current/pages/page_texts.h"
#include "current/pages/page_wait.h"
#include "current/pages/soft_ap_sharing.h"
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
// GetConnectionName puts the adapter's GUID in place of %s and reads the connection's display name
// from the key.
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
constexpr char kIcsEnableValue[] = "VWiFi_ICS_Enable";
// The Starter edition of Windows, which cannot share a connection.
constexpr int kStarterProductType = 11;
// The two values of g_softApStatus that this page tells apart; a status that is neither is shown
// as "Not started".
constexpr int kSoftApStarted = 2;
constexpr int kSoftApNotAvailable = 0;
// The pause before the sharing worker starts, and after the sharing box started it.
constexpr unsigned kSoftApStartPauseMs = 100;
constexpr unsigned kIcsEnableSettleMs = 1000;
// The pause after a failed listing of the public networks.
constexpr unsigned kListFailurePauseMs = 100;

// The sharing controls below the SoftAP box.
const std::initializer_list<UINT> kSharingControls = {IDC_APGEN_ICS_ENABLE, IDC_APGEN_PUBLIC_LABEL,
                                                      IDC_APGEN_PUBLIC_LIST, IDC_APGEN_ICS_APPLY};
// The same controls without the ICS check box, which stays visible while unticked so that sharing
// can be switched on again.
const std::initializer_list<UINT> kPublicNetworkControls = {IDC_APGEN_PUBLIC_LABEL, IDC_APGEN_PUBLIC_LIST,
                                                            IDC_APGEN_ICS_APPLY};

// The tab runs the Windows hosted network (virtual Wi-Fi) rather than the driver's own access
// point: the feature is shown, the SoftAP is enabled and the driver is not a classic access point.
bool VirtualWifiMode() {
    return g_vwifiShown && g_vwifiEnabled && !g_classicApMode;
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanAPGeneralPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_APGEN_CONFIG, OnConfig)
ON_BN_CLICKED(IDC_APGEN_SOFTAP_START, OnSoftApStart)
ON_BN_CLICKED(IDC_APGEN_ICS_ENABLE, OnIcsEnable)
ON_BN_CLICKED(IDC_APGEN_ICS_APPLY, OnIcsApply)
ON_MESSAGE(WM_FILL_SHARED_NETWORKS, OnFillSharedNetworks)
END_MESSAGE_MAP()

void CWLanAPGeneralPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_APGEN_STATIONS, m_stations);
    DDX_Control(pDX, IDC_APGEN_PUBLIC_LIST, m_publicList);
}

void CWLanAPGeneralPage::ShowControls(std::initializer_list<UINT> ids, bool show) {
    for (UINT id : ids)
        ::ShowWindow(::GetDlgItem(m_hWnd, static_cast<int>(id)), show ? SW_SHOW : SW_HIDE);
}

void CWLanAPGeneralPage::EnableControls(std::initializer_list<UINT> ids, bool enable) {
    for (UINT id : ids)
        ::EnableWindow(::GetDlgItem(m_hWnd, static_cast<int>(id)), enable);
}

// The status text must bring its own separator, as in " - Started". An empty status leaves the
// bare caption, which OnSoftApStart shows while the change is under way.
void CWLanAPGeneralPage::SetSoftApCaption(const char* status) {
    const std::string caption =
        g_pageCaption[kCaptionVirtualWifi] + " " + g_pageCaption[kCaptionSoftAp] + status;
    SetDlgItemText(IDC_APGEN_SOFTAP_START, caption.c_str());
}

BOOL CWLanAPGeneralPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    // Makes the next OnSetActive refresh the page; Refresh clears it once it gets past its guards.
    m_justInitialised = true;
    // Zero also tells OnFillSharedNetworks that the public list has not been filled yet.
    m_icsCount = 0;
    SetPageIniTexts(m_hWnd, kPageTexts);
    m_stations.InsertColumn(0, LanguageText(kSection, "AID", "AID").c_str(), LVCFMT_LEFT, kAidColumnWidth);
    m_stations.InsertColumn(1, LanguageText(kSection, "MacAddress", "Mac Address").c_str(), LVCFMT_LEFT,
                            kMacColumnWidth);
    m_stations.InsertColumn(2, LanguageText(kSection, "LifeTime", "Life Time").c_str(), LVCFMT_RIGHT,
                            kLifeTimeColumnWidth);
    char osName[kOsDisplayNameSize] = {};
    int productType = 0;
    GetOsDisplayName(osName, &productType);
    WriteLogNameValue("Product Type", productType);
    // Must come before InitVirtualWifi, which hides the sharing controls when icsOffered is false.
    if (productType == kStarterProductType)
        SoftApSharing().icsOffered = false;
    InitVirtualWifi();
    SoftApSharing().listRefreshAllowed = true;
    return TRUE;
}

void CWLanAPGeneralPage::InitVirtualWifi() {
    if (!VirtualWifiMode()) {
        ShowControls({IDC_APGEN_SOFTAP_START}, false);
        ShowControls(kSharingControls, false);
        return;
    }
    SetDlgItemText(IDC_APGEN_ICS_ENABLE,
                   LanguageText("MAIN", "SetICS", "Setting Internet Connection Sharing (ICS)").c_str());
    SetDlgItemText(IDC_APGEN_PUBLIC_LABEL, (LanguageText("SoftApPage", "Select", "Select") + " " +
                                            LanguageText("SoftApPage", "PublicNetwork", "Public Network"))
                                               .c_str());
    SetDlgItemText(IDC_APGEN_ICS_APPLY, LanguageText("SoftApPage", "Apply", "Apply").c_str());
    ShowControls({IDC_APGEN_SOFTAP_START}, true);
    if (!SoftApSharing().icsOffered) {
        ShowControls(kSharingControls, false);
        return;
    }
    // The zeroed buffer, read with one byte to spare, stays terminated. Sharing counts as enabled
    // for the exact text "1"; an empty value leaves the box unticked.
    char value[8] = {};
    DWORD size = sizeof value - 1;
    ReadUtilityRegValue(kUtilityRegKey, kIcsEnableValue, value, &size);
    g_vwifiIcsEnabled = std::strcmp(value, "1") == 0;
    ::CheckDlgButton(m_hWnd, IDC_APGEN_ICS_ENABLE, g_vwifiIcsEnabled ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CWLanAPGeneralPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // Activation refreshes just until one Refresh has got through. If that first try is held back
    // by a running link, the flag stays set and the next activation tries again.
    if (!g_surveyRunning && m_justInitialised)
        Refresh();
    return TRUE;
}

void CWLanAPGeneralPage::UpdatePage(BOOL force) {
    // The force argument is merely counted here; Refresh applies the same guards either way.
    m_refreshes.Note(force);
    Refresh();
}

void CWLanAPGeneralPage::Refresh() {
    if (!m_hWnd)
        return;
    const bool virtualWifi = VirtualWifiMode();
    if (virtualWifi) {
        // Done ahead of the link guards below, so the buttons follow the busy and radio states
        // even while a link is in progress. Config is just disabled here; RefreshVirtualWifi
        // enables it again when the SoftAP is started.
        const bool enable = !g_icsBusy && !g_hwRadioOff && !g_swRadioOff;
        EnableControls(
            {IDC_APGEN_SOFTAP_START, IDC_APGEN_ICS_ENABLE, IDC_APGEN_PUBLIC_LIST, IDC_APGEN_ICS_APPLY},
            enable);
        if (!enable)
            EnableControls({IDC_APGEN_CONFIG}, false);
        if (g_icsBusy)
            return;
    }
    if (g_linkInProgress || g_refreshPaused || g_adapterUnplugged)
        return;
    m_justInitialised = false;
    if (virtualWifi) {
        RefreshVirtualWifi();
        // Checked after RefreshVirtualWifi, so the SoftAP status is still updated while the link
        // state is busy and just the station table waits.
        if (g_linkStateBusy)
            return;
        if (g_softApStatus != kSoftApStarted)
            m_stations.DeleteAllItems();
        else
            FillStationTable();
        return;
    }
    // The mode flags can change after InitVirtualWifi has run, so sharing controls left from
    // virtual Wi-Fi mode are hidden here.
    if (g_vwifiShown || g_vwifiEnabled)
        ShowControls(kSharingControls, false);
    if (g_linkStateBusy)
        return;
    char ssid[kSvSsidSize] = {};
    SV_GetSSID(ssid);
    ssid[sizeof ssid - 1] = '\0';
    // A static control takes a single & as a shortcut mark, so "A&B" must be set as "A&&B" to read
    // correctly. Twice the SSID buffer is enough even if every character is doubled.
    char shown[2 * kSvSsidSize] = {};
    DoubleAmpersands(ssid, shown, sizeof shown);
    SetDlgItemText(IDC_APGEN_SSID, shown);
    char mac[kSvMacTextSize] = {};
    SV_GetMacAddressString(mac);
    mac[sizeof mac - 1] = '\0';
    SetDlgItemText(IDC_APGEN_BSSID, mac);
    FillStationTable();
}

void CWLanAPGeneralPage::RefreshVirtualWifi() {
    SetDlgItemText(IDC_APGEN_SSID, g_softApSsid.c_str());
    // One copy of the status keeps the check mark, caption and address consistent if the global
    // changes during the method.
    const int status = g_softApStatus;
    const bool started = status == kSoftApStarted;
    ::CheckDlgButton(m_hWnd, IDC_APGEN_SOFTAP_START, started ? BST_CHECKED : BST_UNCHECKED);
    EnableControls({IDC_APGEN_CONFIG, IDC_APGEN_STATIONS}, started);
    SetSoftApCaption(started                         ? " - Started"
                     : status == kSoftApNotAvailable ? " - Not Available"
                                                     : " - Not started");
    if (status == kSoftApNotAvailable) {
        SetDlgItemText(IDC_APGEN_BSSID, "");
    } else {
        // If the address cannot be read, the text already shown stays in place.
        char mac[kSvMacTextSize + 1] = {};
        if (SV_ACM_SoftAP_GetMacAddressString(mac))
            SetDlgItemText(IDC_APGEN_BSSID, mac);
    }
    if (!started || !SoftApSharing().icsOffered) {
        ShowControls(kSharingControls, false);
        return;
    }
    ShowControls({IDC_APGEN_ICS_ENABLE}, true);
    const bool sharing = ::IsDlgButtonChecked(m_hWnd, IDC_APGEN_ICS_ENABLE) == BST_CHECKED;
    ShowControls(kPublicNetworkControls, sharing);
    // listRefreshAllowed goes false once a listing succeeds, so repeated refreshes do not
    // enumerate again and reset the user's selection.
    if (sharing && SoftApSharing().listRefreshAllowed)
        FillSharedNetworkList();
}

// Rebuilds the public network list and selects the likely one. Callers that need a fresh list,
// such as OnIcsApply, call it directly; listRefreshAllowed is tested in RefreshVirtualWifi and not
// here.
void CWLanAPGeneralPage::FillSharedNetworkList() {
    if (!g_vwifiIcsEnabled)
        return;
    const std::string softApGuid = SoftApGuidText();
    if (softApGuid.empty())
        return;
    g_softApGuidText = softApGuid;
    SoftApSharingState& sharing = SoftApSharing();
    sharing.listRefreshAllowed = false;
    IcsConnectionEntry listed[kIcsTableEntries] = {};
    int count = 0;
    if (!svl_ics::EnumConnections(softApGuid.c_str(), listed, &count, g_uiType)) {
        // The flag stays false until the pause is over, so a refresh arriving meanwhile does not
        // list again; after that the next refresh may retry. The old table and list are kept.
        PageWait(kListFailurePauseMs);
        sharing.listRefreshAllowed = true;
        return;
    }
    m_icsCount = CopyIcsTable(listed, count, IcsConnectionTable);
    IcsSharingPair shared{};
    std::string candidate;
    // The public connection already set for sharing is preferred; the library's default is asked
    // for just when that name is missing or empty.
    if (svl_ics::GetSharing(&shared.enabled, shared.privateName, shared.publicName)) {
        shared.publicName[sizeof shared.publicName - 1] = '\0';
        candidate = shared.publicName;
    }
    if (candidate.empty()) {
        char proposal[kIcsPublicNameBytes] = {};
        svl_ics::GetDefaultPublic(proposal, sizeof proposal);
        proposal[sizeof proposal - 1] = '\0';
        candidate = proposal;
    }
    m_publicList.ResetContent();
    // Rows are added in table order, since OnIcsApply looks up the selected row number in
    // IcsConnectionTable.
    for (int index = 0; index < m_icsCount; ++index)
        m_publicList.AddString(IcsConnectionTable[index].ConnectionDevice);
    char station[kConnectionNameSize] = {};
    const std::string stationConnection = GetConnectionName(g_nicName.Get().c_str(), station) ? station : "";
    // The station's own connection name goes into the choice as well, empty when it cannot be
    // read. A negative result selects no row and stores an empty public name.
    const int chosen = ChooseSoftApPublic(IcsConnectionTable, m_icsCount, candidate, stationConnection);
    m_publicList.SetCurSel(chosen);
    sharing.SetPublic(chosen >= 0 ? IcsConnectionName(IcsConnectionTable[chosen]) : std::string());
    sharing.startChecked = ::IsDlgButtonChecked(m_hWnd, IDC_APGEN_SOFTAP_START) == BST_CHECKED;
}

LRESULT CWLanAPGeneralPage::OnFillSharedNetworks(WPARAM, LPARAM) {
    // A list that already has entries is left alone, so the message does not disturb a selection.
    if (m_icsCount == 0)
        FillSharedNetworkList();
    return 0;
}

void CWLanAPGeneralPage::OnSoftApStart() {
    if (g_icsBusy)
        return;
    // Set before the pause, so another click or an Apply arriving during it returns at once and
    // Refresh leaves the controls alone.
    g_icsBusy = 1;
    PageWait(kSoftApStartPauseMs);
    EnableControls({IDC_APGEN_CONFIG, IDC_APGEN_STATIONS}, false);
    SetSoftApCaption("");
    const bool on = ::IsDlgButtonChecked(m_hWnd, IDC_APGEN_SOFTAP_START) == BST_CHECKED;
    SoftApSharing().startChecked = on;
    EnableControls({IDC_APGEN_SOFTAP_START}, false);
    if (!on)
        ShowControls(kSharingControls, false);
    // If no worker starts, the flag has to be cleared here, or the page would stay disabled. On
    // success it remains set when this method returns.
    if (!StartSoftApSharingWorker(m_hWnd))
        g_icsBusy = 0;
}

void CWLanAPGeneralPage::OnIcsEnable() {
    // g_icsBusy is not set by this method, so m_inIcsEnable is what stops it from being entered
    // again during the pause below.
    if (g_icsBusy || m_inIcsEnable)
        return;
    m_inIcsEnable = true;
    EnableControls({IDC_APGEN_ICS_ENABLE}, false);
    const bool on = ::IsDlgButtonChecked(m_hWnd, IDC_APGEN_ICS_ENABLE) == BST_CHECKED;
    // InitVirtualWifi reads this value back to restore the box the next time the page is created.
    WriteUtilityRegValue(kUtilityRegKey, kIcsEnableValue, on ? "1" : "0");
    g_vwifiIcsEnabled = on;
    ShowControls(kPublicNetworkControls, on);
    // Set before the worker starts, since this click concerns sharing and not the SoftAP's own on
    // or off state.
    SoftApSharing().keepSoftApState = true;
    StartSoftApSharingWorker(m_hWnd);
    PageWait(kIcsEnableSettleMs);
    m_inIcsEnable = false;
}

void CWLanAPGeneralPage::OnIcsApply() {
    if (g_icsBusy)
        return;
    const int selected = m_publicList.GetCurSel();
    // GetCurSel gives -1 with nothing selected, and a row past m_icsCount has no table entry.
    // Either way the list is rebuilt for another try.
    if (selected < 0 || selected >= m_icsCount) {
        ShowNoConnectionSelectedBox(m_hWnd);
        FillSharedNetworkList();
        return;
    }
    // A reference into the shared table, which FillSharedNetworkList rewrites; it must not be used
    // after that call. The name is copied out below before the worker is started.
    const IcsConnectionEntry& entry = IcsConnectionTable[selected];
    // A usable connection goes ahead without a question. For another one the user is asked, and
    // Cancel rebuilds the list and changes nothing.
    if (!IsIcsUsable(entry) &&
        AskDisconnectedConnectionBox(m_hWnd, entry.ConnectionDevice, MB_ICONWARNING) == IDCANCEL) {
        FillSharedNetworkList();
        return;
    }
    EnableControls({IDC_APGEN_ICS_APPLY}, false);
    const std::string publicName = IcsConnectionName(entry);
    svl_ics::SetPublic(publicName.c_str());
    SoftApSharing().SetPublic(publicName);
    SoftApSharing().keepSoftApState = true;
    // Runs the same path as the SoftAP button, including the busy flag and the pause, with the
    // check box left as it is.
    OnSoftApStart();
}

void CWLanAPGeneralPage::FillStationTable() {
    std::vector<unsigned char> buffer(kStationListBufferSize);
    StationListEntry* first = nullptr;
    int recordSize = 0;
    uint64_t now = 0;
    // Returning before DeleteAllItems keeps the previous rows when the driver gives no list.
    if (!SV_AP_GetStationList(buffer.data(), static_cast<int>(buffer.size()), &first, &recordSize, &now))
        return;
    m_stations.DeleteAllItems();
    const auto* start = reinterpret_cast<const unsigned char*>(first);
    // The driver returns a pointer to the first record, which must lie inside our buffer. A null
    // or outside pointer leaves the table empty instead of being read.
    if (start < buffer.data() || start >= buffer.data() + buffer.size())
        return;
    // Counts from the first record, not from the buffer start: a record 16 bytes into a 1000-byte
    // buffer leaves 984 bytes for BuildStationRows to work within.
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
    WipeOnExit wipeRecord(record);
    LoadModeProfile(record);
    auto editor = std::make_unique<CNetworkProperty>(&record, TRUE, FALSE, TRUE, this);
    // The global is a plain pointer to the open editor. It is cleared at the end of the method,
    // before the unique_ptr destroys the editor, so it does not dangle.
    g_propertyEditor = editor.get();
    // The editor works on the local record, so leaving it with Cancel discards the edits without
    // saving or relinking.
    if (editor->DoModal() == IDOK) {
        SaveModeProfile(record);
        if (VirtualWifiMode()) {
            ApplySoftApModeProfile(record);
        } else {
            g_forceRelink = 1;
            StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
        }
    }
    g_propertyEditor = nullptr;
}

// Links what is in the profile store, not a record in the caller's hands, so StoreModeProfile and
// SetModeProfile save first.
void CWLanAPGeneralPage::LinkModeProfile() {
    ProfileRecord record{};
    WipeOnExit wipeRecord(record);
    LoadModeProfile(record);
    StartLinkProfileThread(&record, 1, g_apProfileName.c_str());
}

// The pointer must not be null. The filled record belongs to the caller and is not wiped here,
// unlike the local copies in the other methods.
void CWLanAPGeneralPage::GetModeProfile(ProfileRecord* record) {
    LoadModeProfile(*record);
}

void CWLanAPGeneralPage::StoreModeProfile(ProfileRecord* record) {
    SaveModeProfile(*record);
    LinkModeProfile();
}

// False means the answers were refused and the stored profile is untouched. True means the profile
// was saved and a link requested, not that the link is up.
bool CWLanAPGeneralPage::SetModeProfile(const ModeProfileAnswers& answers) {
    if (CheckModeProfileAnswers(answers) != ModeProfileCheck::kOk)
        return false;
    ProfileRecord record{};
    WipeOnExit wipeRecord(record);
    // Loading first lets the answers be laid over the stored profile instead of an empty record.
    LoadModeProfile(record);
    ApplyModeProfileAnswers(answers, record);
    SaveModeProfile(record);
    LinkModeProfile();
    return true;
}

// The name buffer must hold kConnectionNameSize bytes. It is left unchanged when the result is
// FALSE, so callers should test the result before using it.
BOOL CWLanAPGeneralPage::GetConnectionName(const char* adapterGuid, char* name) {
    char path[256];
    // snprintf returns the length the full path would need; 256 or more means it was cut, and a
    // cut path could name the wrong key.
    if (std::snprintf(path, sizeof path, kConnectionKeyFormat, adapterGuid) >= static_cast<int>(sizeof path))
        return FALSE;
    RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ);
    const auto value = key.IsOpen() ? key.ReadString("Name") : std::nullopt;
    if (!value)
        return FALSE;
    // string::copy adds no terminator, so the buffer is zeroed first and at most
    // kConnectionNameSize - 1 characters are copied. A longer name is cut.
    std::memset(name, 0, kConnectionNameSize);
    value->copy(name, std::min<size_t>(value->size(), kConnectionNameSize - 1));
    return TRUE;
}
