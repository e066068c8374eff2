// CSetICSdig: the "Setting ICS" dialog (198): picks the public connection of the access-point
// set view's ICS page and starts sharing towards it.
#pragma once

#include "platform/mfc/combo_box.h"
#include "platform/mfc/dialog.h"

class WLanSoft;

class CSetICSdig : public CDialog {
public:
    explicit CSetICSdig(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CComboBox m_connectionList;
    int m_connectionCount = 0;
    int m_chosenIndex = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// The ICS page of the access-point set view, or null while the frame has none.
WLanSoft* FindIcsPage();
