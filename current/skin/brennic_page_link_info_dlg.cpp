/*
 * Shows the present link's fourteen values and two level bars, refreshed by a timer that runs
 * while the page is shown. A tick draws on the program's link globals, the WLAN client's queries
 * and the driver library's figures; without a link it empties the fields instead. The adapter text
 * reader must be set before the page is initialised, because OnInitDialog asks it for the
 * description that finds the WLAN interface. The MAC read through that client then names the row
 * m_octets counts.
 */
#include "current/skin/brennic_page_link_info_dlg.h"

#include "common/mac_text.h"
#include "current/engine/runtime/globals.h"
#include "current/skin/brennic_page_datarate_dlg.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/native_wifi_security.h"
#include "current/skin/placeholder_network_picker.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_window_helpers.h"
#include "platform/mfc/win_app.h"
#include "svllib/svllib.h"

#include "brennicimg/brennic_ids.h"

#include <cstdio>

namespace {

// Null until SetAdapterTextReader is called; the page then opens without an adapter description.
AdapterTextReader s_adapterTextReader = nullptr;

constexpr SkinTextStyle kSecondTitleStyle = {"Arial", -12, 800, RGB(152, 152, 152)};
constexpr COLORREF kValueBackground = RGB(253, 253, 253);

// Row i belongs to m_texts[i]. The value rows must stay together at the end, because the code
// reaches them as the range from kFirstValue to kTextCount.
const SkinTextBinding kLinkInfoTexts[] = {
    {IDC_LINKINFO_TITLE, &kSkinTitleStyle, 77},
    {IDC_LINKINFO_STAT_TITLE, &kSecondTitleStyle, 78},
    {IDC_LINKINFO_LABEL_PROFILE, &kSkinLabelStyle, 4},
    {IDC_LINKINFO_LABEL_SSID, &kSkinLabelStyle, 5},
    {IDC_LINKINFO_LABEL_AP_MAC, &kSkinLabelStyle, 6},
    {IDC_LINKINFO_LABEL_NETTYPE, &kSkinLabelStyle, 7},
    {IDC_LINKINFO_LABEL_TXSPEED, &kSkinLabelStyle, 8},
    {IDC_LINKINFO_LABEL_SECURITY, &kSkinLabelStyle, 17},
    {IDC_LINKINFO_LABEL_CHANNEL, &kSkinLabelStyle, 9},
    {IDC_LINKINFO_LABEL_TXRATE, &kSkinLabelStyle, 10},
    {IDC_LINKINFO_LABEL_RXRATE, &kSkinLabelStyle, 11},
    {IDC_LINKINFO_LABEL_AUTH, &kSkinLabelStyle, 12},
    {IDC_LINKINFO_LABEL_MODE, &kSkinLabelStyle, 13},
    {IDC_LINKINFO_LABEL_TXTOTAL, &kSkinLabelStyle, 14},
    {IDC_LINKINFO_LABEL_RXTOTAL, &kSkinLabelStyle, 15},
    {IDC_LINKINFO_LABEL_QUALITY, &kSkinLabelStyle, 16},
    {IDC_LINKINFO_LABEL_SIGNAL_BAR, &kSkinLabelStyle, 75},
    {IDC_LINKINFO_LABEL_QUALITY_BAR, &kSkinLabelStyle, 76},
    // The fourteen values.
    {IDC_LINKINFO_VALUE_PROFILE, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_SSID, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_AP_MAC, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_NETTYPE, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_TXSPEED, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_SECURITY, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_CHANNEL, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_TXRATE, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_RXRATE, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_AUTH, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_MODE, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_TXTOTAL, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_RXTOTAL, &kSkinValueStyle, kNoSkinSlot},
    {IDC_LINKINFO_VALUE_QUALITY, &kSkinValueStyle, kNoSkinSlot},
};
// Two titles and sixteen labels take rows 0 to 17, so the profile value is row 18 and the last
// value, the quality, row 31. A new label row moves this number.
constexpr int kFirstValue = 18;
constexpr int kValueCount = 14;

const std::string& Slot(int slot) {
    return g_SkinLanguageTable.Text(slot);
}

// The skinned profile rows as the profile name of the link reads them.
std::vector<LinkProfileRow> ProfileRowsOfLink() {
    // Built anew on each call, so a change in the profile page's rows shows on the next tick.
    // Without the main window or its profile page the list is empty.
    std::vector<LinkProfileRow> rows;
    if (!g_pMainUIDlg || !g_pMainUIDlg->m_pProfilePage)
        return rows;
    // The first field tells whether the row carries the default profile's image.
    for (const ProfileRow& row : g_pMainUIDlg->m_pProfilePage->m_profileRows)
        rows.push_back({row.image == kProfileRowImageDefault, row.name.GetString(), row.ssid.GetString()});
    return rows;
}

} // namespace

