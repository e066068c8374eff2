// CWLanNSC_PBCPage: the modal push-button WPS dialog (template 189).
#pragma once

#include "current/pages/res/pages_resource.h"
#include "current/pages/wps_session_dialog.h"

class CWLanNSC_PBCPage : public CWpsSessionDialog {
public:
    // With no parent given, the pointer handed on is null.
    explicit CWLanNSC_PBCPage(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    afx_msg void OnPbc();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ShowState(int state, const char* apName) override;

    // A control given a font does not own it, so the font lives as long as the dialog object.
    CFont m_captionFont;
};
