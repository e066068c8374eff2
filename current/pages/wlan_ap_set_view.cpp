/*
 * Gives the access-point set view its MFC runtime class and scroll size.
 */
#include "current/pages/wlan_ap_set_view.h"

IMPLEMENT_DYNCREATE(CWLanAPSetView, CPropertyView)

void CWLanAPSetView::OnInitialUpdate() {
    CPropertyView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, {100, 100});
}
