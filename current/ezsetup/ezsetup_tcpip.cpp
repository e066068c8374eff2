/*
 * Runs a dialog step with two independent choices, one for the address and one for the DNS
 * servers, each automatic or typed in. Setup selects automatic in both groups and calls the click
 * handlers itself, so the flags and the greyed-out boxes start in agreement. Later clicks change
 * just their own group. Finishing reads the boxes into texts that outlive the dialog window, for
 * the caller to collect together with the two flags.
 */
#include "current/ezsetup/ezsetup_tcpip.h"

#include "current/ezsetup/ez_setup_choices.h"
#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

#include <commctrl.h>

BEGIN_MESSAGE_MAP(EzsetupTcpip, CEzsetupStep)
ON_BN_CLICKED(IDC_EZSETUP_IP_DHCP, OnIpDhcp)
ON_BN_CLICKED(IDC_EZSETUP_IP_MANUAL, OnIpManual)
ON_BN_CLICKED(IDC_EZSETUP_DNS_AUTO, OnDnsAuto)
ON_BN_CLICKED(IDC_EZSETUP_DNS_MANUAL, OnDnsManual)
END_MESSAGE_MAP()

namespace {
const PageText kTexts[] = {
    {IDC_EZSETUP_TCPIP_GROUP, "TCP_IP", "TCP/IP"},
    {IDC_EZSETUP_IP_DHCP, "IP_DHCP", "Obtain an IP address automatically"},
    {IDC_EZSETUP_IP_MANUAL, "IP_MANUAL", "Use the following IP address:"},
    {IDC_EZSETUP_IP_LABEL, "IP", "IP"},
    {IDC_EZSETUP_MASK_LABEL, "MASK", "MASK"},
    {IDC_EZSETUP_GATEWAY_LABEL, "GATEWAY", "GATEWAY"},
    {IDC_EZSETUP_DNS_GROUP, "DNS", "DNS"},
    {IDC_EZSETUP_DNS_AUTO, "DNS_AUTO", "Obtain DNS server address automatically"},
    {IDC_EZSETUP_DNS_MANUAL, "DNS_MANUAL", "Use the following DNS server addresses:"},
    {IDC_EZSETUP_PRIMARY_LABEL, "Primary", "Primary"},
    {IDC_EZSETUP_SECONDARY_LABEL, "Sec", "Sec"},
};
const int kAddressBoxes[] = {IDC_EZSETUP_IP, IDC_EZSETUP_MASK, IDC_EZSETUP_GATEWAY};
const int kDnsBoxes[] = {IDC_EZSETUP_DNS_PRIMARY, IDC_EZSETUP_DNS_SECONDARY};
// The first octet goes into the top byte, giving 0xFFFFFF00, the form IPM_SETADDRESS expects in
// its LPARAM.
constexpr LPARAM kDefaultMask = MAKEIPADDRESS(255, 255, 255, 0);
} // namespace

EzsetupTcpip::EzsetupTcpip() : CEzsetupStep(IDD_EZSETUP_TCPIP, kRuleYTcpip) {}

BOOL EzsetupTcpip::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetPageTexts(*this, "EzsetupTcpip", kTexts);
    for (int id : {IDC_EZSETUP_IP, IDC_EZSETUP_GATEWAY, IDC_EZSETUP_DNS_PRIMARY, IDC_EZSETUP_DNS_SECONDARY})
        SendDlgItemMessage(id, IPM_CLEARADDRESS);
    SendDlgItemMessage(IDC_EZSETUP_MASK, IPM_SETADDRESS, 0, kDefaultMask);
    CheckRadioButton(IDC_EZSETUP_IP_DHCP, IDC_EZSETUP_IP_MANUAL, IDC_EZSETUP_IP_DHCP);
    // CheckRadioButton sends no BN_CLICKED, so the handler is called by hand to set the flag and
    // disable the boxes.
    OnIpDhcp();
    CheckRadioButton(IDC_EZSETUP_DNS_AUTO, IDC_EZSETUP_DNS_MANUAL, IDC_EZSETUP_DNS_AUTO);
    OnDnsAuto();
    return TRUE;
}

void EzsetupTcpip::OnIpDhcp() {
    ObtainIp = 1;
    for (int id : kAddressBoxes)
        EnableItem(id, false);
}

void EzsetupTcpip::OnIpManual() {
    ObtainIp = 0;
    for (int id : kAddressBoxes)
        EnableItem(id, true);
}

void EzsetupTcpip::OnDnsAuto() {
    ObtainDns = 1;
    for (int id : kDnsBoxes)
        EnableItem(id, false);
}

void EzsetupTcpip::OnDnsManual() {
    ObtainDns = 0;
    for (int id : kDnsBoxes)
        EnableItem(id, true);
}

uint32_t EzsetupTcpip::Address(int id) const {
    DWORD value = 0;
    SendDlgItemMessage(id, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&value));
    return value;
}

void EzsetupTcpip::OnOK() {
    IpText = EzAddressText(Address(IDC_EZSETUP_IP));
    MaskText = EzAddressText(Address(IDC_EZSETUP_MASK));
    GatewayText = EzAddressText(Address(IDC_EZSETUP_GATEWAY));
    DnsText = EzDnsText(ObtainDns == 1, Address(IDC_EZSETUP_DNS_PRIMARY), Address(IDC_EZSETUP_DNS_SECONDARY));
    EndDialog(IDOK);
}
