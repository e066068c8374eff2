/*
 * Shows the driver's current SSID in an edit box and hands the edited one to ApplyModeProfileSsid.
 * OnOK closes the dialog only after the text has passed the length and double-byte checks;
 * otherwise the dialog stays open for another try.
 */
#include "current/engine/shell/set_ssid_dlg.h"

#include "current/engine/core/double_byte_text.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/res/shell_resource.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/message_box.h"
#include "platform/win/window_text.h"

#include <string>

CSetSSIDdig::CSetSSIDdig(CWnd* pParent) : CDialog(IDD_SET_SSID, pParent) {}

void CSetSSIDdig::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_SET_SSID_EDIT, m_ssidEdit);
}

BOOL CSetSSIDdig::OnInitDialog() {
    CDialog::OnInitDialog();
    m_ssidEdit.SetLimitText(kSetSsidMaxLength);
    char ssid[kDriverSsidSize] = {};
    CurrentShellDriver().GetSsid(ssid);
    ssid[kDriverSsidSize - 1] = '\0';
    m_ssidEdit.SetWindowText(ssid);
    return TRUE;
}

void CSetSSIDdig::OnOK() {
    std::string text = sv::win::GetWindowTextString(m_ssidEdit.m_hWnd);
    // Text of 0 or 1 bytes is refused without a message.
    if (text.size() < static_cast<size_t>(kSetSsidMinLength))
        return;
    if (HasDoubleByteText(text.c_str())) {
        sv::win::ShowOnlyMessageBox(nullptr, "SSID does not suit the input Chinese !\n", kInputSsidTitle,
                                    MB_ICONERROR);
        return;
    }
    // The cut repeats the edit box's limit of 32, counted here in bytes, whatever way the text got
    // into the box.
    ApplyModeProfileSsid(text.substr(0, kSetSsidMaxLength).c_str());
    CDialog::OnOK();
}