// Takes effect for pages initialised afterwards; a page that is already open does not ask the
// reader again.
void SetAdapterTextReader(AdapterTextReader reader) {
    s_adapterTextReader = reader;
}

IMPLEMENT_DYNCREATE(CBrennicPageLinkInfoDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageLinkInfoDlg, CSkinPageDialog)
ON_BN_CLICKED(IDC_LINKINFO_TREND_CHART, OnTrendChart)
ON_WM_SHOWWINDOW()
ON_WM_TIMER()
END_MESSAGE_MAP()

CBrennicPageLinkInfoDlg::CBrennicPageLinkInfoDlg() : CSkinPageDialog(IDD_SKIN_LINKINFO) {}

BOOL CBrennicPageLinkInfoDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kLinkInfoTexts / sizeof kLinkInfoTexts[0] == kTextCount);
    // Catches a row added to one part of the table without its count being changed.
    static_assert(kFirstValue + kValueCount == kTextCount);
    BindSkinTexts(*this, m_texts, kLinkInfoTexts, kTextCount);
    for (int i = kFirstValue; i < kTextCount; ++i)
        m_texts[i].SetBackgroundColor(kValueBackground);
    // The bar and button pictures come from the current resource module, which has to be the skin
    // library while the page is created.
    HINSTANCE skin = AfxGetResourceHandle();
    if (m_stSignal.SubclassDlgItem(IDC_LINKINFO_SIGNAL_BAR, this))
        m_stSignal.SetBitmaps(IDB_SKIN_BAR_LIT, IDB_SKIN_BAR_DARK, skin);
    if (m_stQuality.SubclassDlgItem(IDC_LINKINFO_QUALITY_BAR, this))
        m_stQuality.SetBitmaps(IDB_SKIN_BAR_LIT, IDB_SKIN_BAR_DARK, skin);
    if (m_btnTrendChart.SubclassDlgItem(IDC_LINKINFO_TREND_CHART, this)) {
        m_btnTrendChart.SetBitmaps(IDB_SKIN_BTN_TREND_CHART_HOVER, IDB_SKIN_BTN_TREND_CHART, skin, 0);
        m_btnTrendChart.SetOptions(TRUE, FALSE, 1);
    }

    m_timerId = 0;
    if (s_adapterTextReader) {
        // The description is kept in the member because OnTimer searches with it again if the
        // interface is not found now.
        AnsiToWide(s_adapterTextReader().c_str(), m_adapterDescription, kAdapterDescriptionSize);
        m_wlanClient.FindInterface(m_adapterDescription);
        PublishPickerAdapterDescription(m_adapterDescription);
    }
    FindAdapterInterface();
    // Comes after the controls are bound, since it writes to the value texts and both bars.
    ClearFields();
    return TRUE;
}

// The adapter's MAC names its row of the interface table too.
void CBrennicPageLinkInfoDlg::FindAdapterInterface() {
    // The client must read the MAC before it is copied, and the interface should have been
    // searched for before this is called; OnTimer therefore calls it again once a later search
    // succeeds.
    m_wlanClient.ReadAdapterMac();
    uint8_t mac[6];
    m_wlanClient.CopyAdapterMac(mac);
    m_octets.SetMac(mac);
}

void CBrennicPageLinkInfoDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (bShow) {
        // Counting starts afresh on each showing, so octets from the time the page was hidden do
        // not end up in the first rate.
        m_octets.Restart();
        m_timerId = SetTimer(kTickTimerId, kTickPeriodMs);
        m_timerRunning = true;
    } else if (m_timerRunning) {
        // The flag keeps a hide message that comes before the first showing, or a second one in a
        // row, from stopping a timer that is not running.
        KillTimer(m_timerId);
        m_timerRunning = false;
    }
}

