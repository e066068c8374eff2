/*
 * Keeps a peer access point's MAC address and a set of TCP/IP texts in the registry and hands both
 * to the driver. Loading runs from the registry into the controls; Apply runs from the controls to
 * the registry and then to the driver. A forced refresh in WDS mode does both in turn, ending in
 * the Apply handler, so stored values reach the adapter only by way of the controls. The DNS
 * choice is held in m_dnsAutomatic, which the two DNS handlers keep in step with the enabled state
 * of the DNS fields.
 */
#include "current/pages/wlan_ap_wds_page.h"

#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/svl_ics_library.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/pages/ap_address_rules.h"
#include "current/pages/mac_byte_edits.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/registry_key.h"
#include "svllib/svllib.h"

#include <cstdio>
#include <cstring>
#include <string>

using sv::win::RegistryKey;

namespace {

constexpr int kMacByteReadChars = 3;
constexpr int kStoredTextSize = 100;
constexpr int kWdsPrimaryPeer = 1;
constexpr char kDnsAutoValue[] = "WDS_dnsAuto";
constexpr char kAddressValue[] = "WDS_ipAddress";
constexpr char kMaskValue[] = "WDS_netMask";
constexpr char kGatewayValue[] = "WDS_netGate";
constexpr char kNameServerValue[] = "WDS_nameServer";
constexpr char kTcpipSection[] = "EzsetupTcpip";
constexpr char kAdvancedSection[] = "WLanAdvancedPage";
const uint8_t kDefaultMask[4] = {255, 255, 255, 0};

const PageIniTextEntry kPageTexts[] = {
    {IDC_ADV_WOL_TEXT, kAdvancedSection, "WOL_TEXT1", "Please Input MAC Address:"},
    {IDC_ADV_APPLY, kAdvancedSection, "APPLY", "Apply"},
    {IDC_WDS_TCPIP_GROUP, kTcpipSection, "TCP_IP", "TCP/IP"},
    {IDC_WDS_IP_LABEL, kTcpipSection, "IP", "IP"},
    {IDC_WDS_MASK_LABEL, kTcpipSection, "MASK", "MASK"},
    {IDC_WDS_GATEWAY_LABEL, kTcpipSection, "GATEWAY", "GATEWAY"},
    {IDC_WDS_DNS_LABEL, kTcpipSection, "DNS", "DNS"},
    {IDC_WDS_DNS_AUTO, kTcpipSection, "DNS_AUTO", "Obtain DNS server address automatically"},
    {IDC_WDS_DNS_MANUAL, kTcpipSection, "DNS_MANUAL", "Use the following DNS server addresses:"},
    {IDC_WDS_PRIMARY_LABEL, kTcpipSection, "Primary", "Primary"},
    {IDC_WDS_SECONDARY_LABEL, kTcpipSection, "Sec", "Sec"},
};

std::string PeerValueName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "WDS_AP_ADDRESS%d", index);
    return name;
}

// A stored TCP/IP text, read by the rule it is written by (the program folder's subkey first);
// false when the value is missing.
bool StoredText(const char* name, std::string& text) {
    char buffer[kStoredTextSize] = {};
    DWORD size = sizeof buffer;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    // A size of 0 counts as a missing value; LoadWdsTcpipSettings then leaves the matching control
    // as it was.
    if (size == 0)
        return false;
    text = buffer;
    return true;
}

void Store(const char* name, const std::string& text) {
    WriteUtilityRegValue(kUtilityRegKey, name, text.c_str());
}

void GetBytes(const CIPAddressCtrl& control, uint8_t bytes[4]) {
    control.GetAddress(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void SetBytes(CIPAddressCtrl& control, const uint8_t bytes[4]) {
    control.SetAddress(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void SetText(CIPAddressCtrl& control, const std::string& text) {
    // Starts zeroed, so a byte that IpTextToBytes does not fill shows as 0.
    uint8_t bytes[4] = {};
    IpTextToBytes(bytes, text);
    SetBytes(control, bytes);
}

} // namespace

void WriteWdsAddress(int index, const unsigned char mac[6]) {
    RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), FolderKeyPath(), KEY_READ | KEY_WRITE);
    // When the key cannot be opened the address is dropped without any report to the caller.
    if (!key.IsOpen())
        return;
    key.WriteBinary(PeerValueName(index).c_str(), mac, 6);
    // Registry writes normally reach the disk some time later; the flush waits until this one is
    // there.
    RegFlushKey(key.Get());
}

bool ReadWdsAddress(int index, unsigned char mac[6]) {
    // Lets ShowStoredPeer ignore the result: with no key to open, the address is all zeros.
    std::memset(mac, 0, 6);
    RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), FolderKeyPath(), KEY_READ);
    return key.IsOpen() && key.ReadExact(PeerValueName(index).c_str(), mac, 6);
}

