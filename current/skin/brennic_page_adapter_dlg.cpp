#include "current/skin/brennic_page_adapter_dlg.h"

#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_page_styles.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

namespace {

const SkinTextBinding kAdapterTexts[] = {
    {IDC_ADAPTER_TITLE, &kSkinTitleStyle, 83},
    {IDC_ADAPTER_LABEL_MODE, &kSkinLabelStyle, 21},
};

// The wireless-mode entries, in list order.
constexpr int kModeSlots[] = {108, 107};

const int kCheckIds[] = {IDC_ADAPTER_WMM_QOS,   IDC_ADAPTER_WMM_POWER_SAVE, IDC_ADAPTER_AC_BE,
                         IDC_ADAPTER_AC_BK,     IDC_ADAPTER_AC_VI,          IDC_ADAPTER_AC_VO,
                         IDC_ADAPTER_WPS,       IDC_ADAPTER_WPS_PBC,        IDC_ADAPTER_WPS_PIN_DEVICE,
                         IDC_ADAPTER_WPS_PIN_AP};
constexpr COLORREF kCheckBackground = RGB(252, 252, 252);

// Only the wireless mode is reachable on this page.
const int kHiddenIds[] = {IDC_ADAPTER_PREAMBLE,
                          IDC_ADAPTER_LABEL_PREAMBLE,
                          IDC_ADAPTER_BULLET_PREAMBLE,
                          IDC_ADAPTER_WMM_QOS,
                          IDC_ADAPTER_WPS,
                          IDC_ADAPTER_WPS_PBC,
                          IDC_ADAPTER_WPS_PIN_DEVICE,
                          IDC_ADAPTER_WPS_PIN_AP,
                          IDC_ADAPTER_WMM_POWER_SAVE,
                          IDC_ADAPTER_AC_BE,
                          IDC_ADAPTER_AC_BK,
                          IDC_ADAPTER_AC_VI,
                          IDC_ADAPTER_AC_VO};

const int kWpsRadioIds[] = {IDC_ADAPTER_WPS_PBC, IDC_ADAPTER_WPS_PIN_DEVICE, IDC_ADAPTER_WPS_PIN_AP};

// The classic Advanced tab's wireless-mode list, while its window exists.
CComboBox* ClassicWirelessModeList() {
    if (!g_pStationSetView)
        return nullptr;
    CComboBox& list = g_pStationSetView->m_advancedPage.m_wirelessMode;
    return list.m_hWnd ? &list : nullptr;
}

// Runs a WPS dialog modally with the skin library as resource module; its member refers to it
// exactly while it runs. The dialog's owner is the skinned main window (the page's top-level
// window), disabled meanwhile, so no second click here can start another or delete this one.
// The page object outlives the run however it ends: the skinned window keeps its pages while
// one of their dialogs runs, even when the program ends or the adapter goes from inside it.
template <class Dialog> INT_PTR RunWpsDialog(CWnd& page, Dialog*& member) {
    delete member;
    member = nullptr;
    HINSTANCE previous = AfxGetResourceHandle();
    if (g_hSkinLibrary)
        AfxSetResourceHandle(g_hSkinLibrary);
    Dialog* dialog = new Dialog(&page);
    member = dialog;
    const INT_PTR result = dialog->DoModal();
    AfxSetResourceHandle(previous);
    member = nullptr;
    delete dialog;
    return result;
}

// After a started dialog: the page that follows, unless the skinned window lost its pages
// meanwhile.
void ShowWpsPage(CWnd* page) {
    if (g_pTabSerialDialog && page && page->IsWindow())
        g_pTabSerialDialog->ShowPage(page);
}

// A PIN session bound to an access point lets the user choose it from the WPS list first.
void ShowPageAfterPinDialog() {
    if (!g_pMainUIDlg)
        return;
    CBrennicPageWpsLinkStatusDlg* progress = g_pMainUIDlg->m_pWpsLinkStatusPage;
    if (progress && progress->m_withAccessPoint)
        ShowWpsPage(g_pMainUIDlg->m_pWpsListViewPage);
    else
        ShowWpsPage(progress);
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageAdapterDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageAdapterDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_ADAPTER_SAVE, ApplyWirelessMode)
ON_BN_CLICKED(IDC_ADAPTER_WPS, OnWpsCheck)
ON_BN_CLICKED(IDC_ADAPTER_WPS_PBC, OnWpsPbc)
ON_BN_CLICKED(IDC_ADAPTER_WPS_PIN_DEVICE, OnWpsPinDevice)
ON_BN_CLICKED(IDC_ADAPTER_WPS_PIN_AP, OnWpsPinAp)
END_MESSAGE_MAP()

CBrennicPageAdapterDlg::CBrennicPageAdapterDlg() : CSkinPageDialog(IDD_SKIN_ADAPTER) {}

BOOL CBrennicPageAdapterDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    BindSkinTexts(*this, m_texts, kAdapterTexts, kTextCount);
    static_assert(sizeof kCheckIds / sizeof kCheckIds[0] == kCheckCount);
    LOGFONTA checkFont = SkinLogFont(kSkinLabelStyle);
    for (int i = 0; i < kCheckCount; ++i) {
        if (!m_checks[i].SubclassDlgItem(kCheckIds[i], this))
            continue;
        m_checks[i].SetTextColorAndFont(&checkFont, kSkinLabelStyle.colour);
        m_checks[i].SetBackgroundColor(kCheckBackground);
    }
    if (m_btnSave.SubclassDlgItem(IDC_ADAPTER_SAVE, this))
        m_btnSave.SetBitmaps(IDB_SKIN_BTN_SAVE_HOVER, IDB_SKIN_BTN_SAVE, AfxGetResourceHandle(), 0);

