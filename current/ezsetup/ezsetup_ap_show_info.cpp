/*
 * Shows network name and key through pointers that are read when the dialog opens, so the strings
 * they point to must still exist then; a null pointer gives an empty value.
 */
#include "current/ezsetup/ezsetup_ap_show_info.h"

#include "current/ezsetup/ez_setup_texts.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

EzsetupApShowInfo::EzsetupApShowInfo() : CEzsetupStep(IDD_EZSETUP_AP_SHOW_INFO) {}

BOOL EzsetupApShowInfo::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    const std::string none;
    const std::string text = EzSummaryText({
        {LanguageText("EzsetupApShowInfo", "NetworkName", "Network Name(SSID) :"), Ssid ? *Ssid : none},
        {LanguageText("EzsetupApShowInfo", "NetworkKey", "Network Key :"), KeyText ? *KeyText : none},
    });
    SetDlgItemText(IDC_EZSETUP_SHOW_INFO_TEXT, text.c_str());
    return TRUE;
}
