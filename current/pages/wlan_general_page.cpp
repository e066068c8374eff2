/*
 * Shows the link's status, signal, addresses, throughput and transmit power, and applies a new
 * power when asked. Refresh copies the shared globals and the page's baseline into a context, lets
 * UpdateGeneralPage work out the changes from it and the driver, applies them to the controls and
 * writes part of the context back. g_generalPageBusy keeps a nested refresh out meanwhile, and
 * g_generalPageNeedsFull makes the next activation refresh the page. OnInitDialog decides
 * beforehand which optional rows are shown.
 */
#include "current/pages/wlan_general_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/link_status_texts.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"
#include "platform/win/window_text.h"
#include "svllib/netaddrlib.h"
#include "svllib/svllib.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CWLanGeneralPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_GP_RENEW, OnRenew)
ON_BN_CLICKED(IDC_GP_TX_POWER_APPLY, OnApplyTxPower)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_GP_TX_POWER_SLIDER, OnTxPowerSliderDraw)
END_MESSAGE_MAP()

namespace {

constexpr char kSection[] = "WLanGeneralPage";
constexpr char kTxPowerValue[] = "TxPowerPercentage";
constexpr int kBarMax = 100;
constexpr int kTxPowerMin = 1;
constexpr int kTxPowerMax = 100;
constexpr int kTxPowerTicks = 1;
// The stored percentage is read into a buffer of this size.
constexpr DWORD kTxPowerTextSize = 10;

const PageText kPageTexts[] = {
    {IDC_GP_STATUS_LABEL, "Status", "Status:"},
    {IDC_GP_SPEED_LABEL, "Speed", "Speed:"},
    {IDC_GP_TYPE_LABEL, "Type", "Type:"},
    {IDC_GP_ENCRYPTION_LABEL, "Encryption", "Encryption:"},
    {IDC_GP_SSID_LABEL, "SSID", "SSID:"},
    {IDC_GP_SIGNAL_LABEL, "SignalStrength", "Signal Strength:"},
    {IDC_GP_QUALITY_LABEL, "LinkQuality", "Link Quality:"},
    {IDC_GP_ADDRESS_GROUP, "NetworkAddress", "Network Address:"},
    {IDC_GP_MAC_LABEL, "MacAddress", "Mac Address:"},
    {IDC_GP_IP_LABEL, "IPAddress", "IP Address:"},
    {IDC_GP_SECOND_IP_LABEL, "IPAddress", "IP Address:"},
    {IDC_GP_MASK_LABEL, "SubnetMask", "Subnet Mask:"},
    {IDC_GP_SECOND_MASK_LABEL, "SubnetMask", "Subnet Mask:"},
    {IDC_GP_GATEWAY_LABEL, "Gateway", "Gateway:"},
    {IDC_GP_SECOND_GATEWAY_LABEL, "Gateway", "Gateway:"},
    {IDC_GP_THROUGHPUT_LABEL, "Throughput", "Throughput:"},
    {IDC_GP_RENEW, "RENEWIP", "RENEWIP"},
};

const UINT kQualityRow[] = {IDC_GP_QUALITY_LABEL, IDC_GP_QUALITY_TEXT, IDC_GP_QUALITY_BAR};
const UINT kThroughputRow[] = {IDC_GP_THROUGHPUT_LABEL, IDC_GP_THROUGHPUT_BAR, IDC_GP_THROUGHPUT};
const UINT kTxPowerRow[] = {IDC_GP_TX_POWER_LABEL, IDC_GP_TX_POWER};
const UINT kTxPowerSliderControls[] = {IDC_GP_TX_POWER_MIN, IDC_GP_TX_POWER_MAX, IDC_GP_TX_POWER_SLIDER,
                                       IDC_GP_TX_POWER_APPLY, IDC_GP_TX_POWER_VALUE};
const UINT kSecondBlockControls[] = {IDC_GP_FIRST_DESCRIPTION, IDC_GP_SECOND_DESCRIPTION,
                                     IDC_GP_SECOND_IP,         IDC_GP_SECOND_MASK,
                                     IDC_GP_SECOND_GATEWAY,    IDC_GP_SECOND_IP_LABEL,
                                     IDC_GP_SECOND_MASK_LABEL, IDC_GP_SECOND_GATEWAY_LABEL};

constexpr int kOsCodeWithVirtualWifi = 109;

// The driver library and NetAddrLib as the refresh asks them; texts are read into buffers
// larger than the driver writes and terminated.
class SvlGeneralPageDriver : public GeneralPageDriver {
public:
    ThroughputCounters ExtendedStatistics() override {
        ThroughputCounters counters{};
        SV_GetExtendedStatistics(counters.word);
        return counters;
    }
    int TxPowerPercentage() override { return SV_CCX_GetTxPowerPercentage(); }
    void SetTxPowerPercentage(int percent) override { SV_CCX_SetTxPowerPercentage(percent); }
    int TxPowerDbm() override { return SV_CCX_GetTpower(); }
    std::string MacAddressText() override {
        char text[kSvMacTextSize + 1] = {};
        SV_GetMacAddressString(text);
        text[kSvMacTextSize] = '\0';
        return text;
    }
    void SecurityInfo(int& encryption, int& authentication) override {
        // These presets are what the caller gets if the driver call writes nothing: -1 for the
        // encryption and open authentication.
        encryption = -1;
        authentication = kSvAuthOpen;
        SV_GetStatusSecurityInfo(&encryption, &authentication);
    }
    int DynamicRate() override { return SV_GetStatusDynamicRate(); }
    int RxRate() override { return SV_GetStatus_11N_Rxrate(); }
    void SignalInfo(int& signal, int& quality) override {
        signal = 0;
        quality = 0;
        SV_GetStatusSignalInfo(&signal, &quality);
    }
    void MacAddress(uint8_t mac[6]) override {
        // The driver gets a buffer larger than an address, and only its first six bytes reach the
        // caller.
        unsigned char buffer[kSvMacTextSize] = {};
        SV_GetMacAddress(buffer);
        std::memcpy(mac, buffer, 6);
    }
    bool SoftApMacAddress(uint8_t mac[6]) override {
        unsigned char buffer[kSvMacTextSize] = {};
        const bool read = SV_ACM_SoftAP_GetMacAddress(buffer) != 0;
        // The bytes are copied even when the call fails, so the caller must go by the result and
        // not by the address.
        std::memcpy(mac, buffer, 6);
        return read;
    }
    bool IpInformation(const uint8_t mac[6], IpInfoRecord& record) override {
        // Only the low byte of the result counts: 0x100 is taken as failure, 0x101 as success.
        return (GetIpInformation(mac, &record) & 0xFF) != 0;
    }
    std::string SoftApGuid() override {
        char text[kSvGuidTextSize + 1] = {};
        SV_ACM_SoftAP_GetGUID(text);
        text[kSvGuidTextSize] = '\0';
        return text;
    }
};

} // namespace