    if (m_cbWirelessMode.SubclassDlgItem(IDC_ADAPTER_WIRELESS_MODE, this)) {
        m_cbWirelessMode.ResetContent();
        for (int slot : kModeSlots)
            m_cbWirelessMode.AddString(g_SkinLanguageTable.Text(slot).c_str());
        m_cbWirelessMode.SetCurSel(0);
    }
    for (int id : kHiddenIds)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    return TRUE;
}

void CBrennicPageAdapterDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (bShow)
        SyncWirelessMode();
}

// The index is copied as it stands: the two lists name the same modes on an adapter of 802.11b
// and g only, and a classic index beyond the skinned list leaves it without a selection.
void CBrennicPageAdapterDlg::SyncWirelessMode() {
    CComboBox* classic = ClassicWirelessModeList();
    if (!classic)
        return;
    // The classic tab loads its settings and refreshes its lists first.
    g_pStationSetView->m_advancedPage.OnSetActive();
    m_cbWirelessMode.SetCurSel(classic->GetCurSel());
}

void CBrennicPageAdapterDlg::ApplyWirelessMode() {
    CComboBox* classic = ClassicWirelessModeList();
    if (!classic)
        return;
    classic->SetCurSel(m_cbWirelessMode.GetCurSel());
    g_pStationSetView->m_advancedPage.OnApplySettings();
}

void CBrennicPageAdapterDlg::OnWpsCheck() {
    const BOOL enable = IsDlgButtonChecked(IDC_ADAPTER_WPS) == BST_CHECKED;
    for (int id : kWpsRadioIds)
        if (CWnd* radio = GetDlgItem(id))
            radio->EnableWindow(enable);
}

void CBrennicPageAdapterDlg::OnWpsPbc() {
    if (RunWpsDialog(*this, m_pWpsPbcDlg) == kWpsDialogStarted && g_pMainUIDlg)
        ShowWpsPage(g_pMainUIDlg->m_pWpsLinkStatusPage);
}

void CBrennicPageAdapterDlg::OnWpsPinDevice() {
    if (RunWpsDialog(*this, m_pWpsPinDeviceDlg) == kWpsDialogStarted)
        ShowPageAfterPinDialog();
}

void CBrennicPageAdapterDlg::OnWpsPinAp() {
    if (RunWpsDialog(*this, m_pWpsPinApDlg) == kWpsDialogStarted)
        ShowPageAfterPinDialog();
}
