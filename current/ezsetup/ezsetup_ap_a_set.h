// EzsetupApASet: the advanced user's access-point settings: network name, channel,
// authentication and encryption.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupApASet : public CEzsetupStep {
public:
    EzsetupApASet();
    int ChannelIndex = 0; // channel - 1
    int AuthIndex = 0;    // 0 open, 1 shared, 2 WPA-PSK, 3 WPA2-PSK
    int Cipher = 0;       // 0 none, 1 WEP, 2 TKIP, 3 AES
    std::string Ssid;

protected:
    BOOL OnInitDialog() override;
    void OnNext() override;
    afx_msg void OnAuthenticationChange();
    DECLARE_MESSAGE_MAP()

private:
    std::string m_authNames[4];
    std::string m_cipherNames[4];
};
