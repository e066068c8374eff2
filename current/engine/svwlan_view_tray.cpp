// The adapter view's notification-area icon, its tooltip and the commands it answers.
#include "current/engine/globals.h"
#include "current/engine/svwlan_view.h"

void CSvWLanView::LoadTrayTexts() {}

// OnTimer calls this on each poll tick and then invalidates the view, so OnDraw paints the status
// text stored here. The result is kept in g_linked: true only while the link counts as connected.
void CSvWLanView::UpdateTrayIcon() {
    g_linked = GetLinkStatusText(g_linkStatusText, g_linkTypeText, g_linkSsidText, g_linkBssidText);
}

LRESULT CSvWLanView::OnTrayNotify(WPARAM, LPARAM) { return 0; }
void CSvWLanView::OnHideCommand() {}
void CSvWLanView::OnAbout() {}
void CSvWLanView::OnConfig() {}
void CSvWLanView::OnSvSetWizard() {}
void CSvWLanView::OnSetSsid() {}
void CSvWLanView::OnSetIcs() {}
void CSvWLanView::OnQuit() {}
void CSvWLanView::OnHide() {}
void CSvWLanView::RemoveTrayIcon() {}
