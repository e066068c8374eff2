/*
 * Lets the advanced user set network name, channel, authentication and encryption, and keeps the
 * answers in public fields for the wizard. The authentication and cipher lists work with codes
 * instead of row numbers: FillCodeCombo fills them from a code list and a name table, and
 * SelectedCode reads the chosen code back. The cipher list depends on the authentication, so it is
 * refilled at each change of that selection.
 */
#include "current/ezsetup/ezsetup_ap_a_set.h"

#include "current/engine/runtime/globals.h"
#include "current/ezsetup/ez_setup_fields.h"
#include "current/ezsetup/ez_setup_texts.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

#include <algorithm>
#include <string>

BEGIN_MESSAGE_MAP(EzsetupApASet, CEzsetupStep)
ON_CBN_SELCHANGE(IDC_EZSETUP_AUTH, OnAuthenticationChange)
END_MESSAGE_MAP()

namespace {
constexpr int kChannelCount = 11;
const PageIniTextEntry kTexts[] = {
    {IDC_EZSETUP_SSID_LABEL, "BUTTON", "NetworkName", "Network Name(SSID):"},
    {IDC_EZSETUP_CHANNEL_LABEL, "BUTTON", "ChannelSelectio", "Channel Selection:"},
    {IDC_EZSETUP_AUTH_LABEL, "BUTTON", "Authentication", "Authentication:"},
    {IDC_EZSETUP_ASET_CIPHER_LABEL, "BUTTON", "Encryption", "Encryption:"},
};
} // namespace

EzsetupApASet::EzsetupApASet() : CEzsetupStep(IDD_EZSETUP_AP_ASET) {}

BOOL EzsetupApASet::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetPageIniTexts(m_hWnd, kTexts);
    // The name tables are indexed by code, in the order given at AuthIndex and Cipher, and must be
    // filled before the first FillCodeCombo call uses them.
    m_authNames[0] = LanguageText("WLanStatusPage", "Open", "Open System");
    m_authNames[1] = LanguageText("WLanStatusPage", "Shared", "Shared Key");
    m_authNames[2] = "WPA-PSK";
    m_authNames[3] = "WPA2-PSK";
    m_cipherNames[0] = LanguageText("WLanStatusPage", "Disabled", "Disabled");
    m_cipherNames[1] = "WEP";
    m_cipherNames[2] = "TKIP";
    m_cipherNames[3] = "AES";
    // Dialog templates cannot carry list entries here, so the channels are filled in code.
    HWND channels = ::GetDlgItem(m_hWnd, IDC_EZSETUP_CHANNEL);
    ::SendMessageA(channels, CB_RESETCONTENT, 0, 0);
    // Channels go in from 1 to 11, so the row number is the channel minus one: channel 6 sits in
    // row 5, and OnNext stores 5 as ChannelIndex.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        ::SendMessageA(channels, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(channel).c_str()));
    ::SendMessageA(channels, CB_SETCURSEL, 0, 0);
    const EzWpaSwitches switches = ReadWpaSwitches();
    FillCodeCombo(::GetDlgItem(m_hWnd, IDC_EZSETUP_AUTH),
                  EzAuthenticationList(switches.wpaPsk, switches.wpa2Psk), m_authNames);
    FillCodeCombo(::GetDlgItem(m_hWnd, IDC_EZSETUP_CIPHER), EzCipherListFor(kAuthOpen), m_cipherNames);
    SendDlgItemMessage(IDC_EZSETUP_SSID, EM_LIMITTEXT, kEzSsidMaxChars);
    SetDlgItemText(IDC_EZSETUP_SSID, DefaultNetworkNameOfHost().c_str());
    return TRUE;
}

void EzsetupApASet::OnAuthenticationChange() {
    const int auth = SelectedCode(::GetDlgItem(m_hWnd, IDC_EZSETUP_AUTH));
    FillCodeCombo(::GetDlgItem(m_hWnd, IDC_EZSETUP_CIPHER), EzCipherListFor(auth), m_cipherNames);
}

void EzsetupApASet::OnNext() {
    const LRESULT channel = SendDlgItemMessage(IDC_EZSETUP_CHANNEL, CB_GETCURSEL);
    ChannelIndex = channel == CB_ERR ? 0 : static_cast<int>(channel);
    // A negative code, meaning no usable selection, becomes 0: open authentication here, no
    // encryption below.
    AuthIndex = std::max(0, SelectedCode(::GetDlgItem(m_hWnd, IDC_EZSETUP_AUTH)));
    Cipher = std::max(0, SelectedCode(::GetDlgItem(m_hWnd, IDC_EZSETUP_CIPHER)));
    Ssid = ReadNetworkName(::GetDlgItem(m_hWnd, IDC_EZSETUP_SSID));
    // The fields above are already stored when the name is checked, so a refused name leaves them
    // changed while the step stays open.
    if (AcceptNetworkName(Ssid))
        CEzsetupStep::OnNext();
}
