// EzsetupWNetwork: the station path's network: a survey of the networks of the chosen kind,
// one picked (or a new ad hoc network), its security edited and the profile stored as the
// default one. The survey worker writes the step's list from its own thread; the step cannot be
// left while it runs. The worker shares the survey's state with the step, so a survey that
// outlives the step (a driver that does not return) frees it itself and writes nothing of the
// step's.
#pragma once

#include "current/ezsetup/ez_setup_step.h"
#include "current/pages/ez_setup_survey.h"

#include <memory>

class CWLanSetView;

class EzsetupWNetwork : public CEzsetupStep {
public:
    EzsetupWNetwork();
    // Drops a running survey's result without waiting for it.
    ~EzsetupWNetwork() override;
    int Mode = -1; // the operation-mode choice: 0 infrastructure, 1 ad hoc
    CWLanSetView* StationView = nullptr;

    // Waits (pumping) until a running survey is over, at most maxMs; false when it still runs.
    bool WaitForSurvey(unsigned maxMs);
    bool SurveyRunning() const { return m_survey->running != 0; }
    // Tests: the survey's state, which a running worker keeps alive.
    std::weak_ptr<const EzSetupSurveyStep> SurveyState() const { return m_survey; }

protected:
    BOOL OnInitDialog() override;
    void OnNext() override;
    void OnCancel() override;
    afx_msg void OnRefresh();
    afx_msg void OnNewIbss();
    DECLARE_MESSAGE_MAP()

private:
    void SetHeading();
    void AddWizardProfileOf(int row);
    const std::shared_ptr<EzSetupSurveyStep> m_survey = std::make_shared<EzSetupSurveyStep>();
};
