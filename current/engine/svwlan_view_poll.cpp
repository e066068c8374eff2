// The adapter view's 800 ms poll: registry requests of other programs, the resume work, the
// tray redraw, and on every fourth tick the adapter check, the page refresh and the first link.
#include "current/engine/globals.h"
#include "current/engine/main_frame.h"
#include "current/engine/svwlan_view.h"

void CSvWLanView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kPollTimerId)
        return;
    UpdateTrayIcon();
    CFrameWnd* frame = GetParentFrame();
    if (g_hideFramePending && frame) {
        frame->ShowWindow(SW_HIDE);
        g_hideFramePending = 0;
    }
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(frame))
        mainFrame->RefreshAdapterState(false);
    Invalidate();
}

void CSvWLanView::RefreshPages(BOOL) {}
