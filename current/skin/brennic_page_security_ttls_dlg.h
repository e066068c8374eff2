// CBrennicPageSecurityTtlsDlg: the skinned wizard's TTLS page. No page leads to it: it is a plain
// page over its template with no fields of its own (its protocol list's changes go unheard).
#pragma once

#include "current/skin/skin_page_dialog.h"

class CBrennicPageSecurityTtlsDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityTtlsDlg)
public:
    CBrennicPageSecurityTtlsDlg();

    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnExit();

protected:
    DECLARE_MESSAGE_MAP()
};
