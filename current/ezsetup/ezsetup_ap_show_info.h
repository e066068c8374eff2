// EzsetupApShowInfo: the access-point path's summary of network name and key.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupApShowInfo : public CEzsetupStep {
public:
    EzsetupApShowInfo();
    // The settings step's network name and the key step's key text, set by the wizard.
    const std::string* Ssid = nullptr;
    const std::string* KeyText = nullptr;

protected:
    BOOL OnInitDialog() override;
};
