/*
 * Shows the closing summary of network name, key and internet connection; the three strings must
 * be set before the dialog opens, because OnInitDialog builds the text once and does not refresh
 * it.
 */
#include "current/ezsetup/ezsetup_ap_fin.h"

#include "current/ezsetup/ez_setup_texts.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

EzsetupApFin::EzsetupApFin() : CEzsetupStep(IDD_EZSETUP_AP_FIN) {}

BOOL EzsetupApFin::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    const std::string text = EzSummaryText({
        {LanguageText("EzsetupApFin", "NetworkName", "Network Name(SSID) :"), Ssid},
        {LanguageText("EzsetupApFin", "NetworkKey", "Network Key :"), KeyText},
        {LanguageText("EzsetupApFin", "TheInternetConnection", "The internet connection :"), Connection},
    });
    SetDlgItemText(IDC_EZSETUP_FIN_TEXT, text.c_str());
    return TRUE;
}