// Reads the peers back from the registry, so a new address must be written before this call. With
// values 1 and 3 stored and 2 missing, the search stops at 2 and one peer is handed over. With no
// value 1 the driver still gets a list, of count 0.
int SetWdsPeerList() {
    unsigned char peers[kWdsPeerMax][6] = {};
    int count = 0;
    // The limit is tested first, so peers[count] stays inside the array; count is the next free
    // row and, plus one, the next stored index.
    while (count < kWdsPeerMax && ReadWdsAddress(count + 1, peers[count]))
        ++count;
    SV_SetWDS_AP_LIST(peers, count);
    return count;
}

BEGIN_MESSAGE_MAP(WlanAPWDS, CPropertyViewPage)
ON_BN_CLICKED(IDC_ADV_APPLY, OnApplyButton)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ADV_MAC_BYTE_FIRST, IDC_ADV_MAC_BYTE_LAST, OnMacByteChange)
ON_BN_CLICKED(IDC_WDS_DNS_AUTO, OnDnsAuto)
ON_BN_CLICKED(IDC_WDS_DNS_MANUAL, OnDnsManual)
END_MESSAGE_MAP()

void WlanAPWDS::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    // The byte edits need consecutive control ids in byte order; OnMacByteChange turns an id back
    // into an index the same way.
    for (int i = 0; i < kMacByteEdits; ++i)
        DDX_Control(pDX, IDC_ADV_MAC_BYTE_FIRST + i, m_macBytes[i]);
    DDX_Control(pDX, IDC_WDS_ADDRESS, m_address);
    DDX_Control(pDX, IDC_WDS_MASK, m_mask);
    DDX_Control(pDX, IDC_WDS_GATEWAY, m_gateway);
    DDX_Control(pDX, IDC_WDS_DNS_PRIMARY, m_primaryDns);
    DDX_Control(pDX, IDC_WDS_DNS_SECONDARY, m_secondaryDns);
}

BOOL WlanAPWDS::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    for (CEdit& edit : m_macBytes) {
        edit.SetLimitText(kMacByteChars);
        edit.SetWindowText("00");
    }
    ShowStoredPeer();
    SetPageIniTexts(m_hWnd, kPageTexts);
    // Defaults go in before LoadWdsTcpipSettings, which replaces only those with a stored value.
    // Loading first would wipe the stored settings.
    m_address.ClearAddress();
    m_gateway.ClearAddress();
    m_primaryDns.ClearAddress();
    m_secondaryDns.ClearAddress();
    SetBytes(m_mask, kDefaultMask);
    ::CheckDlgButton(m_hWnd, IDC_WDS_DNS_AUTO, BST_CHECKED);
    OnDnsAuto();
    LoadWdsTcpipSettings();
    return TRUE;
}

BOOL WlanAPWDS::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // Goes past UpdatePage, so showing the tab is not counted in m_refreshes. In WDS mode, opening
    // the tab is enough to apply the stored settings again.
    Refresh(TRUE);
    return TRUE;
}

void WlanAPWDS::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh(force);
}

void WlanAPWDS::Refresh(BOOL force) {
    if (g_linkInProgress || g_refreshPaused || !g_adapterReady || !force || !m_hWnd)
        return;
    // Needed because OnApplyButton switches WDS mode on: without this test, just showing the tab
    // could start it.
    if (!SV_GetIsWDS_MODE())
        return;
    g_refreshWhileHidden = 0;
    // Both loads must come before OnApplyButton, which reads the controls. They also replace edits
    // not yet applied.
    ShowStoredPeer();
    LoadWdsTcpipSettings();
    OnApplyButton();
}

void WlanAPWDS::ShowStoredPeer() {
    unsigned char mac[6];
    ReadWdsAddress(kWdsPrimaryPeer, mac);
    for (int i = 0; i < kMacByteEdits; ++i) {
        // Two hex digits and the terminator: byte 10 becomes "0A".
        char text[3];
        std::snprintf(text, sizeof text, "%02X", mac[i]);
        m_macBytes[i].SetWindowText(text);
    }
}

