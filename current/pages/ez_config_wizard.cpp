/*
 * Builds a property sheet whose pages depend on the method, runs it modally and cleans up the
 * wireless link when its window goes. The pages are handed the sheet and pass their findings on
 * through its public members. The static pointer lets the program's close reach the running
 * wizard, and the abort flag then makes the window's destruction skip the relink.
 */
#include "current/pages/ez_config_wizard.h"

#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/ez_config_network.h"
#include "current/pages/ez_config_wizard_progress.h"
#include "current/pages/ez_config_wizard_qa.h"
#include "current/pages/ez_config_wizard_select_ap.h"
#include "platform/mfc/win_app.h"
#include "platform/win/window_text.h"

namespace {

// Window thread only.
CEzConfigWizard* s_openWizard = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CEzConfigWizard, CPropertySheet)
ON_COMMAND(ID_WIZBACK, OnBack)
ON_COMMAND(ID_WIZNEXT, OnNext)
END_MESSAGE_MAP()

CString EzConfigSsidResource(UINT id) {
    CString ssid(sv::win::LoadStringResource(AfxGetResourceHandle(), id).c_str());
    ssid.MakeUpper();
    return ssid;
}

CEzConfigWizard::CEzConfigWizard(int method, LPCSTR title) : CPropertySheet(title) {
    SetWizardMode();
    AddMethodPages(method);
}

// The qualified call skips this class's own DestroyWindow, so nothing is relinked from here.
CEzConfigWizard::~CEzConfigWizard() {
    // The pages go after the sheet's window, never before.
    CWnd::DestroyWindow();
}

void CEzConfigWizard::AddMethodPages(int method) {
    m_method = method;
    if (method == kEzConfigPushButton) {
        m_configSsid = EzConfigSsidResource(IDS_EZCONFIG_PUSH_BUTTON_SSID);
    } else if (method == kEzConfigFirstQuestionAnswer) {
        m_ownPages.emplace_back(new CEzConfigWizardQA(*this));
    } else {
        AfxMessageBox("Not yet implement!\n");
        return;
    }
    m_ownPages.emplace_back(new CEzConfigWizardSelectAP(*this));
    m_progress = new CEzConfigWizardProgress(*this);
    m_ownPages.emplace_back(m_progress);
    for (const auto& page : m_ownPages)
        AddPage(page.get());
}

INT_PTR CEzConfigWizard::DoModal() {
    CloseHoldScope holdClose;
    // Restored after the run, so a nested wizard leaves the outer one reachable for cancelling.
    CEzConfigWizard* previous = s_openWizard;
    s_openWizard = this;
    const INT_PTR result = CPropertySheet::DoModal();
    s_openWizard = previous;
    return result;
}

BOOL CEzConfigWizard::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    PostButtons(GetPageCount() <= 1 ? PSWIZB_FINISH : PSWIZB_NEXT);
    // The choice page enables Next once an access point is checked.
    if (m_method == kEzConfigPushButton)
        PostButtons(0);
    return TRUE;
}

void CEzConfigWizard::OnBack() {
    // With the active index at 2 this posts Next and Back; at 1 or 0 only Next.
    PostButtons(PSWIZB_NEXT | (GetActiveIndex() > 1 ? PSWIZB_BACK : 0));
}

void CEzConfigWizard::OnNext() {
    PostButtons(PSWIZB_NEXT | (GetActiveIndex() >= 1 ? PSWIZB_BACK : 0));
}

void CEzConfigWizard::Abort() {
    // Set before EndDialog, because DestroyWindow reads it to decide whether to relink.
    m_aborted = true;
    if (m_hWnd)
        EndDialog(IDCANCEL);
}

BOOL CEzConfigWizard::DestroyWindow() {
    // Without a window there is nothing left to undo, so a repeated call does not relink twice.
    if (m_hWnd && !m_aborted) {
        // The progress page's workers end first, so nothing links behind the relink.
        if (m_progress != nullptr)
            m_progress->StopWorkers();
        if (OnEzConfigNetwork())
            LeaveEzConfigLink();
        RelinkEzConfigDefault();
    }
    return CPropertySheet::DestroyWindow();
}

void CancelOpenEzConfigWizard() {
    if (CEzConfigWizard* wizard = s_openWizard)
        wizard->Abort();
}
