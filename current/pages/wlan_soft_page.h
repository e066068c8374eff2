// WLanSoft: the connection sharing tab of the access-point set. It lists the computer's other
// network connections, shows which one is shared and lets the user choose the public one; its
// refresh is also a watchdog that enumerates again every tenth call (every twentieth while
// sharing is set up) and, while sharing is not set up, chooses a public connection by rule and
// starts sharing by itself. The easy setup wizard and the tray's sharing dialog read and write
// its table and choice.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"
#include "svllib/svl_records.h"

// Refresh calls counted while sharing is set up before the enumeration countdown runs, and the
// countdown's length.
constexpr int kIcsTicksWhileSetUp = 10;
constexpr int kIcsEnumerationCountdown = 10;

class WLanSoft : public CPropertyViewPage {
public:
    WLanSoft() : CPropertyViewPage(IDD_WLAN_SOFT_PAGE) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Apply: the selection becomes the public connection and sharing is started from it.
    void OnOK() override;
    // The page's refresh (the flag is not used): the watchdog described above.
    void UpdatePage(BOOL force);

    afx_msg void OnSelect();
    // Enumerates again and, while a connection is chosen, lists the connections anew.
    void RelistConnections();

    // The last full enumeration: its record count, the chosen public connection (index into
    // IcsConnectionTable, -1 for none), and how many of its records are sharing candidates.
    int IcsEntryCount = 0;
    int IcsChosenIndex = -1;
    int IcsCandidateCount = 0;
    IcsConnectionEntry IcsConnectionTable[kIcsTableEntries] = {};

    CListCtrl m_list;
    CEdit m_public;
    CButton m_shared;
    CButton m_firewall;
    PageRefreshCount m_refreshes;
    // Refresh calls counted while sharing is set up, and calls left before the next enumeration.
    int m_tickCounter = kIcsTicksWhileSetUp;
    int m_enumerationCountdown = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void Refresh();
    // The watchdog's steps from the mode check to the rebuild; each may end the refresh early.
    void Watch();
    // Fills IcsConnectionTable, one retry after a pause; false (table as it was) on failure.
    bool Enumerate();
    void Rebuild();
    void InsertRow(int index, int icon);
    void ShowChosen(int index);
    void ClearChosenText();
    bool ChosenValid() const { return IcsChosenIndex >= 0 && IcsChosenIndex < IcsEntryCount; }
    bool m_busy = false;
    CImageList m_images;
};
