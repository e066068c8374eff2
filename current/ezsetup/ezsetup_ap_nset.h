// EzsetupApNset: the normal user's access-point settings: network name and encryption.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupApNset : public CEzsetupStep {
public:
    EzsetupApNset();
    int Cipher = 0; // 0 none, 1 WEP, 2 TKIP, 3 AES
    std::string Ssid;

protected:
    BOOL OnInitDialog() override;
    void OnNext() override;
};
