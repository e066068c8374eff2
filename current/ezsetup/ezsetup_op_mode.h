// EzsetupOpMode: the wizard's first step: station (infrastructure or ad hoc) or access point.
#pragma once

#include "current/ezsetup/ez_setup_step.h"

class EzsetupOpMode : public CEzsetupStep {
public:
    EzsetupOpMode();
    // -1 none, 0 infrastructure, 1 ad hoc, 2 access point.
    int Choice = -1;

protected:
    BOOL OnInitDialog() override;
    void OnHeadingPart(const char* what, const std::string& text) override;
    afx_msg void OnInfrastructure();
    afx_msg void OnAdHoc();
    afx_msg void OnAccessPoint();
    DECLARE_MESSAGE_MAP()
};
