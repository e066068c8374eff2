/*
 * Keeps g_pStationSetView set from the station view's construction to its destruction, and gives
 * the view its initial scroll size.
 */
#include "current/pages/wlan_set_view.h"

IMPLEMENT_DYNCREATE(CWLanSetView, CPropertyView)

CWLanSetView* g_pStationSetView = nullptr;

CWLanSetView::CWLanSetView() {
    g_pStationSetView = this;
}

CWLanSetView::~CWLanSetView() {
    g_pStationSetView = nullptr;
}

void CWLanSetView::OnInitialUpdate() {
    CPropertyView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, {100, 100});
}
