/*
 * Lets the user pick one of two setup methods and runs the wizard for it. The choice is kept in
 * m_method, which the button handlers set together with the radio buttons; OnStart hands it on as
 * it stands, without reading the buttons.
 */
#include "current/pages/wlan_ez_config_page.h"

#include "current/pages/ez_config_protocol.h"
#include "current/pages/ez_config_wizard.h"
#include "current/pages/page_texts.h"

namespace {

constexpr char kWizardTitle[] = "Solvane Easy Configuration";

const PageText kTexts[] = {
    {IDC_EZ_DESCRIPTION, "Description",
     "EasyConfig utility is used to set up Solvane AP easily.\r\nPlease select one of following methods to "
     "set up "
     "your AP."},
    {IDC_EZ_TOUCH_BUTTON, "TouchButtonMethod", "Touch-Button Method"},
    {IDC_EZ_QUESTION_ANSWER, "QuestionAnserMethod", "Question-Anser Method"},
    {IDC_EZ_START, "Start", "Start"},
};

} // namespace

BEGIN_MESSAGE_MAP(CWLanEzConfigPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_EZ_TOUCH_BUTTON, OnTouchButton)
ON_BN_CLICKED(IDC_EZ_QUESTION_ANSWER, OnQuestionAnswer)
ON_BN_CLICKED(IDC_EZ_START, OnStart)
END_MESSAGE_MAP()

BOOL CWLanEzConfigPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    SetPageTexts(*this, "WLanEzConfigPage", kTexts);
    return TRUE;
}

// A forced UpdatePage calls this too, perhaps before the dialog has a window. Then only the method
// is recorded, and no radio button is checked.
void CWLanEzConfigPage::OnTouchButton() {
    if (m_hWnd)
        CheckRadioButton(IDC_EZ_TOUCH_BUTTON, IDC_EZ_QUESTION_ANSWER, IDC_EZ_TOUCH_BUTTON);
    m_method = kEzConfigPushButton;
}

void CWLanEzConfigPage::OnQuestionAnswer() {
    if (m_hWnd)
        CheckRadioButton(IDC_EZ_TOUCH_BUTTON, IDC_EZ_QUESTION_ANSWER, IDC_EZ_QUESTION_ANSWER);
    m_method = kEzConfigFirstQuestionAnswer;
}

void CWLanEzConfigPage::OnStart() {
    CEzConfigWizard wizard(m_method, kWizardTitle);
    wizard.DoModal();
}

void CWLanEzConfigPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    if (force)
        OnTouchButton();
}
