/*
 * Carries the channel choice between a combo box and the network-properties page by index alone.
 * OnShowWindow rebuilds the box from the property list at each showing, and OnNext writes the
 * index back before it moves on. Back and Exit write nothing, so a choice not confirmed with Next
 * is replaced at the next showing.
 */
#include "current/skin/brennic_page_wireless_setting_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_wizard_navigation.h"
#include "current/skin/wizard_network_property.h"

#include "brennicimg/brennic_ids.h"

namespace {

// The wireless-mode list and its label stay hidden and empty, as the template has them.
const WizardText kTexts[] = {
    {IDC_WLSET_LABEL_CHANNEL, &kSkinLabelStyle, "IDS_LAB_CHANNEL"},
    {IDC_WLSET_TITLE, &kSkinTitleStyle, "IDS_LAB_SECURITY_WIRELESS_SETTING"},
};

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageWirelessSettingDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageWirelessSettingDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_WLSET_BACK, OnBack)
ON_BN_CLICKED(IDC_WLSET_NEXT, OnNext)
ON_BN_CLICKED(IDC_WLSET_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageWirelessSettingDlg::CBrennicPageWirelessSettingDlg()
    : CSkinPageDialog(IDD_SKIN_WIRELESS_SETTING) {}

BOOL CBrennicPageWirelessSettingDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kTexts / sizeof kTexts[0] == kTextCount);
    BindWizardTexts(*this, m_texts, kTexts, kTextCount);
    m_buttons.Bind(*this, IDC_WLSET_BACK, IDC_WLSET_NEXT, IDC_WLSET_EXIT);
    // OnShowWindow tests the handle set here, so if the control cannot be attached the page still
    // opens, with the list unfilled.
    m_cbChannel.SubclassDlgItem(IDC_WLSET_CHANNEL, this);
    return TRUE;
}

// The list gets the network-properties channels in their order, with the same one selected.
void CBrennicPageWirelessSettingDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!bShow || !editor || !m_cbChannel.m_hWnd)
        return;
    // Without this a second showing would append the channels again: 11 entries would become 22.
    m_cbChannel.ResetContent();
    for (const std::string& channel : PropertyEntries(*editor, IDC_NP_CHANNEL))
        m_cbChannel.AddString(channel.c_str());
    // Selected after filling, because an index needs its entry to exist.
    m_cbChannel.SetCurSel(PropertySelection(*editor, IDC_NP_CHANNEL));
}

void CBrennicPageWirelessSettingDlg::OnNext() {
    // The index fits the property list only while the box keeps the order in which the entries
    // were added, so it must not sort them. Without a network-properties page the wizard still
    // moves on.
    if (CNetworkProperty* editor = WizardNetworkProperty())
        SetPropertySelection(*editor, IDC_NP_CHANNEL, m_cbChannel.GetCurSel());
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityTypePage);
}

void CBrennicPageWirelessSettingDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageWirelessSettingDlg::OnExit() {
    SkinWizardExit();
}
