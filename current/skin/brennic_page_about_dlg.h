// CBrennicPageAboutDlg: the skinned About box, run modally by the skinned main window's about
// icon with the skin library as resource module. It shows the product, two lines of legal text,
// the driver version the driver library reports and the utility version; it is dragged by any
// point of its picture, and only its close button ends it (Enter and Esc do nothing).
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/skin_popup_dialog.h"
#include "current/skin/transparent_static.h"

class CBrennicPageAboutDlg : public CSkinPopupDialog {
public:
    // The version of this utility, as the box shows it.
    static constexpr const char* kUtilityVersion = "7.0.0.c";

    explicit CBrennicPageAboutDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 7; // the product, two lines, two labels, two versions

    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnClose;
};
