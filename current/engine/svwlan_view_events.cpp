// The adapter view's reactions to adapters plugged in or pulled out, to console session changes
// and to suspend and resume.
#include "current/engine/globals.h"
#include "current/engine/svwlan_view.h"

void CSvWLanView::CheckDeviceChange() {}

LRESULT CSvWLanView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return CView::WindowProc(message, wParam, lParam);
}

int CSvWLanView::OnPowerBroadcast(int, int) { return 1; }
