// CBrennicPageSecuritySercaDlg: the skinned wizard's server-certificate page. No page leads to
// it: it is made with the page set and keeps its template's texts and standard buttons; its
// issuer list is never filled and its server name never read.
#pragma once

#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"

class CBrennicPageSecuritySercaDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecuritySercaDlg)
public:
    CBrennicPageSecuritySercaDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnExit();

protected:
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 3; // title, two labels

    CTransparentStatic m_texts[kTextCount];
};
