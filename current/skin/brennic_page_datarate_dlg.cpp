/*
 * Measures the adapter's traffic on a timer and shows it as two texts and two graphs. Each tick
 * takes the octets counted by m_octets and hands them to ShowRates, which feeds text and graph
 * from the same figures. The reader is given its MAC in the constructor, before OnInitDialog
 * restarts it and starts the timer; OnDestroy stops the timer again.
 */
#include "current/skin/brennic_page_datarate_dlg.h"

#include "current/engine/runtime/globals.h"
#include "current/skin/link_info_text.h"
#include "current/skin/skin_page_styles.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

namespace {

// Painted behind both rate texts.
constexpr COLORREF kRateBackground = RGB(253, 253, 253);

// Row order is the order of m_texts, and the static_assert in OnInitDialog keeps the row count
// equal to kTextCount: five titles, labels and units and six scale marks make 11.
const SkinTextBinding kDatarateTexts[] = {
    {IDC_DATARATE_TITLE, &kSkinTitleStyle, 118},
    {IDC_DATARATE_LABEL_TX, &kSkinLabelStyle, 10},
    {IDC_DATARATE_UNIT_TX, &kSkinLabelStyle, kSlotKbps},
    {IDC_DATARATE_LABEL_RX, &kSkinLabelStyle, 11},
    {IDC_DATARATE_UNIT_RX, &kSkinLabelStyle, kSlotKbps},
    // The scale marks keep the template's texts.
    {IDC_DATARATE_SCALE_FIRST + 0, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_DATARATE_SCALE_FIRST + 1, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_DATARATE_SCALE_FIRST + 2, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_DATARATE_SCALE_FIRST + 3, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_DATARATE_SCALE_FIRST + 4, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_DATARATE_SCALE_FIRST + 5, &kSkinLabelStyle, kNoSkinSlot},
};

} // namespace

BEGIN_MESSAGE_MAP(CBrennicPageDatarateDlg, CSkinPopupDialog)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_DATARATE_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

CBrennicPageDatarateDlg::CBrennicPageDatarateDlg(const uint8_t mac[6], CWnd* pParent)
    : CSkinPopupDialog(IDD_SKIN_DATARATE, pParent, IDB_SKIN_DIALOG_BACK, BackgroundFit::Stretched) {
    m_octets.SetMac(mac);
}

BOOL CBrennicPageDatarateDlg::OnInitDialog() {
    CSkinPopupDialog::OnInitDialog();
    static_assert(sizeof kDatarateTexts / sizeof kDatarateTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kDatarateTexts, kTextCount);
    // The caller has made the skin library the resource module, so this handle finds the chart and
    // button pictures.
    HINSTANCE skin = AfxGetResourceHandle();
    if (m_edTransmit.SubclassDlgItem(IDC_DATARATE_TX_TEXT, this))
        m_edTransmit.SetBackgroundColor(kRateBackground);
    if (m_edReceive.SubclassDlgItem(IDC_DATARATE_RX_TEXT, this))
        m_edReceive.SetBackgroundColor(kRateBackground);
    if (m_stTransmitGraph.SubclassDlgItem(IDC_DATARATE_TX_GRAPH, this))
        m_stTransmitGraph.SetBackground(IDB_SKIN_CHART_BACK, skin);
    if (m_stReceiveGraph.SubclassDlgItem(IDC_DATARATE_RX_GRAPH, this))
        m_stReceiveGraph.SetBackground(IDB_SKIN_CHART_BACK, skin);
    if (m_btnClose.SubclassDlgItem(IDC_DATARATE_CLOSE, this)) {
        m_btnClose.SetBitmaps(IDB_SKIN_CLOSE_HOVER, IDB_SKIN_CLOSE, skin, 0);
        m_btnClose.SetOptions(TRUE, TRUE, 0);
    }
    LoadBackground();
    CenterOverSkinnedWindow();
    m_octets.Restart();
    // The first rates appear one period later; until then the fields keep what the template gave
    // them.
    SetTimer(kTickTimerId, kTickPeriodMs);
    return TRUE;
}

// Reads the text back from the control, so it needs the dialog's window.
CString CBrennicPageDatarateDlg::TransmitText() const {
    CString text;
    GetDlgItemText(IDC_DATARATE_TX_TEXT, text);
    return text;
}

CString CBrennicPageDatarateDlg::ReceiveText() const {
    CString text;
    GetDlgItemText(IDC_DATARATE_RX_TEXT, text);
    return text;
}

// The conversion takes octets without a time span, so the rates hold only while a tick covers one
// second; another kTickPeriodMs would need a change here as well.
void CBrennicPageDatarateDlg::ShowRates(const OctetDeltas& octets) {
    SetDlgItemText(IDC_DATARATE_TX_TEXT, KbitPerSecondText(octets.out).c_str());
    SetDlgItemText(IDC_DATARATE_RX_TEXT, KbitPerSecondText(octets.in).c_str());
    m_stTransmitGraph.SetValue(static_cast<double>(KbitPerSecond(octets.out)));
    m_stReceiveGraph.SetValue(static_cast<double>(KbitPerSecond(octets.in)));
}

void CBrennicPageDatarateDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kTickTimerId) {
        CSkinPopupDialog::OnTimer(nIDEvent);
        return;
    }
    // No link, or a tick on which the interface's row is searched again: no octets.
    OctetDeltas deltas{};
    // Without a link Sample is not called at all. When it fails, the deltas are emptied again, so
    // nothing it may have written is shown as a rate.
    if (g_linked && !g_adapterUnplugged && !m_octets.Sample(deltas))
        deltas = {};
    // Runs on idle ticks too, so the graphs get a zero then and not a gap.
    ShowRates(deltas);
}

void CBrennicPageDatarateDlg::OnCloseButton() {
    EndDialog(0);
}

// Also ends the modal loop when the window is destroyed by something other than its close button.
// The timer is stopped first, while the window still exists.
void CBrennicPageDatarateDlg::OnDestroy() {
    KillTimer(kTickTimerId);
    EndDialog(IDCANCEL);
    CSkinPopupDialog::OnDestroy();
}
