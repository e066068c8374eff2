// CWLanGeneralMeshPage: the mesh set's link tab with its RENEW and Config buttons. Its value
// fields keep the template's texts: nothing refreshes them.
#pragma once

#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

// How Config starts the mesh switch after the mesh profile was saved (the shell binds its mesh
// worker; nothing is started while none is bound).
using MeshSwitchStarter = void (*)();
void SetMeshSwitchStarter(MeshSwitchStarter start);

class CWLanGeneralMeshPage : public CPropertyViewPage {
public:
    CWLanGeneralMeshPage() : CPropertyViewPage(IDD_WLAN_GENERAL_MESH_PAGE) {}

    BOOL OnInitDialog() override;
    // The page's refresh, called with TRUE on a forced refresh; there is nothing to refresh.
    void UpdatePage(BOOL force) {}

    afx_msg void OnRenew();
    afx_msg void OnConfig();

protected:
    DECLARE_MESSAGE_MAP()
};
