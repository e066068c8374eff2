// The skinned pages whose own behaviour is not built yet: each is hosted as the shared skinned
// page on its template, under its own class name, so the main window's page table, the shell
// and the classic pages already name the right classes. A page that gets its own files drops
// its lines here.
#pragma once

#include "current/skin/skin_page_dialog.h"

class CBrennicPageWpsListViewDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsListViewDlg)
};
// The WPS progress page: the fields the opening dialog or the WPS list page fill before it is
// shown.
class CBrennicPageWpsLinkStatusDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsLinkStatusDlg)
public:
    int m_method = 0;               // 0 push button; 1 or 2 PIN
    bool m_withAccessPoint = false; // the PIN session is bound to the chosen access point
    bool m_accessPointPin = false;  // the PIN was read from the access point
    char m_ssid[33] = {};           // chosen access point, always terminated
    unsigned char m_bssid[6] = {};
    char m_pin[9] = {};
};
