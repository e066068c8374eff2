/*
 * Asks the normal user for a network name and a cipher only, with a short explanation beside each.
 * OnInitDialog offers the ciphers that the WPA switches lead to and suggests a network name made
 * for this host; OnNext stores both answers and goes on only if the name is accepted.
 */
#include "current/ezsetup/ezsetup_ap_nset.h"

#include "current/ezsetup/ez_setup_fields.h"
#include "current/ezsetup/ez_setup_texts.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

namespace {
const PageIniTextEntry kTexts[] = {
    {IDC_EZSETUP_SSID_LABEL, "EzsetupApNset", "NetworkName", "Network Name(SSID):"},
    {IDC_EZSETUP_SSID_TEXT, "EzsetupApNset", "SSID_String",
     "The SSID can be discovered by network sniffing. By default, the SSID is part of the packet header for "
     "every "
     "packet sent over the WLAN."},
    {IDC_EZSETUP_NSET_CIPHER_LABEL, "EzsetupApASet", "Encryption", "Encryption:"},
    {IDC_EZSETUP_CIPHER_TEXT, "EzsetupApNset", "Encryption_String",
     "Wired Equivalent Privacy - makes 802.11b wireless LANs more secure. WEP is a protocol that adds "
     "security to "
     "wireless local area networks (WLANs) based on the 802.11b standard."},
};
// This step always shows the fixed words.
const std::string kCipherNames[4] = {"Disabled", "WEP", "TKIP", "AES"};
} // namespace

EzsetupApNset::EzsetupApNset() : CEzsetupStep(IDD_EZSETUP_AP_NSET) {}

BOOL EzsetupApNset::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetPageIniTexts(m_hWnd, kTexts);
    const EzWpaSwitches switches = ReadWpaSwitches();
    FillCodeCombo(::GetDlgItem(m_hWnd, IDC_EZSETUP_CIPHER),
                  EzNormalCipherList(switches.wpaPsk, switches.wpa2Psk), kCipherNames);
    SendDlgItemMessage(IDC_EZSETUP_SSID, EM_LIMITTEXT, kEzSsidMaxChars);
    SetDlgItemText(IDC_EZSETUP_SSID, DefaultNetworkNameOfHost().c_str());
    return TRUE;
}

void EzsetupApNset::OnNext() {
    // The offered list depends on the WPA switches, so the code is read instead of the row number;
    // a negative result counts as 0, no encryption.
    Cipher = SelectedCode(::GetDlgItem(m_hWnd, IDC_EZSETUP_CIPHER));
    if (Cipher < 0)
        Cipher = 0;
    Ssid = ReadNetworkName(::GetDlgItem(m_hWnd, IDC_EZSETUP_SSID));
    if (AcceptNetworkName(Ssid))
        CEzsetupStep::OnNext();
}
