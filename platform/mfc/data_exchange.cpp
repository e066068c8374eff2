/*
 * Copies dialog values between members and controls, one field per DDX call. For text, check and
 * combo fields m_bSaveAndValidate sets the direction: true reads the control into the reference,
 * false writes the reference out. A bad number sets the failure flag that UpdateData reports.
 */
#include "platform/mfc/data_exchange.h"

#include "platform/mfc/wnd.h"
#include "platform/win/message_box.h"
#include "platform/win/window_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

HWND CDataExchange::PrepareCtrl(int nIDC) {
    return ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // An exchange runs many times in a dialog's life, so a control that is already attached must
    // not be subclassed again.
    if (!rControl.m_hWnd)
        rControl.SubclassWindow(pDX->PrepareCtrl(nIDC));
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = sv::win::GetWindowTextString(control);
    else
        ::SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextA(control, std::to_string(value).c_str());
        return;
    }
    std::string text = sv::win::GetWindowTextString(control);
    // strtol never resets errno, so a stale ERANGE would reject good input. As long has 32 bits on
    // Windows, 3000000000 is caught by ERANGE, not by the INT_MAX test.
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // Trailing blanks are allowed: "12 " ends at the terminator and gives 12, while "12x" stops at
    // the x and fails.
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (text.empty() || !end || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        sv::win::ShowMessageBox(pDX->m_pDlgWnd->m_hWnd, "Please enter an integer.", "",
                                MB_OK | MB_ICONEXCLAMATION);
        ::SetFocus(control);
        // The member keeps its old number, and DoDataExchange still goes on to the fields after
        // this one.
        pDX->Fail();
        return;
    }
    value = static_cast<int>(parsed);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND control = pDX->PrepareCtrl(nIDC);
    // An index of -1 (CB_ERR) means no selection in both directions.
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
