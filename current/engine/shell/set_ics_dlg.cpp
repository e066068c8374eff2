/*
 * Lets the user pick a connection from the table of the ICS page and starts the sharing set-up
 * with it. The dialog owns no table: OnInitDialog copies the device names into the list, and OnOK
 * looks the page up again and uses the list position as the table index. The two must therefore
 * keep the same order.
 */
#include "current/engine/shell/set_ics_dlg.h"

#include "current/engine/shell/ics_setup.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_soft_page.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

WLanSoft* FindIcsPage() {
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    auto* apView = frame ? dynamic_cast<CWLanAPSetView*>(frame->GetView(kApView)) : nullptr;
    return apView ? &apView->m_icsPage : nullptr;
}

CSetICSdig::CSetICSdig(CWnd* pParent) : CDialog(IDD_SET_ICS, pParent) {}

void CSetICSdig::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SET_ICS_LIST, m_connectionList);
}

BOOL CSetICSdig::OnInitDialog() {
    CDialog::OnInitDialog();
    WLanSoft* page = FindIcsPage();
    m_connectionCount = page ? page->IcsEntryCount : 0;
    for (int index = 0; index < m_connectionCount; ++index)
        m_connectionList.AddString(page->IcsConnectionTable[index].ConnectionDevice);
    // An index of -1 leaves the list without a selection.
    m_chosenIndex = page ? page->IcsChosenIndex : -1;
    m_connectionList.SetCurSel(m_chosenIndex);
    return TRUE;
}

void CSetICSdig::OnOK() {
    WLanSoft* page = FindIcsPage();
    // Without a page or without entries the dialog stays open; an existing page is only updated.
    if (!page || m_connectionCount == 0) {
        if (page)
            page->UpdatePage(TRUE);
        return;
    }
    m_chosenIndex = m_connectionList.GetCurSel();
    page->IcsChosenIndex = m_chosenIndex;
    // GetCurSel gives -1 when nothing is selected. That value is stored in the page as well, but
    // no set-up starts and the dialog still closes.
    if (m_chosenIndex >= 0 && m_chosenIndex < page->IcsEntryCount)
        StartIcsSetup(page->IcsConnectionTable[m_chosenIndex].ConnectionName);
    CDialog::OnOK();
}
