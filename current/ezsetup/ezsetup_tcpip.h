// EzsetupTcpip: the station path's TCP/IP settings (systems before Windows Vista): automatic or
// fixed address, automatic or fixed DNS servers. Finish ends it with IDOK.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupTcpip : public CEzsetupStep {
public:
    EzsetupTcpip();
    int ObtainIp = 1;  // 1 automatic
    int ObtainDns = 1; // 1 automatic
    std::string IpText, MaskText, GatewayText, DnsText;

    static constexpr int kRuleYTcpip = 428;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnIpDhcp();
    afx_msg void OnIpManual();
    afx_msg void OnDnsAuto();
    afx_msg void OnDnsManual();
    DECLARE_MESSAGE_MAP()

private:
    uint32_t Address(int id) const;
};
