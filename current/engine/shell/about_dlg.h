// CAboutDlg: the About box (dialog 100): the program's version line, a notice the settings
// file can replace, and the program's icon.
#pragma once

#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;

    CStatic m_versionText;
    CStatic m_noticeText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// "title Version a.b.c.d\n", or with a line break before "Version" when that is longer than
// 46 characters.
std::string AboutVersionLine(const char* title, unsigned a, unsigned b, unsigned c, unsigned d);
// Posts WM_CLOSE to an open About box (found by its title) and runs a new one.
void RunAboutBox(CWnd* parent);
