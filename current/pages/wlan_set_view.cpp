#include "current/pages/wlan_set_view.h"

IMPLEMENT_DYNCREATE(CWLanSetView, CPropertyView)

void CWLanSetView::OnInitialUpdate() {
    CPropertyView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, {100, 100});
}
