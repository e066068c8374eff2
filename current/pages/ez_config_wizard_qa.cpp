/*
 * Collects two answers and turns them into the digest the exchange later uses. Activation clears
 * the page; leaving it reads the controls back, checks them, and either shows a message and stays
 * or writes digest, method and configuration SSID into the sheet. The progress page copies them
 * from there when it becomes active, so they must be complete before this page lets go.
 */
#include "current/pages/ez_config_wizard_qa.h"

#include <string>

#include "common/secure_wipe.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/ez_config_wizard.h"
#include "current/pages/ez_config_wizard_rules.h"
#include "current/pages/page_texts.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

namespace {

constexpr char kSection[] = "EzConfigWizardQA";

const PageText kTexts[] = {
    {IDC_EZ_FIRST_TIME, "QA_FIRST", "First Time Configuration"},
    {IDC_EZ_QUESTION1_LABEL, "Question_1", "Question 1:"},
    {IDC_EZ_PICK1_LABEL, "Pick_up_one_question", "Pick up one question:"},
    {IDC_EZ_PICK2_LABEL, "Pick_up_one_question", "Pick up one question:"},
    {IDC_EZ_ANSWER1_LABEL, "Answer", "Answer:"},
    {IDC_EZ_ANSWER2_LABEL, "Answer", "Answer:"},
    {IDC_EZ_QUESTION2_LABEL, "Question_2", "Question 2:"},
};

// A question of a list: its key, default text and number (the list item's data).
struct Question {
    const char* key;
    const char* text;
    int number;
};
// The numbers go into the digest, and number 1 of this list also selects the rule for shorter
// answers, so renumbering a question changes both.
const Question kQuestions1[] = {
    {"Question1_1", "Your lucky number (no more than 4 digits)?", 1},
    {"Question1_2", "Last 4 number of your ID?", 2},
    {"Question1_3", "Last 4 number of your phone?", 3},
};
const Question kQuestions2[] = {
    {"Question2_1", "Your favorite persion?", 1},
    {"Question2_2", "Your favorite country or place?", 2},
    {"Question2_3", "Your favorite sport?", 3},
};

template <size_t N> void FillQuestions(CComboBox& list, const Question (&questions)[N]) {
    list.ResetContent();
    for (const Question& q : questions) {
        const int index = list.AddString(LanguageText(kSection, q.key, q.text).c_str());
        // The number travels with the item, so it stays right even when the box's order differs
        // from the table's.
        list.SetItemData(index, static_cast<DWORD_PTR>(q.number));
    }
}

int ChosenNumber(const CComboBox& list) {
    const int index = list.GetCurSel();
    // No selection gives 0, which the answer check treats like first questions 2 and 3: exactly
    // four characters.
    return index < 0 ? 0 : static_cast<int>(list.GetItemData(index));
}

} // namespace

void CEzConfigWizardQA::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EZ_QUESTION1, m_question1);
    DDX_Control(pDX, IDC_EZ_QUESTION2, m_question2);
    DDX_Text(pDX, IDC_EZ_ANSWER1, m_answer1);
    DDX_Text(pDX, IDC_EZ_ANSWER2, m_answer2);
    DDX_Check(pDX, IDC_EZ_FIRST_TIME, m_firstTime);
}

BOOL CEzConfigWizardQA::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    LoadTexts();
    return TRUE;
}

void CEzConfigWizardQA::LoadTexts() {
    SetPageTexts(*this, kSection, kTexts);
    FillQuestions(m_question1, kQuestions1);
    FillQuestions(m_question2, kQuestions2);
}

void CEzConfigWizardQA::ResetAnswers() {
    m_firstTime = FALSE;
    m_answer1.Empty();
    m_answer2.Empty();
    m_question1.SetCurSel(0);
    m_question2.SetCurSel(0);
}

BOOL CEzConfigWizardQA::OnSetActive() {
    ResetAnswers();
    // The first activation follows OnInitDialog, which has already shown the empty values; later
    // ones must copy the cleared members into the controls.
    if (m_activated)
        UpdateData(FALSE);
    m_activated = true;
    return TRUE;
}

BOOL CEzConfigWizardQA::OnKillActive() {
    if (!UpdateData(TRUE))
        return FALSE;
    EzQaAnswers answers;
    answers.q1 = ChosenNumber(m_question1);
    answers.answer1 = m_answer1.GetString();
    answers.q2 = ChosenNumber(m_question2);
    answers.answer2 = m_answer2.GetString();
    // A nonzero number picks both key and default: 2 gives "Msg2" and kEzQaMessageDefaults[2].
    // Returning FALSE keeps the page active.
    if (const int message = CheckEzQaAnswers(answers)) {
        const std::string key = "Msg" + std::to_string(message);
        AfxMessageBox(LanguageText(kSection, key.c_str(), kEzQaMessageDefaults[message]).c_str());
        return FALSE;
    }
    EzQaDigest(answers, m_sheet.m_digest);
    WipeSecretBytes(&answers.answer1[0], answers.answer1.size());
    WipeSecretBytes(&answers.answer2[0], answers.answer2.size());
    // The sheet was built for the first-time method; without the box, method and SSID are switched
    // together so that they stay a pair.
    if (m_firstTime) {
        m_sheet.m_method = kEzConfigFirstQuestionAnswer;
        m_sheet.m_configSsid = EzConfigSsidResource(IDS_EZCONFIG_FIRST_QA_SSID);
    } else {
        m_sheet.m_method = kEzConfigQuestionAnswer;
        m_sheet.m_configSsid = EzConfigSsidResource(IDS_EZCONFIG_QA_SSID);
    }
    return TRUE;
}