CString CBrennicPageLinkInfoDlg::ValueText(int controlId) const {
    CString text;
    // Before the window exists the result is an empty text.
    if (m_hWnd)
        GetDlgItemText(controlId, text);
    return text;
}

// Finds the text by its control id in the value rows only; an id that is a label or is not in the
// table changes nothing.
void CBrennicPageLinkInfoDlg::SetValue(int controlId, const std::string& text) {
    for (int i = kFirstValue; i < kTextCount; ++i)
        if (kLinkInfoTexts[i].controlId == controlId)
            m_texts[i].SetText(text.c_str());
}

// Besides emptying the display it restarts the octet reader and clears the totals' baseline, so
// the next link does not continue from the figures of the last one.
void CBrennicPageLinkInfoDlg::ClearFields() {
    for (int i = kFirstValue; i < kTextCount; ++i)
        m_texts[i].SetText("");
    m_stSignal.SetLevel(0);
    m_stQuality.SetLevel(0);
    m_octets.Restart();
    m_baseline = {};
}

void CBrennicPageLinkInfoDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTickTimerId) {
        CSkinPageDialog::OnTimer(nIDEvent);
        return;
    }
    // This branch runs on every tick without a link, so the counters stay reset until one is made.
    if (!g_linked || !g_adapterReady) {
        ClearFields();
        return;
    }
    // The adapter may have been missing when the page was created, so the search is repeated each
    // tick until it succeeds. Until then the fields keep their present contents.
    if (!m_wlanClient.Found()) {
        m_wlanClient.FindInterface(m_adapterDescription);
        if (!m_wlanClient.Found())
            return;
        // The MAC belongs to the interface just found, so the octet reader has to be given it anew
        // before ShowThroughput samples.
        FindAdapterInterface();
    }
    SetValue(IDC_LINKINFO_VALUE_PROFILE, ProfileNameOfLink(ProfileRowsOfLink(), g_linkSsidText, Slot(2),
                                                           Slot(3), g_placeholderNetworkPicked.load() == 1));
    SetValue(IDC_LINKINFO_VALUE_SSID, g_linkSsidText);
    char bssid[kMacTextSize];
    MacToText(g_linkBssidText, bssid);
    SetValue(IDC_LINKINFO_VALUE_AP_MAC, bssid);
    // The query's result is not looked at: should it fail without writing, the link is shown as
    // infrastructure.
    int infrastructure = 1;
    m_wlanClient.IsInfrastructure(infrastructure);
    SetValue(IDC_LINKINFO_VALUE_NETTYPE, Slot(NetworkTypeSlot(infrastructure != 0)));
    ShowSecurity();
    ShowChannel();
    ShowSignal();
    ShowTransmitSpeed();
    ShowThroughput();
    ShowTotals();
    // Must follow ShowTransmitSpeed, which sets m_transmitMbps for this tick; called earlier, the
    // mode would be worked out from the previous tick's speed.
    SetValue(IDC_LINKINFO_VALUE_MODE, NetworkModeText(m_transmitMbps));
}

// A query that fails leaves its fields empty rather than showing an older link's values.
void CBrennicPageLinkInfoDlg::ShowSecurity() {
    DWORD auth = 0;
    DWORD cipher = 0;
    std::string security;
    std::string authentication;
    // Both queries must succeed, as the names are chosen from the pair; if the first fails, the
    // second is not made.
    if (m_wlanClient.QueryAuthAlgorithm(auth) == ERROR_SUCCESS &&
        m_wlanClient.QueryCipherAlgorithm(cipher) == ERROR_SUCCESS) {
        const ConnectionSecurity names = ConnectionSecurityOfDot11(auth, cipher);
        // A negative index means there is no security name: that field is left empty while the
        // authentication is still shown.
        if (names.security >= 0)
            security = (*g_pSecurityNames)[names.security];
        authentication = (*g_pSecurityNames)[names.authentication];
    }
    SetValue(IDC_LINKINFO_VALUE_SECURITY, security);
    SetValue(IDC_LINKINFO_VALUE_AUTH, authentication);
}

void CBrennicPageLinkInfoDlg::ShowChannel() {
    ULONG channel = 0;
    std::string text;
    if (m_wlanClient.QueryChannel(channel) == ERROR_SUCCESS)
        text = std::to_string(static_cast<int>(channel));
    SetValue(IDC_LINKINFO_VALUE_CHANNEL, text);
}