// Loaded here so that the shared link texts are in place before the first Refresh asks for them.
CWLanGeneralPage::CWLanGeneralPage() : CPropertyViewPage(IDD_WLAN_GENERAL_PAGE) {
    LoadLinkStatusTexts();
}

void CWLanGeneralPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GP_QUALITY_BAR, m_qualityBar);
    DDX_Control(pDX, IDC_GP_SIGNAL_BAR, m_signalBar);
    DDX_Control(pDX, IDC_GP_TX_POWER_SLIDER, m_txPowerSlider);
}

// An id without a control in the dialog is passed over, so the row tables may be used with a
// template that lacks some of them.
void CWLanGeneralPage::ShowControl(UINT id, bool show) {
    if (HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(id)))
        ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void CWLanGeneralPage::SetLabels() {
    SetPageTexts(*this, kSection, kPageTexts);
}

BOOL CWLanGeneralPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    // A new dialog still shows the template's texts, so the next OnSetActive has to do a full
    // refresh.
    g_generalPageNeedsFull = 1;
    m_signalBar.SetRange(0, kBarMax);
    m_qualityBar.SetRange(0, kBarMax);

    const bool qualityShown =
        sv::win::LoadStringResource(AfxGetResourceHandle(), IDS_LINK_QUALITY_SHOWN) != "0";
    for (UINT id : kQualityRow)
        ShowControl(id, qualityShown);
    SetLabels();

    g_throughputShown = IniText(g_settingsIniPath, "UI Config", "Throughput_SHOW", "1") != "0";
    for (UINT id : kThroughputRow)
        ShowControl(id, g_throughputShown != 0);
    // The defaults run opposite ways: throughput is shown unless its key is "0", this row is
    // hidden unless its key is "1". With neither key in the file, throughput is shown and this row
    // is not.
    g_ccxTxPowerShown = IniText(g_settingsIniPath, g_uiConfigSection.c_str(), "CCXTxPower_SHOW", "") == "1";
    for (UINT id : kTxPowerRow)
        ShowControl(id, g_ccxTxPowerShown != 0);

    // Must follow the loop above: the slider needs the power row as well, even when the CCX
    // setting has just hidden it.
    if (g_txPowerShown) {
        for (UINT id : kTxPowerRow)
            ShowControl(id, true);
        m_txPowerSlider.SetRange(kTxPowerMin, kTxPowerMax);
        m_txPowerSlider.SetTicFreq(kTxPowerTicks);
        SetDlgItemText(IDC_GP_TX_POWER_APPLY, LanguageText("WLanAdvancedPage", "APPLY", "Apply").c_str());
        char stored[kTxPowerTextSize] = {};
        DWORD size = sizeof stored;
        ReadUtilityRegValue(kUtilityRegKey, kTxPowerValue, stored, &size);
        // Registry text need not end in a NUL. This byte ends it in every case, which leaves room
        // for nine characters.
        stored[sizeof stored - 1] = '\0';
        SvlGeneralPageDriver driver;
        g_txPowerPercent = StartTxPowerPercent(stored, driver);
        m_txPowerSlider.SetPos(g_txPowerPercent);
        SetDlgItemText(IDC_GP_TX_POWER_VALUE, TxPowerPercentText(g_txPowerPercent).c_str());
    }
    // Outside the block above, so that the slider's controls are also hidden when the feature is
    // off.
    for (UINT id : kTxPowerSliderControls)
        ShowControl(id, g_txPowerShown != 0);

    // Both conditions are needed: with g_osCode 108 the second block stays hidden even if
    // g_vwifiShown is set, with 109 it appears.
    const bool secondBlock = g_vwifiShown && g_osCode >= kOsCodeWithVirtualWifi;
    for (UINT id : kSecondBlockControls)
        ShowControl(id, secondBlock);
    return TRUE;
}

