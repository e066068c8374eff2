/*
 * Takes an access point's PIN from an edit box and passes it on for a PIN session. Start runs the
 * check first, which fills m_pin or shows a box; only a filled m_pin goes to AskForPinSession, and
 * then the dialog ends.
 */
#include "current/skin/brennic_page_wps_pin_ap_dlg.h"

#include "current/skin/wps_pin_check.h"
#include "platform/win/message_box.h"

#include "brennicimg/brennic_ids.h"

#include <cstring>

namespace {

const SkinTextBinding kPinApTexts[] = {
    {IDC_PINAP_TITLE, &kSkinTitleStyle, kNoSkinSlot},
    {IDC_PINAP_HELP, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_PINAP_LABEL_PIN, &kSkinLabelStyle, kNoSkinSlot},
};

// The size counts the closing zero, so one less is the number of digits.
constexpr UINT kPinDigits = kSvWpsPinSize - 1;

} // namespace

BEGIN_MESSAGE_MAP(CBrennicPageWpsPinApDlg, CWpsPopupDialog)
ON_BN_CLICKED(IDC_PINAP_START, OnStart)
ON_BN_CLICKED(IDC_PINAP_CLOSE, OnClose)
END_MESSAGE_MAP()

CBrennicPageWpsPinApDlg::CBrennicPageWpsPinApDlg(CWnd* pParent)
    : CWpsPopupDialog(IDD_SKIN_WPS_PIN_AP, pParent) {}

BOOL CBrennicPageWpsPinApDlg::OnInitDialog() {
    CWpsPopupDialog::OnInitDialog();
    InitSkin(kPinApTexts, IDC_PINAP_START, IDC_PINAP_CLOSE);
    SendDlgItemMessage(IDC_PINAP_PIN, EM_LIMITTEXT, kPinDigits);
    return TRUE;
}

// The whole text is checked, not its first eight characters: the limit holds only for typing.
BOOL CBrennicPageWpsPinApDlg::CheckPin() {
    CString text;
    GetDlgItemText(IDC_PINAP_PIN, text);
    const char* box = nullptr;
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no text.
    switch (::CheckPin(text.GetString())) {
    case PinCheck::Ok:
        std::strncpy(m_pin, text.GetString(), kPinDigits);
        m_pin[kPinDigits] = '\0';
        return TRUE;
    case PinCheck::Invalid:
        box = kPinInvalidText;
        break;
    case PinCheck::ChecksumWrong:
        box = kPinChecksumText;
        break;
    }
    sv::win::ShowMessageBox(m_hWnd, box, kPinCheckCaption, MB_OK);
    return FALSE;
}

void CBrennicPageWpsPinApDlg::OnStart() {
    // A failed check has already shown its box; returning without EndDialog keeps the dialog open
    // for another try.
    if (!CheckPin())
        return;
    AskForPinSession(m_pin, true, true);
    EndDialog(kWpsDialogStarted);
}
