// CIPAddressCtrl: the common controls' four-field IPv4 address control.
#pragma once

#include "platform/mfc/wnd.h"

#include <commctrl.h>

// Wraps the system's IP address control and converts between four separate bytes and the single
// packed value its messages carry. The control's window class has to be registered through the
// common controls before Create can succeed.
class CIPAddressCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
        return CWnd::Create(WC_IPADDRESSA, nullptr, dwStyle, rect, pParentWnd, nID);
    }
    // The number of non-blank fields; the blank ones read as 0.
    int GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const {
        DWORD address = 0;
        const int filled =
            static_cast<int>(SendMessage(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)));
        nField0 = static_cast<BYTE>(FIRST_IPADDRESS(address));
        nField1 = static_cast<BYTE>(SECOND_IPADDRESS(address));
        nField2 = static_cast<BYTE>(THIRD_IPADDRESS(address));
        nField3 = static_cast<BYTE>(FOURTH_IPADDRESS(address));
        return filled;
    }
    void SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3) {
        SendMessage(IPM_SETADDRESS, 0,
                    static_cast<LPARAM>(MAKEIPADDRESS(nField0, nField1, nField2, nField3)));
    }
    void ClearAddress() { SendMessage(IPM_CLEARADDRESS); }
};
