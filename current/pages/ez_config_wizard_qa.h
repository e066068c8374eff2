// CEzConfigWizardQA: the EasyConfig wizard's question page (template 149). Leaving it checks the
// two answers, stores the digest of the questions and answers in the sheet and picks the method
// and configuration SSID from the First Time Configuration box.
#pragma once

#include "current/pages/res/pages_resource.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/property_page.h"

class CEzConfigWizard;

class CEzConfigWizardQA : public CPropertyPage {
public:
    explicit CEzConfigWizardQA(CEzConfigWizard& sheet) : CPropertyPage(IDD_EZ_CONFIG_QA), m_sheet(sheet) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    CComboBox m_question1;
    CComboBox m_question2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void LoadTexts();
    void ResetAnswers();

    CEzConfigWizard& m_sheet;
    CString m_answer1;
    CString m_answer2;
    BOOL m_firstTime = FALSE;
    bool m_activated = false;
};