void WlanAPWDS::LoadWdsTcpipSettings() {
    std::string text;
    if (StoredText(kDnsAutoValue, text)) {
        // Only the exact text "1" means automatic; any other stored text selects manual.
        const bool automatic = text == "1";
        ::CheckDlgButton(m_hWnd, IDC_WDS_DNS_AUTO, automatic ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, IDC_WDS_DNS_MANUAL, automatic ? BST_UNCHECKED : BST_CHECKED);
        // CheckDlgButton sends no click notification, so the handler is called here to update
        // m_dnsAutomatic and the DNS fields.
        if (automatic)
            OnDnsAuto();
        else
            OnDnsManual();
    }
    if (StoredText(kAddressValue, text))
        SetText(m_address, text);
    if (StoredText(kMaskValue, text))
        SetText(m_mask, text);
    if (StoredText(kGatewayValue, text))
        SetText(m_gateway, text);
    if (StoredText(kNameServerValue, text)) {
        m_primaryDns.ClearAddress();
        m_secondaryDns.ClearAddress();
        std::string primary, secondary;
        SplitDnsText(text, primary, secondary);
        SetText(m_primaryDns, primary);
        SetText(m_secondaryDns, secondary);
    }
}

void WlanAPWDS::OnApplyButton() {
    std::string edits[kMacByteEdits];
    for (int i = 0; i < kMacByteEdits; ++i) {
        CString text;
        m_macBytes[i].GetWindowText(text);
        edits[i] = std::string(text.GetString()).substr(0, kMacByteReadChars);
    }
    unsigned char mac[6] = {};
    // Rejected edits end the whole Apply: no peer is stored, the mode stays, and the TCP/IP
    // settings are not applied either.
    if (!WdsPeerFromEdits(edits, mac))
        return;
    // Written first because SetWdsPeerList builds the driver's list from the registry, not from
    // the edits.
    WriteWdsAddress(kWdsPrimaryPeer, mac);
    SetWdsPeerList();
    // The mode goes on only after the driver has its peers, and nothing in this class turns it off
    // again.
    if (!SV_GetIsWDS_MODE())
        SV_SetIsWDS_MODE(1);
    ApplyWdsTcpipSettings();
}

void WlanAPWDS::ApplyWdsTcpipSettings() {
    uint8_t address[4], mask[4], gateway[4], primary[4], secondary[4];
    GetBytes(m_address, address);
    GetBytes(m_mask, mask);
    GetBytes(m_gateway, gateway);
    GetBytes(m_primaryDns, primary);
    GetBytes(m_secondaryDns, secondary);
    const std::string dns = JoinDnsText(m_dnsAutomatic != FALSE, primary, secondary);
    if (IsZeroAddress(address))
        return;
    const std::string addressText = DottedText(address);
    const std::string maskText = DottedText(mask);
    const std::string gatewayText = DottedText(gateway);
    // Written as "1" or "0", the form LoadWdsTcpipSettings compares against.
    Store(kDnsAutoValue, std::to_string(m_dnsAutomatic ? 1 : 0));
    Store(kAddressValue, addressText);
    Store(kMaskValue, maskText);
    Store(kGatewayValue, gatewayText);
    Store(kNameServerValue, dns);
    // Comes before the new address because Windows connection sharing gives its private adapter an
    // address of its own.
    svl_ics::Disable();
    SV_SetNicTcpipAddr(g_nicName.Get().c_str(), 0, addressText.c_str(), maskText.c_str(), gatewayText.c_str(),
                       dns.c_str());
    g_ipChangeRequest = 1;
}

void WlanAPWDS::OnMacByteChange(UINT id) {
    // The id IDC_ADV_MAC_BYTE_FIRST + 2 gives index 2, the third byte edit.
    FilterMacByteEdit(m_macBytes, int(id) - IDC_ADV_MAC_BYTE_FIRST);
}

// Also called directly while loading, so it leaves the radio buttons alone. The DNS fields are
// disabled but keep their text.
void WlanAPWDS::OnDnsAuto() {
    m_dnsAutomatic = TRUE;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WDS_DNS_PRIMARY), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WDS_DNS_SECONDARY), FALSE);
}

void WlanAPWDS::OnDnsManual() {
    m_dnsAutomatic = FALSE;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WDS_DNS_PRIMARY), TRUE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_WDS_DNS_SECONDARY), TRUE);
}
