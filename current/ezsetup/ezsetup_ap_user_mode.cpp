/*
 * Asks whether the user wants the short or the detailed settings; the click handlers keep Choice
 * in step with the buttons, so it is valid without any work on Next.
 */
#include "current/ezsetup/ezsetup_ap_user_mode.h"

#include "current/ezsetup/res/ezsetup_resource.h"
#include "current/pages/page_texts.h"

BEGIN_MESSAGE_MAP(EzsetupApUserMode, CEzsetupStep)
ON_BN_CLICKED(IDC_EZSETUP_USER_NORMAL, OnNormal)
ON_BN_CLICKED(IDC_EZSETUP_USER_ADVANCED, OnAdvanced)
END_MESSAGE_MAP()

namespace {
const PageText kTexts[] = {
    {IDC_EZSETUP_USER_NORMAL, "USER_NORMAL", "Normal User:"},
    {IDC_EZSETUP_USER_NORMAL_TEXT, "NORMAL_String", "Least Setting."},
    {IDC_EZSETUP_USER_ADVANCED, "USER_ADVANCED", "Advanced User:"},
    {IDC_EZSETUP_USER_ADVANCED_TEXT, "ADVANCED_String", "Compared with many Setting."},
};
} // namespace

EzsetupApUserMode::EzsetupApUserMode() : CEzsetupStep(IDD_EZSETUP_AP_USER_MODE) {}

BOOL EzsetupApUserMode::OnInitDialog() {
    CEzsetupStep::OnInitDialog();
    SetPageTexts(*this, "EzsetupApUserMode", kTexts);
    CheckRadioButton(IDC_EZSETUP_USER_NORMAL, IDC_EZSETUP_USER_ADVANCED, IDC_EZSETUP_USER_NORMAL);
    // CheckRadioButton triggers no click handler, so Choice is set here too; otherwise a second
    // showing would keep the earlier answer beside a freshly checked Normal button.
    Choice = 0;
    return TRUE;
}

void EzsetupApUserMode::OnNormal() {
    Choice = 0;
}

void EzsetupApUserMode::OnAdvanced() {
    Choice = 1;
}
