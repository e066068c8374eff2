// Dialog data exchange: DoDataExchange moves values between members and controls.
#pragma once

#include "platform/mfc/cstring.h"

#include <windows.h>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // Set when a value did not validate; UpdateData then returns FALSE.
    bool m_bFailed = false;
    HWND PrepareCtrl(int nIDC);
    void Fail() { m_bFailed = true; }
};

// Routes the control through `rControl` the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A whole decimal number; anything else shows a box and fails the exchange.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
