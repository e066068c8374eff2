/*
 * Fixes the mesh view's scroll area at 100 by 100 pixels.
 */
#include "current/pages/wlan_mesh_set_view.h"

IMPLEMENT_DYNCREATE(CWLanMeshSetView, CPropertyView)

void CWLanMeshSetView::OnInitialUpdate() {
    CPropertyView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, {100, 100});
}
