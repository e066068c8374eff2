// CWLanGeneralPage: a tab page whose own behaviour is not built yet; it shows its template,
// loads the link status texts it shares with the tray and counts the refreshes asked of it.
#pragma once

#include "current/engine/runtime/link_status_texts.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanGeneralPage : public CPropertyViewPage {
public:
    CWLanGeneralPage() : CPropertyViewPage(IDD_WLAN_GENERAL_PAGE) { LoadLinkStatusTexts(); }
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) { m_refreshes.Note(force); }
    PageRefreshCount m_refreshes;
};
