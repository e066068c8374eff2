// CNoAdapterView: the right-hand view while no adapter is started: three lines of text from
// the template or the settings file, and the program's icon.
#pragma once

#include "platform/mfc/basic_controls.h"
#include "platform/mfc/form_view.h"

class CNoAdapterView : public CFormView {
    DECLARE_DYNCREATE(CNoAdapterView)
public:
    CNoAdapterView();
    void OnInitialUpdate() override;

    CStatic m_text1;
    CStatic m_text2;
    CStatic m_text3;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// The size the icon is drawn at: its own when larger than 48 in either direction, else 48 x 48.
SIZE NoAdapterIconSize(SIZE image);
