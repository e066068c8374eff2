// EzSetupWizard: one run of the easy setup wizard over its step dialogs: it owns the steps,
// gives them their headings, and answers the step order's questions (EzSetupHost) from the steps,
// the station and access-point set views and the frame's calls.
#pragma once

#include "current/ezsetup/ez_setup_flow.h"
#include "current/ezsetup/ezsetup_ap_a_key_set.h"
#include "current/ezsetup/ezsetup_ap_a_set.h"
#include "current/ezsetup/ezsetup_ap_fin.h"
#include "current/ezsetup/ezsetup_ap_inet_list.h"
#include "current/ezsetup/ezsetup_ap_nset.h"
#include "current/ezsetup/ezsetup_ap_show_info.h"
#include "current/ezsetup/ezsetup_ap_user_mode.h"
#include "current/ezsetup/ezsetup_op_mode.h"
#include "current/ezsetup/ezsetup_tcpip.h"
#include "current/ezsetup/ezsetup_w_network.h"

#include <functional>
#include <string>

class CWLanSetView;
class CWLanAPSetView;

// What the wizard needs of the main frame.
struct EzSetupFrameCalls {
    std::function<bool()> gone; // the frame is closing or destroyed
    std::function<void()> switchToStation;
    std::function<void()> switchToAccessPoint;
    std::function<void(const std::string& connectionName)> startIcsSetup;
    CWLanSetView* stationView = nullptr;
    CWLanAPSetView* apView = nullptr;
};

class EzSetupWizard : public EzSetupHost {
public:
    explicit EzSetupWizard(EzSetupFrameCalls frame);
    // Waits (bounded, pumping) for the network step's survey, then the steps go.
    ~EzSetupWizard() override;

    // Tests: called with each step right before it is shown.
    using StepObserver = std::function<void(EzStep step, CEzsetupStep& dialog)>;
    static void SetStepObserver(StepObserver observer);

    EzsetupOpMode opMode;
    EzsetupWNetwork network;
    EzsetupTcpip tcpip;
    EzsetupApUserMode userMode;
    EzsetupApASet advancedSettings;
    EzsetupApNset normalSettings;
    EzsetupApAKeySet advancedKey;
    EzsetupApAKeySet normalKey;
    EzsetupApShowInfo summary;
    EzsetupApInetList connection;
    EzsetupApFin finish;

    int ShowStep(EzStep step) override;
    bool FrameGone() override;
    bool IsApMode() override;
    void SwitchToStation() override;
    void SwitchToAccessPoint() override;
    int OpModeChoice() override { return opMode.Choice; }
    int UserModeChoice() override { return userMode.Choice; }
    EzApSettings Settings(bool advanced) override;
    EzKeyAnswer Key(bool advanced) override { return advanced ? advancedKey.Key : normalKey.Key; }
    void SetSummarySource(bool advanced) override;
    int SelectedConnection() override { return connection.Selected; }
    std::string ConnectionName(int index) override;
    void HandOverTcpip() override;
    bool SetModeProfile(const ModeProfileAnswers& answers) override;
    void RestoreModeProfile() override;
    int DefaultProfileIndex() override;
    void ConnectProfileAt(int index) override;
    void StartIcsSetup(const std::string& connectionName) override;
    void DisableIcs() override;

private:
    void SetHeadings();
    CEzsetupStep& Prepare(EzStep step);
    EzSetupFrameCalls m_frame;
};
