// EzsetupApUserMode: the access-point path's first step: normal or advanced user.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupApUserMode : public CEzsetupStep {
public:
    EzsetupApUserMode();
    int Choice = 0; // 0 normal, 1 advanced

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnNormal();
    afx_msg void OnAdvanced();
    DECLARE_MESSAGE_MAP()
};
