/*
 * Fetches a PIN from the driver library when the dialog opens, shows it, and uses that same m_pin
 * when Start asks for the session. The user can thus enter the shown digits at the access point.
 */
#include "current/skin/brennic_page_wps_pin_device_dlg.h"

#include "brennicimg/brennic_ids.h"

namespace {

const SkinTextBinding kPinDeviceTexts[] = {
    {IDC_PINDEV_TITLE, &kSkinTitleStyle, kNoSkinSlot},
    {IDC_PINDEV_HELP, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_PINDEV_LABEL_PIN, &kSkinLabelStyle, kNoSkinSlot},
};

} // namespace

BEGIN_MESSAGE_MAP(CBrennicPageWpsPinDeviceDlg, CWpsPopupDialog)
ON_BN_CLICKED(IDC_PINDEV_START, OnStart)
ON_BN_CLICKED(IDC_PINDEV_CLOSE, OnClose)
END_MESSAGE_MAP()

CBrennicPageWpsPinDeviceDlg::CBrennicPageWpsPinDeviceDlg(CWnd* pParent)
    : CWpsPopupDialog(IDD_SKIN_WPS_PIN_DEVICE, pParent) {}

BOOL CBrennicPageWpsPinDeviceDlg::OnInitDialog() {
    CWpsPopupDialog::OnInitDialog();
    InitSkin(kPinDeviceTexts, IDC_PINDEV_START, IDC_PINDEV_CLOSE);
    // The library fills at most its contract's buffer; the text is ended here whatever it wrote.
    SV_GEN_PIN(m_pin);
    m_pin[kSvWpsPinSize - 1] = '\0';
    SetDlgItemText(IDC_PINDEV_PIN, m_pin);
    // Unchecked at each opening, so choosing an access point first is the default.
    CheckDlgButton(IDC_PINDEV_AUTO_NETWORK, BST_UNCHECKED);
    return TRUE;
}

void CBrennicPageWpsPinDeviceDlg::OnStart() {
    const bool anyAccessPoint = IsDlgButtonChecked(IDC_PINDEV_AUTO_NETWORK) == BST_CHECKED;
    // The last argument is the reverse of the box: checked passes false for any access point,
    // unchecked passes true for a chosen one.
    AskForPinSession(m_pin, false, !anyAccessPoint);
    EndDialog(kWpsDialogStarted);
}