BOOL CWLanGeneralPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // Calls Refresh directly, so a refresh on activation isn't counted in m_refreshes.
    if (g_generalPageNeedsFull)
        Refresh(TRUE);
    return TRUE;
}

void CWLanGeneralPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh(force);
}

// When this returns early, g_generalPageNeedsFull keeps its value, so a full refresh that was due
// is still made at a later activation.
void CWLanGeneralPage::Refresh(BOOL force) {
    if (g_generalPageBusy || g_adapterUnplugged || !m_hWnd)
        return;
    g_generalPageBusy = 1;

    const LinkStatusTexts texts = SharedLinkStatusTexts();
    GeneralPageContext context;
    context.statusText = g_linkStatusText;
    context.typeText = g_linkTypeText;
    context.ssidText = g_linkSsidText;
    // Filled by position: WEP, TKIP, AES, none.
    context.encryption = {texts.wep, texts.tkip, texts.aes, texts.none};
    context.adapterReady = g_adapterReady != 0;
    context.linked = g_linked != 0;
    context.linkStateBusy = g_linkStateBusy != 0;
    context.vwifiEnabled = g_vwifiEnabled != 0;
    context.txPowerShown = g_txPowerShown != 0;
    context.ccxTxPowerShown = g_ccxTxPowerShown != 0;
    context.throughputShown = g_throughputShown != 0;
    context.chipCode = g_chipCode;
    context.osCode = g_osCode;
    context.txPowerPercent = g_txPowerPercent;
    context.needsFull = g_generalPageNeedsFull != 0;
    context.baseline = m_baseline;
    context.softApGuidText = g_softApGuidText;

    SvlGeneralPageDriver driver;
    Apply(UpdateGeneralPage(driver, context, force != FALSE));

    // The context is a copy, so what UpdateGeneralPage changed must be carried back by hand. Only
    // these four values return; a change to any other field is lost. Without them the next refresh
    // would start from the old baseline and could ask for a full update again.
    g_txPowerPercent = context.txPowerPercent;
    g_generalPageNeedsFull = context.needsFull;
    m_baseline = context.baseline;
    g_softApGuidText = context.softApGuidText;
    g_generalPageBusy = 0;
}

// The ids come from UpdateGeneralPage, and controls it doesn't name keep their present state.
void CWLanGeneralPage::Apply(const GeneralPageChanges& changes) {
    for (const auto& text : changes.texts)
        SetDlgItemText(static_cast<UINT>(text.first), text.second.c_str());
    for (const auto& shown : changes.shown)
        ShowControl(static_cast<UINT>(shown.first), shown.second);
    // Every bar id other than the signal bar's moves the quality bar.
    for (const auto& bar : changes.bars)
        (bar.first == IDC_GP_SIGNAL_BAR ? m_signalBar : m_qualityBar).SetPos(bar.second);
}

// The old addresses are emptied first, so they don't stay on view while the renewal is under way.
void CWLanGeneralPage::OnRenew() {
    for (int id : kGeneralPageAddressTexts)
        SetDlgItemText(static_cast<UINT>(id), "");
    SV_ReNewIPAddress();
}

// The new value goes to the global that Refresh reads, to the driver and, as text, to the
// registry, where OnInitDialog finds it next time. The slider's range keeps it from 1 to 100;
// position 40 is stored as "40".
void CWLanGeneralPage::OnApplyTxPower() {
    g_txPowerPercent = m_txPowerSlider.GetPos();
    SV_CCX_SetTxPowerPercentage(g_txPowerPercent);
    WriteUtilityRegValue(kUtilityRegKey, kTxPowerValue, std::to_string(g_txPowerPercent.load()).c_str());
}

// The slider sends this whenever it is painted, so the label follows the thumb while it is
// dragged; the power itself changes only with Apply. The result 0 lets the slider draw itself as
// usual.
void CWLanGeneralPage::OnTxPowerSliderDraw(NMHDR*, LRESULT* pResult) {
    SetDlgItemText(IDC_GP_TX_POWER_VALUE, TxPowerPercentText(m_txPowerSlider.GetPos()).c_str());
    *pResult = 0;
}
