// EzsetupApFin: the access-point path's last step: the whole summary and Finish. It has no Back
// or Cancel button; Escape and the close box end it with IDCANCEL.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupApFin : public CEzsetupStep {
public:
    EzsetupApFin();
    std::string Ssid;
    std::string KeyText;
    std::string Connection; // the chosen connection's device name

protected:
    BOOL OnInitDialog() override;
};
