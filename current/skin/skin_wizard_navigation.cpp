#include "current/skin/skin_wizard_navigation.h"

#include "current/skin/brennic_page_main_ui_dlg.h"

void SkinWizardNext(CWnd* current, CWnd* next) {
    if (!g_pTabSerialDialog)
        return;
    g_pTabSerialDialog->PushPage(current);
    g_pTabSerialDialog->ShowPage(next);
}

void SkinWizardBack() {
    if (!g_pTabSerialDialog)
        return;
    g_pTabSerialDialog->ShowPage(g_pTabSerialDialog->PopPage());
}

void SkinWizardExit() {
    if (!g_pTabSerialDialog)
        return;
    CWnd* start = g_pTabSerialDialog->PopAllPages();
    if (g_pMainUIDlg && start) {
        if (start == g_pMainUIDlg->m_pProfilePage)
            g_pMainUIDlg->SetBackground(g_pMainUIDlg->m_hbmProfile);
        else if (start == g_pMainUIDlg->m_pSiteSurveyPage)
            g_pMainUIDlg->SetBackground(g_pMainUIDlg->m_hbmSiteSurvey);
    }
    g_pTabSerialDialog->ShowPage(start);
}