void CBrennicPageLinkInfoDlg::ShowSignal() {
    // Both start at 0, so the bars and the percentage show nothing received if the driver library
    // writes nothing. The signal has only a bar; the quality has a bar and a number.
    int signal = 0;
    int quality = 0;
    SV_GetStatusSignalInfo(&signal, &quality);
    SetValue(IDC_LINKINFO_VALUE_QUALITY, PercentText(quality));
    m_stQuality.SetLevel(BarLevelOfPercent(quality));
    m_stSignal.SetLevel(BarLevelOfPercent(signal));
}

// While a link is being made the driver's rate means nothing: the speed is emptied.
void CBrennicPageLinkInfoDlg::ShowTransmitSpeed() {
    if (g_linkStateBusy) {
        // Reset as well as the text, because the network mode is derived from it later in the same
        // tick.
        m_transmitMbps = 0;
        SetValue(IDC_LINKINFO_VALUE_TXSPEED, "");
        return;
    }
    // Text and number come from the same reading, so the speed shown and the mode derived from it
    // agree.
    const TransmitSpeed speed = TransmitSpeedOf(SV_GetStatusDynamicRate(), Slot(kSlotMbps));
    m_transmitMbps = speed.mbps;
    SetValue(IDC_LINKINFO_VALUE_TXSPEED, speed.text);
}

// A tick on which the interface's row is searched again has no rates: both are emptied.
void CBrennicPageLinkInfoDlg::ShowThroughput() {
    OctetDeltas deltas{};
    std::string transmit;
    std::string receive;
    // Both texts are still empty here, so a failed sample clears the fields instead of leaving the
    // last rates standing.
    if (m_octets.Sample(deltas)) {
        transmit = ThroughputText(deltas.out, 1, Slot(kSlotKbps), Slot(kSlotMbps));
        receive = ThroughputText(deltas.in, 1, Slot(kSlotKbps), Slot(kSlotMbps));
    }
    SetValue(IDC_LINKINFO_VALUE_TXRATE, transmit);
    SetValue(IDC_LINKINFO_VALUE_RXRATE, receive);
}

void CBrennicPageLinkInfoDlg::ShowTotals() {
    // Zeroed first, so anything the driver library does not fill counts as 0.
    StatisticsCounterArray counters{};
    SV_GetStatistics(counters.data());
    // The totals are worked out from the driver's counters together with m_baseline, which lasts
    // from tick to tick and is cleared by ClearFields.
    const TotalsTexts totals = UpdateTotals(m_baseline, counters);
    SetValue(IDC_LINKINFO_VALUE_TXTOTAL, totals.transmitted);
    SetValue(IDC_LINKINFO_VALUE_RXTOTAL, totals.received);
}

// The dialog runs with this page's window as parent, so the skinned window stays disabled
// meanwhile and the button cannot start a second one. The page outlives the modal run (the
// skinned window ends the dialog before it goes).
void CBrennicPageLinkInfoDlg::OnTrendChart() {
    // Normally null already, since the end of this method clears it after each run.
    delete m_pDatarateDlg;
    m_pDatarateDlg = nullptr;
    // The dialog's template and pictures are looked up in the current resource module, so it is
    // switched before the dialog is made and put back once the modal run ends. If the skin library
    // is not loaded, the present module stays in use.
    HINSTANCE previous = AfxGetResourceHandle();
    if (g_hSkinLibrary)
        AfxSetResourceHandle(g_hSkinLibrary);
    uint8_t mac[6];
    m_wlanClient.CopyAdapterMac(mac);
    // The dialog counts with a reader of its own for the same MAC, so its samples and those of
    // this page, whose timer goes on meanwhile, do not take octets from each other.
    CBrennicPageDatarateDlg* dialog = new CBrennicPageDatarateDlg(mac, this);
    // Set before DoModal, so that the running dialog can be reached through the member.
    m_pDatarateDlg = dialog;
    dialog->DoModal();
    AfxSetResourceHandle(previous);
    // Cleared before the delete, so the member does not refer to a deleted dialog.
    m_pDatarateDlg = nullptr;
    delete dialog;
}
