/*
 * Moves between wizard pages through the back-stack of g_pTabSerialDialog: Next pushes a page,
 * Back pops one, and both exits empty the stack and show the page that PopAllPages returns.
 * Without that object a move does nothing.
 */
#include "current/skin/skin_wizard_navigation.h"

#include "brennicimg/brennic_ids.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/float_button.h"

void SkinWizardNext(CWnd* current, CWnd* next) {
    if (!g_pTabSerialDialog)
        return;
    // The current page is pushed before the switch, so the stack already holds it when the next
    // page comes up.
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
    // The background is chosen before ShowPage, so the page appears over its own tab's picture. If
    // start is neither of the two tab pages, the picture stays as it is.
    if (g_pMainUIDlg && start) {
        if (start == g_pMainUIDlg->m_pProfilePage)
            g_pMainUIDlg->SetBackground(g_pMainUIDlg->m_hbmProfile);
        else if (start == g_pMainUIDlg->m_pSiteSurveyPage)
            g_pMainUIDlg->SetBackground(g_pMainUIDlg->m_hbmSiteSurvey);
    }
    g_pTabSerialDialog->ShowPage(start);
}

void SkinWizardExitKeepingBackground() {
    if (!g_pTabSerialDialog)
        return;
    g_pTabSerialDialog->ShowPage(g_pTabSerialDialog->PopAllPages());
}

// The pictures are looked up by id in g_hSkinLibrary, so it has to be set before this call.
void SetWizardButtonPictures(CFloatButton& back, CFloatButton& next, CFloatButton& exit) {
    back.SetBitmaps(IDB_SKIN_BTN_BACK_HOVER, IDB_SKIN_BTN_BACK, g_hSkinLibrary, 0);
    next.SetBitmaps(IDB_SKIN_BTN_NEXT_HOVER, IDB_SKIN_BTN_NEXT, g_hSkinLibrary, 0);
    exit.SetBitmaps(IDB_SKIN_BTN_EXIT_HOVER, IDB_SKIN_BTN_EXIT, g_hSkinLibrary, 0);
}
